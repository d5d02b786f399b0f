/*
 * Small steps around the shared report control returned by SPOOL(), plus the path, destination and
 * date texts that go with it. ResetSpool prepares the control and PrintAndCheck prints with
 * whatever has been set on it since, so a reset between the two would drop those settings.
 * Destinations and the report folder are read from the setup at each call, so a changed setting
 * counts from the next call on.
 */
#include "reports/ReportSteps.h"

#include "common/ErrorBox.h"
#include "db/Database.h"
#include "platform/basic/Dates.h"
#include "reports/ReportControl.h"
#include "platform/ui/Ui.h"
#include "state/CurrentUser.h"
#include "state/RunMode.h"
#include "state/Setup.h"


namespace talvero::reports {

void ResetSpool()
{
    // The connection text is set after Reset so that it belongs to the fresh state and is not
    // exposed to the reset.
    auto& spool = SPOOL();
    spool.Reset();
    spool.setConnect(db::ConnectString());
}

QString ReportPath(const QString& file) { return settings::setup().CartellaRapporti + QLatin1Char('\\') + file; }

int SalesDestination() { return settings::setup().OutputReportIF != 0 ? 1 : 0; }

int TraceDestination()
{
    // The batch flag is looked at on each call; with OutputReportIF 1 and OutputReportBatch 0, the
    // result is 0 during a batch run and 1 otherwise.
    if (mainwin::BatchReport)
        return settings::setup().OutputReportBatch != 0 ? 1 : 0;
    return SalesDestination();
}

QString DayText(const QDate& date) { return QString::number(basic::DayNumber(date)); }

QString ShortDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

void SayNotByDepartment(const QString& report)
{
    ui::MsgBox(QStringLiteral("Il rapporto %1 non è suddiviso per reparto: non può essere stampato per un utente "
                              "con reparti assegnati.")
                   .arg(report),
               ui::mb::Information, QStringLiteral("Messaggio di servizio"));
}

void PrintAndCheck(const QString& procedure)
{
    // Both display options are set before PrintReport so that they apply to this print. A failure
    // is read from the control afterwards, and the box appears when FailedUntold() says so.
    auto& spool = SPOOL();
    spool.setDisplayOption(125, basic::Variant(true));
    spool.setDisplayOption(67, basic::Variant(int64_t(2)));
    spool.PrintReport();
    if (spool.FailedUntold())
        common::Show(common::ErrorBoxForm::Debug(), procedure, spool.LastErrorNumber, spool.LastErrorString);
}

bool WindowAvailable(bool installed, const QString& name)
{
    if (installed)
        return true;
    ui::MsgBox(QStringLiteral("La finestra %1 dei parametri del rapporto non è disponibile in questa versione del "
                              "programma.")
                   .arg(name),
               ui::mb::Information, QStringLiteral("Messaggio di servizio"));
    return false;
}

void LetEventsRun(int times)
{
    for (int i = 0; i < times; ++i)
        ui::DoEvents();
}

}  // namespace talvero::reports
