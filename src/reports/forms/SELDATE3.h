#pragma once
#include "reports/forms/ReportDialog.h"

namespace talvero::reports {

// "Selezione dati per il rapporto" of the operators by hour: "&Conferma" builds OPEFAS.
class SELDATE3 final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SELDATE3)

public:
    explicit SELDATE3(QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
    QString Describe(int index) override;
    void Lookup(int index) override;
};

}  // namespace talvero::reports
