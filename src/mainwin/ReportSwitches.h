#pragma once

namespace talvero::mainwin {

// The report switches "/RPPBRE", "/RPPLOG", "/RPPTRCVAR" and "/RPPCASCA": each runs its report
// handler with BatchReport set, then (but "/RPPBRE") waits while its preview window is open.
void InstallReportSwitches();

}  // namespace talvero::mainwin
