#pragma once
#include <QString>

namespace talvero::transfer {

class CommandSink;

// The receive requests: each sets CurrentCommand to 0 (the answers are rows to store) and queues
// its read-all records (operation 0007) through `batch` with mask 4095. The records come from the
// tables as they stand when the batch is built. No table is emptied here: a request names the
// tables its answers replace (ReceiveTablesToEmpty), and the receive handler empties each one just
// before it stores the first row received for it, so a batch that brings nothing leaves them as
// they were. They show no message; a failing step is passed over.
void Request200(CommandSink& batch);  // network map: BILANCE, BILREP
void Request201(CommandSink& batch);  // SCALECONF
void Request202(CommandSink& batch);  // USER_CONF
void Request204(CommandSink& batch);  // OPER
void Request206(CommandSink& batch);  // REPARTI
// Articles (PLU keeps its rows); with the RX5 setting 1 also the XML read of the articles and
// their quantity prices of the department given after "REP=" in the job text (0 without one).
void Request207(CommandSink& batch, const QString& jobText);
void Request208(CommandSink& batch);
void Request209(CommandSink& batch);
void Request210(CommandSink& batch);  // GMERCE
void Request211(CommandSink& batch);  // TESTOSCO, two records
void Request212(CommandSink& batch);  // COMPANY
void Request213(CommandSink& batch);  // per department and scale
void Request214(CommandSink& batch);  // CODICIEAN, per department and scale
void Request215(CommandSink& batch);  // TARA, per department: its first LL scale, the others
void Request216(CommandSink& batch);  // FISSI, per department and scale
void Request217(CommandSink& batch);  // PITTOGRAMMI, records of command 216 with body "144"
void Request218(CommandSink& batch);  // IVA
void Request219(CommandSink& batch);  // DATETXT
void Request229(CommandSink& batch);  // TDESC, per department
void Request230(CommandSink& batch);  // ETIW6
void Request233(CommandSink& batch);  // RKEY, RKEYDEF, per department and scale
void Request239(CommandSink& batch);  // BILANCE_COM, two records
void Request242(CommandSink& batch);  // ETIW6PAR
void Request243(CommandSink& batch);  // per department: its first LL scale, the others
void Request260(CommandSink& batch);  // ETITOVA
void Request261(CommandSink& batch);
void Request269(CommandSink& batch);  // PLUTRC
void Request277(CommandSink& batch);  // BILANCE_TOVA2
void Request279(CommandSink& batch);  // BILANCE_TOVA

// The read-all records of a 10-character prefix and a body, one per BILREP row (department and
// scale in the header) or per REPARTI row (department, scale 00), each followed by "|"; "" when
// the table has no rows.
QString BuildScaleRequests(const QString& prefix, const QString& body);
QString BuildDepartmentRequests(const QString& prefix, const QString& body);

// For the receive handlers: empties `table` when a receive request of this batch named it and
// it was not emptied yet in this batch; then it is no longer named. The rows that the condition
// `kept` selects (none when empty) stay. Returns whether the table was emptied now. A failing
// delete reaches the caller.
bool EmptyReceivedTable(const QString& table, const QString& kept = {});

}  // namespace talvero::transfer
