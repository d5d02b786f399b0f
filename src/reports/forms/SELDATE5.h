#pragma once
#include "reports/forms/ReportDialog.h"

class QComboBox;

namespace talvero::reports {

// "Selezione dati per il rapporto" of the departments by time slot: "&Conferma" builds REPFAS.
class SELDATE5 final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SELDATE5)

public:
    explicit SELDATE5(QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
    QString Describe(int index) override;
    void Lookup(int index) override;

    QComboBox* Combo1 = nullptr;
};

}  // namespace talvero::reports
