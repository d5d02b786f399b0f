#pragma once
#include "reports/forms/ReportDialog.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace talvero::reports {

// "Selezione filtri per il rapporto" of the lot reports: one lot by identification code or short
// code, the traceability department (the user's, where the level has departments), active lots
// only, a period or every date, and the boxes a caller shows.
class SELDATE4 final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SELDATE4)

public:
    struct Setup {
        bool subtotalBox = false;  // "Subtotale giornaliero"
        bool dateOrderBox = false;  // "Ordinamento per data"
    };
    explicit SELDATE4(const Setup& setup, QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
    // "Intervallo globale" (0) leaves the dates out; "Intervallo per date" (1) takes them again.
    void Option1_Click(int index);

    QCheckBox* chkSoloLottiAttivi = nullptr;
    QCheckBox* chkSubtotaleGiornaliero = nullptr;
    QCheckBox* chkDateOrderBy = nullptr;
    QComboBox* cboRepTracciabilita = nullptr;
    QRadioButton* Option1[2] = {};
};

}  // namespace talvero::reports
