/*
 * Builds the pages of the settings window: general settings, traceability, a scale network and
 * self service. A page function creates a widget, lays out its controls and stores their pointers
 * in members such as Text1, Check1 and Command1, through which bindSettings and the handlers reach
 * them. Numbered text fields and folder buttons come from the helpers textField and picker, which
 * file them under their index. The indices of the network pages and the preset grid come from
 * shared tables. Clicks are connected here, but no setting is loaded.
 */
#include "settings/forms/SETUP_PP.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"
#include "settings/forms/SETUP_PPTables.h"
#include "settings/forms/TypingLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

using namespace setup_pp;

namespace {

constexpr int kMax60 = 60;
constexpr int kDayDigits = 5;  // a 16-bit count of days

QLabel* label(QWidget* parent, const char* caption) { return new QLabel(QString::fromUtf8(caption), parent); }

QComboBox* list(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);  // a choice from the list only
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A frame holding a row of two options.
QGroupBox* optionFrame(QWidget* parent, const char* caption, QRadioButton* first, QRadioButton* second)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    auto* row = new QHBoxLayout(frame);
    // Radio buttons under one parent exclude one another, so each pair gets a frame as its own
    // parent. Under a common parent, choosing in one pair would clear the other.
    first->setParent(frame);
    second->setParent(frame);
    row->addWidget(first);
    row->addWidget(second);
    return frame;
}

}  // namespace

// Creates a numbered text field and records it in Text1[index], where bindSettings finds it. The
// parent widget owns the field; Text1 only points to it. Use an index once: a second call would
// replace the pointer and leave the first field on screen without a setting.
QLineEdit* SETUP_PP::textField(QWidget* parent, int index, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(ArrayName("Text1", index));
    // A length of 0 sets no typing limit, as for the paths on the general page.
    if (maxLength > 0)
        LimitTyping(*field, maxLength);
    Text1[index] = field;
    return field;
}

// Creates the "..." button beside a path field. The index is the button number of kFolderPickers,
// not that of the text field: button 4 fills Text1[11].
QPushButton* SETUP_PP::picker(QWidget* parent, int index)
{
    auto* button = NamedButton(parent, ArrayName("Command1", index), QStringLiteral("..."));
    button->setFixedWidth(30);
    // The index is captured by value because the parameter is gone by the time of a click. With
    // this as context, the connection ends with the window.
    connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    Command1[index] = button;
    return button;
}

QWidget* SETUP_PP::tabGenerale()
{
    // Made without a parent: the caller has to place the page in the window, which then owns it
    // together with its controls.
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    int row = 0;
    // Adds one line to the grid: caption in column 0, field across columns 1 to 3, picker in
    // column 4. It holds row by reference and moves it on, so the calls below must stand in
    // display order.
    auto textRow = [&](const char* caption, int index, int maxLength, int pickerIndex) {
        grid->addWidget(label(tab, caption), row, 0);
        grid->addWidget(textField(tab, index, maxLength), row, 1, 1, 3);
        // -1 stands for no picker, since 0 is a real button index.
        if (pickerIndex >= 0)
            grid->addWidget(picker(tab, pickerIndex), row, 4);
        ++row;
    };
    // The picker is created and then hidden, so Command1[0] still points to a button;
    // kFolderPickers has no entry for button 0.
    textRow("Connessione al database", 0, 0, 0);
    Command1[0]->hide();  // the data source name has no picker
    textRow("Negozio", 9, kMax60, -1);
    textRow("Percorso di lavoro", 11, 0, 4);
    textRow("Percorso dei report", 12, 0, 5);
    textRow("File di Lock", 13, 0, 6);

    Check2 = NamedCheck(tab, QStringLiteral("Check2"), QStringLiteral("Form PLU ridotta"));
    Check9 = NamedCheck(tab, QStringLiteral("Check9"), QStringLiteral("Registra comandi"));
    Check12 = NamedCheck(tab, QStringLiteral("Check12"), QStringLiteral("Reset variazioni anche se trasm. in errore"));
    // The two ticks share a row, so row moves on with the second one.
    grid->addWidget(Check2, row, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    grid->addWidget(Check9, row++, 1, Qt::AlignLeft | Qt::AlignAbsolute);
    grid->addWidget(Check12, row++, 0, 1, 3, Qt::AlignLeft | Qt::AlignAbsolute);

    auto* closing = new QGroupBox(QStringLiteral("Chiusura serale"), tab);
    auto* closingRow = new QHBoxLayout(closing);
    Check6 = NamedCheck(closing, QStringLiteral("Check6"), QStringLiteral("Non bloccare tastiera"));
    Check8 = NamedCheck(closing, QStringLiteral("Check8"), QStringLiteral("Non azzerare bilance"));
    closingRow->addWidget(Check6);
    closingRow->addWidget(Check8);
    closingRow->addStretch();
    grid->addWidget(closing, row++, 0, 1, 5);

    // The day counts are whole numbers of up to five digits.
    auto* history = new QHBoxLayout;
    history->addWidget(textField(tab, 4, kMax60));
    history->addWidget(label(tab, "giorni"));
    history->addStretch();
    common::FitDigits(*Text1[4], kDayDigits);
    grid->addWidget(label(tab, "Conserva dati storici per"), row, 0);
    grid->addLayout(history, row++, 1, 1, 4);

    ConservaDatiLotto = new QGroupBox(QStringLiteral("Conserva dati lotti"), tab);
    ConservaDatiLotto->setObjectName(QStringLiteral("ConservaDatiLotto"));
    auto* lots = new QGridLayout(ConservaDatiLotto);
    // These two fields are members of their own and not entries of Text1, so their names and
    // typing limits are set here instead of through textField.
    ggTraceScade = new QLineEdit(ConservaDatiLotto);
    ggTraceScade->setObjectName(QStringLiteral("ggTraceScade"));
    ggTraceAnalitoScade = new QLineEdit(ConservaDatiLotto);
    ggTraceAnalitoScade->setObjectName(QStringLiteral("ggTraceAnalitoScade"));
    LimitTyping(*ggTraceScade, kMax60);
    LimitTyping(*ggTraceAnalitoScade, kMax60);
    common::FitDigits(*ggTraceScade, kDayDigits);
    common::FitDigits(*ggTraceAnalitoScade, kDayDigits);
    lots->addWidget(label(ConservaDatiLotto, "Anagrafica"), 0, 0);
    lots->addWidget(ggTraceScade, 0, 1);
    lots->addWidget(label(ConservaDatiLotto, "giorni"), 0, 2);
    lots->addWidget(label(ConservaDatiLotto, "Pesato analitico"), 1, 0);
    lots->addWidget(ggTraceAnalitoScade, 1, 1);
    lots->addWidget(label(ConservaDatiLotto, "giorni"), 1, 2);
    lots->setColumnStretch(3, 1);
    grid->addWidget(ConservaDatiLotto, row++, 0, 1, 5);

    auto* report = new QGroupBox(QStringLiteral("Report"), tab);
    auto* reportGrid = new QGridLayout(report);
    // Captions by Option2 index, with the second pair reversed: 2 is "Stampante", 3 is "Video".
    // The batch frame therefore takes 3 before 2, which puts "Video" first in both frames, and
    // bindSettings passes the pairs in the same order.
    const char* options[4] = {"Video", "Stampante", "Stampante", "Video"};
    for (int i = 0; i < 4; ++i)
        Option2[i] = NamedOption(report, ArrayName("Option2", i), QString::fromLatin1(options[i]));
    reportGrid->addWidget(optionFrame(report, "Output interfaccia su", Option2[0], Option2[1]), 0, 0);
    reportGrid->addWidget(optionFrame(report, "Output batch su", Option2[3], Option2[2]), 0, 1);
    Check7 = NamedCheck(report, QStringLiteral("Check7"), QStringLiteral("Report da scontrini"));
    Check11 = NamedCheck(report, QStringLiteral("Check11"), QStringLiteral("Recupero scontrini da Quorvia"));
    reportGrid->addWidget(Check7, 1, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    reportGrid->addWidget(Check11, 1, 1, Qt::AlignLeft | Qt::AlignAbsolute);
    grid->addWidget(report, row++, 0, 1, 5);
    // row now stands past the last filled line; giving it the stretch sends spare height below the
    // controls.
    grid->setRowStretch(row, 1);
    return tab;
}

QWidget* SETUP_PP::tabTracciabilita()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);

    // The frame's headings, each over its own control (spaces in one caption would place them
    // only in the font they were counted in).
    auto* trace = new QGroupBox(tab);
    trace->setObjectName(QStringLiteral("FrameTracciabilita"));
    auto* traceGrid = new QGridLayout(trace);
    traceGrid->addWidget(label(trace, "Tracciabilità"), 0, 0);
    traceGrid->addWidget(label(trace, "Tipo"), 0, 1);
    traceGrid->addWidget(label(trace, "Livello"), 0, 2);
    Check3 = NamedCheck(trace, QStringLiteral("Check3"), QStringLiteral("UCC/EAN128"));
    SelezTrace = list(trace, "SelezTrace");
    SelezLivelloTraccia = list(trace, "SelezLivelloTraccia");
    Command5 = NamedButton(trace, QStringLiteral("Command5"), QStringLiteral("Parametri di configurazione"));
    traceGrid->addWidget(Check3, 1, 0);
    traceGrid->addWidget(SelezTrace, 1, 1);
    traceGrid->addWidget(SelezLivelloTraccia, 1, 2);
    traceGrid->addWidget(Command5, 1, 3);
    traceGrid->addWidget(label(trace, "Testo disciplinare"), 2, 0);
    traceGrid->addWidget(textField(trace, 26), 2, 1, 1, 3);
    layout->addWidget(trace, 0, 0, 1, 2);

    Option4[0] = NamedOption(tab, ArrayName("Option4", 0), QStringLiteral("BRENZO PW72"));
    Option4[1] = NamedOption(tab, ArrayName("Option4", 1), QStringLiteral("Driver Windows"));
    auto* labels = optionFrame(tab, "Stampa etichette per sezionamento mezzena", Option4[0], Option4[1]);
    // The cast holds because optionFrame creates a QHBoxLayout, and addStretch below needs it, as
    // QLayout has no such method. Another layout type there would need a change here.
    auto* labelsRow = static_cast<QHBoxLayout*>(labels->layout());
    Command3 = NamedButton(labels, QStringLiteral("Command3"), QStringLiteral("Parametri di configurazione"));
    labelsRow->addWidget(Command3);
    labelsRow->addWidget(label(labels, "N. etichette mezzena"));
    labelsRow->addWidget(textField(labels, 25, kMax60));
    common::FitDigits(*Text1[25], 5);
    CheckStampaChiusuraTrace =
        NamedCheck(labels, QStringLiteral("CheckStampaChiusuraTrace"), QStringLiteral("Stampa chiusura"));
    labelsRow->addWidget(CheckStampaChiusuraTrace);
    labelsRow->addStretch();
    layout->addWidget(labels, 1, 0, 1, 2);

    Option5[0] = NamedOption(tab, ArrayName("Option5", 0), QStringLiteral("Tastiera"));
    Option5[1] = NamedOption(tab, ArrayName("Option5", 1), QStringLiteral("RS232C"));
    auto* scanner = optionFrame(tab, "Modalità scanner", Option5[0], Option5[1]);
    Command4 = NamedButton(scanner, QStringLiteral("Command4"), QStringLiteral("Parametri di configurazione"));
    scanner->layout()->addWidget(Command4);
    layout->addWidget(scanner, 2, 0);

    auto* tova = new QGroupBox(QStringLiteral("Jv/Tova"), tab);
    auto* tovaGrid = new QGridLayout(tova);
    Combo3 = list(tova, "Combo3");
    cboTestiDiretti = list(tova, "cboTestiDiretti");
    tovaGrid->addWidget(label(tova, "Max codici brevi"), 0, 0);
    tovaGrid->addWidget(Combo3, 0, 1);
    tovaGrid->addWidget(label(tova, "Testi diretti completi"), 1, 0);
    tovaGrid->addWidget(cboTestiDiretti, 1, 1);
    layout->addWidget(tova, 2, 1);

    auto* texts = new QGridLayout;
    // Each caption goes with its Text1 index. The position in the array sets just the display row,
    // while bindSettings goes by the index.
    const std::pair<const char*, int> rows[5] = {{"Max codici brevi totali", 43},
                                                 {"Descrizione automatica lotto", 6},
                                                 {"Descrizione automatica ID lotto (RX5)", 7},
                                                 {"Denominazione confezionato", 8},
                                                 {"Denominazione macinato", 10}};
    for (int i = 0; i < 5; ++i) {
        texts->addWidget(label(tab, rows[i].first), i, 0);
        // The alignment keeps the number field of row 0 at its own width; the empty alignment lets
        // the other fields fill their cells.
        texts->addWidget(textField(tab, rows[i].second, kMax60), i, 1, i == 0 ? Qt::AlignLeft : Qt::Alignment());
    }
    common::FitDigits(*Text1[43], 5);  // "Max codici brevi totali": 99 to 9999
    layout->addLayout(texts, 3, 0, 1, 2);

    auto* report = new QGroupBox(QStringLiteral("Report"), tab);
    auto* reportGrid = new QGridLayout(report);
    reportGrid->addWidget(label(report, "Nome file"), 0, 0);
    reportGrid->addWidget(textField(report, 20, kMax60), 0, 1);
    Check5 = NamedCheck(report, QStringLiteral("Check5"),
                        QStringLiteral("Operazioni di rietichettatura incluse nei report"));
    reportGrid->addWidget(Check5, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    layout->addWidget(report, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);

    connect(Command3, &QPushButton::clicked, this, &SETUP_PP::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &SETUP_PP::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &SETUP_PP::Command5_Click);
    return tab;
}

// Builds the page for one row of kNetworkTabs, so network must lie between 0 and 7. Row 0 is RX5:
// it gives the tick Check1[3], the folder Text1[14] and the button Command1[7], and kFolderPickers
// in turn sends button 7 to field 14. These numbers must agree between both tables and
// bindSettings.
QWidget* SETUP_PP::tabNetwork(int network)
{
    const NetworkTab& n = kNetworkTabs[network];
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    Check1[n.check] = NamedCheck(tab, ArrayName("Check1", n.check), QString::fromLatin1(n.caption));
    grid->addWidget(Check1[n.check], 0, 0, 1, 3, Qt::AlignLeft | Qt::AlignAbsolute);
    grid->addWidget(label(tab, "Driver"), 1, 0);
    grid->addWidget(textField(tab, n.text), 1, 1);
    grid->addWidget(picker(tab, n.picker), 1, 2);
    // Ticks 0 and 4 are the two Tova W6 lines, the pages that get a parameter button. line is a
    // reference to the member pointer, so the assignment sets Command6 or Command7 itself.
    if (n.check == 0 || n.check == 4) {
        QPushButton*& line = n.check == 0 ? Command6 : Command7;
        line = NamedButton(tab, QString::fromLatin1(n.check == 0 ? "Command6" : "Command7"),
                           QStringLiteral("Parametri di configurazione"));
        grid->addWidget(line, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
        connect(line, &QPushButton::clicked, this,
                n.check == 0 ? &SETUP_PP::Command6_Click : &SETUP_PP::Command7_Click);
    }
    const int index = n.check;
    // stateChanged also fires when code changes the tick, for example while a stored setting is
    // being shown, so Check1_Click must cope with calls that no user click caused.
    connect(Check1[index], &QCheckBox::stateChanged, this, [this, index] { Check1_Click(index); });
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

QWidget* SETUP_PP::tabSelfService()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    Combo1 = list(tab, "Combo1");
    layout->addWidget(label(tab, "Tastiere self service"), 0, 0);
    layout->addWidget(Combo1, 0, 1);
    Check16 = NamedCheck(tab, QStringLiteral("Check16"), QStringLiteral("Tova 144 Self Service"));
    layout->addWidget(Check16, 0, 2, Qt::AlignLeft | Qt::AlignAbsolute);

    auto* rx5 = new QGroupBox(QStringLiteral("RX5"), tab);
    auto* grid = new QGridLayout(rx5);
    int row = 0;
    Check10 = NamedCheck(rx5, QStringLiteral("Check10"), QStringLiteral("Cancella immagine"));
    grid->addWidget(Check10, row++, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    // Works like the helper of the general page, but the field spans columns 1 to 4 and the picker
    // sits in column 5, because the preset rows below divide the same grid into six columns.
    auto textRow = [&](const char* caption, int index, int maxLength, int pickerIndex) {
        grid->addWidget(label(rx5, caption), row, 0);
        grid->addWidget(textField(rx5, index, maxLength), row, 1, 1, 4);
        if (pickerIndex >= 0)
            grid->addWidget(picker(rx5, pickerIndex), row, 5);
        ++row;
    };
    textRow("Cartella immagini", 21, 0, 12);
    textRow("Immagini destinazione", 22, 0, 13);
    textRow("FTP server", 23, kMax60, -1);
    textRow("FTP percorso", 24, kMax60, -1);
    textRow("FTP server backup", 27, kMax60, -1);
    textRow("Default categoria", 5, kMax60, -1);
    common::FitDigits(*Text1[5], 5);
    Check17 = NamedCheck(rx5, QStringLiteral("Check17"), QStringLiteral("Ottimizza preset"));
    grid->addWidget(Check17, row++, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    // These must stay in the column order of kPresetFields, or a caption would stand beside a
    // field that bindSettings ties to another setting.
    const char* heads[3] = {"Min preset pseudo CAT%1", "Max preset pseudo CAT%1", "Preset per pagina CAT%1"};
    // A category fills one grid row with three pairs of caption and field, at grid columns 2 *
    // column and 2 * column + 1. Category 4 with column 2 gives "Preset per pagina CAT5" in grid
    // column 4 and Text1[38] in column 5.
    for (int category = 0; category < 5; ++category) {
        for (int column = 0; column < 3; ++column) {
            grid->addWidget(new QLabel(QString::fromLatin1(heads[column]).arg(category + 1), rx5), row, 2 * column);
            QLineEdit* field = textField(rx5, kPresetFields[category][column], kMax60);
            common::FitDigits(*field, 5);
            grid->addWidget(field, row, 2 * column + 1);
        }
        ++row;
    }
    layout->addWidget(rx5, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);
    return tab;
}

}  // namespace talvero::settings
