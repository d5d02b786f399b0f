#include "settings/dialogs/SetupCheck.h"

#include "platform/basic/Conversions.h"
#include "platform/files/FileChecks.h"

namespace talvero::settings {

namespace {

const QString kTwoLines = QStringLiteral("\r\r");

bool missingFolder(const QString& folder) { return !folder.isEmpty() && !files::IsDirectory(folder); }

SetupCheckResult refusal(CheckedField field, const QString& message)
{
    SetupCheckResult result;
    result.accepted = false;
    result.field = field;
    result.message = message;
    return result;
}

}  // namespace

SetupCheckResult CheckSetupData(const SetupCheckInput& input)
{
    if (missingFolder(input.workFolder))
        return refusal(CheckedField::WorkFolder,
                       input.workFolder + kTwoLines + QStringLiteral("non e' un percorso di lavoro valido."));
    if (missingFolder(input.reportFolder))
        return refusal(CheckedField::ReportFolder,
                       input.reportFolder + kTwoLines + QStringLiteral("non e' un percorso dei report valido."));

    std::vector<int> clashes;
    for (int i = 0; i < static_cast<int>(input.driverFolders.size()); ++i) {
        const QString& folder = input.driverFolders[i];
        if (folder.isEmpty())
            continue;
        if (folder.compare(input.workFolder, Qt::CaseInsensitive) == 0) {
            clashes.push_back(i);
        } else if (missingFolder(folder)) {
            SetupCheckResult result =
                refusal(CheckedField::DriverFolder,
                        folder + kTwoLines + QStringLiteral("non e' un percorso di driver bilance valido."));
            result.driver = i;
            result.clashes = clashes;
            return result;
        }
    }
    if (!clashes.empty()) {
        SetupCheckResult result =
            refusal(CheckedField::DriverFolder,
                    input.workFolder + kTwoLines + QStringLiteral("come percorso di driver bilance\r")
                        + QStringLiteral("non puo' essere uguale al percorso di lavoro."));
        result.clashes = clashes;
        return result;
    }

    // Compared as a whole number without the 16-bit limit: a huge number is out of range too.
    const double maxShortcode = basic::roundHalfEven(basic::Val(basic::Variant(input.maxShortcode)));
    if (maxShortcode < 99 || maxShortcode > 9999)
        return refusal(CheckedField::MaxShortcode, QStringLiteral("Max codici brevi va da 99 a 9999"));
    return {};
}

}  // namespace talvero::settings
