/*
 * Asks for one or two dates and, where the setup wants them, a traceability department and the
 * active-lots filter. The constructor resets the two filters, Conferma writes the answers to
 * shared variables such as DataInizio and DataFine, and Esci empties both dates. The setup governs
 * which optional controls are shown, and Conferma skips a filter whose control is hidden.
 */
#include "reports/forms/SELDATE1.h"

#include "common/forms/Controls.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/forms/TracedDepartmentCombos.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace talvero::reports {

SELDATE1::SELDATE1(const Seldate1Setup& setup, QWidget* owner)
    : ReportDialog(QStringLiteral("SELDATE1"),
                   setup.caption.isEmpty() ? QStringLiteral("Selezione date per il rapporto") : setup.caption, owner)
{
    addDate(0, setup.oneDate ? QStringLiteral("Data") : QStringLiteral("Data iniziale"));
    addDate(1, QStringLiteral("Data finale"));
    if (setup.oneDate) {
        // The hidden last date still holds today and is read like a visible one.
        Label1[1]->hide();
        Msk1[1]->hide();
        Command1[1]->hide();
    }
    cboRepTracciabilita = addTraceCombo(2);
    chkSoloLottiAttivi = common::NamedCheck(this, QStringLiteral("chkSoloLottiAttivi"), QStringLiteral("Solo lotti attivi"));
    chkSoloLottiAttivi->setChecked(true);
    chkSoloLottiAttivi->setVisible(setup.soloLottiAttivi);
    addRow(nullptr, chkSoloLottiAttivi);
    if (setup.traceCombo)
        lookups::CaricaComboRepTracc(cboRepTracciabilita);
    // Activation: no department chosen, no active-lots filter; the label follows the list.
    RepartoTracciabilita = -1;
    SoloLottiAttivi = 0;
    // isHidden() tells whether the control itself was hidden. isVisible() would be false for every
    // child here, because the dialog is not on screen yet.
    Label1[2]->setVisible(!cboRepTracciabilita->isHidden());
    finish();
}

void SELDATE1::Conferma()
{
    // A date that does not parse leaves the earlier value of DataInizio in place; the same holds
    // for DataFine.
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    if (const QDate d = DateOfField(Msk1[1]->Text()); d.isValid())
        DataFine = d;
    // The box starts checked even when hidden, so without the isHidden() test the filter would
    // apply in reports that never offered it.
    if (!chkSoloLottiAttivi->isHidden() && chkSoloLottiAttivi->isChecked())
        SoloLottiAttivi = 1;
    if (!cboRepTracciabilita->isHidden())
        RepartoTracciabilita = LeadingNumber(cboRepTracciabilita->currentText());
    accept();
}

void SELDATE1::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
