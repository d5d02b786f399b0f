#pragma once
#include <QString>
#include <vector>

namespace talvero::settings {

// The fields the main settings dialog checks before it applies, trimmed.
struct SetupCheckInput {
    QString workFolder;
    QString reportFolder;
    std::vector<QString> driverFolders;  // the networks tested, in the order they are looked at
    QString maxShortcode;  // "Max codici brevi totali" as typed
};

// Which field a refusal names.
enum class CheckedField { None, WorkFolder, ReportFolder, DriverFolder, MaxShortcode };

struct SetupCheckResult {
    bool accepted = true;
    QString message;  // the text of the "Errore" box
    CheckedField field = CheckedField::None;
    int driver = -1;  // the driver folder refused as missing
    std::vector<int> clashes;  // driver folders equal to the work folder
};

// The rules of the check: existing folders (an empty one passes), no driver folder equal to the
// work folder (letter case aside; every driver folder is looked at first, a missing one is
// refused at once), "Max codici brevi totali" from 99 to 9999.
SetupCheckResult CheckSetupData(const SetupCheckInput& input);

}  // namespace talvero::settings
