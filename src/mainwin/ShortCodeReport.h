#pragma once
#include <QString>

namespace talvero::mainwin {

// Completes the RPSHS rows 0-99 with the first and last booking of FirstBookDate/LastBookDate
// (short codes above 99 have no entry and are skipped).
void CompleteShortCodeBookings();
// The selection of the short codes booked between the two days (" {RPSHS.SHCODE} = n OR ...").
QString ShortCodeFormula(long fromDay, long toDay);
// "&Codici brevi": false when the short-code totals asked of the scales did not come back (the
// report is not printed) or "/RPPBRE" could not start rppbre.exe.
bool mnuRapCodBrv_Click();

}  // namespace talvero::mainwin
