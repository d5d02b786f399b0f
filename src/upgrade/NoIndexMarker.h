#pragma once
#include <QString>

namespace talvero::db::upgrade {

class UpgradeRun;

// The marker file NOINDEX in the program folder: only its existence counts; a folder of that
// name is no marker.
bool NoIndexMarkerPresent();
// While the marker exists, every start drops the index UNO of SCONTRINO and of SHORTCODE.
void DropMarkedIndexes(UpgradeRun& run);

}  // namespace talvero::db::upgrade
