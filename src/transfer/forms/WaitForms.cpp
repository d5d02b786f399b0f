#include "transfer/forms/WaitForms.h"

#include "common/forms/Aspetta.h"
#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"
#include "state/WinMainCaption.h"
#include "transfer/forms/ViewLog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace talvero::transfer {

namespace {

// A fixed window without control box, centred on the screen, holding one large centred label.
QLabel* setUpWaitWindow(QDialog& window, int widthTwips, int heightTwips, const QString& labelName, const QString& text)
{
    window.setWindowFlags(common::NoControlBoxFlags);
    window.setWindowTitle(mainwin::WinMainCaption);  // the program's title, not its file's name
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(15.75);
    window.setFont(font);
    window.setFixedSize(common::Twips(widthTwips), common::Twips(heightTwips));
    auto* label = new QLabel(text, &window);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(window.rect());
    common::SetFittingArial(*label, 27.75);
    common::CenterOnScreen(window);
    return label;
}

}  // namespace

WAITFORM::WAITFORM(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("WAITFORM"));
    Aspetta = setUpWaitWindow(*this, 5535, 2355, QStringLiteral("Aspetta"),
                              QStringLiteral("Attendere prego. Comunicazione con bilance in corso"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

WAITFORM2::WAITFORM2(std::function<bool()> tryTake, QWidget* owner) : QDialog(owner), tryTake_(std::move(tryTake))
{
    setObjectName(QStringLiteral("WAITFORM2"));
    Label1 = setUpWaitWindow(*this, 5310, 2685, QStringLiteral("Label1"),
                             QStringLiteral("Attendere prego. Rete bilance occupata da altro utente"));
    poll_ = new QTimer(this);
    poll_->setInterval(500);
    connect(poll_, &QTimer::timeout, this, &WAITFORM2::poll);
}

WAITFORM2::WAITFORM2(std::function<bool()> tryTake, const QString& holder, QWidget* owner)
    : WAITFORM2(std::move(tryTake), owner)
{
    const int button = common::Twips(375);
    const int margin = common::Twips(120);
    Label1->setGeometry(0, 0, width(), height() - 2 * button - 2 * margin);
    Label2 = new QLabel(QStringLiteral("Invio in corso da un'altra postazione") + holder, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setGeometry(margin, Label1->height(), width() - 2 * margin, button + margin);
    Command1 = new QPushButton(QStringLiteral("&Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry((width() - common::Twips(1215)) / 2, height() - button - margin, common::Twips(1215), button);
    connect(Command1, &QPushButton::clicked, this, [this] {
        poll_->stop();
        done(QDialog::Rejected);
    });
}

void WAITFORM2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    poll_->start();
}

void WAITFORM2::poll()
{
    if (tryTake_ && tryTake_()) {
        poll_->stop();
        accept();
    }
}

QtBatchWindows::~QtBatchWindows() = default;

// Owned by the window the user works in (a modal window included), so it stands over it for the
// whole batch instead of opening behind it.
void QtBatchWindows::showWaitForm()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // A selection window hides itself while it sends: then the program's main window owns it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!owner && qobject_cast<QMainWindow*>(top) && top->isVisible())
            owner = top;
    waitForm_ = std::make_unique<WAITFORM>(owner);
    waitForm_->show();
    waitForm_->raise();
    ui::SetHourglass(true);
    ui::DoEvents();
}

void QtBatchWindows::hideWaitForm()
{
    if (!waitForm_)
        return;
    waitForm_.reset();
    ui::SetHourglass(false);
}

void QtBatchWindows::waitForLock(const std::function<bool()>& tryTake)
{
    if (mainwin::Unattended) {
        WaitForLockQuietly(tryTake);
        return;
    }
    auto* main = QApplication::activeWindow();
    if (main)
        main->setEnabled(false);
    ui::DoEvents();
    // The window keeps looking until the lock is taken; should it close another way, so does
    // the wait, so a batch never goes on without the lock.
    do {
        WAITFORM2 window(tryTake);
        ui::ShowModal(&window);
    } while (!tryTake());
    if (main) {
        main->setEnabled(true);
        main->repaint();
    }
}

bool QtBatchWindows::waitForWorkFolder(const std::function<bool()>& tryTake, const QString& holder)
{
    if (mainwin::Unattended)
        return WaitForWorkFolderQuietly(tryTake, holder);
    // Over the window the user works in (the article send window may still be closing).
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    WAITFORM2 window(tryTake, holder, owner);
    return ui::ShowModal(&window) == QDialog::Accepted;
}

void QtBatchWindows::showTransferLog()
{
    ViewLog window;
    ui::ShowModal(&window);
}

void InstallBatchWindows()
{
    static QtBatchWindows windows;
    setBatchWindows(&windows);
    InstallViewLogOpener();
}

}  // namespace talvero::transfer
