#pragma once
#include "reports/OperatorAnalysis.h"
#include "reports/forms/ReportDialog.h"

namespace talvero::reports {

// "Selezione dati per il rapporto" of the operator receipt reports: "&Conferma" builds OPESISA
// (TipoAnalisi false) or OPESISAT before it closes.
class SELDATE2 final : public ReportDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SELDATE2)

public:
    explicit SELDATE2(QWidget* owner = nullptr);
    void Conferma() override;
    void Esci() override;
    QString Describe(int index) override;
    void Lookup(int index) override;
    OperatorRange range() const;
};

}  // namespace talvero::reports
