#include "settings/dialogs/LabelPrinterSetup.h"

#include "settings/SetupKeys.h"

#include <QString>

namespace talvero::settings {

namespace {
constexpr const char* kKeys[] = {"LabelPrinterName",           "LabelPrinterHeaderFontName",
                                 "LabelPrinterDetailFontName", "LabelPrinterFooterFontName",
                                 "LabelPrinterHeaderFontSize", "LabelPrinterDetailFontSize",
                                 "LabelPrinterFooterFontSize"};
}  // namespace

void LoadLabelPrinterSetup()
{
    for (const char* key : kKeys)
        LoadKey(*FindSetupKey(QString::fromLatin1(key)), setup());
}

void SaveLabelPrinterSetup()
{
    QStringList names;
    for (const char* key : kKeys)
        names << QString::fromLatin1(key);
    SaveKeys(names);
}

}  // namespace talvero::settings
