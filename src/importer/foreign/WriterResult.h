#pragma once
#include "platform/basic/BasicError.h"

#include <QString>
#include <exception>
#include <functional>

namespace talvero::importer {

struct RecordResult;

// A writer's answer: what it returns (empty: imported, else the reject text), or "ERROR: " and the
// description of an error that ended the record; the rows it saved before the error stay.
template <typename Writer>
QString WriterResult(Writer&& writer)
{
    try {
        return writer();
    } catch (const basic::BasicError& e) {
        return QStringLiteral("ERROR: ") + e.description();
    } catch (const std::exception& e) {
        return QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
    }
}

// How the dispatcher counts a record of a kind with a key field: blank after trimming, rejected
// without a line; else by the writer's answer, empty imported, any other text rejected with it.
RecordResult KeyedRecordResult(const QString& keyField, const std::function<QString()>& writer);

}  // namespace talvero::importer
