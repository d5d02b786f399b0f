#pragma once

class QWidget;

namespace talvero::reports {

// Installs the report parameter windows (SELDATE1, SELDATE2, SELDATE3, SELDATE5, SELSCON, frmFiltroRptPLU) and the department
// choice AskRep, each shown modally over `owner`.
void InstallReportParameterWindows(QWidget* owner);

}  // namespace talvero::reports
