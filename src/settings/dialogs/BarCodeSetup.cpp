#include "settings/dialogs/BarCodeSetup.h"

#include "settings/SetupKeys.h"
#include "settings/TraceChange.h"

namespace talvero::settings {

int SummingOption(const LabelSumming& values)
{
    if (values.IngresVincoloData == 1)
        return 1;
    return values.SommaEtichette == 1 ? 0 : 2;
}

LabelSumming SummingOf(int option)
{
    switch (option) {
    case 0: return {1, 0};
    case 1: return {1, 1};
    default: return {0, 0};
    }
}

void SaveSetupBarCode()
{
    SaveKeys({QStringLiteral("EAN128CharSeparator"), QStringLiteral("ScannerReceiveTimeOut"),
              QStringLiteral("EAN13Lenght"), QStringLiteral("LimitePeso"), QStringLiteral("LimiteInPercentuale"),
              QStringLiteral("UpDateLottiFineGiorno"), QStringLiteral("SorgentePeso"), QStringLiteral("SommaEtichette"),
              QStringLiteral("IngresVincoloData"), QStringLiteral("PesoDaTastiera"),
              QStringLiteral("NoDeclassamentoPQC"), QStringLiteral("PrimaSogliaGiorni"),
              QStringLiteral("SecondaSogliaGiorni")});
    TestChangeTrace();
}

}  // namespace talvero::settings
