#pragma once
#include "reports/SalesWorkTables.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::reports {

// How a report menu sets the date window SELDATE1 up before showing it.
struct Seldate1Setup {
    QString caption;  // empty: the window's own
    bool oneDate = false;  // "Data" alone: the second date, its label and button hidden
    bool traceCombo = false;  // the traceability department combo, filled with the user's departments
    bool soloLottiAttivi = false;  // the check box "Solo lotti attivi" shown
};

// The report parameter windows and work-table builders of the sales reports, installed by the
// subsystem that owns them. Each window is modal and leaves its choice in the report range
// (state/ReportRange.h); a member left empty is a window this build does not have yet. The
// work-table builders are the core's own unless a test puts others in.
struct ParameterWindows {
    std::function<void(const Seldate1Setup&)> SELDATE1;
    std::function<void()> SELDATE2, SELDATE3, SELDATE5, SELSCON, frmFiltroRptPLU;
    std::function<void()> RPREP;  // the department range of the hidden menu "Ra&pporti da bilancia"
    std::function<void(bool subtotalBox)> SELDATE4;  // the combo filled with the user's departments
    // Shows SELDATE4 and rebuilds this computer's RP_HALVO rows; their count, 0 when none or
    // left with Esci, -1 after an error it reported.
    std::function<int32_t(bool dateOrderBox)> FiltroData;
    // The department choice AskRep over the user's traced departments; the chosen code, -1 after Esci.
    std::function<int16_t()> AskRep;
    std::function<bool(int32_t from, int32_t to, const QString& repDa, const QString& repA, const QString& pluDa,
                       const QString& pluA)>
        FillRPGenerale = reports::FillRPGenerale;
    std::function<bool(int32_t from, int32_t to)> FillRPGruppi = reports::FillRPGruppi,
                                                  FillRPOperatori = reports::FillRPOperatori,
                                                  FillRPReparti = reports::FillRPReparti;
};
ParameterWindows& parameterWindows();

}  // namespace talvero::reports
