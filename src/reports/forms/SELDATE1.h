#pragma once
#include "reports/ParameterWindows.h"
#include "reports/forms/ReportDialog.h"

class QCheckBox;
class QComboBox;

namespace talvero::reports {

// "Selezione date per il rapporto": a date range, and where the caller shows them the
// traceability department and "Solo lotti attivi".
class SELDATE1 final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SELDATE1)

public:
    explicit SELDATE1(const Seldate1Setup& setup, QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;

    QCheckBox* chkSoloLottiAttivi = nullptr;
    QComboBox* cboRepTracciabilita = nullptr;
};

}  // namespace talvero::reports
