/*
 * Small text helpers: a digit test and a list search with a chosen first index.
 */
#include "importer/shell/ImporterHelpers.h"

#include <algorithm>

namespace talvero::importer {

bool IsAllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

int16_t SearchArray(const QStringList& list, const QString& text, int16_t lowerBound)
{
    const qsizetype found = list.indexOf(text);
    // With lowerBound 1, a match on the first element gives 1 and no match gives 0.
    return int16_t(found < 0 ? lowerBound - 1 : lowerBound + found);
}

}  // namespace talvero::importer
