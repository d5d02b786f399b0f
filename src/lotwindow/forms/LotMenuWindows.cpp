#include "lotwindow/forms/LotMenuWindows.h"

#include "lotwindow/forms/AskRep.h"
#include "lotwindow/forms/KV40Openers.h"
#include "mainwin/MenuTable.h"
#include "mainwin/SwitchBodies.h"
#include "reports/ParameterWindows.h"
#include "state/ReportRange.h"

#include <QPointer>

namespace talvero::lotwindow {

void InstallMenuWindows(QWidget& main)
{
    using mainwin::InstallMenuHandler;
    using mainwin::InstallSwitchBody;
    InstallMenuHandler(QStringLiteral("mnuTabTrc"), [&main] { OpenKV40(&main, KV40Opener::Menu); });
    InstallMenuHandler(QStringLiteral("vmnuTabTrc"), [&main] { OpenKV40(&main, KV40Opener::VerticalMenu); });
    InstallSwitchBody(QStringLiteral("TRACC"), [&main] { return OpenKV40(&main, KV40Opener::Tracc); });
    InstallSwitchBody(QStringLiteral("KV40"), [&main] { return OpenKV40(&main, KV40Opener::Terminal); });
    reports::parameterWindows().AskRep = [over = QPointer<QWidget>(&main)] {
        return ChooseTracedDepartment(over.data(), reports::RepartoLotti);
    };
}

}  // namespace talvero::lotwindow
