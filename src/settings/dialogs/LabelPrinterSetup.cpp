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
    for (const char* key : kKeys)
        SaveKey(QString::fromLatin1(key));
}

}  // namespace talvero::settings
