/*
 * Judges a keyed record by its key and its writer's answer; the key is tested first, so a blank
 * one never runs the writer.
 */
#include "importer/foreign/WriterResult.h"

#include "importer/shell/RecordReader.h"
#include "platform/basic/Strings.h"

namespace talvero::importer {

RecordResult KeyedRecordResult(const QString& keyField, const std::function<QString()>& writer)
{
    if (basic::Trim(keyField).isEmpty())
        return RecordResult::rejected();
    const QString result = writer();
    return result.isEmpty() ? RecordResult::imported() : RecordResult::rejected(result);
}

}  // namespace talvero::importer
