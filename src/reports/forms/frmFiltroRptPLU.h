#pragma once
#include "reports/forms/ReportDialog.h"

namespace talvero::reports {

// "Selezione date per il rapporto" of the general sales report: dates, departments and articles.
class frmFiltroRptPLU final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmFiltroRptPLU)

public:
    explicit frmFiltroRptPLU(QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
    QString Describe(int index) override;
    void Lookup(int index) override;
};

}  // namespace talvero::reports
