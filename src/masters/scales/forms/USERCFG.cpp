#include "masters/scales/forms/USERCFG.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvero::scales {

using common::ArrayName;

namespace {

QGroupBox* Options(QWidget* parent, const QString& caption, const char* name, QRadioButton** options,
                   std::initializer_list<const char*> captions)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* column = new QVBoxLayout(frame);
    int i = 0;
    for (const char* text : captions) {
        options[i] = common::NamedOption(frame, ArrayName(name, i), QString::fromUtf8(text));
        column->addWidget(options[i++]);
    }
    return frame;
}

template <size_t N>
void Checks(QWidget* tab, QVBoxLayout* column, QCheckBox* (&boxes)[N], const char* name, int first, int last,
            const char* const* captions)
{
    for (int i = first; i <= last; ++i) {
        boxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), tab);
        boxes[i]->setObjectName(ArrayName(name, i));
        column->addWidget(boxes[i]);
    }
}

}  // namespace

USERCFG::USERCFG(const QString& department, const QString& scale, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), department_(department), scale_(scale)
{
    setObjectName(QStringLiteral("USERCFG"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Configurazione utente"));
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    page->addLayout(top);
    auto* left = new QVBoxLayout;
    top->addLayout(left);
    left->addWidget(Options(this, QStringLiteral("Modalità funzionamento"), "Option1", Option1,
                            {"Vendita assistita", "Modalità Self Service"}));
    left->addWidget(Options(this, QStringLiteral("Tasti simbolici"), "Option2", Option2,
                            {"25 Tasti", "50 Tasti", "100 Tasti"}));
    left->addWidget(Options(this, QStringLiteral("Stampa"), "Option3", Option3,
                            {"Scontrino", "Etichetta", "Etichetta(e) con etichetta totale",
                             "Scontrino con etichetta totale", "Scontrino su etichetta", "Etichetta(e) e scontrino",
                             "Etichetta finale"}));
    auto* frame4 = new QGroupBox(QStringLiteral("Reparto predefinito"), this);
    auto* f4 = new QHBoxLayout(frame4);
    Msk1 = common::DigitField(frame4, QStringLiteral("Msk1"), 4);
    Label1 = common::NamedLabel(frame4, QStringLiteral("Label1"), QString());
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setMinimumWidth(160);
    f4->addWidget(Msk1);
    f4->addWidget(Label1, 1);
    left->addWidget(frame4);
    auto* frame5 = new QGroupBox(QStringLiteral("Stampa TLU"), this);
    auto* f5 = new QHBoxLayout(frame5);
    Msk2 = common::DigitField(frame5, QStringLiteral("Msk2"), 1);
    f5->addWidget(common::NamedLabel(frame5, QStringLiteral("Label2"), QStringLiteral("Numero di linee")));
    f5->addWidget(Msk2);
    f5->addStretch();
    left->addWidget(frame5);
    // The default department's description follows every change of its field.
    connect(Msk1, &common::MaskEdBox::Change, this, [this] {
        Label1->setText(QString());
        Label1->setText(lookups::GetDesRep(Msk1->Text(), 0));
    });

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(SSTab1, 1);
    const char* const first[kParameters1] = {"Stampa EAN su scontrino",
                                             "Stampa EAN su talloncino",
                                             "Stampa peso totale",
                                             "Stampa PLU",
                                             "Stampa talloncino",
                                             "Stampa testo iniziale scontrino",
                                             "Stampa testo finale scontrino",
                                             "Stampa nome negozio",
                                             "Stampa nome operatore",
                                             "Stampa gruppo a seguire il cliente",
                                             "Operatore Ingresso/Uscita",
                                             "Uscita operatore veloce",
                                             "Caratteri scontrino grandi",
                                             "Testo prodotto",
                                             "Scontrino specifico reparto",
                                             "Riga pubblicitaria"};
    const char* const second[kParameters2] = {"Secondo prezzo di vendita di default",
                                              "Secondo prezzo di vendita abilitato",
                                              "Prezzo di acquisto abilitato",
                                              "Prezzo a blocco",
                                              "Inserimento prezzo tasti numerici",
                                              "Gestione automatica del punto decimale",
                                              "Stampa elenco prezzi modificati",
                                              "Utilizzo della funzione 'Gleam'",
                                              "Servizio veloce",
                                              "Etichetta con numerazione scontrino",
                                              "Tasto stampa",
                                              "Mini preconfezionamento",
                                              "Stampa tara",
                                              "Stampa copia scontrino"};
    auto* tab1 = new QWidget;
    auto* c1 = new QVBoxLayout(tab1);
    Checks(tab1, c1, Check1, "Check1", 0, kParameters1 - 1, first);
    c1->addStretch();
    SSTab1->addTab(tab1, QStringLiteral("Parametri 1"));
    auto* tab2 = new QWidget;
    auto* c2 = new QVBoxLayout(tab2);
    Checks(tab2, c2, Check2, "Check2", 0, 11, second);
    c2->addWidget(common::NamedLabel(tab2, QStringLiteral("Label3"), QStringLiteral("Allarme Self Service sotto peso tipo:")));
    auto* variants = new QGridLayout;
    const char* variantCaptions[4] = {"Variante 1", "Variante 2", "Variante 3", "Variante 4"};
    for (int i = 0; i < 4; ++i) {
        Option4[i] = common::NamedOption(tab2, ArrayName("Option4", i), QString::fromUtf8(variantCaptions[i]));
        variants->addWidget(Option4[i], i / 2, i % 2);
    }
    c2->addLayout(variants);
    Checks(tab2, c2, Check2, "Check2", 12, 13, second);
    c2->addStretch();
    SSTab1->addTab(tab2, QStringLiteral("Parametri 2"));

    auto* buttons = new QHBoxLayout;
    page->addLayout(buttons);
    common::MakeButtonRow(this, Command1, "Command1", {"&Modifica", "&Stampa", "A&nnulla", "&Esci"},
                          [this](int i) { Command1_Click(i); }, buttons);
    common::CenterOnScreen(*this);

    // Form_Load: the presets, then the stored row.
    ui::SetHourglass(false);
    UserConfigRecord loaded;
    showRecord(loaded);
    Msk1->setText(QString());
    Msk2->setText(QString());
    const bool read = LoadUserConfig(department_, scale_, loaded);
    showRecord(loaded);
    if (!read)
        ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"),
                   ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("Errore"));
}

void USERCFG::showRecord(const UserConfigRecord& r)
{
    Option1[r.usmode]->setChecked(true);
    Option2[r.nsymbol]->setChecked(true);
    Option3[r.printout]->setChecked(true);
    Option4[r.variant]->setChecked(true);
    Msk1->setText(r.defrep);
    Msk2->setText(r.tluprint);
    for (int i = 0; i < kParameters1; ++i)
        Check1[i]->setChecked(r.parameters1[i]);
    for (int i = 0; i < kParameters2; ++i)
        Check2[i]->setChecked(r.parameters2[i]);
}

UserConfigRecord USERCFG::record() const
{
    UserConfigRecord r;
    auto selected = [](QRadioButton* const* options, int count) {
        for (int i = 0; i < count; ++i)
            if (options[i]->isChecked())
                return i;
        return 0;
    };
    r.usmode = selected(Option1, 2);
    r.nsymbol = selected(Option2, 3);
    r.printout = selected(Option3, 7);
    r.variant = selected(Option4, 4);
    r.defrep = Msk1->Text();
    r.tluprint = Msk2->Text();
    for (int i = 0; i < kParameters1; ++i)
        r.parameters1[i] = Check1[i]->isChecked();
    for (int i = 0; i < kParameters2; ++i)
        r.parameters2[i] = Check2[i]->isChecked();
    return r;
}

void USERCFG::Command1_Click(int index)
{
    if (index == 0) {
        if (SaveUserConfig(department_, scale_, record()))
            ui::MsgBox(QStringLiteral("Informazioni inserite"), ui::mb::OKOnly | ui::mb::Information,
                       QStringLiteral("Messaggio di servizio"));
        else
            ui::MsgBox(QStringLiteral("E' accaduto un'errore durante il salvataggio delle informazioni"),
                       ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("Errore di sistema"));
    } else if (index == 3) {
        reject();
    }
}

}  // namespace talvero::scales
