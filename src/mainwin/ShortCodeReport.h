#pragma once
#include <QString>
#include <functional>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::mainwin {

// Completes the RPSHS rows 0-99 with the first and last booking of FirstBookDate/LastBookDate
// (short codes above 99 have no entry and are skipped).
void CompleteShortCodeBookings();
// The selection of the short codes booked between the two days (" {RPSHS.SHCODE} = n OR ...").
QString ShortCodeFormula(long fromDay, long toDay);
// Request 289 of the short-code weighings (Command289), installed by the lot commands; none
// installed: the download reads nothing.
std::function<void(transfer::CommandSink& batch)>& ShortCodeRequest();
// "&Codici brevi": false when "/RPPBRE" could not start rppbre.exe.
bool mnuRapCodBrv_Click();

}  // namespace talvero::mainwin
