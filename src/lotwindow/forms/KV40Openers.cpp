/*
 * Opens the lot window modally after setting the program-wide values that describe the run, such
 * as the batch job, the department and the group. At level 2 a department has to be chosen first,
 * and without one no window is shown; at other levels the department is "0". The terminal at level
 * 2 goes round between choice and window until the program or the work ends.
 */
#include "lotwindow/forms/KV40Openers.h"

#include "platform/account/SessionEnd.h"
#include "platform/ui/Ui.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/AskRep.h"

namespace talvero::lotwindow {

namespace {

namespace mb = ui::mb;

// The window on RepartoLotti; true when F5 ended the program.
bool showWindow(QWidget* owner)
{
    KV40 window(owner);
    ui::ShowModal(&window);
    return window.programEnded();
}

// The department of the window at level 2: the one chosen, else none.
bool chooseDepartment(QWidget* owner)
{
    // RepartoLotti goes in as the preselection and is overwritten only by a real choice; an answer
    // below 1 leaves it.
    const int16_t chosen = ChooseTracedDepartment(owner, reports::RepartoLotti);
    if (chosen < 1)
        return false;
    reports::RepartoLotti = QString::number(chosen);
    return true;
}

bool endOfWork()
{
    if (ui::MsgBox(QStringLiteral("Siete sicuri di voler terminare il lavoro"), mb::OKCancel | mb::Question,
                   QStringLiteral("Messaggio di servizio"))
        != mb::OK)
        return false;
    // LogOffAndRestart() hands back a callable, which the second pair of parentheses runs.
    if (settings::setup().TipoScanner == 0)
        account::LogOffAndRestart()();
    return true;
}

void terminalLoop(QWidget* owner)
{
    for (;;) {
        // Set anew on each round, so the choice starts from department 1 and not from the one just
        // left.
        mainwin::BatchJob = QStringLiteral("KV40");
        reports::RepartoLotti = QStringLiteral("1");
        reports::GruppoLotti = QStringLiteral("0");
        if (chooseDepartment(owner)) {
            mainwin::TerminalMode = true;
            const bool ended = showWindow(owner);
            mainwin::ExitNoConfirm = true;
            if (ended)
                return;
        } else if (endOfWork()) {
            return;
        }
    }
}

}  // namespace

bool OpenKV40(QWidget* owner, KV40Opener how)
{
    const bool byDepartment = settings::setup().LivelloTracciabilita == 2;
    if (how == KV40Opener::Tracc)
        mainwin::BatchJob = QStringLiteral("TRACC");
    if (how == KV40Opener::Terminal) {
        mainwin::BatchJob = QStringLiteral("KV40");
        if (byDepartment) {
            terminalLoop(owner);
            return true;
        }
        mainwin::TerminalMode = true;
    }
    reports::GruppoLotti = QStringLiteral("0");
    // From the vertical menu a department "3" stays as the preselection; "0", an empty one or
    // another opener gives "1".
    if (!byDepartment)
        reports::RepartoLotti = QStringLiteral("0");
    else if (how != KV40Opener::VerticalMenu || reports::RepartoLotti == QLatin1String("0")
             || reports::RepartoLotti.isEmpty())
        reports::RepartoLotti = QStringLiteral("1");
    if (!byDepartment || chooseDepartment(owner))
        showWindow(owner);
    if (how == KV40Opener::Tracc || how == KV40Opener::Terminal)
        mainwin::ExitNoConfirm = true;
    return true;
}

}  // namespace talvero::lotwindow
