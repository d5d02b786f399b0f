/*
 * Lets the user pick a day and one of its receipts, refilling the receipt list from the day in the
 * date field. The choice is mirrored into the hidden field Msk1[1], and confirmation checks that
 * field before it writes DataInizio and NumeroScontrino for the report.
 */
#include "reports/forms/SELSCON.h"

#include "common/TextHelpers.h"
#include "common/forms/Controls.h"
#include "common/forms/MaskEdBox.h"
#include "platform/ui/Ui.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace talvero::reports {

namespace {
const QString kTutti = QStringLiteral("<< TUTTI >>");
}

SELSCON::SELSCON(QWidget* owner)
    : ReportDialog(QStringLiteral("SELSCON"), QStringLiteral("Selezione scontrino"), owner)
{
    addDate(0, QStringLiteral("Data iniziale"));
    Label1[1] = common::NamedLabel(this, common::ArrayName("Label1", 1), QStringLiteral("Nr. scontrino"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(12);
    addRow(Label1[1], Combo1);
    Msk1[1] = common::NamedMaskField(this, common::ArrayName("Msk1", 1));
    Msk1[1]->setMask(QStringLiteral("####"));
    Msk1[1]->hide();
    // Leaving the date field and clicking its button both reload the list, so the receipts offered
    // follow the day shown.
    connect(Msk1[0], &common::MaskEdBox::LostFocus, this, &SELSCON::LoadSco);
    connect(Command1[0], &QPushButton::clicked, this, &SELSCON::LoadSco);
    // The activated signal comes only from a choice by the user; LoadSco therefore calls
    // Combo1_Click itself after it selects an entry.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    LoadSco();
    finish();
}

void SELSCON::LoadSco()
{
    ui::HourglassScope hourglass;
    Combo1->clear();
    Combo1->addItem(kTutti);
    Combo1->addItems(ReceiptNumbersOfDay(DateOfField(Msk1[0]->Text())));
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void SELSCON::Combo1_Click()
{
    // "<< TUTTI >>" is no number, so it is stored as zero in the hidden field, which keeps the
    // empty check in Conferma from rejecting it.
    const QString text = Combo1->currentText() == kTutti ? QStringLiteral("0") : Combo1->currentText();
    Msk1[1]->setText(common::CReateNumZero(text, QStringLiteral("0"), 4));
}

void SELSCON::Conferma()
{
    Msk1[1]->setText(common::CReateNumZero(Msk1[1]->Text(), QStringLiteral("0"), 4));
    const QDate day = DateOfField(Msk1[0]->Text());
    // Both failed checks return without accept, which leaves the dialog open for another try.
    if (!day.isValid()) {
        ui::MsgBox(QStringLiteral("Selezionare una data valida."), ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
        return;
    }
    DataInizio = day;
    if (Msk1[1]->Text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Digitare un numero di scontrino valido."), ui::mb::Exclamation,
                   QStringLiteral("Messaggio di Servizio"));
        return;
    }
    // "99999" stands for all receipts; with five digits it cannot clash with a number that fits
    // the four-digit mask.
    NumeroScontrino = Combo1->currentText() == kTutti ? QStringLiteral("99999") : Msk1[1]->Text();
    accept();
}

void SELSCON::Esci()
{
    DataInizio = QDate();
    NumeroScontrino.clear();
    reject();
}

}  // namespace talvero::reports
