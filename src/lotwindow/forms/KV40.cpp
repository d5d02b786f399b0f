/*
 * Builds the lot window, reads the register into it and fits it to the screen. The constructor
 * makes the controls first and then runs Form_Load, which fills entry_ from the shared lot state
 * and tries a first read. Showing the window runs Form_Activate, which finishes the set-up and,
 * after a failed read, offers another one. From then on the user's edits go into entry_, buttons
 * go through commands_, and refresh shows the entry again. Control positions are kept in twips in
 * twips_, so that later moves start from the last placed rectangle rather than from pixels.
 */
#include "lotwindow/forms/KV40.h"

#include "db/ErrorMap.h"
#include "common/HandlerErrors.h"
#include "common/SettingDerived.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/ScreenUnits.h"
#include "common/forms/Twips.h"
#include "common/forms/WrappedButton.h"
#include "common/lookups/ReferenceLookups.h"
#include "platform/drivers/DriverLibrary.h"
#include "platform/drivers/KdIo.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/CurrentUser.h"
#include "state/LotState.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "lots/LotLoading.h"
#include "lots/LotNumbering.h"
#include "lots/LotRegister.h"
#include "lots/LotUpkeep.h"
#include "transfer/ShellAndWait.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace talvero::lotwindow {

namespace {

using common::Twips;

// The layout's size in twips. Form_Load derives the list's margin and the starting height from it,
// so a change to the list's place or to these numbers shifts the fitting to the screen too.
constexpr int kDesignWidth = 11535, kDesignHeight = 8220;

// Looked up anew at each call, without regard to case. An empty path means there is no keyboard
// script, which hides F10 in fitToScreen and makes CommandKb_Click do nothing.
QString oskeyPath() { return files::FindFileNoCase(files::ProgramFolder(), QStringLiteral("oskey.cmd")); }

}  // namespace

KV40::KV40(QWidget* owner) : QDialog(owner, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("KV40"));
    common::ApplyDialogLook(*this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowTitle(QStringLiteral("Tabella dati tracciabilità"));
    resize(Twips(kDesignWidth), Twips(kDesignHeight));
    makeColumnPages();
    makeRightBlock();
    makeWeights();
    makeTotals();
    makeButtons();
    // Last, because it writes to labels, masks and buttons that the make functions have just
    // created.
    Form_Load();
}

// The lot in hand outlives the window: the next opening starts from it until a row is read.
KV40::~KV40() { lots::SerialNumberCorrente = entry_.serialNumber; }

// Every move of a control should go through here or placeInPage: placed() answers from twips_, and
// fitToScreen and the header widening compute the next rectangle from that answer.
void KV40::place(QWidget& control, const QRect& twips)
{
    twips_[&control] = twips;
    common::PlaceTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
}

void KV40::placeInPage(QWidget& control, const QRect& twips)
{
    twips_[&control] = twips;
    common::PlaceTwipsInTabPage(control, twips.x(), twips.y(), twips.width(), twips.height());
}

// Column i has its controls at index i of each array and its data in entry_.columns[i]. For the
// second page and k = 3 that is i = 13, with the row at 390 + 317 * 3 = 1341 twips.
void KV40::makeColumnPages()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    place(*SSTab1, {0, 0, 7815, 3825});
    const char* captions[] = {" 1-10  ", " 11-20 ", " 21-30 "};
    for (int page = 0; page < 3; ++page) {
        auto* tab = new QWidget(SSTab1);
        SSTab1->addTab(tab, QString::fromLatin1(captions[page]));
        for (int k = 0; k < 10; ++k) {
            const int i = page * 10 + k, top = 390 + 317 * k;
            Label1[i] = common::NamedLabel(tab, common::ArrayName("Label1", i), QStringLiteral("Colonna %1").arg(i + 1));
            placeInPage(*Label1[i], {i == 0 ? 105 : 90, top + 30, 1695, 255});
            Text1[i] = common::NamedField(tab, common::ArrayName("Text1", i), 100);
            placeInPage(*Text1[i], {1905, top, 3585, 315});
            Msk3[i] = common::NamedMaskField(tab, common::ArrayName("Msk3", i));
            Msk3[i]->setMask(QStringLiteral("##"));
            placeInPage(*Msk3[i], {5580, top, 330, 285});
            Msk4[i] = common::NamedMaskField(tab, common::ArrayName("Msk4", i));
            Msk4[i]->setMask(QStringLiteral("##"));
            placeInPage(*Msk4[i], {5940, top, 330, 285});
            Check1[i] = common::NamedCheck(tab, common::ArrayName("Check1", i), QString());
            placeInPage(*Check1[i], {6420, top, 255, 285});
            Check2[i] = common::NamedCheck(tab, common::ArrayName("Check2", i), QString());
            placeInPage(*Check2[i], {7080, top, 255, 285});
            // textEdited and clicked report what the user does, not setText or setChecked, so
            // showing the entry in these controls does not write back into it.
            connect(Text1[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { entry_.columns[i].text = t; });
            connect(Msk3[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { entry_.columns[i].code = t; });
            connect(Msk4[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { entry_.columns[i].bcode = t; });
            connect(Check1[i], &QCheckBox::clicked, this, [this, i](bool on) { entry_.columns[i].packaged = on; });
            connect(Check2[i], &QCheckBox::clicked, this, [this, i](bool on) { entry_.columns[i].minced = on; });
            for (QWidget* w : std::initializer_list<QWidget*>{Text1[i], Msk3[i], Msk4[i]})
                w->installEventFilter(this);
        }
    }
    // The set headers sit on the tab strip beside the captions, one pair per page.
    for (int page = 0; page < 3; ++page) {
        for (const auto& [index, caption, left, width] :
             {std::tuple{kPqcHeaders[page], "Confezionato", 5265, 1275}, std::tuple{kOtherHeaders[page], "Macinato", 6750, 1000}}) {
            // The parent is the tab widget and not a page, so a header does not vanish with its
            // page. That is why showHeaders runs at each page change.
            QLabel* header = common::NamedLabel(SSTab1, common::ArrayName("Label1", index), QString::fromLatin1(caption));
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
            header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            place(*header, {left, 60, width, 255});
            Label1[index] = header;
        }
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { showHeaders(); });
    // A page clicked: its page first, then the focus on its first column.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int page) {
        // Qt reports -1 for a click on the strip beside the tabs.
        if (page < 0)
            return;
        // Qt sends tabBarClicked before it changes the page itself, and SSTab1_Click reads the
        // current index. Without this line the focus would be sought on the page being left.
        SSTab1->setCurrentIndex(page);
        SSTab1_Click();
    });
}

void KV40::SSTab1_Click()
{
    const int page = SSTab1->currentIndex();
    // The second page covers columns 10 to 19 and the third 20 to 29; another index, including -1,
    // falls back to 0 to 9.
    const int first = page == 1 ? 10 : page == 2 ? 20 : 0;
    for (int i = first; i < first + 10; ++i)
        if (Text1[i] && Text1[i]->isVisible()) {
            Text1[i]->setFocus();
            return;
        }
    txtDescrizione->setFocus();
}

void KV40::makeRightBlock()
{
    Label1[33] = common::NamedLabel(this, common::ArrayName("Label1", 33), QStringLiteral("Riga "));
    place(*Label1[33], {8880, 360, 555, 285});
    Msk1 = common::NamedMaskField(this, QStringLiteral("Msk1"));
    Msk1->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    place(*Msk1, {9480, 120, 975, 495});
    // Change also follows a text set by code, so setRow runs rowChanged as typing does, unless the
    // caller blocks the signals as readRegister does.
    connect(Msk1, &common::MaskEdBox::Change, this, [this] { rowChanged(); });
    Label1[34] = common::NamedLabel(this, common::ArrayName("Label1", 34), QStringLiteral("Descrizione"));
    place(*Label1[34], {8475, 825, 945, 285});
    txtDescrizione = common::NamedField(this, QStringLiteral("txtDescrizione"), 100);
    place(*txtDescrizione, {9480, 720, 1965, 315});
    connect(txtDescrizione, &QLineEdit::textEdited, this, [this](const QString& t) { entry_.description = t; });
    for (QWidget* w : std::initializer_list<QWidget*>{Msk1, txtDescrizione})
        w->installEventFilter(this);
}

void KV40::makeWeights()
{
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(*Frame2, {8280, 2145, 3135, 2270});
    const char* captions[] = {"Percentuale Sfrido", "Manuale (grammi)", "Acquisito (grammi)", "Rilevato (grammi)",
                              "Calcolato (grammi)"};
    for (int k = 0; k < 5; ++k) {
        QLabel* caption = common::NamedLabel(Frame2, common::ArrayName("Label2", k), QString::fromLatin1(captions[k]));
        place(*caption, {90, 240 + 400 * k, 1650, 285});
    }
    Msk5 = common::NamedMaskField(Frame2, QStringLiteral("Msk5"));
    Msk5->setMask(QStringLiteral("##"));
    place(*Msk5, {1800, 210, 1200, 315});
    MskPesoKB = common::NamedMaskField(Frame2, QStringLiteral("MskPesoKB"));
    MskPesoKB->setMask(QStringLiteral("######"));
    place(*MskPesoKB, {1800, 610, 1200, 315});
    LabelPesoET = common::BorderedBox(Frame2, QStringLiteral("LabelPesoET"), 0);
    place(*LabelPesoET, {1800, 1010, 1200, 315});
    LabelPesoRL = common::BorderedBox(Frame2, QStringLiteral("LabelPesoRL"), 0);
    place(*LabelPesoRL, {1800, 1410, 1200, 315});
    LabelPesoCalcolato = common::BorderedBox(Frame2, QStringLiteral("LabelPesoCalcolato"), 0);
    QFont bold = LabelPesoCalcolato->font();
    bold.setBold(true);
    LabelPesoCalcolato->setFont(bold);
    place(*LabelPesoCalcolato, {1680, 1810, 1320, 315});
    connect(Msk5, &common::MaskEdBox::Change, this, [this] {
        // While syncing_ is set the field is being filled from the entry, and passing the value
        // back would count it as typed by the user. Otherwise the entry takes the value first, so
        // that netWeight already reckons with it.
        if (!syncing_) {
            entry_.setWaste(Msk5->Text());
            LabelPesoCalcolato->setText(entry_.netWeight());
        }
    });
    connect(MskPesoKB, &common::MaskEdBox::Change, this, [this] {
        if (!syncing_) {
            entry_.setTypedWeight(MskPesoKB->Text());
            LabelPesoCalcolato->setText(entry_.netWeight());
        }
    });
    for (QWidget* w : std::initializer_list<QWidget*>{Msk5, MskPesoKB})
        w->installEventFilter(this);
}

void KV40::makeTotals()
{
    Frame1 = new QGroupBox(QStringLiteral("Peso in g"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(*Frame1, {0, 3820, 8295, 585});
    QLabel** values[] = {&Label4, &Label5, &Label6, &Label8};
    const char* names[] = {"Label4", "Label5", "Label6", "Label8"};
    const char* captions[] = {"Acquisito", "Rilevato", "Manuale", "Netto"};
    // One caption and one value box per step of 2040 twips: for k = 2 the caption starts at 4200
    // and the box at 5040. The pointers in values set the label members themselves.
    for (int k = 0; k < 4; ++k) {
        Label1[40 + k] = common::NamedLabel(Frame1, common::ArrayName("Label1", 40 + k), QString::fromLatin1(captions[k]));
        place(*Label1[40 + k], {120 + 2040 * k, 280, 840, 255});
        *values[k] = common::BorderedBox(Frame1, QString::fromLatin1(names[k]), 0);
        place(**values[k], {960 + 2040 * k, 250, 915, 285});
    }
}

void KV40::makeButtons()
{
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setExtendedStyle(common::ListView::LVS_EX_FULLROWSELECT);
    place(*ListView1, {45, 4440, 11460, 2895});
    connect(ListView1, &common::ListView::ItemClick, this, [this] { listClick(); });
    ListView1->installEventFilter(this);

    QPushButton* row[8] = {};
    common::MakeButtonRow(this, row, "Command1",
                          {"F1 - &Inserisci", "F2 - &Cancella", "F3 - &Stampa", "F4 - A&nnulla", "F5 - &Esci",
                           "F6 - &Trasmetti", "F7 - Scanner", "F8 - &Label"},
                          [this](int i) { Command1_Click(i); });
    const int lefts[] = {45, 1327, 2609, 3891, 5168, 6455, 7737, 9040};
    for (int i = 0; i < 8; ++i) {
        Command1[i] = row[i];
        place(*row[i], {lefts[i], 7410, 1280, 765});
    }
    // The distance from F7 to F8, here 9040 - 7737 = 1303 twips, kept for placing F8 relative to
    // F7 later.
    labelStep_ = lefts[7] - lefts[6];
    const std::tuple<int, const char*, QRect> side[] = {{8, "F9 - &Peso mezzena", {7800, 1080, 1155, 1065}},
                                                       {10, "F11 - P.Q.C.", {8950, 1080, 1305, 1065}},
                                                       {11, "F12 - Non P.Q.C.", {10280, 1090, 1305, 1050}}};
    for (const auto& [index, caption, where] : side) {
        auto* b = new common::WrappedButton(QString::fromUtf8(caption), this);
        b->setObjectName(common::ArrayName("Command1", index));
        b->setAutoDefault(false);
        // The init capture copies index by value, which the handler needs after the loop has
        // ended; before C++20 a structured binding cannot be captured by its bare name.
        connect(b, &QPushButton::clicked, this, [this, index = index] { Command1_Click(index); });
        place(*b, where);
        Command1[index] = b;
    }
    // Element 9 stays null, because F10 is the separate CommandKb, hence the test inside the loop.
    for (QPushButton* b : Command1)
        if (b) {
            b->setStyleSheet(QStringLiteral("text-align: center;"));
            b->installEventFilter(this);
        }
    CommandKb = common::NamedButton(this, QStringLiteral("CommandKb"), QStringLiteral("F10 - Tastiera"));
    CommandKb->setAutoDefault(false);
    place(*CommandKb, {10320, 7410, 1200, 765});
    connect(CommandKb, &QPushButton::clicked, this, [this] { CommandKb_Click(); });
}

void KV40::Form_Load()
{
    const auto& s = settings::setup();
    // The shared group is reset before the entry copies it, so the window opens on group 0
    // whatever was set earlier. The department, by contrast, is taken as it was left.
    reports::GruppoLotti = QStringLiteral("0");
    entry_.department = reports::RepartoLotti;
    entry_.group = reports::GruppoLotti;
    entry_.serialNumber = lots::SerialNumberCorrente;
    entry_.print.Reparto = int16_t(entry_.department.toInt());
    if (entry_.print.Reparto > 0)
        setWindowTitle(QStringLiteral("Tabella dati tracciabilità reparto: ") + entry_.department);
    lots::UpdateRTRCDates(0, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1);
    lots::InvioLottiInCorso = false;
    // What the list leaves free of the window's width: 11535 - 11460 + 45 = 120 twips. It must be
    // taken here, while the list still has its design place, since fitToScreen subtracts it from
    // the screen's width.
    margineLista_ = kDesignWidth - placed(*ListView1).width() + placed(*ListView1).x();
    altezzaIniziale_ = kDesignHeight;
    common::Maximize(*this);
    if (common::IsPQC()) {
        const QString pqc = s.ConfezionatoRaw.trimmed().isEmpty() ? QStringLiteral("P.Q.C.") : s.ConfezionatoRaw;
        const QString other = s.MacinatoRaw.trimmed().isEmpty() ? QStringLiteral("Non P.Q.C.") : s.MacinatoRaw;
        for (int page = 0; page < 3; ++page) {
            Label1[kPqcHeaders[page]]->setText(pqc);
            Label1[kOtherHeaders[page]]->setText(other);
            // A name longer than its header widens it leftwards: the header is right-aligned.
            for (int i : {kPqcHeaders[page], kOtherHeaders[page]}) {
                const QRect at = placed(*Label1[i]);
                // The text's width plus 4 pixels, in twips. If a header at 5265 with width 1275
                // needs 1500, its left edge moves to 5040 and its right edge stays where it was.
                const int need = common::ToTwips(Label1[i]->fontMetrics().horizontalAdvance(Label1[i]->text()) + 4);
                if (at.width() < need)
                    place(*Label1[i], at.adjusted(at.width() - need, 0, 0, 0));
            }
        }
        // The casts hold because makeButtons creates elements 10 and 11 as WrappedButton; the F1
        // to F8 buttons come from MakeButtonRow and must not be cast this way.
        static_cast<common::WrappedButton*>(Command1[10])->setCaption(QStringLiteral("F11 - ") + pqc);
        static_cast<common::WrappedButton*>(Command1[11])->setCaption(QStringLiteral("F12 - ") + other);
    }
    LabelPesoCalcolato->setText(QStringLiteral("0"));
    // Weighing is offered only if the driver's library is found in the program folder.
    commands_.setWeighingEnabled(drivers::DriverLibraryInProgramFolder(drivers::kKdIoLibrary));
    const int digits = common::GetShortcodeDigits();
    // One # for each digit of a row number, so 4 digits give "####". The mask is set before
    // readRegister puts the first row into the field.
    Msk1->setMask(QString(digits, QLatin1Char('#')));
    if (common::IsScreen640())
        ListView1->setGridLines(true);
    registerRead_ = readRegister();
}

// Returns true once the list and the first row are shown. A busy database is turned into false and
// an entry without a row; another error passes through to the caller. It can be called again, as
// offerReadAgain does.
bool KV40::readRegister()
{
    try {
        ShowDataInListView(true);
        const bool ean128 = settings::setup().EAN128 >= 1;
        // With EAN128 on, the window starts at the row number that comes next and the entry is
        // cleared below; otherwise it starts at the last row and keeps what was loaded.
        const int16_t first = ean128 ? GetNextRTRCShortcode()
                                     : lots::GetLastRTRCShortcode(entry_.department, entry_.group);
        {
            // Blocked so that setting the text does not start rowChanged. chooseRow is called
            // directly instead, and its busy error then reaches the catch below.
            const QSignalBlocker quiet(Msk1);
            setRow(QString::number(first));
        }
        chooseRow();
        if (ean128)
            ClearMask(false);
        refresh();
        return true;
    } catch (const basic::BasicError& error) {
        if (!db::IsBusyError(error))
            throw;
    }
    // Another station holds the database: the window stands on no row it did not read.
    {
        const QSignalBlocker quiet(Msk1);
        setRow(QString());
    }
    entry_.row.clear();
    // Marks the entry as not read and switches its commands off together, so that nothing can be
    // stored against a row that was never loaded. The refresh that follows carries this to the
    // controls.
    entry_.rowUnread = true;
    entry_.insertEnabled = entry_.specialEnabled = entry_.pqcEnabled = entry_.otherEnabled = false;
    refresh();
    return false;
}

void KV40::offerReadAgain()
{
    // Each Retry reads the whole register again, and the loop ends on a successful read or on the
    // return after giving up.
    while (!registerRead_) {
        if (ui::MsgBox(common::BusyArchiveText(), ui::mb::RetryCancel | ui::mb::Critical, QStringLiteral("Errore"))
            != ui::mb::Retry) {
            // Given up: the window closes as F5 leaves it, and opens anew another time.
            entry_.scannedLabel.clear();
            // Cleared so that the next window's Form_Activate does its full set-up instead of
            // returning early.
            lots::FormAttivato = false;
            closeWindow(false);
            return;
        }
        registerRead_ = readRegister();
    }
    Msk1->setFocus();
}

void KV40::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Runs at every showing. The P.Q.C. text is loaded each time; the rest runs once, until
// FormAttivato is cleared again.
void KV40::Form_Activate()
{
    lots::LoadPQCText(entry_);
    if (lots::FormAttivato)
        return;
    // Set before the layout below, and it also lets resizeEvent refit the window from now on.
    lots::FormAttivato = true;
    const auto& s = settings::setup();
    // Without a user, any setting other than 0 allows typing. With one, the user's value and the
    // setting must share a bit: 2 and 3 share one and enable the field, 1 and 2 do not.
    const bool wasteTyped = settings::UtenteCorrente.isEmpty()
                                ? s.PesoDaTastiera != 0
                                : (lookups::GetPQCPeso(settings::UtenteCorrente) & s.PesoDaTastiera) != 0;
    Msk5->setEnabled(wasteTyped);
    // The typed weight follows the setting alone, not the user, and is also open whenever EAN128
    // is 0.
    MskPesoKB->setEnabled(s.PesoDaTastiera != 0 || s.EAN128 == 0);
    if (common::IsScreen640()) {
        CommandKb->hide();
        SetForm_640x480();
    } else {
        fitToScreen();
    }
    Msk1->setFocus();
    // The zero timer defers the message box to the event loop, so it does not block inside the
    // show event.
    if (!registerRead_)  // once the window is up: the archive in use told, a new read offered
        QTimer::singleShot(0, this, [this] { offerReadAgain(); });
}

// The list as wide as the screen, and the window's growth below the design height given to the
// list, with the buttons under it.
void KV40::fitToScreen()
{
    const int screenWidth = common::ToTwips(common::ScreenSize().width());
    // Against what was given before: a window manager that maximises the window after its first
    // showing (its title bar taking a part of the screen) fits it again at its final height.
    const int growth = common::ToTwips(height()) - altezzaIniziale_ - grownBy_;
    // From 8220 to a height of 12000 the growth is 3780 and the list goes from 2895 to 6675. A
    // second call at 12000 adds 0, and one at 11400 gives -600, which takes the surplus back.
    grownBy_ += growth;
    QRect list = placed(*ListView1);
    list.setWidth(screenWidth - margineLista_);
    list.setHeight(list.height() + growth);
    place(*ListView1, list);
    // F1 to F8 and F10 lie under the list and move with it by the same growth. The side buttons
    // F9, F11 and F12 lie above it and stay.
    for (int i = 0; i < 8; ++i)
        place(*Command1[i], placed(*Command1[i]).translated(0, growth));
    place(*CommandKb, placed(*CommandKb).translated(0, growth));
    CommandKb->setVisible(!oskeyPath().isEmpty());
}

// Before activation the design layout must stay untouched, and a 640 screen has its own layout
// from SetForm_640x480.
void KV40::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (lots::FormAttivato && !common::IsScreen640())
        fitToScreen();
}

void KV40::CommandKb_Click()
{
    // The path is sought again at the click, so a script removed since the button was shown leads
    // to no call.
    const QString path = oskeyPath();
    if (!path.isEmpty())
        transfer::ShellArgsAndWait(path, QString());
}

int16_t KV40::GetNextRTRCShortcode() const
{
    return lots::GetNextRTRCShortcode(entry_.department, entry_.group);
}

void KV40::ClearMask(bool resetShortcode)
{
    // The entry is cleared first and shown afterwards; the controls are not emptied one by one
    // here.
    lots::ClearMask(entry_, resetShortcode);
    refresh();
}

bool KV40::Command1_Click(int index)
{
    const bool ran = commands_.Command1_Click(index);
    // Reset after the command has run, since the command may ask shiftHeld. A Shift noted for one
    // key thus does not carry over to the next command.
    shiftFromKey_ = false;
    return ran;
}

void KV40::focusRow() { Msk1->setFocus(); }

void KV40::setRow(const QString& row) { Msk1->setText(row); }

// Either source is enough: the Shift noted with the key, or the one held down at this moment.
bool KV40::shiftHeld() { return shiftFromKey_ || (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier); }

// Both flags are set before done, so that a close event raised while the dialog ends is let
// through by closeEvent. The dialog's result is 1 when the program is to end and 0 otherwise.
void KV40::closeWindow(bool endProgram)
{
    programEnded_ = endProgram;
    closing_ = true;
    done(endProgram ? 1 : 0);
}

void KV40::closeEvent(QCloseEvent* event)
{
    // A close that did not come through closeWindow, such as Alt+F4, is refused, so the window
    // cannot end without its command having run.
    if (!closing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

}  // namespace talvero::lotwindow
