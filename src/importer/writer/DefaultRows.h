#pragma once
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace talvero::importer {
class HeldRow;
}

// The defaults of a new row the importer's writers fill before they set the record's fields.
namespace talvero::importer {

using ColumnValue = std::pair<QString, basic::Variant>;

// Appends the column when the record carries its value.
template <typename T>
void AddCarried(QList<ColumnValue>& columns, const QString& column, const std::optional<T>& value)
{
    if (value)
        columns.append({column, basic::Variant(*value)});
}

// The columns of a new label row (ETIPLU) and their defaults, in the order they are written:
// the department and article, every number 0, LFLAG and DFLAGS "0000", DSFLAG "0", FLAG 1.
QList<ColumnValue> DefaultETIPLU(int16_t nReparto, int32_t nPlu);

// The defaults of a new article row (PLU), in the order they are written: CODGM 1, SAN "0", the
// codes and prices 0, PREZZO3E and PREZZO4E Null from database 31008 on, FLAG 1.
QList<ColumnValue> DefaultPLU(int16_t nReparto, int32_t nPlu);

// True when the label row holds nothing but defaults: LABELN and the numbers 0 (a Null passes),
// the flag words only "0"s. A column that cannot be read gives false.
bool IsDefaultETIPLU(const HeldRow& row);

// A column's text; a Null gives the empty text.
QString TextOrEmpty(const basic::Variant& value);

// The DFLAGS word of a date format type 1 to 5 ("0040" ... "0140"); "0000" for any other.
QString getDFLAGS(int16_t typeFormat);
// The text without the repetitions of endRec at its end.
QString RemoveEndRecord(const QString& strTEXT, const QString& endRec);

// The one compare rule of the writers: a value differs when exactly one side is Null or both are
// present and differ (numbers by value, anything else by its text).
bool ValuesDiffer(const basic::Variant& a, const basic::Variant& b);
// A FLAG read marks its row deleted: 2, or 102 for a deletion a scale refused (a Null FLAG is a
// live row).
bool MarkedDeleted(const basic::Variant& flag);

}  // namespace talvero::importer
