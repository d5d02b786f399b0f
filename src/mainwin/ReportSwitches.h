#pragma once

namespace talvero::mainwin {

// The report switches "/RPPBRE", "/RPPLOG", "/RPPTRCVAR" and "/RPPCASCA": each runs its report
// handler with BatchReport set, then (but "/RPPBRE") waits while its preview window is open.
// Without a screen (NoScreen) they run on the batch ui, their reports print, and none waits.
void InstallReportSwitches();

}  // namespace talvero::mainwin
