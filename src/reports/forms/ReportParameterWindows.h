#pragma once

class QWidget;

namespace talvero::reports {

// Installs the report parameter windows (SELDATE1, SELDATE2, SELDATE3, SELDATE4, SELDATE5,
// SELSCON, frmFiltroRptPLU, RPREP), each shown modally over `owner`; the lot window's room
// installs its department choice AskRep.
void InstallReportParameterWindows(QWidget* owner);

}  // namespace talvero::reports
