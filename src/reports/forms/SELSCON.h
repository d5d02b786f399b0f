#pragma once
#include "reports/forms/ReportDialog.h"

class QComboBox;

namespace talvero::reports {

// "Selezione scontrino": a day and one of its receipts, or "<< TUTTI >>".
class SELSCON final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SELSCON)

public:
    explicit SELSCON(QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
    // Lists the receipts of the day in the date field and chooses "<< TUTTI >>".
    void LoadSco();
    void Combo1_Click();

    QComboBox* Combo1 = nullptr;
};

}  // namespace talvero::reports
