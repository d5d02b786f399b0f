/*
 * Shows the traceability settings in a modal window and writes them back to the shared record that
 * setup() returns. The constructor builds the widgets, registers each field with bindings_, and
 * then has Form_Load fill the controls from the record. "&Accetta" runs the same bindings the
 * other way and saves; "&Esci" and Esc close without storing. The two values handed in by the
 * opener are not edited here: they decide which groups are enabled and, for the trace type, which
 * downgrade entry is shown and stored.
 */
#include "settings/forms/SETUPBCODE.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "state/Setup.h"
#include "settings/dialogs/BarCodeSetup.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero::settings {

using common::ArrayName;
using common::DigitField;
using common::NamedButton;
using common::NamedCheck;
using common::NamedLabel;
using common::NamedOption;

namespace {
// Positions in the opener's "Tipo" list, compared with traceType_. They must follow the order in
// which SETUP_PP::CaricaCombo fills that list.
constexpr int kObbligatoria = 0, kScannerCumulativo = 3;
// Both the position of "2 - Non gestito" in ComboDeclassamento and the value stored in
// NoDeclassamentoPQC.
constexpr int kNonGestito = 2;
}  // namespace

// The order of the calls matters: bindSettings() dereferences the widgets that buildWindow()
// creates, and Form_Load() runs the bindings. Sizing and centring come last, when the list has its
// entries and the window its final size.
SETUPBCODE::SETUPBCODE(bool ean128Ticked, int traceType, QWidget* parent)
    : QDialog(parent), ean128Ticked_(ean128Ticked), traceType_(traceType)
{
    setObjectName(QStringLiteral("SETUPBCODE"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Parametri Tracciabilità"));
    buildWindow();
    bindSettings();
    Form_Load();
    adjustSize();
    common::CenterOnOwnerOrScreen(*this, parent);
}

void SETUPBCODE::buildWindow()
{
    auto* layout = new QVBoxLayout(this);

    // Label1 is filled at 0 to 2 by the loop and at 4 and 5 below. Label1[3] stays nullptr, so
    // code that walks the array has to allow for that.
    AcquisizioneEan = new QGroupBox(QStringLiteral("UCC/EAN 128"), this);
    AcquisizioneEan->setObjectName(QStringLiteral("AcquisizioneEan"));
    auto* ean = new QGridLayout(AcquisizioneEan);
    const char* captions[3] = {"Carattere separatore di campo", "Time out lettura laser", "Lunghezza massima EAN 13"};
    const int digits[3] = {3, 3, 2};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = NamedLabel(AcquisizioneEan, ArrayName("Label1", i), QString::fromLatin1(captions[i]));
        Msk1[i] = DigitField(AcquisizioneEan, ArrayName("Msk1", i), digits[i]);
        ean->addWidget(Label1[i], i, 0);
        ean->addWidget(Msk1[i], i, 1);
    }
    // Row 1 is the time-out row of the loop above, so the unit stands right beside that field.
    Label1[5] = NamedLabel(AcquisizioneEan, ArrayName("Label1", 5), QStringLiteral("millisecondi"));
    ean->addWidget(Label1[5], 1, 2);
    Label1[4] = NamedLabel(AcquisizioneEan, ArrayName("Label1", 4), QStringLiteral("Modalità peso"));
    // Qt makes radio buttons with the same parent exclude each other. These two belong to
    // AcquisizioneEan and the three summing options to SommaLotto, so the two choices stay
    // independent.
    Option1[0] = NamedOption(AcquisizioneEan, ArrayName("Option1", 0), QStringLiteral("Etichetta"));
    Option1[1] = NamedOption(AcquisizioneEan, ArrayName("Option1", 1), QStringLiteral("Rilevato"));
    ean->addWidget(Label1[4], 3, 0);
    ean->addWidget(Option1[0], 3, 1);
    ean->addWidget(Option1[1], 3, 2);
    Check4 =
        NamedCheck(AcquisizioneEan, QStringLiteral("Check4"), QStringLiteral("Consenti modifica peso da tastiera"));
    ean->addWidget(Check4, 4, 0, 1, 3, Qt::AlignLeft | Qt::AlignAbsolute);
    // Column 3 holds nothing; it takes the spare width and keeps the fields next to their
    // captions.
    ean->setColumnStretch(3, 1);
    layout->addWidget(AcquisizioneEan);

    SelezPQC = new QGroupBox(QStringLiteral("Tracciabilità Volontaria"), this);
    SelezPQC->setObjectName(QStringLiteral("SelezPQC"));
    auto* pqc = new QHBoxLayout(SelezPQC);
    LabelDeclassamento = NamedLabel(SelezPQC, QStringLiteral("LabelDeclassamento"), QStringLiteral("Declassamento"));
    ComboDeclassamento = new QComboBox(SelezPQC);  // a choice from the list only
    ComboDeclassamento->setObjectName(QStringLiteral("ComboDeclassamento"));
    pqc->addWidget(LabelDeclassamento);
    pqc->addWidget(ComboDeclassamento, 1);
    layout->addWidget(SelezPQC);

    VincoliLotto = new QGroupBox(QStringLiteral("Limiti Validità  Lotto"), this);
    VincoliLotto->setObjectName(QStringLiteral("VincoliLotto"));
    auto* limits = new QGridLayout(VincoliLotto);
    Check1 = NamedCheck(VincoliLotto, QStringLiteral("Check1"), QStringLiteral("Peso"));
    LabelPerc = NamedLabel(VincoliLotto, QStringLiteral("LabelPerc"), QStringLiteral("Percentuale "));
    PercPeso = DigitField(VincoliLotto, QStringLiteral("PercPeso"), 2);
    // Each field beside its own caption: "Peso" with its percentage on one row, the day fields
    // under it.
    auto* weight = new QHBoxLayout;
    weight->addWidget(Check1);
    weight->addSpacing(12);
    weight->addWidget(LabelPerc);
    weight->addWidget(PercPeso);
    weight->addStretch();
    limits->addLayout(weight, 0, 0, 1, 3);
    LabelPrimaSoglia =
        NamedLabel(VincoliLotto, QStringLiteral("LabelPrimaSoglia"), QStringLiteral("Giorni all'esaurimento"));
    PrimaSogliaGgEdBox = DigitField(VincoliLotto, QStringLiteral("PrimaSogliaGgEdBox"), 3);
    LabelSecondaSoglia =
        NamedLabel(VincoliLotto, QStringLiteral("LabelSecondaSoglia"), QStringLiteral("Giorni riettichettatura"));
    SecondaSogliaGgEdBox = DigitField(VincoliLotto, QStringLiteral("SecondaSogliaGgEdBox"), 3);
    limits->addWidget(LabelPrimaSoglia, 1, 0);
    limits->addWidget(PrimaSogliaGgEdBox, 1, 1);
    limits->addWidget(LabelSecondaSoglia, 2, 0);
    limits->addWidget(SecondaSogliaGgEdBox, 2, 1);
    limits->setColumnStretch(2, 1);
    CheckTrasmLottiFineGiorno = NamedCheck(VincoliLotto, QStringLiteral("CheckTrasmLottiFineGiorno"),
                                           QStringLiteral("Trasmissione peso limite lotti"));
    limits->addWidget(CheckTrasmLottiFineGiorno, 3, 0, 1, 3, Qt::AlignLeft | Qt::AlignAbsolute);
    layout->addWidget(VincoliLotto);

    SommaLotto = new QGroupBox(QStringLiteral("Somma lotto"), this);
    SommaLotto->setObjectName(QStringLiteral("SommaLotto"));
    auto* summing = new QHBoxLayout(SommaLotto);
    const char* sums[3] = {"Informazioni identiche", "Data e Informazioni identiche", "Mai"};
    for (int i = 0; i < 3; ++i) {
        OptionSommaDati[i] = NamedOption(SommaLotto, ArrayName("OptionSommaDati", i), QString::fromLatin1(sums[i]));
        summing->addWidget(OptionSommaDati[i]);
    }
    layout->addWidget(SommaLotto);

    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(
        this, Command1, "Command1", {"&Accetta", "&Esci"}, [this](int i) { Command1_Click(i); }, buttons);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The window follows the size its contents need, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The fields in the order "&Accetta" copies them.
void SETUPBCODE::bindSettings()
{
    // The functions below keep this reference and run long after bindSettings() has returned. It
    // has to refer to the shared record; with a local copy, "&Accetta" would change nothing that
    // is saved.
    Setup& s = setup();
    bindings_.leadingNumber(*Msk1[0], s.EAN128CharSeparator);
    bindings_.leadingNumber(*Msk1[1], s.ScannerReceiveTimeOut);
    bindings_.leadingNumber(*Msk1[2], s.EAN13Lenght);
    bindings_.tick(*Check1, s.LimitePeso);
    bindings_.leadingNumber(*PercPeso, s.LimiteInPercentuale);
    bindings_.tick(*CheckTrasmLottiFineGiorno, s.UpDateLottiFineGiorno);

    // Types 0 and 3 fix the downgrade at 2 and lock the list. With type 1, for example, the list
    // shows the record's own value and can be changed.
    const bool notHandled = traceType_ == kObbligatoria || traceType_ == kScannerCumulativo;
    // The first function of a custom() pair fills the controls, the second stores them. The
    // watch() and alwaysStore() calls that follow name no pair, so keep them directly after the
    // one they belong to.
    bindings_.custom(
        [this, notHandled, &s] {
            common::ShowListPosition(*ComboDeclassamento, notHandled ? kNonGestito : s.NoDeclassamentoPQC);
            SelezPQC->setEnabled(!notHandled);
            ComboDeclassamento->setEnabled(!notHandled);
        },
        [this, &s] {
            // With nothing selected the index is -1, and the record keeps its value.
            if (ComboDeclassamento->currentIndex() >= 0)
                s.NoDeclassamentoPQC = int16_t(ComboDeclassamento->currentIndex());
        });
    bindings_.watch(*ComboDeclassamento);
    if (notHandled)
        bindings_.alwaysStore();  // not handled for these types: "&Accetta" always writes 2

    // Any value other than 0 shows as "Rilevato": a record holding 5 ticks Option1[1], and storing
    // that choice writes 1. If neither option is ticked, the record is left alone.
    bindings_.custom([this, &s] { Option1[s.SorgentePeso != 0 ? 1 : 0]->setChecked(true); },
                     [this, &s] {
                         if (Option1[0]->isChecked() || Option1[1]->isChecked())
                             s.SorgentePeso = Option1[0]->isChecked() ? 0 : 1;
                     });
    bindings_.watch(*Option1[0]);
    bindings_.watch(*Option1[1]);

    bindings_.custom(
        [this, &s] {
            // Two record fields share one choice of three. SummingOption() turns the pair into an
            // option index, which must lie in 0 to 2, and SummingOf() turns the index back into
            // the pair when storing.
            OptionSommaDati[SummingOption({s.SommaEtichette, s.IngresVincoloData})]->setChecked(true);
        },
        [this, &s] {
            for (int i = 0; i < 3; ++i) {
                if (OptionSommaDati[i]->isChecked()) {
                    const LabelSumming values = SummingOf(i);
                    s.SommaEtichette = values.SommaEtichette;
                    s.IngresVincoloData = values.IngresVincoloData;
                }
            }
        });
    for (QRadioButton* option : OptionSommaDati)
        bindings_.watch(*option);

    bindings_.tick(*Check4, s.PesoDaTastiera);
    bindings_.wholeNumber(*PrimaSogliaGgEdBox, s.PrimaSogliaGiorni);
    bindings_.wholeNumber(*SecondaSogliaGgEdBox, s.SecondaSogliaGiorni);
}

// The list gets its entries before fill(), which selects one of them by position.
void SETUPBCODE::Form_Load()
{
    ComboDeclassamento->clear();
    // The position is what gets stored, so each entry must stay at the place its leading number
    // names; an entry inserted in between would change the meaning of saved values.
    ComboDeclassamento->addItems(
        {QStringLiteral("0 - Consentito"), QStringLiteral("1 - Non consentito"), QStringLiteral("2 - Non gestito")});
    ComboDeclassamento->setCurrentIndex(-1);
    bindings_.fill();
    // Disabling the group box disables everything inside it, including the weight options and
    // Check4.
    AcquisizioneEan->setEnabled(ean128Ticked_);
}

// store() has to come before SaveSetupBarCode(), which is handed no values and so depends on the
// record being up to date. Any index other than 0 closes the window as rejected, with the record
// untouched.
void SETUPBCODE::Command1_Click(int index)
{
    if (index == 0) {
        bindings_.store();
        SaveSetupBarCode();
        done(QDialog::Accepted);
    } else {
        done(QDialog::Rejected);
    }
}

// QDialog also calls reject() when the window is closed from its title bar, so that way out ends
// here too. Command1_Click() finishes through done(), not reject(), so the two do not call each
// other in a circle.
void SETUPBCODE::reject() { Command1_Click(1); }

}  // namespace talvero::settings
