#include "mainwin/TraceReports.h"

#include "common/ComputerName.h"
#include "common/lookups/ReferenceLookups.h"
#include "mainwin/CheckSerale.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/files/NativePath.h"
#include "platform/ui/Ui.h"
#include "reports/LotTableReport.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportControl.h"
#include "reports/ReportSteps.h"
#include "reports/TraceParams.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "transfer/TodayReceipts.h"
#include "state/CurrentUser.h"

#include <QFileInfo>

namespace talvero::mainwin {

namespace {

using namespace reports;
namespace mb = ui::mb;

// Reads today's receipts and lot sales again when the user wants it (Yes), unless Online.
void downloadStep()
{
    if (basic::Val(basic::Variant(settings::setup().Online)) != 0)
        return;
    const int ask = mb::YesNo | mb::Question | mb::DefaultButton2;
    if (ui::MsgBox(QStringLiteral("Scaricare i dati dalle bilance?"), ask, QStringLiteral("Attenzione")) != mb::Yes)
        return;
    if (CheckSerale(reports::DayText(clock::Today()))
        && ui::MsgBox(QStringLiteral("La chiusura serale risulta essere già stata effettuata. \rRipeterla?"), ask,
                      QStringLiteral("Attenzione"))
            != mb::Yes)
        return;
    Unattended = false;
    transfer::RereadTodayReceipts();
}

QString formulaDate(const QDate& d) { return QStringLiteral("Date(%1,%2,%3)").arg(d.year()).arg(d.month()).arg(d.day()); }

QString quoted(const QString& text) { return QStringLiteral("'") + QString(text).replace(u'\'', QStringLiteral("''")) + u'\''; }

QString intervalParam()
{
    return IntervalloGlobale ? QStringLiteral("DateInterval; GLOBALE ;TRUE")
                             : QStringLiteral("DateInterval; DAL %1 AL %2 ;TRUE").arg(reports::ShortDate(DataInizio), reports::ShortDate(DataFine));
}

}  // namespace

std::function<bool()>& ShiftKeyHeld()
{
    static std::function<bool()> held;
    return held;
}

void mnuRapCodIdn_Click()
{
    const auto& s = settings::setup();
    reports::ResetSpool();
    downloadStep();
    auto& spool = SPOOL();
    if (!s.LotRptName.isEmpty()) {
        const QString path = reports::ReportPath(s.LotRptName);
        if (!QFileInfo(files::NativePath(path)).isFile()) {
            ui::MsgBox(QStringLiteral("Report non trovato: ") + path, mb::Critical, QStringLiteral(" ERRORE"));
            return;
        }
        spool.ReportFileName = path;
    } else {
        spool.ReportFileName = reports::ReportPath(QStringLiteral("LOGTRCM.RPT"));
        for (const QString& sub : {QStringLiteral("registro_ingressi"), QStringLiteral("totali_generali"), QString()}) {
            spool.setSubreportToChange(sub);
            spool.setConnect(spool.Connect);
        }
    }
    DataInizio = DataFine = QDate();
    if (!reports::WindowAvailable(bool(parameterWindows().SELDATE4), QStringLiteral("SELDATE4")))
        return;
    parameterWindows().SELDATE4(true);
    if (!DataInizio.isValid() || !DataFine.isValid())
        return;
    QString f = QStringLiteral("{SHORTCODE.DATA} >= %1 AND {SHORTCODE.DATA} <= %2").arg(formulaDate(DataInizio), formulaDate(DataFine));
    if (!CodiceIdentificazione.trimmed().isEmpty())
        f += QStringLiteral(" AND {SHORTCODE.IDKEY} = ") + quoted(CodiceIdentificazione);
    else if (CodiceBreve > 0)
        f += QStringLiteral(" AND {SHORTCODE.LOTTO} = %1").arg(CodiceBreve);
    if (SoloLottiAttivi == 1)
        f += QStringLiteral(" AND {R1.STATUS} < 10");
    if (RepartoTracciabilita == 0) {
        f += QStringLiteral(" AND {R1.CODREP} = 0");
        spool.ReportTitle = QStringLiteral("Tracciabilita' generale");
    } else if (RepartoTracciabilita > 0) {
        f += QStringLiteral(" AND {R1.CODREP} = %1").arg(RepartoTracciabilita);
        spool.ReportTitle = QStringLiteral("Tracciabilita' per reparto: %1 - %2")
                                .arg(RepartoTracciabilita)
                                .arg(lookups::GetDesReparto(RepartoTracciabilita));
    }
    if (s.ViewRiconf == 0)
        f += QStringLiteral(" AND {SHORTCODE.TIPOTRAN} < 100");
    f += settings::userDepartments().reportClause(QStringLiteral("SHORTCODE.REPARTO"));
    reports::SetTraceParams(3);
    spool.setParameterField(3, intervalParam());
    spool.setParameterField(4, SubtotaleGiornaliero ? QStringLiteral("SubtotaleGiornaliero; TRUE ;TRUE")
                                                    : QStringLiteral("SubtotaleGiornaliero; FALSE ;TRUE"));
    spool.SelectionFormula = f;
    spool.WindowTitle = QStringLiteral("Talvero Report - Marca Auricolare/Codice Breve");
    spool.Destination = reports::TraceDestination();
    reports::LetEventsRun(2);
    reports::PrintAndCheck(QStringLiteral("mnuRapCodIdn RPT"));
}

void mnuRapBilTrc_Click()
{
    const auto& s = settings::setup();
    reports::ResetSpool();
    downloadStep();
    auto& spool = SPOOL();
    const bool standard = s.LotRptName.isEmpty();
    spool.ReportFileName = reports::ReportPath(standard ? QStringLiteral("LOGTRCM.RPT") : s.LotRptName);
    DataInizio = DataFine = QDate();
    if (!reports::WindowAvailable(bool(parameterWindows().SELDATE1), QStringLiteral("SELDATE1")))
        return;
    parameterWindows().SELDATE1({QString(), false, true, standard});
    if (!DataInizio.isValid() || !DataFine.isValid())
        return;
    QString f = QStringLiteral("{SHORTCODE.DATA} >= %1 AND {SHORTCODE.DATA} <= %2").arg(formulaDate(DataInizio), formulaDate(DataFine));
    if (RepartoTracciabilita >= 0) {
        f += QStringLiteral(" AND {SHORTCODE.REPARTO} = %1").arg(RepartoTracciabilita);
        spool.ReportTitle = QStringLiteral("Reparto: %1 - %2").arg(RepartoTracciabilita).arg(lookups::GetDesReparto(RepartoTracciabilita));
    }
    if (s.ViewRiconf == 0)
        f += QStringLiteral(" AND {SHORTCODE.TIPOTRAN} < 100");
    if (SoloLottiAttivi == 1)
        f += QStringLiteral(" AND {R1.STATUS} < 10");
    f += settings::userDepartments().reportClause(QStringLiteral("SHORTCODE.REPARTO"));
    reports::SetTraceParams(3);
    spool.SelectionFormula = f;
    spool.Destination = reports::TraceDestination();
    reports::PrintAndCheck(QStringLiteral("mnuRapBilTrc RPT"));
}

void mnuTrcGiornale_Click()
{
    const QString name = common::ComputerName();
    reports::ResetSpool();
    auto& spool = SPOOL();
    spool.ReportFileName = reports::ReportPath(QStringLiteral("TRCGIORNALE.RPT"));
    RepartoLotti = GruppoLotti = QStringLiteral("0");
    if (!reports::WindowAvailable(bool(parameterWindows().FiltroData), QStringLiteral("SELDATE4")))
        return;
    if (parameterWindows().FiltroData(true) < 1)
        return;
    spool.setParameterField(0, intervalParam());
    spool.SelectionFormula = QStringLiteral(" {RP_HALVO.COMPUTERNAME} = ") + quoted(name);
    const QString date = QStringLiteral("+{RP_HALVO.DATE1}"), code = QStringLiteral("+{RP_HALVO.CODE1}");
    spool.setSortField(0, OrdinamentoPerData ? date : code);
    spool.setSortField(1, OrdinamentoPerData ? code : date);
    spool.setSortField(2, QStringLiteral("+{RP_HALVO.VAL1}"));
    spool.setSortField(3, QStringLiteral("+{RP_HALVO.VAL2}"));
    spool.ReportTitle = QStringLiteral("Giornale di fondo");
    spool.WindowTitle = QStringLiteral("Talvero Report - Giornale di fondo");
    spool.Destination = reports::TraceDestination();
    reports::LetEventsRun(2);
    reports::PrintAndCheck(QStringLiteral("mnuTrcGiornale RPT"));
}

void mnuRapTrcVar_Click()
{
    if (settings::setup().LivelloTracciabilita == 2) {
        RepartoLotti = QStringLiteral("1");
        GruppoLotti = QStringLiteral("0");
        if (const auto& ask = parameterWindows().AskRep) {
            const int16_t chosen = ask();
            if (chosen > 0)
                RepartoLotti = QString::number(chosen);
        }
    } else {
        RepartoLotti = GruppoLotti = QStringLiteral("0");
    }
    reports::PrintLotTable(RepartoLotti, GruppoLotti, true, ShiftKeyHeld() && ShiftKeyHeld()(), QStringLiteral("mnuRapTrcVar_Click RPT"));
}

}  // namespace talvero::mainwin
