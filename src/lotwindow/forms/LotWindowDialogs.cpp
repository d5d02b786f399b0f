/*
 * Keeps the one set of dialogs that lot windows use and forwards each call of the program's own
 * set to the function that does the work. The set is swapped through a single pointer, null until
 * something is installed.
 */
#include "lotwindow/forms/LotWindowDialogs.h"

#include "lotwindow/forms/KV40Labels.h"
#include "lotwindow/forms/Kv40f2.h"
#include "lotwindow/forms/PQCScn.h"
#include "lotwindow/forms/WHINTER.h"

namespace talvero::lotwindow {

namespace {

// Returned by reference so that SetLotWindowDialogs can assign through it.
LotWindowDialogs*& installed()
{
    static LotWindowDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

int16_t ShownLotWindowDialogs::specialOperations(KV40& window) { return OpenSpecialOperations(window); }

void ShownLotWindowDialogs::scanner(KV40& window) { OpenScannerWindow(window); }

void ShownLotWindowDialogs::weighingLabel(KV40& window) { PrintWeighingLabel(window, labelWait_); }

void ShownLotWindowDialogs::lotLabel(KV40& window) { PrintLotLabel(window, labelWait_); }

WeighingAnswer ShownLotWindowDialogs::weighing(KV40& window) { return OpenWeighingWindow(window); }

void ShownLotWindowDialogs::closures(KV40& window) { CloseLots(window, labelWait_); }

LotWindowDialogs* InstalledLotWindowDialogs() { return installed(); }

void InstallLotWindowDialogs()
{
    // Static because only its address is stored, which must stay valid after this returns.
    static ShownLotWindowDialogs dialogs;
    SetLotWindowDialogs(&dialogs);
}

void SetLotWindowDialogs(LotWindowDialogs* dialogs) { installed() = dialogs; }

}  // namespace talvero::lotwindow
