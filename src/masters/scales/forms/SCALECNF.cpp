/*
 * Edits the configuration of one scale in one department, on three tabs. The constructor builds
 * the widgets and ends in Form_Load(), which reads two records, loaded201_ for the general tab and
 * loaded279_ for the TOVA tab, and shows them through show201() and show279(). On "&Modifica"
 * record201() and record279() turn the widgets back into records, which are saved separately. The
 * loaded records stay unchanged while the user edits, and the serial port tab takes no part in
 * loading or saving.
 */
#include "masters/scales/forms/SCALECNF.h"

#include "common/ErrorBox.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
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

const QString kLoadError = QStringLiteral("E' accaduto un'errore durante il caricamento dei dati");
const QString kSaveError = QStringLiteral("E' accaduto un'errore durante il salvataggio delle informazioni");

// A frame of option buttons, one under the other (or in `columns` columns).
QGroupBox* OptionFrame(QWidget* parent, const QString& caption, const char* name, QRadioButton** options,
                       std::initializer_list<const char*> captions, int columns = 1)
{
    // Radio buttons under the same parent exclude each other, so each set needs a frame of its
    // own; two sets in one frame would share a single choice.
    auto* frame = new QGroupBox(caption, parent);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(frame);
    int i = 0;
    for (const char* text : captions) {
        // The caller's array must have at least as many entries as there are captions, since
        // nothing checks its length.
        options[i] = common::NamedOption(frame, ArrayName(name, i), QString::fromUtf8(text));
        // Fills row by row: with two columns, option 3 goes to row 1, column 1; with one column
        // the row is the index itself.
        grid->addWidget(options[i], i / columns, i % columns);
        ++i;
    }
    return frame;
}

common::MaskEdBox* Digits(QWidget* parent, const char* name, int index, int digits)
{
    return common::DigitField(parent, ArrayName(name, index), digits);
}

}  // namespace

// The department and scale are kept for the whole life of the window, because both loading and
// saving use them as the key of the two records.
SCALECNF::SCALECNF(const QString& department, const QString& scale, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), department_(department), scale_(scale)
{
    setObjectName(QStringLiteral("SCALECNF"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Configurazione bilancia"));
    auto* page = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    page->addWidget(SSTab1);

    // "Generale": the nine sizes in two columns, the two mode frames, the eight options.
    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    const char* sizeCaptions[kScaleSizes] = {"Numero PLU",
                                             "Gruppi merceologici",
                                             "Livelli di vendita",
                                             "Checkout (registratore cassa)",
                                             "Collection (registratore cassa)",
                                             "Transazioni cliente",
                                             "Offerte speciali",
                                             "Cambi prezzo temporali",
                                             "Testi prodotto"};
    // Greatest number of digits per size, in caption order: "Numero PLU" takes four, "Livelli di
    // vendita" one. Captions, digits and the sizes of the record share one index, so they have to
    // be changed together.
    const int digits[kScaleSizes] = {4, 3, 1, 3, 3, 4, 2, 2, 3};
    // Left column "Numero PLU", "Livelli di vendita", ...; right "Gruppi merceologici", ...
    const int place[kScaleSizes] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i : place) {
        Msk1[i] = Digits(general, "Msk1", i, digits[i]);
        // Label and field take two grid columns per size: size 3 stands in row 1 with its label in
        // column 2 and its field in column 3. The nine sizes end in row 4, which is why the mode
        // frames start in row 5.
        g->addWidget(common::NamedLabel(general, ArrayName("Label1", i), QString::fromUtf8(sizeCaptions[i])), i / 2,
                     (i % 2) * 2);
        g->addWidget(Msk1[i], i / 2, (i % 2) * 2 + 1, Qt::AlignLeft);
    }
    g->addWidget(OptionFrame(general, QStringLiteral("Modalità vendita Self service"), "Option1", Option1,
                             {"Nessuna azione", "Basato sul turno"}, 2),
                 5, 0, 1, 2);
    g->addWidget(OptionFrame(general, QStringLiteral("Modalità vendita Preconfezionamento"), "Option2", Option2,
                             {"Nessuna azione", "Basato sul turno"}, 2),
                 5, 2, 1, 2);
    const char* optionCaptions[kScaleOptions] = {"PLU in negativo",
                                                 "Modo inventario",
                                                 "Modo service",
                                                 "Modo self service",
                                                 "Modo preconfezionamento",
                                                 "Modo ordine (solo registratore di cassa)",
                                                 "Codice cliente sullo scontrino di cassa (solo registratore di cassa)",
                                                 "Codice cliente sul registro di cassa (solo registratore di cassa)"};
    for (int i = 0; i < kScaleOptions; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf8(optionCaptions[i]), general);
        Check1[i]->setObjectName(ArrayName("Check1", i));
        g->addWidget(Check1[i], 6 + i, 0, 1, 4);
    }
    for (int i = 0; i < 2; ++i) {
        // The signal clicked comes from the user's action and not from setChecked(), so showing a
        // loaded record does not set these flags. With toggled they would also be raised by
        // show201().
        connect(Option1[i], &QRadioButton::clicked, this, [this] { selfServiceChosen_ = true; });
        connect(Option2[i], &QRadioButton::clicked, this, [this] { prepackChosen_ = true; });
    }
    // The options fill the rows from 6 on; the empty row after them takes the spare height and
    // keeps the fields together at the top.
    g->setRowStretch(6 + kScaleOptions, 1);
    SSTab1->addTab(general, QStringLiteral("Generale"));

    // "Porte seriali": shown with their defaults; nothing stores them.
    auto* ports = new QWidget;
    auto* p = new QGridLayout(ports);
    // These arrays are local because the buttons are needed again only to check the defaults
    // below, such as speed[5], "9600", and dataBits[1], "8 Bit". The widgets themselves belong to
    // their frames and outlive the arrays.
    QRadioButton* port[2];
    QRadioButton* speed[7];
    QRadioButton* dataBits[2];
    QRadioButton* stopBits[2];
    QRadioButton* parity[3];
    QRadioButton* handshake[2];
    QRadioButton* lineEnd[3];
    QRadioButton* method[6];
    auto* comm = new QGroupBox(QStringLiteral("Porta di comunicazione"), ports);
    auto* c = new QGridLayout(comm);
    c->addWidget(OptionFrame(comm, QString(), "Option3", port, {"COM1 - Canale A", "COM2 - Canale B"}, 2), 0, 0, 1, 3);
    c->addWidget(OptionFrame(comm, QStringLiteral("Velocità "), "Option4", speed,
                             {"300", "600", "1200", "2400", "4800", "9600", "19200"}),
                 1, 0, 3, 1);
    c->addWidget(OptionFrame(comm, QStringLiteral("Bit di dati"), "Option5", dataBits, {"7 Bit", "8 Bit"}), 1, 1);
    c->addWidget(OptionFrame(comm, QStringLiteral("Bit di stop"), "Option6", stopBits, {"1 Bit", "2 Bit"}), 2, 1);
    c->addWidget(OptionFrame(comm, QStringLiteral("Parità"), "Option7", parity, {"Nessuna", "Even", "Odd"}), 1, 2);
    c->addWidget(OptionFrame(comm, QStringLiteral("Handshake"), "Option8", handshake, {"no", "Xon/Xoff"}), 2, 2);
    c->addWidget(OptionFrame(comm, QStringLiteral("Fine linea"), "Option9", lineEnd, {"CR/LF", "CR", "LF"}), 3, 1, 1, 2);
    p->addWidget(comm, 0, 0, 2, 1);
    p->addWidget(OptionFrame(ports, QStringLiteral("Metodo"), "Option10", method,
                             {"TransW6", "TransW6 con modem", "Stampante esterna", "Registratore di cassa",
                              "Lettore di Bar Code", "Porta disattivata"}),
                 0, 1);
    auto* times = new QGroupBox(QStringLiteral("Parametri temporali"), ports);
    auto* t = new QGridLayout(times);
    const char* timeCaptions[2] = {"Timeout (secondi)", "Tempo di attesa (minuti)"};
    for (int i = 0; i < 2; ++i) {
        Msk2[i] = Digits(times, "Msk2", i, 3);
        t->addWidget(new QLabel(QString::fromUtf8(timeCaptions[i]), times), i, 0);
        t->addWidget(Msk2[i], i, 1, Qt::AlignLeft);
    }
    p->addWidget(times, 1, 1);
    auto* modem = new QGroupBox(QStringLiteral("Parametri Modem"), ports);
    auto* m = new QGridLayout(modem);
    const char* modemCaptions[3] = {"Stringa di inizializzazione", "Stringa per disconnessione",
                                    "Stringa per connessione"};
    // Msk2 is shared by two groups: 0 and 1 are the three-digit times above, 2 to 4 the modem
    // strings of at most 31 characters. Hence the offset of 2 for captions and rows.
    for (int i = 2; i < 5; ++i) {
        Msk2[i] = common::NamedMaskField(modem, ArrayName("Msk2", i));
        Msk2[i]->setMaxLength(31);
        m->addWidget(new QLabel(QString::fromUtf8(modemCaptions[i - 2]), modem), i - 2, 0);
        m->addWidget(Msk2[i], i - 2, 1);
    }
    p->addWidget(modem, 2, 0, 1, 2);
    SSTab1->addTab(ports, QStringLiteral("Porte seriali"));
    // The defaults of the tab, as every opening shows them.
    for (QRadioButton* option : {port[0], speed[5], dataBits[1], stopBits[0], parity[0], handshake[0], lineEnd[0],
                                 method[0]})
        option->setChecked(true);

    // "TOVA Specifico".
    auto* tova = new QWidget;
    auto* v = new QGridLayout(tova);
    const char* tovaCaptions[8] = {"Note di consegna cliente",      "Note di consegna in entrata",
                                   "Lunghezza testo ingredienti",   "Numero linee testi diretti",
                                   "Numero colonne testi diretti",  "Lunghezza linee testi diretti",
                                   "Numero codici brevi",           "Colonna di riferimento testi diretti"};
    const int tovaDigits[8] = {4, 4, 3, 3, 3, 3, 3, 2};
    // Rows: 0 | 1, scanner, 2, 3 | 4, 5 | 6, the receipt options, 7.
    const int row[8] = {0, 0, 2, 3, 3, 4, 4, 12};
    // Each entry names the label's column, and the field takes the next one. Field 1 has its label
    // in row 0, column 2 and its field in column 3.
    const int column[8] = {0, 2, 0, 0, 2, 0, 2, 0};
    for (int i = 0; i < 8; ++i) {
        Msk3[i] = Digits(tova, "Msk3", i, tovaDigits[i]);
        v->addWidget(common::NamedLabel(tova, ArrayName("Label3", i), QString::fromUtf8(tovaCaptions[i])), row[i],
                     column[i]);
        v->addWidget(Msk3[i], row[i], column[i] + 1, Qt::AlignLeft);
    }
    Check2 = new QCheckBox(QStringLiteral("Scanner installato sul canale A"), tova);
    Check2->setObjectName(QStringLiteral("Check2"));
    v->addWidget(Check2, 1, 0, 1, 4);
    const char* receiptCaptions[13] = {"Arrotondamento a 5 totale scontrino",
                                       "Stampa l'IVA su scontrino",
                                       "Azzeramento con CODE + C + CODE",
                                       "Azzeramento contatore se > 10000",
                                       "Stampa totale su scontrino reparto",
                                       "Apri cassetto con scontrino nullo (solo cassa)",
                                       "Inibisci stampa scontrino ",
                                       "Vendita con prezzo a 0",
                                       "Cassetto aperto (solo cassa)",
                                       "Etichetta su scontrino",
                                       "Scontrino ottimizzato",
                                       "Attiva device (solo App. RZ05)",
                                       "Stampa testi diretti su scontrino"};
    for (int i = 0; i < 13; ++i) {
        Check3[i] = new QCheckBox(QString::fromUtf8(receiptCaptions[i]), tova);
        Check3[i]->setObjectName(ArrayName("Check3", i));
        // Two options per row from row 5: the thirteenth, index 12, lands in row 5 + 6 = 11. Field
        // 7 above is placed in row 12 for that reason, so a further pair of options would run into
        // it.
        v->addWidget(Check3[i], 5 + i / 2, (i % 2) * 2, 1, 2);
    }
    SSTab1->addTab(tova, QStringLiteral("TOVA Specifico"));

    auto* buttons = new QHBoxLayout;
    page->addLayout(buttons);
    common::MakeButtonRow(this, Command1, "Command1", {"&Modifica", "&Stampa", "A&nnulla", "&Esci"},
                          [this](int i) { Command1_Click(i); }, buttons);
    if (parent)
        common::CenterOnOwner(*this, *parent);
    // Has to come last, since it writes into widgets of all three tabs and would meet null
    // pointers before they exist.
    Form_Load();
}

// Loads the two records independently. A failed load shows its box and the window opens all the
// same, with whatever the record then holds, and the second record is still tried.
void SCALECNF::Form_Load()
{
    ui::SetHourglass(false);
    // The records are emptied before loading, so that each load starts from default values.
    ClearMask();
    if (!LoadData201(department_, scale_, loaded201_))
        common::Show(common::ErrorBoxForm::Failure(), kLoadError);
    show201();
    if (!LoadData279(department_, scale_, loaded279_))
        common::Show(common::ErrorBoxForm::Failure(), kLoadError);
    show279();
}

void SCALECNF::ClearMask()
{
    loaded201_ = {};
    loaded279_ = {};
    for (QCheckBox* box : Check1)
        box->setChecked(false);
    // These fields belong to neither record, so show201() and show279() do not reach them and they
    // are emptied directly.
    for (common::MaskEdBox* field : Msk2)
        field->setText(QString());
    show201();
    show279();
}

void SCALECNF::show201()
{
    for (int i = 0; i < kScaleSizes; ++i)
        Msk1[i]->setText(loaded201_.sizes[i]);
    for (int i = 0; i < kScaleOptions; ++i)
        Check1[i]->setChecked(loaded201_.options[i]);
    // Checking one button of the pair releases the other. The flag false selects button 0,
    // "Nessuna azione", and true selects button 1, "Basato sul turno".
    Option1[loaded201_.selfServiceByShift ? 1 : 0]->setChecked(true);
    Option2[loaded201_.prepackByShift ? 1 : 0]->setChecked(true);
}

void SCALECNF::show279()
{
    for (int i = 0; i < kTovaFields; ++i)
        Msk3[i]->setText(loaded279_.fields[i]);
    // This field opens at 0 whatever was loaded, so the line has to stay after the loop.
    Msk3[7]->setText(QStringLiteral("0"));
    Check2->setChecked(loaded279_.scanner);
}

ScaleConfigRecord SCALECNF::record201() const
{
    // Starts from a copy of the loaded record, so anything in it without a widget on the tab goes
    // back to the save unchanged. The member itself is not modified, and a refused save can be
    // repeated.
    ScaleConfigRecord r = loaded201_;
    for (int i = 0; i < kScaleSizes; ++i)
        r.sizes[i] = Msk1[i]->Text();
    for (int i = 0; i < kScaleOptions; ++i)
        r.options[i] = Check1[i]->isChecked();
    r.selfServiceByShift = Option1[1]->isChecked();
    r.prepackByShift = Option2[1]->isChecked();
    // Tells the save whether the user clicked one of the mode buttons or the mode is only the one
    // shown at opening.
    r.selfServiceChosen = selfServiceChosen_;
    r.prepackChosen = prepackChosen_;
    return r;
}

TovaRecord SCALECNF::record279() const
{
    // As in record201(), the loaded record is the base, and only what the tab can edit is
    // replaced.
    TovaRecord r = loaded279_;
    for (int i = 0; i < kTovaFields; ++i)
        r.fields[i] = Msk3[i]->Text();
    r.scanner = Check2->isChecked();
    return r;
}

void SCALECNF::Command1_Click(int index)
{
    if (index == 0) {
        // The two saves are separate: the second runs even when the first failed, and each failure
        // has its own box. One record may thus be stored while the other is not, and pressing the
        // button again writes both.
        const bool tova = SaveData279(department_, scale_, record279());
        if (!tova)
            common::Show(common::ErrorBoxForm::Failure(), kSaveError);
        const bool general = SaveData201(department_, scale_, record201());
        if (!general)
            common::Show(common::ErrorBoxForm::Failure(), kSaveError);
        if (tova && general)  // a refused or failed save keeps the window open with what was typed
            accept();
    } else if (index == 3) {
        // Leaves without a question; edits not yet saved are dropped.
        reject();
    }
}

}  // namespace talvero::scales
