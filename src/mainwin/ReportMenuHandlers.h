#pragma once

namespace talvero::mainwin {

// Installs the handlers of the "&Rapporti" items (the evening close has its own installer).
void InstallReportMenuHandlers();

}  // namespace talvero::mainwin
