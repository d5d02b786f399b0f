#pragma once
#include <QString>

namespace talvero::answers {

// One 289 answer line: the short code's totals of the scales. Marks a refused lot row, keeps
// the earliest first and latest last booking per short code (PrimaPesataShort,
// UltimaPesataShort), and adds the totals into the day's RPSHS row of the short code, creating it
// with the open lot's data at the first record of the day. Failing steps are passed over.
void StoreShortCodeTotals(const QString& line);

}  // namespace talvero::answers
