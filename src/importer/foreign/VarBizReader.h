#pragma once
#include "importer/shell/ImportVarno.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::importer {

// A writer of one VARBIZPDV or VARBIZTPDV line: empty when taken, else the reject text.
using VarBizWriter = std::function<QString(const QString& line)>;

// One line as the dispatcher hands it: a line that is blank after trimming is rejected without a
// log line and without the writer; any other goes to the writer untrimmed.
RecordResult ImportVarBizLine(const ImportRecord& record, const VarBizWriter& writer);

// The loop of both kinds after their first lines: the [VARBIZ] settings, then every line of the
// file (none for a file of length 0) through ImportVarBizLine, in batches over the tables named.
void ReadVarBizLines(const ImportJob& job, const QStringList& tables, const VarBizWriter& writer);

}  // namespace talvero::importer
