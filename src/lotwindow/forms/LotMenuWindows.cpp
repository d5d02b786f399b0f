/*
 * Registers the lot window's ways in with the menu table, the switches and the report windows.
 * Nothing opens here: each handler runs later, so `main` has to outlive those that hold it by
 * reference.
 */
#include "lotwindow/forms/LotMenuWindows.h"

#include "lotwindow/forms/AskRep.h"
#include "lotwindow/forms/KV40Openers.h"
#include "reports/ParameterWindows.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"
#include "state/ReportRange.h"

#include <QPointer>

namespace talvero::lotwindow {

void InstallMenuWindows(QWidget& main)
{
    using rooms::InstallMenuHandler;
    using rooms::InstallSwitchBody;
    InstallMenuHandler(QStringLiteral("mnuTabTrc"), [&main] { OpenKV40(&main, KV40Opener::Menu); });
    InstallMenuHandler(QStringLiteral("vmnuTabTrc"), [&main] { OpenKV40(&main, KV40Opener::VerticalMenu); });
    InstallSwitchBody(QStringLiteral("TRACC"), [&main] { return OpenKV40(&main, KV40Opener::Tracc); });
    InstallSwitchBody(QStringLiteral("KV40"), [&main] { return OpenKV40(&main, KV40Opener::Terminal); });
    // The QPointer turns null if the main window is destroyed first.
    reports::parameterWindows().AskRep = [over = QPointer<QWidget>(&main)] {
        return ChooseTracedDepartment(over.data(), reports::RepartoLotti);
    };
}

}  // namespace talvero::lotwindow
