#include "lotwindow/forms/KV40Labels.h"

#include "common/forms/QtLinePrinter.h"
#include "platform/serial/forms/QtSerialPort.h"
#include "lots/LotClosures.h"
#include "lots/LotLabels.h"
#include "lots/LotLoading.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/NETIC.h"

#include <QThread>

namespace talvero::lotwindow {

namespace {

common::QtLinePrinter& printer()
{
    static common::QtLinePrinter labels;
    return labels;
}

lots::LabelDevices devicesOver(KV40& window, const std::function<void(int)>& wait)
{
    lots::LabelDevices d;
    d.port = [] { return std::make_unique<serial::QtSerialPort>(); };
    d.printer = &printer();
    d.askQuantity = [&window] { return AskLabelCount(&window); };
    d.wait = wait ? wait : [](int ms) { QThread::msleep(ulong(ms)); };
    return d;
}

// What the closures leave in the entry goes, the row shown stays. Not through F4: F6 has its
// buttons disabled, and F4 would make the department choice again.
void clearEntry(KV40& window)
{
    window.ClearMask(false);
    window.ShowDataInListView(true);
    LoadColonne(window.entry(), int16_t(window.entry().row.toInt()));
}

}  // namespace

void PrintWeighingLabel(KV40& window, const std::function<void(int ms)>& wait)
{
    lots::LabelDevices d = devicesOver(window, wait);
    StampaLabel(window.entry(), d, true, true);
}

void PrintLotLabel(KV40& window, const std::function<void(int ms)>& wait)
{
    lots::LabelDevices d = devicesOver(window, wait);
    // Lots waiting for the scales print their label at once; otherwise marked lots are offered
    // for closure first.
    if (lots::numtxlotto() > 0 || !ischiusurelotto(window.entry(), d, [&window] { clearEntry(window); }))
        StampaLabel(window.entry(), d, false, true);
}

void CloseLots(KV40& window, const std::function<void(int ms)>& wait)
{
    lots::LabelDevices d = devicesOver(window, wait);
    chiusurelotto(window.entry(), d, [&window] { clearEntry(window); });
}

}  // namespace talvero::lotwindow
