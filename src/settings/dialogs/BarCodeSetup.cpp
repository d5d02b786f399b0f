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
    for (const char* key : {"EAN128CharSeparator", "ScannerReceiveTimeOut", "EAN13Lenght", "LimitePeso",
                            "LimiteInPercentuale", "UpDateLottiFineGiorno", "SorgentePeso", "SommaEtichette",
                            "IngresVincoloData", "PesoDaTastiera", "NoDeclassamentoPQC", "PrimaSogliaGiorni",
                            "SecondaSogliaGiorni"})
        SaveKey(QString::fromLatin1(key));  // a failed write is passed over
    TestChangeTrace();
}

}  // namespace talvero::settings
