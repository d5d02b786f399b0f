#pragma once
#include "reports/forms/ReportDialog.h"

namespace talvero::reports {

// "Seleziona codici brevi": a range of two short codes, handed on in DataInizio and DataFine as
// the dates of those day numbers. Nothing opens it.
class SelCodBr final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelCodBr)

public:
    explicit SelCodBr(QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
};

}  // namespace talvero::reports
