#include "app/InteractiveWiring.h"

#include "app/MenuRooms.h"
#include "lotwindow/forms/LotWindowDialogs.h"
#include "mainwin/TraceReports.h"
#include "mainwin/WindowSwitches.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/articles/forms/ArticleSideWindows.h"
#include "masters/articles/forms/PLUPRT.h"
#include "masters/tracetables/forms/PLUCOL.h"
#include "reports/forms/ReportParameterWindows.h"
#include "reports/forms/ReportPrinter.h"
#include "settings/forms/LOGIN.h"
#include "transfer/forms/WaitForms.h"

#include <QGuiApplication>

namespace talvero::app {

std::unique_ptr<mainwin::WINMAIN> InstallInteractiveWiring()
{
    transfer::InstallBatchWindows();
    masters::articles::RegisterArticleSideWindows();
    masters::tracetables::RegisterArticleTraceColumns();
    masters::articles::RegisterPluPrint();
    reports::InstallReportWindows();
    lotwindow::InstallLotWindowDialogs();
    mainwin::ShiftKeyHeld() = [] { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; };
    auto window = std::make_unique<mainwin::WINMAIN>();
    settings::InstallLoginWindow(*window);
    InstallMenuRooms(*window);
    mainwin::InstallWindowSwitches();
    reports::InstallReportParameterWindows(window.get());
    return window;
}

}  // namespace talvero::app
