#include "lotwindow/forms/LotWindowDialogs.h"

#include "lotwindow/forms/KV40Labels.h"
#include "lotwindow/forms/Kv40f2.h"
#include "lotwindow/forms/PQCScn.h"
#include "lotwindow/forms/WHINTER.h"

namespace talvero::lotwindow {

void InstallLotWindowDialogs()
{
    RegisterLotLabels();
    RegisterScannerWindow();
    RegisterWeighingWindow();
    RegisterSpecialOperationsWindow();
}

}  // namespace talvero::lotwindow
