#pragma once
#include "importer/shell/RecordReader.h"

#include <QHash>
#include <QString>

// The traceability column files 4TRC-SEQ and 4TRB-SEQ on databases before 4.0: the general
// table's rows (2.x: RTRC rows and SHCODET short codes; 3.x: one RTRC lot row per short code),
// and the readers of both kinds, which hand the files of a 4.x database to get4TRSeq_400.
namespace talvero::importer {

// A short code's rows make way for a new one: on 3.x and 4.x its lots are closed (row 0 is
// replaced), on 2.x its rows are deleted.
void ClearShortCode(long riga);

// One 4TRC-SEQ record: the row code (0 to 99) and its 200 characters of texts. The texts always
// go to TrcColumnCache; below 4.0 the row is replaced (2.x) or its short code's lots closed and
// a new lot row added (3.x; customer mode writes only row 0), in one transaction. False for a row
// code that is not a whole number from 0 to 99 or a failed statement; nothing stays written then.
bool InsTrcCol(const QString& CodCol, const QString& DesCol);
// A 4TRC-SEQ record through InsTrcCol; a blank row code or a False is rejected with its first 202
// characters (row code and texts) in IMPORT.ERR.
RecordResult TrcSeqRecord(const ImportRecord& r);

// One 4TRB-SEQ record (its fields as TrbSeq cuts them) for short code CodCol: 2.x replaces its
// SHCODET row; 3.x sets FLAG and the description on its open lot rows; customer mode also closes
// the short code's rows and adds one whose texts come from TrcColumnCache. One transaction;
// every code is checked before anything runs. A short code above 99 is refused in customer mode
// on 2.x, where the column codes that name its own row are two digits wide.
bool InsCodCol(const QString& CodCol, const QHash<QString, QString>& record);

// Marks LIMIT1 (and on 4.x FLGUPD) on the open short codes whose first column text is empty;
// on 2.x the SHCODET rows of such short codes. True when it ran to its end.
bool CheckShsLimit();

// Installs the readers of kinds 2 (4TRC-SEQ) and 3 (4TRB-SEQ) in the dispatcher.
void InstallTrcColumnReaders();

}  // namespace talvero::importer
