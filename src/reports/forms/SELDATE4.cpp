/*
 * Gathers the lot filters of a report: identification code, short code, traceability department, a
 * date range or the global interval, and three check boxes. The constructor lays out the rows and
 * resets most of the shared filter variables, Option1_Click enables or disables the date fields,
 * and Conferma writes the choices out. The enabled state of the first date field carries the
 * choice between dates and global interval from one method to the other.
 */
#include "reports/forms/SELDATE4.h"

#include "common/forms/Controls.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/forms/TracedDepartmentCombos.h"
#include "platform/basic/Conversions.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace talvero::reports {

SELDATE4::SELDATE4(const Setup& setup, QWidget* owner)
    : ReportDialog(QStringLiteral("SELDATE4"), QStringLiteral("Selezione filtri per il rapporto"), owner)
{
    // This field has no mask to limit it, so the length is capped separately at 60 characters.
    addField(2, QStringLiteral("Codice identificativo"), QString(), QString());
    Msk1[2]->setMaxLength(60);
    common::FitDigits(*Msk1[2], 30);
    addField(3, QStringLiteral("Codice breve"), QStringLiteral("####"), QString());
    cboRepTracciabilita = addTraceCombo(4);

    auto* options = new QWidget(this);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    Option1[1] = common::NamedOption(options, common::ArrayName("Option1", 1), QStringLiteral("Intervallo per date"));
    Option1[0] = common::NamedOption(options, common::ArrayName("Option1", 0), QStringLiteral("Intervallo globale"));
    optionRow->addWidget(Option1[1]);
    optionRow->addWidget(Option1[0]);
    optionRow->addStretch();
    Option1[1]->setChecked(true);
    // clicked is sent for a click and not for setChecked, so checking the option above does not
    // call Option1_Click. That matters because the date fields it touches are only added further
    // down.
    for (int i : {0, 1})
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    addRow(nullptr, options);
    addDate(0, QStringLiteral("Data iniziale"));
    addDate(1, QStringLiteral("Data finale"));

    chkSoloLottiAttivi = common::NamedCheck(this, QStringLiteral("chkSoloLottiAttivi"), QStringLiteral("Solo lotti attivi"));
    chkSoloLottiAttivi->setChecked(true);
    addRow(nullptr, chkSoloLottiAttivi);
    chkSubtotaleGiornaliero =
        common::NamedCheck(this, QStringLiteral("chkSubtotaleGiornaliero"), QStringLiteral("Subtotale giornaliero"));
    chkSubtotaleGiornaliero->setVisible(setup.subtotalBox);
    addRow(nullptr, chkSubtotaleGiornaliero);
    chkDateOrderBy = common::NamedCheck(this, QStringLiteral("chkDateOrderBy"), QStringLiteral("Ordinamento per data"));
    chkDateOrderBy->setVisible(setup.dateOrderBox);
    addRow(nullptr, chkDateOrderBy);

    lookups::CaricaComboRepTracc(cboRepTracciabilita);
    // Load, then activation: no filter chosen yet; the label follows the list.
    IntervalloGlobale = false;
    RepartoTracciabilita = -1;
    SoloLottiAttivi = 0;
    // Conferma only turns these two on, as it does IntervalloGlobale and SoloLottiAttivi, so
    // without the reset a choice made in an earlier window would still apply.
    OrdinamentoPerData = SubtotaleGiornaliero = false;
    Label1[4]->setVisible(!cboRepTracciabilita->isHidden());
    finish();
}

void SELDATE4::Option1_Click(int index)
{
    // Option 1 is the date range and option 0 the global interval.
    const bool dates = index == 1;
    for (int i : {0, 1}) {
        Msk1[i]->setEnabled(dates);
        Label1[i]->setEnabled(dates);
        Command1[i]->setEnabled(dates);
    }
}

void SELDATE4::Conferma()
{
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    if (const QDate d = DateOfField(Msk1[1]->Text()); d.isValid())
        DataFine = d;
    CodiceIdentificazione = Msk1[2]->Text();
    // The mask allows four digits, so the largest value is 9999, which fits in 16 bits.
    CodiceBreve = int16_t(basic::Val(basic::Variant(Msk1[3]->Text())));
    // Disabled dates mean the global interval. This comes after the two date fields are read, so
    // the fixed limits replace whatever they held.
    if (!Msk1[0]->isEnabled()) {
        DataInizio = QDate(1925, 1, 1);
        DataFine = QDate(2040, 12, 31);
        IntervalloGlobale = true;
    }
    // The constructor checks this box, so a hidden one must be ruled out. It does not check the
    // two boxes below, which are read without that test.
    if (!chkSoloLottiAttivi->isHidden() && chkSoloLottiAttivi->isChecked())
        SoloLottiAttivi = 1;
    if (!cboRepTracciabilita->isHidden())
        RepartoTracciabilita = LeadingNumber(cboRepTracciabilita->currentText());
    if (chkDateOrderBy->isChecked())
        OrdinamentoPerData = true;
    if (chkSubtotaleGiornaliero->isChecked())
        SubtotaleGiornaliero = true;
    accept();
}

void SELDATE4::Esci()
{
    // Conferma has not run in this case, so IntervalloGlobale and the check box filters keep the
    // values set by the constructor; the dates and both codes are emptied here.
    DataInizio = DataFine = QDate();
    CodiceIdentificazione.clear();
    CodiceBreve = 0;
    reject();
}

}  // namespace talvero::reports
