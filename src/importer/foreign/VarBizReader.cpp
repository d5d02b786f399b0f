/*
 * Runs the lines of a foreign file through the writer it is given and turns each text answer into
 * the dispatcher's result.
 */
#include "importer/foreign/VarBizReader.h"

#include "importer/foreign/Bz00Settings.h"
#include "importer/shell/BatchedRecords.h"
#include "platform/basic/Strings.h"

namespace talvero::importer {

RecordResult ImportVarBizLine(const ImportRecord& record, const VarBizWriter& writer)
{
    if (basic::Trim(record.raw()).isEmpty())
        return RecordResult::rejected();
    const QString result = writer(record.raw());
    return result.isEmpty() ? RecordResult::imported() : RecordResult::rejected(result);
}

void ReadVarBizLines(const ImportJob& job, const QStringList& tables, const VarBizWriter& writer)
{
    // Comes before the loop because a writer may consult these settings on each line, as with
    // VarbizOverWriteToDes.
    InizializzoValoriBZ00_INI(QStringLiteral("VARBIZ"));
    ReadInBatches(job, tables, [&](const ImportRecord& r) { return ImportVarBizLine(r, writer); });
}

}  // namespace talvero::importer
