/*
 * Shows a live weighing display and turns buttons and function keys into commands for work_, which
 * is given the scale driver. While the window is open, Timer1 calls tick() every 100 ms and
 * showFields copies the texts of work_ into the Label2 displays and sets the accept button. Clicks
 * and keys meet in Command1_Click, where a run() that returns true closes the window.
 * OpenWeighingWindow creates the driver and the window, waits until it closes and fetches
 * answer().
 */
#include "lotwindow/forms/WHINTER.h"

#include "common/ErrorBox.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ScreenUnits.h"
#include "platform/basic/BasicError.h"
#include "platform/drivers/KdIo.h"
#include "platform/ui/Ui.h"
#include "lotwindow/forms/KV40.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero::lotwindow {

namespace {
namespace f = field;

// Field, caption, large display.
struct FieldRow {
    // One index serves three places: the caption in Label1, the display in Label2 and the text
    // asked of work_.
    int index;
    const char* caption;
};
constexpr FieldRow kInfoRows[] = {{f::Driver, "Driver presente"}, {f::Version, "Versione"},
                                  {f::Interface, "Interfaccia"},   {f::Identity, "KV40 S/N"},
                                  {f::Scale, "BILANCIA"},          {f::Status, "STATO"},
                                  {f::Command, "COMANDO"}};
constexpr FieldRow kWeightRows[] = {{f::Gross, "LORDO"}, {f::Net, "NETTO"}, {f::Tare, "TARA"}, {f::Hires, "ALTA RISOLUZIONE"}};
// Also the end of the loop in showFields, so the fields refreshed from work_ need indices below
// it.
constexpr int kBanner = 15;
constexpr int kAcceptButton = 6;

// The key's button: F1 to F8, and F9 to F12 for change scale, zero, tare and preset tare.
int buttonOfKey(int key)
{
    // Two keys may share a button: F4 and F12 both give 3. A result of -1 means the key is not
    // ours and goes on to the focused widget.
    switch (key) {
    case Qt::Key_F1: case Qt::Key_F10: return 0;
    case Qt::Key_F2: case Qt::Key_F11: return 1;
    case Qt::Key_F3: return 2;
    case Qt::Key_F4: case Qt::Key_F12: return 3;
    case Qt::Key_F5: return 4;
    case Qt::Key_F6: case Qt::Key_F9: return 5;
    case Qt::Key_F7: return 6;
    case Qt::Key_F8: return 7;
    default: return -1;
    }
}

constexpr int kButtonSpacing = 6;  // the layout's gap between two buttons

// A cancelled box comes back as an empty string, so work_ sees no difference between cancelling
// and entering nothing.
QString askText(const QString& prompt, const QString& title) { return ui::InputBox(prompt, title).value_or(QString()); }

QLabel* makeLabel(QWidget* parent, const QString& name, int index)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    return label;
}

// The window-frame colour behind the displays is black.
void darkDisplay(QLabel& label, const char* colour)
{
    label.setAutoFillBackground(true);
    label.setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: black; }").arg(QLatin1String(colour)));
}
}  // namespace

WHINTER::WHINTER(drivers::KdIo& kd, QWidget* owner, Opener opener)
    : QDialog(owner, common::NoControlBoxFlags), work_(kd, askText), opener_(opener)
{
    setObjectName(QStringLiteral("WHINTER"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Misurazione peso"));
    auto* page = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    page->addLayout(grid);
    int row = 0;
    for (const FieldRow& r : kInfoRows) {
        Label1[r.index] = makeLabel(this, QStringLiteral("Label1"), r.index);
        Label1[r.index]->setText(QString::fromUtf8(r.caption));
        Label2[r.index] = makeLabel(this, QStringLiteral("Label2"), r.index);
        grid->addWidget(Label1[r.index], row, 0);
        // The display spans two columns, the same width as a weight and its unit in the rows
        // below.
        grid->addWidget(Label2[r.index], row++, 1, 1, 2);
    }
    QFont large(QStringLiteral("Tahoma"));
    large.setPointSizeF(27.75);
    large.setBold(true);
    for (const FieldRow& r : kWeightRows) {
        // The units are numbered in the same order as the weights: a weight two places after Gross
        // has its unit two places after FirstUnit. Reordering one group without the other would
        // put units beside the wrong weights.
        const int unit = r.index + (f::FirstUnit - f::Gross);
        Label1[r.index] = makeLabel(this, QStringLiteral("Label1"), r.index);
        Label1[r.index]->setText(QString::fromUtf8(r.caption));
        Label2[r.index] = makeLabel(this, QStringLiteral("Label2"), r.index);
        Label2[unit] = makeLabel(this, QStringLiteral("Label2"), unit);
        for (QLabel* display : {Label2[r.index], Label2[unit]}) {
            display->setFont(large);
            darkDisplay(*display, "lime");
        }
        grid->addWidget(Label1[r.index], row, 0);
        grid->addWidget(Label2[r.index], row, 1);
        grid->addWidget(Label2[unit], row++, 2);
    }
    Label1[f::Command]->hide();  // made hidden; nothing shows the command's result
    Label2[f::Command]->hide();
    Label2[kBanner] = makeLabel(this, QStringLiteral("Label2"), kBanner);
    Label2[kBanner]->setText(QStringLiteral("PESO LIBERO"));
    Label2[kBanner]->setAlignment(Qt::AlignCenter);
    Label2[kBanner]->setFont(large);
    darkDisplay(*Label2[kBanner], "red");
    page->addStretch();
    page->addWidget(Label2[kBanner]);
    common::MakeButtonRow(this, Command1, "Command1",
                          {"F1 - Azzera Bilancia", "F2 - Tara", "F3 - Azzera Tara", "F4 - Tara pre impostata",
                           "F5 - Tara Manuale Pezzi", "F6 - Cambio Bilancia", "F7 - Accetta valore", "F8 - Esci"},
                          [this](int i) { Command1_Click(i); });
    // One row at the bottom where the screen holds it; on a terminal's narrower screen two rows
    // of four, in the same order.
    auto* buttons = new QGridLayout;
    page->addLayout(buttons);
    // Estimates the width of all eight buttons in one row. With hints of 150 and no margins it is
    // 8 x 156 = 1248, so a screen 1280 wide gets one row and one 1024 wide gets two.
    int rowWidth = page->contentsMargins().left() + page->contentsMargins().right();
    for (QPushButton* button : Command1)
        rowWidth += button->sizeHint().width() + kButtonSpacing;
    const int perRow = rowWidth <= common::ScreenSize().width() ? 8 : 4;
    // With four per row, button 5 goes to row 1, column 1.
    for (int i = 0; i < 8; ++i)
        buttons->addWidget(Command1[i], i / perRow, i % perRow);
    Command1[4]->setEnabled(false);
    for (QPushButton* button : Command1)
        button->installEventFilter(this);
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Form_Load
    QDir::setCurrent(files::ProgramFolder());
    // The fields are loaded and drawn once before the timer starts, so the first tick finds work_
    // ready and the window does not open empty.
    work_.load();
    showFields();
    Timer1->start(100);
    move(0, 0);
    common::Maximize(*this);
}

WHINTER::~WHINTER() = default;

// The null test passes over an index that has no label. Since accept is set here too, it follows
// the weight at each tick.
void WHINTER::showFields()
{
    for (int i = 0; i < kBanner; ++i)  // the banner keeps its text
        if (Label2[i])
            Label2[i]->setText(work_.text(i));
    Command1[kAcceptButton]->setEnabled(work_.acceptEnabled());  // Label2_Change of the status
}

// Opened from the lot window, as OpenWeighingWindow does, the banner stays hidden.
void WHINTER::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Label2[kBanner]->setVisible(opener_ != Opener::LotWindow);  // Form_Activate
}

void WHINTER::Timer1_Timer()
{
    work_.tick();
    showFields();
}

// The index is cast straight to WeighCommand, so the order of the buttons has to match that enum.
// After a command that does not close the window, focus returns to the first button, which carries
// the key filter.
void WHINTER::Command1_Click(int index)
{
    if (work_.run(WeighCommand(index))) {
        done(Accepted);
        return;
    }
    showFields();
    Command1[0]->setFocus();
}

// Returns true for a known key even when nothing runs: F7 with the accept button disabled is
// consumed and has no effect.
bool WHINTER::CheckKeyCode(int key)
{
    const int index = buttonOfKey(key);
    if (index < 0)
        return false;
    // A moving or overloaded weight is not accepted from the keyboard either.
    if (index != kAcceptButton || Command1[kAcceptButton]->isEnabled())
        Command1_Click(index);
    return true;
}

bool WHINTER::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && CheckKeyCode(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Stopping the timer first means no further tick changes work_ between the accepted command and
// the reading of answer().
void WHINTER::done(int result)
{
    Timer1->stop();
    QDialog::done(result);
}

WeighingAnswer OpenWeighingWindow(KV40& window)
{
    WeighingAnswer answer;
    // Declared before the window, which works with a reference to it, so the driver is destroyed
    // after it.
    drivers::KdIoLibrary kd;
    try {
        WHINTER weighing(kd, &window, WHINTER::Opener::LotWindow);
        ui::ShowModal(&weighing);
        answer = weighing.answer();
    } catch (const basic::BasicError& e) {
        // No weighing: the answer holds no weight, not even an earlier one.
        common::Show(common::ErrorBoxForm::Description(),
                     QStringLiteral("Impossibile aprire la finestra di pesatura:\r"), e);
    }
    return answer;
}

}  // namespace talvero::lotwindow
