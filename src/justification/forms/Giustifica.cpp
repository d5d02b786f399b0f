/*
 * Runs the window in which a register row is picked, given a cause and a note, stored and printed
 * as a reminder. A pick goes from the list through SelectLotto and loadData into the fields and
 * the private tags, which saving and printing read later instead of the list. The enabled state of
 * the F1 button is the record of unsaved changes, kept by setUnsaved. Buttons and shortcut keys
 * meet in Command1_Click, and ShowGiustifica opens the window once the filter has built rows.
 */
#include "justification/forms/Giustifica.h"

#include "db/ErrorMap.h"
#include "common/ErrorBox.h"
#include "common/HandlerErrors.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/forms/ScreenUnits.h"
#include "common/forms/Twips.h"
#include "platform/account/SessionEnd.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportSteps.h"
#include "state/LotState.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "justification/Justification.h"
#include "justification/JustificationReminder.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace talvero::justification {

namespace {

namespace mb = ui::mb;
using common::Twips;

// In twips; kListHeight is also the base from which resizeEvent grows the list.
constexpr int kListTop = 3840, kListLeft = 60, kListWidth = 11400, kListHeight = 3500;
constexpr int kButtonWidth = 2000, kButtonHeight = 500;
const QString kService = QStringLiteral("Messaggio di servizio");
// Same order as the headers and cells in ShowDataInListView; loadSelectedRow and reselectLoadedRow
// read cells back by these names. Note must stay last, because the colouring loop runs up to it.
enum Column { Lot, State, IdKey, Day, Movement, Trace, Weight, Cause, Note };

QString columnTitle(int column) { return QStringLiteral("Colonna %1").arg(column); }

// Cuts blanks at the end only: "AB  " becomes "AB", a leading blank stays, and a text of blanks
// alone becomes empty.
QString trimmedEnd(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}  // namespace

Giustifica::Giustifica(QWidget* owner) : QDialog(owner, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("Giustifica"));
    common::ApplyDialogLook(*this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);  // shown maximized
    resize(Twips(11535), Twips(8220));
    makeControls();
    reports::GruppoLotti = QStringLiteral("0");
    lots::InvioLottiInCorso = false;
    // Text that is no number converts to 0 and gets the plain title, as "0" does; "3" adds the
    // department.
    const int department = reports::RepartoLotti.toInt();
    setWindowTitle(department > 0 ? QStringLiteral("Tabella Giustificativi Reparto: ") + reports::RepartoLotti
                                  : QStringLiteral("Tabella Giustificativi"));
    if (common::IsScreen640())
        ListView1->setGridLines(true);
    // Measured at the design size, before Maximize, because resizeEvent works from the difference.
    // In twips the margin is 11535 - 11400 + 60 = 195, the space on both sides plus the left gap
    // once more.
    marginX_ = width() - ListView1->width() + ListView1->x();
    loadHeight_ = height();
    common::Maximize(*this);
    ClearMask();
}

// Label1 gets the indexes 0 to 30, 33 and 34; 31 and 32 stay null, so a loop must not run through
// the whole array.
void Giustifica::makeControls()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    common::PlaceTwips(*SSTab1, 30, 30, 6900, 3750);
    for (int tab = 0; tab < 3; ++tab) {
        auto* page = new QWidget(SSTab1);
        SSTab1->addTab(page, QStringList{QStringLiteral(" 1-10  "), QStringLiteral(" 11-20 "), QStringLiteral(" 21-30 ")}[tab]);
        for (int row = 0; row < 10; ++row) {
            // Tab 1, row 3 gives index 13, captioned "Colonna 14".
            const int i = tab * 10 + row;
            Label1[i] = common::NamedLabel(page, common::ArrayName("Label1", i), columnTitle(i + 1));
            // Room for a column's caption of 15 letters ("LOTTO FORNITORE") beside its field.
            common::PlaceTwipsInTabPage(*Label1[i], 100, 390 + 317 * row, 1800, 285);
            Text1[i] = common::NamedField(page, common::ArrayName("Text1", i), 100);
            Text1[i]->setReadOnly(true);
            common::PlaceTwipsInTabPage(*Text1[i], 1950, 360 + 317 * row, 4750, 285);
            Text1[i]->installEventFilter(this);
        }
    }
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this] { NoteLotto->setFocus(); });

    constexpr int right = 7100;
    Label1[33] = common::NamedLabel(this, common::ArrayName("Label1", 33), QStringLiteral("Riga "));
    common::PlaceTwips(*Label1[33], right, 180, 600, 285);
    Msk1 = common::NamedField(this, QStringLiteral("Msk1"));
    Msk1->setReadOnly(true);
    Msk1->setFont(QFont(QStringLiteral("Arial"), 18));
    common::PlaceTwips(*Msk1, right + 630, 60, 1300, 540);
    Label1[30] = common::NamedLabel(this, common::ArrayName("Label1", 30), QStringLiteral("Peso kg"));
    common::PlaceTwips(*Label1[30], right + 2100, 180, 700, 285);
    PesoKg = common::NamedField(this, QStringLiteral("PesoKg"));
    PesoKg->setReadOnly(true);
    common::PlaceTwips(*PesoKg, right + 2800, 150, 1400, 315);
    TipoTraccia = common::NamedLabel(this, QStringLiteral("TipoTraccia"), QStringLiteral(" "));
    common::PlaceTwips(*TipoTraccia, right, 720, 4200, 285);
    Giustifico = new QComboBox(this);
    Giustifico->setObjectName(QStringLiteral("Giustifico"));
    Giustifico->setEditable(true);
    Giustifico->setInsertPolicy(QComboBox::NoInsert);
    common::PlaceTwips(*Giustifico, right, 1040, 4200, 315);
    // The signal activated reports a choice by the user, not setCurrentIndex, so filling the box
    // on load marks no change.
    connect(Giustifico, &QComboBox::activated, this, [this] { setUnsaved(true); });
    Label1[34] = common::NamedLabel(this, common::ArrayName("Label1", 34), QStringLiteral("Note"));
    common::PlaceTwips(*Label1[34], right + 1950, 1460, 700, 285);
    NoteLotto = new QPlainTextEdit(this);
    NoteLotto->setObjectName(QStringLiteral("NoteLotto"));
    common::PlaceTwips(*NoteLotto, right, 1760, 4200, 1950);
    // Setting the shortened text raises textChanged again; that inner call finds 200 characters
    // and cuts nothing, which ends the recursion. Text set by the program arrives here too, so
    // loadData must call setUnsaved(false) after filling the note.
    connect(NoteLotto, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = NoteLotto->toPlainText();
        if (text.size() > 200) {  // the note's limit, as the field enforced it
            NoteLotto->setPlainText(text.left(200));
            NoteLotto->moveCursor(QTextCursor::End);
        }
        setUnsaved(true);
    });

    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setExtendedStyle(common::ListView::LVS_EX_FULLROWSELECT);
    common::PlaceTwips(*ListView1, kListLeft, kListTop, kListWidth, kListHeight);
    connect(ListView1, &common::ListView::ItemClick, this, [this] { loadSelectedRow(); });

    common::MakeButtonRow(this, Command1, "Command1",
                          {"F1 - &Aggiorna", "F2 - &Cancella", "F3 - &Stampa", "F4 - A&nnulla", "F5 - &Esci"},
                          [this](int i) { Command1_Click(i); });
    Command1[1]->hide();
    for (QPushButton* b : Command1) {
        b->resize(Twips(kButtonWidth), Twips(kButtonHeight));
        b->installEventFilter(this);
    }
    // eventFilter sees the keys of these controls before they do, so a shortcut wins over a
    // control's own use of the key.
    for (QWidget* w : std::initializer_list<QWidget*>{ListView1, Msk1, NoteLotto, PesoKg, Giustifico})
        w->installEventFilter(this);
}

// The buttons in one row under the list, the hidden F2 keeping its place.
void Giustifica::placeButtons(int left)
{
    // Works from the list's present geometry and the buttons' present widths, so call it after
    // changing either.
    const int top = ListView1->y() + ListView1->height() + Twips(15);
    for (QPushButton* b : Command1) {
        b->move(left, top);
        left += b->width();
    }
}

// Goes back to the state with no row loaded. It reads the database for the titles and again for
// the rows, which is why SelectLotto calls clearFields alone when the database is busy.
void Giustifica::ClearMask()
{
    clearFields();
    loadColonne();
    ShowDataInListView();
    NoteLotto->setFocus();
}

void Giustifica::clearFields()
{
    Msk1->setText(QStringLiteral("___"));
    serialTag_.clear();
    Giustifico->clear();
    Giustifico->addItem(QStringLiteral("0 - None"));
    Giustifico->setCurrentIndex(0);
    TipoTraccia->setText(QStringLiteral(" "));
    // Emptied before the note, because NoteLotto->clear() can raise textChanged and so
    // setUnsaved(true); with this tag empty rowLoaded() is false and F1 stays off.
    movementTag_.clear();
    PesoKg->clear();
    NoteLotto->clear();
    NoteLotto->setReadOnly(true);
    setUnsaved(false);
}

void Giustifica::setTitles(const QStringList& titles)
{
    // value(i) is empty past the end of a short list, which hides that field. A title "." at i = 4
    // shows as "Colonna 5" and keeps its field. The fields are emptied here, so the titles must be
    // set before loadData writes the values.
    for (int i = 0; i < 30; ++i) {
        const QString title = titles.value(i);
        Label1[i]->setText(title == QLatin1String(".") ? columnTitle(i + 1) : title);
        Text1[i]->clear();
        Text1[i]->setVisible(!title.trimmed().isEmpty());
    }
}

bool Giustifica::loadColonne()
{
    ui::HourglassScope hourglass;
    try {
        if (const auto titles = LotColumnTitles())
            setTitles(*titles);
    } catch (const basic::BasicError&) {
        return false;
    }
    setUnsaved(false);
    return true;
}

// Rebuilds the list but leaves the tags, dataRiga_ and the entry fields alone, so a loaded row
// stays loaded and reselectLoadedRow can find it afterwards.
void Giustifica::ShowDataInListView()
{
    ui::HourglassScope hourglass;
    QList<JustificationRow> rows;
    try {
        rows = JustificationRows();
    } catch (const basic::BasicError& error) {
        // Another station holds the database: the list keeps the rows it shows, and says so.
        if (db::IsBusyError(error)) {
            common::TellHandlerError(error);
            return;
        }
    }
    ListView1->clearItems();
    ListView1->clearColumns();
    ListView1->setView(common::ListView::lvwReport);
    for (const char* header : {"     Lotto", "Stato", "Lotto Fornitore", "Data", "Movimento", "Tracciabilità", "Peso Kg",
                               "Giustificativo", "Note"})
        ListView1->addColumn(QString::fromUtf8(header));
    for (const JustificationRow& r : rows) {
        QTreeWidgetItem* item = ListView1->addItem(QString::number(r.lot));
        // The serial number has no column; it travels as hidden data of the lot cell, from which a
        // pick and a reselection take it.
        item->setData(Lot, Qt::UserRole, r.serial);
        const QString state = JustificationState(r.status);
        const QStringList cells{state,
                                r.idKey,
                                r.day.toString(QStringLiteral("dd/MM/yyyy")),
                                r.movement == 0 ? QStringLiteral("I") : QStringLiteral("U"),
                                r.pqc ? QStringLiteral("P") : QStringLiteral("N"),
                                r.weight,
                                r.cause,
                                r.note};
        // addItem has filled the lot cell, so the rest start one column later: cells[2], the day,
        // goes to column 3, Day.
        for (int c = 0; c < cells.size(); ++c)
            item->setText(c + 1, cells[c]);
        // A status of 4 to 9 gives "R" and icon "2", 10 or more gives "E" and icon "3"; both turn
        // the whole line red and bold.
        if (state != QLatin1String("A")) {
            QFont bold = item->font(Lot);
            bold.setBold(true);
            for (int c = 0; c <= Note; ++c) {
                item->setForeground(c, Qt::red);
                item->setFont(c, bold);
            }
            item->setIcon(Lot, common::LotImages().value(state == QLatin1String("R") ? QStringLiteral("2") : QStringLiteral("3")));
        }
    }
    common::AutoSizeListView(*ListView1, common::LVSCW_AUTOSIZE_USEHEADER);
    placeButtons(Twips(20));
}

void Giustifica::loadSelectedRow()
{
    QTreeWidgetItem* item = ListView1->SelectedItem();
    if (!item)
        return;
    ListView1->setSelectedItem(item);
    ListView1->scrollToItem(item);
    serialTag_ = item->data(Lot, Qt::UserRole).toString();
    // Reads back what ShowDataInListView wrote, so the date format and the letters for the
    // movement must be the same in both.
    const QDate day = QDate::fromString(item->text(Day), QStringLiteral("dd/MM/yyyy"));
    const int16_t movement = item->text(Movement) == QLatin1String("U") ? 1 : 0;
    // A cell that is no number loads nothing (lot or serial 0).
    SelectLotto(int32_t(item->text(Lot).toInt()), serialTag_.toInt(), movement, day);
}

// The titles come before the data, since setTitles empties the trace fields. A false from loadData
// brings the general message and a cleared window.
void Giustifica::SelectLotto(int32_t lot, int32_t serial, int16_t movement, const QDate& day)
{
    Msk1->setText(QString::number(lot));
    serialTag_ = QString::number(serial);
    setUnsaved(false);
    if (lot == 0) {
        // These numbered captions last only when ClearMask, called next, gets no titles from the
        // register to replace them.
        QStringList titles;
        for (int i = 1; i <= 30; ++i)
            titles << columnTitle(i);
        setTitles(titles);
        ClearMask();
        return;
    }
    loadColonne();
    try {
        if (loadData(lot, serial, movement, day))
            return;
    } catch (const basic::BasicError& error) {
        // Another station holds the database: said so; nothing of the row stands loaded (F1 off)
        // and the list keeps its rows.
        common::TellHandlerError(error);
        clearFields();
        return;
    }
    ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"), mb::Critical,
               QStringLiteral("Errore"));
    ClearMask();
}

bool Giustifica::loadData(int32_t lot, int32_t serial, int16_t movement, const QDate& day)
{
    setUnsaved(false);
    if (lot == 0 || serial == 0)
        return false;
    try {
        const auto values = LotColumnValues(serial);
        if (!values) {
            // A lot that is not there is no read error: the window is cleared here, and true keeps
            // SelectLotto from showing its message and clearing again.
            ClearMask();
            return true;
        }
        for (int i = 0; i < 30; ++i)
            Text1[i]->setText(values->value(i));
        const auto row = JustificationRowOf(serial, movement, day);
        if (!row) {
            setUnsaved(false);
            return true;
        }
        const QString weight = trimmedEnd(row->weight);
        PesoKg->setText(weight.isEmpty() ? QStringLiteral("0.000") : weight);
        // Sets movementTag_, so the row counts as loaded from here and filling the note next can
        // turn F1 on; the setUnsaved(false) at the end turns it off again.
        getSelGiustifico(row->pqcValue, row->movement, trimmedEnd(row->cause));
        NoteLotto->setPlainText(trimmedEnd(row->note));
        dataRiga_ = day;
        loaded_ = *row;
    } catch (const basic::BasicError& error) {
        setUnsaved(false);
        // A busy database goes up to SelectLotto, which keeps the list; other errors become false
        // and end in the general message.
        if (db::IsBusyError(error))
            throw;
        return false;
    }
    setUnsaved(false);
    return true;
}

void Giustifica::getSelGiustifico(int32_t pqcValue, int16_t movement, const QString& storedCause)
{
    const CauseChoice choice = JustificationCauses(int16_t(pqcValue), movement, storedCause);
    // Doubles as the mark of a loaded row: "0" for a load, "1" for any other movement, empty for
    // no row.
    movementTag_ = movement != 0 ? QStringLiteral("1") : QStringLiteral("0");
    TipoTraccia->setText(choice.caption);
    Giustifico->clear();
    Giustifico->addItems(choice.items);
    Giustifico->setCurrentIndex(choice.selected);
    causeLocked_ = choice.locked;
    // A locked cause closes only this box; the note opens for editing either way.
    Giustifico->setEnabled(!choice.locked);
    NoteLotto->setReadOnly(false);
}

// Returns 0 when stored, and 1 when no row is loaded or the save failed.
int16_t Giustifica::SaveData()
{
    if (!rowLoaded())
        return 1;
    const QString text = trimmedEnd(Giustifico->currentText());
    Justification j;
    j.serial = serialTag_.toInt();
    j.lot = Msk1->text().toInt();
    j.movement = int16_t(movementTag_.toInt());
    j.day = dataRiga_;
    j.idKey = loaded_.idKey;
    j.pqc = loaded_.pqc;
    // The first item stands for no cause whatever its wording, so it is compared by position and
    // stored as an empty text.
    j.cause = text == Giustifico->itemText(0) ? QString() : text;
    j.note = NoteLotto->toPlainText();
    j.causeLocked = causeLocked_;
    try {
        SaveJustification(j);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Failure().titled(QStringLiteral("Error in Giustifica.SaveData()")),
                     common::HandlerErrorText(e));
        return 1;
    }
    setUnsaved(false);
    return 0;
}

// F1 stores only the cause and note of a loaded row (a movement and a lot's serial), never one
// of serial 0 after a clear.
bool Giustifica::rowLoaded() const { return !movementTag_.isEmpty() && serialTag_.toInt() > 0; }

// Asking for true does nothing without a loaded row. Command1_Click reads the button back to learn
// whether changes are unsaved.
void Giustifica::setUnsaved(bool on) { Command1[0]->setEnabled(on && rowLoaded()); }

void Giustifica::Command1_Click(int index)
{
    // Shortcut keys get here even when the button is disabled, so F1 with nothing to save only
    // moves the focus to the note.
    if (!Command1[index]->isEnabled()) {
        NoteLotto->setFocus();
        return;
    }
    switch (index) {
    case 0:
        // A save that failed keeps what was typed, F1 still enabled to try again.
        if (SaveData() == 0)
            ClearMask();
        break;
    case 2:
        // The report runs over the stored work row, so unsaved text would not be on it. No prints
        // without saving; Cancel does not print.
        if (Command1[0]->isEnabled()) {
            const int answer = ui::MsgBox(QStringLiteral("Salvare le modifiche prima della stampa?"),
                                          mb::YesNoCancel | mb::Question, kService);
            if (answer == mb::Cancel)
                return;
            if (answer == mb::Yes) {
                SaveData();
                // ClearMask would drop the row about to be printed, so only the list is read
                // again.
                ShowDataInListView();
                reselectLoadedRow();
            }
        }
        StampaPromemoria();
        break;
    case 3: ClearMask(); break;
    case 4:
        if (mainwin::TerminalMode)
            endOfWork();
        else
            accept();
        break;
    default: break;  // F2 is hidden and does nothing
    }
}

// The refill selects nothing: the row just saved is selected again, so list and print agree.
void Giustifica::reselectLoadedRow()
{
    for (int i = 0; i < ListView1->itemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->item(i);
        // The serial number alone is not enough, as the list tells rows apart by movement and day
        // too. The tag "1" is matched as "U" and "0" as "I", the letters shown in the list.
        if (item->data(Lot, Qt::UserRole).toString() == serialTag_
            && item->text(Movement) == (movementTag_ == QLatin1String("1") ? QLatin1String("U") : QLatin1String("I"))
            && QDate::fromString(item->text(Day), QStringLiteral("dd/MM/yyyy")) == dataRiga_) {
            ListView1->setSelectedItem(item);
            return;
        }
    }
}

void Giustifica::StampaPromemoria()
{
    // A load has the tag "0", so the test is for an empty tag, not for its value.
    if (movementTag_.isEmpty()) {
        ui::MsgBox(QStringLiteral("Selezionare un lotto"), mb::Exclamation, kService);
        return;
    }
    // The qualified name is needed: inside the class the bare name finds this method, which takes
    // no parameters, and hides the free function.
    justification::StampaPromemoria(serialTag_.toInt(), int16_t(movementTag_.toInt()), dataRiga_);
}

// Any answer but OK clears the window and leaves it open. ExitNoConfirm is set before accept(), so
// it is already true when the window closes.
void Giustifica::endOfWork()
{
    if (ui::MsgBox(QStringLiteral("Siete sicuri di voler terminare il lavoro"), mb::OKCancel | mb::Question, kService)
        != mb::OK) {
        ClearMask();
        return;
    }
    if (settings::setup().TipoScanner == 0)
        account::LogOffAndRestart()();
    mainwin::ExitNoConfirm = true;
    accept();
}

// The moves build on one another: Msk1 follows the label "Riga ", "Peso kg" follows Msk1 and
// PesoKg follows its label, so their order matters.
void Giustifica::SetForm_640x480()
{
    using common::PixelToTwipX;
    using common::PixelToTwipY;
    common::PlaceTwips(*SSTab1, 30, 30, PixelToTwipX(320), PixelToTwipY(250));
    for (int i = 0; i < 30; ++i)
        common::PlaceTwipsInTabPage(*Text1[i], 1950, 390 + 317 * (i % 10), 2750, common::ToTwips(Text1[i]->height()));
    SSTab1->setCurrentIndex(0);
    // The tab control's width in twips, at 15 per pixel, plus a small gap: 320 pixels give 320 *
    // 15 + 20 = 4820.
    const int side = SSTab1->width() * 15 + 20;
    Label1[33]->move(Twips(side + PixelToTwipX(5)), Label1[33]->y());
    Msk1->move(Label1[33]->x() + Label1[33]->width() + Twips(30), Msk1->y());
    Label1[34]->move(Twips(side + PixelToTwipX(130)), Label1[34]->y());
    // "Peso kg" and its field would lie past the screen's edge: beside "Riga " and its field.
    Label1[30]->move(Msk1->x() + Msk1->width() + 5, Label1[30]->y());
    PesoKg->move(Label1[30]->x() + Label1[30]->width() + 3, PesoKg->y());
    for (QWidget* w : std::initializer_list<QWidget*>{NoteLotto, Giustifico, TipoTraccia})
        w->move(Twips(side + PixelToTwipX(5)), w->y());
    ListView1->setGeometry(0, ListView1->y(), 640, 116);
    // Shrunk before placeButtons, which spaces by width. Five buttons of 1400 take 7000 twips,
    // about 467 pixels; five of 2000 would take about 667 and run past the 640.
    for (QPushButton* b : Command1)
        b->resize(Twips(1400), b->height());
    placeButtons(0);
    // Keeps the x from placeButtons and widens the gap under the list from 15 to 50 twips.
    for (QPushButton* b : Command1)
        b->move(b->x(), ListView1->y() + ListView1->height() + Twips(50));
}

void Giustifica::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (common::IsScreen640())
        SetForm_640x480();
    NoteLotto->setFocus();
}

void Giustifica::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // marginX_ is 0 until the constructor has measured it, so earlier resizes change nothing here.
    // A window 100 pixels higher than loadHeight_ makes the list 100 pixels higher, and max stops
    // a small window from giving a negative size. The 640 layout is fixed and left alone.
    if (marginX_ > 0 && !common::IsScreen640()) {
        ListView1->resize(std::max(0, width() - marginX_), std::max(0, Twips(kListHeight) + height() - loadHeight_));
        placeButtons(Twips(20));
    }
}

// True means the key is used up and goes no further. Escape shares the way out of F5, including
// the question in terminal mode, instead of QDialog's own reject. R and P count only with Alt, so
// plain letters still reach the control.
bool Giustifica::checkKeyCode(int key, Qt::KeyboardModifiers modifiers, bool enterLoads)
{
    const bool alt = modifiers & Qt::AltModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter loads the selected row only from the list; elsewhere false passes it on, for
        // example as a new line in the note.
        if (enterLoads)
            loadSelectedRow();
        return enterLoads;
    case Qt::Key_F1: Command1_Click(0); return true;
    case Qt::Key_F3: Command1_Click(2); return true;
    case Qt::Key_F4: Command1_Click(3); return true;
    case Qt::Key_F5:
    case Qt::Key_Escape: Command1_Click(4); return true;
    case Qt::Key_F9: ListView1->setFocus(); return true;
    case Qt::Key_F11: Giustifico->setFocus(); return true;
    case Qt::Key_F12: NoteLotto->setFocus(); return true;
    case Qt::Key_R:
        if (alt)
            Msk1->setFocus();
        return alt;
    case Qt::Key_P:
        if (alt)
            PesoKg->setFocus();
        return alt;
    default: return false;
    }
}

bool Giustifica::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return checkKeyCode(key->key(), key->modifiers(), watched == ListView1);
    }
    // The filter runs before the field handles the focus itself, which could undo a selection made
    // now; the zero timer selects afterwards. Msk1 as context drops the call if the field is gone.
    if (watched == Msk1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Msk1, [field = Msk1] { field->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

void Giustifica::keyPressEvent(QKeyEvent* event)
{
    // Enter keeps its QDialog meaning here, as enterLoads is false.
    if (!checkKeyCode(event->key(), event->modifiers(), false))
        QDialog::keyPressEvent(event);
}

bool ShowGiustifica(QWidget* owner)
{
    reports::RepartoLotti = reports::GruppoLotti = QStringLiteral("0");
    const auto& filter = reports::parameterWindows().FiltroData;
    if (!reports::WindowAvailable(bool(filter), QStringLiteral("SELDATE4")))
        return false;
    // A count above 0 opens the window, 0 opens nothing but still returns true, and a negative
    // count returns false. The constructor runs after the filter, so its title shows the
    // department as RepartoLotti then stands.
    const int32_t rows = filter(false);
    if (rows > 0) {
        Giustifica window(owner);
        ui::ShowModal(&window);
    }
    return rows >= 0;
}

}  // namespace talvero::justification
