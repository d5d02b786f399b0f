/*
 * Fills the table from parameterWindows() with lambdas that build a window on the stack, show it
 * modally and destroy it when the call ends. They share showModal, which takes the window's
 * default answers instead of showing it in a batch run without a screen.
 */
#include "reports/forms/ReportParameterWindows.h"

#include "platform/ui/Ui.h"
#include "reports/FiltroData.h"
#include "reports/ParameterWindows.h"
#include "reports/forms/RPREP.h"
#include "reports/forms/SELDATE1.h"
#include "reports/forms/SELDATE2.h"
#include "reports/forms/SELDATE3.h"
#include "reports/forms/SELDATE4.h"
#include "reports/forms/SELDATE5.h"
#include "reports/forms/SELSCON.h"
#include "reports/forms/frmFiltroRptPLU.h"
#include "state/RunMode.h"

#include <QPointer>
#include <type_traits>

namespace talvero::reports {

namespace {

// A report switch without a screen has nobody to fill its window: the window is taken as it
// opens (the day's dates, no filter), as "&Conferma" would take it.
template <typename Window, typename... Args>
void showModal(QWidget* owner, Args&&... args)
{
    Window window(std::forward<Args>(args)..., owner);
    // Conferma is declared by ReportDialog, so the test is made at compile time; a window of
    // another type goes to ShowModal.
    if constexpr (std::is_base_of_v<ReportDialog, Window>) {
        if (mainwin::BatchReport && mainwin::NoScreen)
            return window.Conferma();
    }
    ui::ShowModal(&window);
}

}  // namespace

void InstallReportParameterWindows(QWidget* owner)
{
    // The lambdas outlive this call. Once the main window is destroyed, main.data() gives null and
    // not a dangling pointer.
    QPointer<QWidget> main(owner);
    auto& w = parameterWindows();
    w.SELDATE1 = [main](const Seldate1Setup& setup) { showModal<SELDATE1>(main.data(), setup); };
    w.SELDATE2 = [main] { showModal<SELDATE2>(main.data()); };
    w.SELDATE3 = [main] { showModal<SELDATE3>(main.data()); };
    w.SELDATE4 = [main](bool subtotalBox) { showModal<SELDATE4>(main.data(), SELDATE4::Setup{subtotalBox, false}); };
    // FiltroData receives the showing of the window as a callback and its result is returned to
    // the caller.
    w.FiltroData = [main](bool dateOrderBox) {
        return FiltroData(dateOrderBox, [main](bool box) { showModal<SELDATE4>(main.data(), SELDATE4::Setup{false, box}); });
    };
    w.SELDATE5 = [main] { showModal<SELDATE5>(main.data()); };
    w.SELSCON = [main] { showModal<SELSCON>(main.data()); };
    w.frmFiltroRptPLU = [main] { showModal<frmFiltroRptPLU>(main.data()); };
    w.RPREP = [main] { showModal<RPREP>(main.data()); };
}

}  // namespace talvero::reports
