/*
 * Prints the short codes booked in a chosen period. The scales' totals may be read first; the
 * booking times gathered in FirstBookDate and LastBookDate are then written into RPSHS, and the
 * rows whose days fall in the period become the report's selection formula. The handler serves
 * both the menu and the "/RPPBRE" switch: RunRppBre marks the switch, which also runs an outside
 * program after printing. Its result means "nothing failed", so a user who gives up still yields
 * true.
 */
#include "mainwin/ShortCodeReport.h"

#include "commands/LotCommands.h"
#include "common/SettingDerived.h"
#include "platform/files/TransferLog.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Dates.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Ui.h"
#include "reports/BuildWrites.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportControl.h"
#include "reports/ReportSteps.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"

#include <QFileInfo>
#include <QProcess>

namespace talvero::mainwin {

namespace {

namespace mb = ui::mb;
using basic::Variant;

}  // namespace

void CompleteShortCodeBookings()
{
    // The booking arrays have entries for codes 0 to 99, so a higher configured limit must not be
    // used as an index.
    const int limit = qMin<int>(common::GetMaxShortcodeLimit(), 99);
    reports::BuildWrites writes;
    for (int n = 0; n <= limit; ++n) {
        const QDateTime first = reports::FirstBookDate[size_t(n)];
        const QDateTime last = reports::LastBookDate[size_t(n)];
        // Codes without a real booking keep their row as it is. A first booking on 31/12/2000 is
        // skipped, one on 01/01/2001 is written.
        if (!first.isValid() || first.date().year() <= 2000)
            continue;
        // Each moment is stored twice: as text for date and time, and as a day number in DATAPR
        // and DATAER. ShortCodeFormula compares the day numbers, so the bookings must be completed
        // before it runs.
        writes.execute(QStringLiteral("UPDATE RPSHS SET DFBOOK = ?, DLBOOK = ?, TFBOOK = ?, TLBOOK = ?, DATAPR = ?, DATAER = ? "
                                   "WHERE SHCODE = ?"),
                    {Variant(first.toString(QStringLiteral("dd/MM/yy"))), Variant(last.toString(QStringLiteral("dd/MM/yy"))),
                     Variant(first.toString(QStringLiteral("hh:mm"))), Variant(last.toString(QStringLiteral("hh:mm"))),
                     Variant(int64_t(basic::DayNumber(first.date()))), Variant(int64_t(basic::DayNumber(last.date()))),
                     Variant(int64_t(n))});
    }
    // Reached only when no UPDATE has thrown.
    writes.commit();
}

QString ShortCodeFormula(long fromDay, long toDay)
{
    QStringList clauses;
    db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM RPSHS"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs.field(QStringLiteral("SHCODE")).toString();
        for (const char* column : {"DATAPR", "DATAER"}) {
            const Variant day = rs.field(QString::fromLatin1(column));
            // A code is taken when its first or its last booking day lies in the period, ends
            // included. For days 100 to 110, DATAPR 105 and DATAER 120 add one clause; 105 and 108
            // add the same clause twice, which does not change an OR.
            if (!day.isNull() && day.toLong() >= fromDay && day.toLong() <= toDay)
                clauses << QStringLiteral(" {RPSHS.SHCODE} = ") + code;
        }
    }
    // With no matching row the result is empty, which the handler takes as nothing to report.
    return clauses.join(QStringLiteral(" OR "));
}

bool mnuRapCodBrv_Click()
{
    using namespace reports;
    const auto& s = settings::setup();
    // The wrong tracing level is told but not returned as a failure; a switch still notices that
    // nothing was printed, as it compares the spool's Printed count.
    if (s.LivelloTracciabilita != 1) {
        ui::MsgBox(QStringLiteral("Questo rapporto e possibile solo con la Tracciabilita' generale"), mb::Exclamation,
                   QStringLiteral("Attenzione"));
        return true;
    }
    // Emptied before the scales are read, otherwise bookings from an earlier run would be written
    // into RPSHS again.
    FirstBookDate.fill(QDateTime());
    LastBookDate.fill(QDateTime());
    reports::ResetSpool();
    // Totals that did not all come back are no report: nothing is printed from them. The switch
    // nobody watches exists to print the scales' totals: it reads them without asking.
    const bool unseen = RunRppBre && NoScreen;
    if (unseen)
        files::AppendTransferLog(QStringLiteral("RPPBRE: lettura dei codici brevi dalle bilance"));
    const bool read = unseen
        || ui::MsgBox(QStringLiteral("Scaricare i dati dalle bilance?"), mb::YesNo | mb::Question | mb::DefaultButton2,
                      QStringLiteral("Attenzione"))
            == mb::Yes;
    // Declining the download skips the read altogether, and the report uses what RPSHS already
    // holds.
    if (read && !commands::ReadShortcodeTotals()) {
        ui::MsgBox(
            QStringLiteral("Lettura dei codici brevi dalle bilance non riuscita: il rapporto non viene stampato"),
            mb::Critical, QStringLiteral("Errore"));
        return false;
    }
    try {
        CompleteShortCodeBookings();
    } catch (const basic::BasicError&) {
        // passed over: the report goes on with what RPSHS holds
    }
    // Cleared so that a window closed without a choice leaves invalid dates, which end the handler
    // below.
    DataInizio = DataFine = QDate();
    if (!reports::WindowAvailable(bool(parameterWindows().SELDATE1), QStringLiteral("SELDATE1")))
        return true;
    parameterWindows().SELDATE1({});
    if (!DataInizio.isValid() || !DataFine.isValid())
        return true;
    const QString formula = ShortCodeFormula(basic::DayNumber(DataInizio), basic::DayNumber(DataFine));
    // Stopping here matters because an empty selection formula sets no condition on the report.
    if (formula.trimmed().isEmpty()) {
        // Lets the switch count this run as done although the spool printed nothing.
        NothingToReport = true;
        ui::MsgBox(QStringLiteral("Nessun dato selezionato per la stampa"), mb::Information,
                   QStringLiteral("Messaggio di servizio"));
        return true;
    }
    auto& spool = SPOOL();
    spool.SelectionFormula = formula;
    // The two layouts differ in their needs: SHCODE2.RPT gets the two tracing descriptions from
    // the setup as parameters, SHCODE.RPT gets none.
    if (common::IsPQC()) {
        spool.setParameterField(0, QStringLiteral("DescrTracVolontaria; ") + s.Confezionato + QStringLiteral(";TRUE"));
        spool.setParameterField(1, QStringLiteral("DescrTracObbligatoria; ") + s.Macinato + QStringLiteral(";TRUE"));
        spool.ReportFileName = reports::ReportPath(QStringLiteral("SHCODE2.RPT"));
    } else {
        spool.ReportFileName = reports::ReportPath(QStringLiteral("SHCODE.RPT"));
    }
    spool.Destination = reports::TraceDestination();
    if (RunRppBre)
        spool.setDisplayOption(9, Variant(false));
    // A report that could not be built is told: a box in a window, the job's line unattended.
    reports::PrintAndCheck(QStringLiteral("mnuRapCodBrv_Click"));
    // Leaves before the outside program, which must not run after a failed print.
    if (spool.LastErrorNumber > 0)
        return false;
    if (!RunRppBre)
        return true;
    // rppbre.exe is an outside program; where it is missing the job says so and fails.
    const QString program = files::ProgramFolder() + QStringLiteral("/rppbre.exe");
    if (!QFileInfo(program).isFile()) {
        ui::MsgBox(QStringLiteral("RPPBRE: programma rppbre.exe non trovato nella cartella del programma"), mb::Critical,
                   QStringLiteral("Errore"));
        return false;
    }
    QProcess process;
    process.start(program, {});
    // Waits in slices of 200 ms with no overall limit and lets events run in between, so the
    // program keeps reacting while rppbre.exe works.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(200))
        reports::LetEventsRun();
    return true;
}

}  // namespace talvero::mainwin
