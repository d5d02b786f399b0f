/*
 * Runs the sales reports as one sequence: offer a download from the scales, let a parameter window
 * fill the shared range (DataInizio, DataFine, RepartoDa and the like), then print through the
 * shared SPOOL control. With TipoRapporti 1 some reports first build a work table and select from
 * it by department alone; otherwise they select from the scales' totals tables by period. Range
 * and spool are global, so the order matters: clear the range, open the window, test the dates,
 * set parameters after ResetSpool, print. Without a start date nothing is printed.
 */
#include "mainwin/SalesReports.h"
#include "common/ErrorBox.h"

#include "mainwin/CheckSerale.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/BuildOutcome.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportControl.h"
#include "reports/ReportSteps.h"
#include "state/ProgramState.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "transfer/ReadRequests.h"
#include "transfer/TodayReceipts.h"
#include "transfer/TransferBatch.h"
#include "state/CurrentUser.h"

#include <QThread>
#include <cmath>
#include <optional>

namespace talvero::mainwin {

namespace {

using namespace reports;
namespace mb = ui::mb;

// What happens when the evening close has already been made today. None does not check; Ask puts
// the question, and a refusal skips the download but not the report; AskEnds ends the handler on a
// refusal.
enum class Close { None, Ask, AskEnds };

// What a handler's download offer does.
struct Download {
    // With setup's Online nonzero, neither the question nor the download takes place and the
    // report goes straight on.
    bool skipWhenOnline;
    Close close;
    int16_t totals;  // the totals request with TipoRapporti 0; 0: request 512 whatever TipoRapporti
    bool totalsAlways = false;  // the totals request with any TipoRapporti
    bool receipt = false;  // the receipt report's questions (Yes/No)
};

// Puts the request for one totals code into the batch. A code without a case here adds nothing, so
// a new totals report needs its case as well as its number in Download.
void queueTotals(int16_t code, transfer::CommandSink& batch)
{
    switch (code) {
    case 404: transfer::Command404(batch); break;
    case 408: transfer::Command408(batch); break;
    case 411: transfer::Command411(batch); break;
    case 502: transfer::Command502(batch); break;
    case 504: transfer::Command504(batch); break;
    case 505: transfer::Command505(batch); break;
    default: break;
    }
}

bool online() { return basic::Val(basic::Variant(settings::setup().Online)) != 0; }

// The download offer; false when the handler is to end (the operator report's close question).
bool offerDownload(const Download& d)
{
    // True means "go on with the report", whether or not anything was downloaded. Only
    // Close::AskEnds can lead to false, which is why handlers with another Close value ignore the
    // result.
    if (d.skipWhenOnline && online())
        return true;
    // A lambda, so that CheckSerale runs only once the user has agreed to a download, and not at
    // all with Close::None.
    const auto closed = [&] { return d.close != Close::None && CheckSerale(reports::DayText(clock::Today())); };
    if (d.receipt) {
        if (ui::MsgBox(QStringLiteral("Scaricare i dati dalle bilance?"), mb::YesNo | mb::Question | mb::DefaultButton2,
                       QStringLiteral("Attenzione"))
            != mb::Yes)
            return true;
        if (closed()
            && ui::MsgBox(QStringLiteral("La chiusura serale risulta essere già stata effettuata. \rRipeterla?"),
                          mb::YesNo | mb::Question | mb::DefaultButton2, QStringLiteral("Attenzione"))
                != mb::Yes)
            return true;
    } else {
        if (ui::MsgBox(QStringLiteral("Volete scaricare i dati dalle bilance"), mb::OKCancel | mb::Question,
                       QStringLiteral("Messaggio di servizio"))
            != mb::OK)
            return true;
        // Cancel here skips the download in both cases; the return value then decides whether the
        // report still runs: true for Ask, false for AskEnds.
        if (closed()
            && ui::MsgBox(QStringLiteral("La chiusura serale risulta essere già stata effettuata.Continuare"),
                          mb::OKCancel | mb::Question, QStringLiteral("Attenzione"))
                != mb::OK)
            return d.close != Close::AskEnds;
    }
    // For {true, Close::Ask, 505}, TipoRapporti 0 sends totals request 505, while TipoRapporti 1
    // rereads today's receipts. With totalsAlways the setting is not looked at, and with totals 0
    // the receipts are always chosen.
    const bool receipts = d.totals == 0 || (!d.totalsAlways && settings::setup().TipoRapporti != 0);
    if (receipts) {
        transfer::RereadTodayReceipts();
    } else {
        transfer::TransferBatch batch;
        queueTotals(d.totals, batch);
        batch.run(d.totals);
    }
    return true;
}

// An invalid date becomes day 0. Handlers that test only the start date can therefore pass 0 as
// the end day to a work-table build.
long dayOf(const QDate& date) { return date.isValid() ? basic::DayNumber(date) : 0; }

// Builds the control's "name; value;TRUE" text: param(2, "rep_in", "3") sets field 2 to "rep_in;
// 3;TRUE". An empty value is still sent, as "rep_in; ;TRUE".
void param(int n, const QString& name, const QString& value)
{
    SPOOL().setParameterField(n, name + QStringLiteral("; ") + value + QStringLiteral(";TRUE"));
}

QString dateText(const QDate& d) { return d.isValid() ? reports::ShortDate(d) : QString(); }

// Takes fields 0 and 1, so a handler that adds its own parameters after this call numbers them
// from 2.
void periodParams()
{
    param(0, QStringLiteral("data_in"), dateText(DataInizio));
    param(1, QStringLiteral("data_out"), dateText(DataFine));
}

// The period formula over a totals table's DATANR.
QString periodFormula(const QString& table)
{
    // Both ends are included: days 100 to 110 on RP_PLU give "{RP_PLU.DATANR} >= 100 AND
    // {RP_PLU.DATANR} <= 110". Callers must have a valid DataFine, since a missing one would
    // become 0 and select no day after the start.
    return QStringLiteral("{%1.DATANR} >= %2 AND {%1.DATANR} <= %3").arg(table).arg(dayOf(DataInizio)).arg(dayOf(DataFine));
}

// A formula of the user's departments alone (work tables): the clause without its " AND ".
QString departmentsOnly(const QString& column) { return settings::userDepartments().reportClause(column).mid(5); }

bool lireMode() { return ModoLire != 0; }
// Such reports exist as two files: "RPGEN.RPT" is used when ModoLire is nonzero, "ERPGEN.RPT" when
// it is 0.
QString pair(const QString& file) { return lireMode() ? file : QStringLiteral("E") + file; }

// The last step of a handler. Parameter fields must be set before it, while file, formula and
// destination are set here on every call, so a default empty formula also replaces the one left by
// the report before.
void print(const QString& file, const QString& formula = {}, bool display = true)
{
    auto& spool = SPOOL();
    spool.ReportFileName = reports::ReportPath(file);
    spool.SelectionFormula = formula;
    spool.Destination = reports::SalesDestination();
    if (display) {
        spool.setDisplayOption(125, basic::Variant(true));
        spool.setDisplayOption(67, basic::Variant(int64_t(2)));
    }
    // A report that could not be built (a statement the database refused) is told, as a missing
    // file is: otherwise nothing would come out and nobody would know why.
    spool.PrintReport();
    // FailedUntold keeps the user from getting a second box for a failure that has already been
    // shown.
    if (spool.FailedUntold())
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("PrintReport ") + file, spool.LastErrorNumber,
                     spool.LastErrorString);
}

bool tipo1() { return settings::setup().TipoRapporti == 1; }

// Whether a work-table build ran to the end; a failed one is told, and nothing is printed.
template <typename Fill, typename... Args>
bool built(const Fill& fill, Args... args)
{
    // The test of fill comes first, so an empty one is not called; it counts as built and the
    // report is printed from the work table as it stands.
    if (!fill || fill(args...))
        return true;
    SayBuildFailed();
    return false;
}

// The date window of the reports that need one.
bool showSeldate1()
{
    // Cleared before the window opens, so that dates left by an earlier report cannot pass for a
    // choice made now. True only says that the window was shown; the caller still has to test the
    // dates.
    DataInizio = DataFine = QDate();
    auto& w = parameterWindows();
    if (!reports::WindowAvailable(bool(w.SELDATE1), QStringLiteral("SELDATE1")))
        return false;
    w.SELDATE1({});
    return true;
}

// Unlike showSeldate1, this leaves the shared range untouched: a handler that needs it empty
// clears it before the call.
bool show(const std::function<void()>& window, const QString& name)
{
    if (!reports::WindowAvailable(bool(window), name))
        return false;
    window();
    return true;
}

// A range bound of the scale totals: none when its field was left empty (that part of the
// selection is left out); a text that is no number fails as the receipts' build fails on it.
std::optional<long> bound(const QString& text, const char* caption)
{
    if (text.isEmpty())
        return std::nullopt;
    return long(NumberOfField(text, QString::fromLatin1(caption)));
}

// The department and article parts of the scale totals' selection; false, told, when a bound is
// no number.
bool rangeFormula(QString& formula)
{
    try {
        // All four bounds are read before anything is appended, so a text that is no number leaves
        // the formula unchanged.
        const auto repDa = bound(RepartoDa, "Da Reparto"), repA = bound(RepartoA, "A Reparto");
        const auto pluDa = bound(PluDa, "Da PLU"), pluA = bound(PluA, "A PLU");
        // A part needs both its bounds. RepartoDa "2" and RepartoA "5" add " AND {REPARTI.CODREP}
        // >= 2 AND {REPARTI.CODREP} <= 5"; with either field empty no department condition is
        // added.
        if (repDa && repA)
            formula += QStringLiteral(" AND {REPARTI.CODREP} >= %1 AND {REPARTI.CODREP} <= %2").arg(*repDa).arg(*repA);
        if (pluDa && pluA)
            formula += QStringLiteral(" AND {RP_GEN.PLU_CODE} >= %1 AND {RP_GEN.PLU_CODE} <= %2").arg(*pluDa).arg(*pluA);
        return true;
    } catch (const basic::BasicError& e) {
        NoteBuildError(e);
        SayBuildFailed();
        return false;
    }
}

}  // namespace

void mnuRapBilArt_Click()
{
    // The totals are requested whatever TipoRapporti says, because this report reads RP_PLU in
    // either case.
    offerDownload({false, Close::None, 408, true});
    if (!showSeldate1() || DataInizio.isNull() || DataFine.isNull())
        return;
    // The hidden article report keeps the control's earlier settings but its formula.
    print(pair(QStringLiteral("RPPLU.RPT")), periodFormula(QStringLiteral("RP_PLU")) + settings::userDepartments().reportClause(QStringLiteral("RP_PLU.DEP_CODE")), false);
}

void mnuRapBilGen_Click()
{
    offerDownload({true, Close::Ask, 505});
    reports::ResetSpool();
    DataInizio = DataFine = QDate();
    // The filter window shares these variables with other reports; without the clearing, an old
    // department or article range would narrow this one.
    RepartoDa.clear(), RepartoA.clear(), PluDa.clear(), PluA.clear();
    if (!show(parameterWindows().frmFiltroRptPLU, QStringLiteral("frmFiltroRptPLU")) || DataInizio.isNull())
        return;
    if (tipo1()) {
        // The build receives the period and both ranges, so the print below selects by department
        // only. The range goes out again as parameters.
        if (!built(parameterWindows().FillRPGenerale, dayOf(DataInizio), dayOf(DataFine), RepartoDa, RepartoA, PluDa, PluA))
            return;
        periodParams();
        param(2, QStringLiteral("rep_in"), RepartoDa);
        param(3, QStringLiteral("rep_out"), RepartoA);
        param(4, QStringLiteral("plu_in"), PluDa);
        param(5, QStringLiteral("plu_out"), PluA);
        print(QStringLiteral("RPGENERALE.RPT"), departmentsOnly(QStringLiteral("RPGENERALE.REPARTO")));
        return;
    }
    // The end date is required only from here on: the work table above is built without this test,
    // but the period formula needs both ends.
    if (DataFine.isNull())
        return;
    QString formula = periodFormula(QStringLiteral("RP_GEN"));
    if (!rangeFormula(formula))
        return;
    // The clause brings its own leading " AND ", so it can only follow a condition that is already
    // there, here the period.
    formula += settings::userDepartments().reportClause(QStringLiteral("RP_GEN.DEP_CODE"));
    periodParams();
    print(pair(QStringLiteral("RPGEN.RPT")), formula);
}

void mnuRapBilGrp_Click()
{
    offerDownload({true, Close::Ask, 504});
    reports::ResetSpool();
    if (!showSeldate1() || DataInizio.isNull())
        return;
    if (tipo1()) {
        if (!built(parameterWindows().FillRPGruppi, dayOf(DataInizio), dayOf(DataFine)))
            return;
        // The period went into the build, so no date condition is repeated here.
        print(QStringLiteral("RPGRUPPI.RPT"), departmentsOnly(QStringLiteral("RPGRUPPI.REPARTO")));
    } else if (DataFine.isValid()) {
        // Reached only with a valid end date; without one this branch prints nothing.
        print(pair(QStringLiteral("RPGRP.RPT")),
              periodFormula(QStringLiteral("RP_GRP")) + settings::userDepartments().reportClause(QStringLiteral("RP_GRP.DEP_CODE")));
    }
}

void mnuRapBilIVA_Click()
{
    offerDownload({false, Close::Ask, 411, true});
    reports::ResetSpool();
    if (!showSeldate1() || DataInizio.isNull() || DataFine.isNull())
        return;
    // A user limited to certain departments is refused, as this report is not available by
    // department. The test comes after the window, so the range has been asked for by then.
    if (!settings::userDepartments().isEmpty())
        return reports::SayNotByDepartment(QStringLiteral("delle aliquote IVA"));
    // The file name is fixed and does not go through pair(), so ModoLire has no effect on this
    // report.
    print(QStringLiteral("ERPIVA.RPT"), periodFormula(QStringLiteral("RP_VAT")));
}

void mnuRapBilOpe_Click()
{
    // The one handler that heeds the answer: refusing to go on after an evening close ends it
    // before any window opens.
    if (!offerDownload({true, Close::AskEnds, 404}))
        return;
    reports::ResetSpool();
    if (!showSeldate1() || DataInizio.isNull())
        return;
    if (!settings::userDepartments().isEmpty())
        return reports::SayNotByDepartment(QStringLiteral("degli operatori"));
    if (tipo1()) {
        if (!built(parameterWindows().FillRPOperatori, dayOf(DataInizio), dayOf(DataFine)))
            return;
        print(QStringLiteral("RPOPERATORI.RPT"));
    } else if (DataFine.isValid()) {
        print(pair(QStringLiteral("RPOPE.RPT")), periodFormula(QStringLiteral("RP_OPE")));
    }
}

void mnuRapBilOpeAna_Click()
{
    offerDownload({true, Close::Ask, 0});
    reports::ResetSpool();
    DataInizio = DataFine = QDate();
    // SELDATE2 serves two reports, and TipoAnalisi is what differs between them: false here, true
    // in mnuRapBilOpeRgp_Click. It must be set before the window opens.
    TipoAnalisi = false;
    if (!show(parameterWindows().SELDATE2, QStringLiteral("SELDATE2")) || DataInizio.isNull())
        return;
    print(QStringLiteral("OPEANA.RPT"), departmentsOnly(QStringLiteral("OPESISA.REPARTO")));
}

void mnuRapBilOpeRgp_Click()
{
    offerDownload({true, Close::Ask, 0});
    reports::ResetSpool();
    DataInizio = DataFine = QDate();
    TipoAnalisi = true;
    if (!show(parameterWindows().SELDATE2, QStringLiteral("SELDATE2")) || DataInizio.isNull())
        return;
    print(QStringLiteral("OPERGP.RPT"), departmentsOnly(QStringLiteral("OPESISAT.REPARTO")));
}

void mnuBilRapRep_Click() { show(parameterWindows().RPREP, QStringLiteral("RPREP")); }

void mnuRapBilOpeFas_Click()
{
    offerDownload({true, Close::Ask, 0});
    reports::ResetSpool();
    DataInizio = DataFine = QDate();
    RepartoDa.clear(), RepartoA.clear(), OraDa.clear(), OraA.clear();
    TipoAnalisi = false;
    if (!show(parameterWindows().SELDATE3, QStringLiteral("SELDATE3")) || DataInizio.isNull())
        return;
    // Tested before any parameter is set, so a refused report leaves the freshly reset control as
    // it was.
    if (!settings::userDepartments().isEmpty())
        return reports::SayNotByDepartment(QStringLiteral("degli operatori per fascia oraria"));
    // Written out instead of calling periodParams(), because this report has no end date and its
    // field 1 holds the first department.
    param(0, QStringLiteral("data_in"), dateText(DataInizio));
    param(1, QStringLiteral("rep_in"), RepartoDa);
    param(2, QStringLiteral("rep_out"), RepartoA);
    param(3, QStringLiteral("ora_in"), OraDa);
    param(4, QStringLiteral("ora_out"), OraA);
    print(QStringLiteral("OPEFAS.RPT"));
}

void mnuRapBilRep_Click()
{
    offerDownload({true, Close::Ask, 502});
    reports::ResetSpool();
    if (!showSeldate1() || DataInizio.isNull() || DataFine.isNull())
        return;
    if (tipo1()) {
        if (!built(parameterWindows().FillRPReparti, dayOf(DataInizio), dayOf(DataFine)))
            return;
        // Pending events run first, then the thread sleeps for 1.5 seconds between build and
        // print; the windows do not react during that sleep.
        reports::LetEventsRun(2);
        QThread::msleep(1500);
        print(QStringLiteral("RPREPARTI.RPT"), departmentsOnly(QStringLiteral("RPREPARTI.REPARTO")));
    } else {
        print(pair(QStringLiteral("RPDEP.RPT")),
              periodFormula(QStringLiteral("RP_DEP")) + settings::userDepartments().reportClause(QStringLiteral("RP_DEP.DEP_CODE")));
    }
}

void mnuRapBilRepFas_Click()
{
    offerDownload({true, Close::Ask, 0});
    reports::ResetSpool();
    DataInizio = DataFine = QDate();
    TipoAnalisi = false;
    if (!show(parameterWindows().SELDATE5, QStringLiteral("SELDATE5")) || DataInizio.isNull())
        return;
    print(QStringLiteral("REPFAS.RPT"), departmentsOnly(QStringLiteral("REPFAS.REPARTO")));
}

void mnuRapBilScn_Click()
{
    Unattended = true;
    // Its destructor clears Unattended on every way out, early returns and exceptions included. It
    // sets false and does not restore an earlier value.
    struct Back {
        ~Back() { Unattended = false; }
    } back;
    offerDownload({true, Close::Ask, 0, false, true});
    reports::ResetSpool();
    if (!show(parameterWindows().SELSCON, QStringLiteral("SELSCON")) || DataInizio.isNull())
        return;
    // 5 March 2024 gives "{SCONTRINO.DATA} = Date(2024,03,05) ", with a blank at the end that the
    // next step relies on.
    QString formula = QStringLiteral("{SCONTRINO.DATA} = Date(%1,%2,%3) ")
                          .arg(DataInizio.year(), 4, 10, QLatin1Char('0'))
                          .arg(DataInizio.month(), 2, 10, QLatin1Char('0'))
                          .arg(DataInizio.day(), 2, 10, QLatin1Char('0'));
    // With 99999 no number condition is added and the whole day is selected. Otherwise the last
    // blank is cut, as the added text starts with its own: number 17 gives "... Date(2024,03,05)
    // AND {SCONTRINO.SCONTRINO} = 17".
    if (basic::Val(basic::Variant(NumeroScontrino)) != 99999) {
        formula.chop(1);
        formula += QStringLiteral(" AND {SCONTRINO.SCONTRINO} = ") + NumeroScontrino;
    }
    formula += settings::userDepartments().reportClause(QStringLiteral("SCONTRINO.REPARTO"));
    print(pair(QStringLiteral("RAPSCO.RPT")), formula);
}

}  // namespace talvero::mainwin
