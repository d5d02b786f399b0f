#pragma once
#include <QString>
#include <cstdint>

namespace talvero::lots {

// The date upkeep of the lots, after the weight upkeep when withWeights is 1: lots get their
// validity and repack dates, expire on the first (STATUS 4, sent again) and leave the scales on
// the second (FLAG 2). Dates up to the end of today count as past. Stops at the first database
// error with one transfer-log line. Always 0. "Today" is the program clock's.
int16_t UpdateRTRCDates(int16_t withWeights, int16_t primaSoglia, int16_t secondaSoglia, int16_t withDates);
// The same upkeep (withDates 1) as one step of the caller's transaction: the first database error
// reaches the caller, who rolls back all of it, and no event runs meanwhile.
void UpdateRTRCDatesInTransaction(int16_t withWeights, int16_t primaSoglia, int16_t secondaSoglia);
// The weight upkeep (with LimitePeso 1): new sales taken into the lots, the remaining weight
// into LIMIT1, exhausted lots withdrawn. Counts LottiVerificati and LottiAggiornati. Stops at
// the first database error with one transfer-log line.
void UpdateRTRCWeights();
// The condition (starting " AND ") that keeps the RTRC rows of the traceability level, of the
// logged-in user's departments (UserLotsAnd).
QString LottiFilter();
// " AND CODREP IN (...)" of the logged-in user's departments at the department levels (2 and 3);
// "" for a user with every department and for the general register (level 1), whose lots belong
// to no department.
QString UserLotsAnd();

}  // namespace talvero::lots
