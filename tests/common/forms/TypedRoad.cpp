/*
 * Plays the user for windows that block their caller. A timer looks for the active modal window,
 * notes it in handled_ and queues a turn of the event loop in which handle() takes the front step
 * and carries it out. Steps are therefore used in the order they were queued, also when one step
 * opens the next window from inside its own call. The free functions at the end send the keys and
 * clicks those steps are made of.
 */
#include "TypedRoad.h"

#include "platform/ui/forms/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace talvero::test {

namespace {
// The timer's interval. With the limit below, a window that no step is driving is closed after 201
// polls, about three seconds.
constexpr int kPollMs = 15;
// A window the test opened and no step is driving any more is left open: after this many polls
// it is closed and the test fails.
constexpr int kLeftOpenPolls = 200;

// An unknown code becomes NoButton, which no box holds, so handle() then reports the missing
// button and closes the box.
QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case ui::mb::OK: return QMessageBox::Ok;
    case ui::mb::Cancel: return QMessageBox::Cancel;
    case ui::mb::Abort: return QMessageBox::Abort;
    case ui::mb::Retry: return QMessageBox::Retry;
    case ui::mb::Ignore: return QMessageBox::Ignore;
    case ui::mb::Yes: return QMessageBox::Yes;
    case ui::mb::No: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

int iconOf(const QMessageBox& box)
{
    switch (box.icon()) {
    case QMessageBox::Critical: return ui::mb::Critical;
    case QMessageBox::Question: return ui::mb::Question;
    case QMessageBox::Warning: return ui::mb::Exclamation;
    case QMessageBox::Information: return ui::mb::Information;
    default: return 0;
    }
}

QString describe(QWidget& modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(&modal))
        return box->windowTitle() + QLatin1Char('|') + box->text();
    return QString::fromLatin1(modal.metaObject()->className()) + QLatin1Char(' ') + modal.objectName() + QLatin1Char(' ')
           + modal.windowTitle();
}

// Steps run from their own turn of the event loop: the poll timer is free to see the boxes
// they open.
int g_running = 0;
void runStep(const std::function<void()>& step)
{
    QTimer::singleShot(0, [step] {
        // A counter and not a flag, because steps nest: a step that opens a box stays on the stack
        // while the box's own step runs, and the count goes 1, 2, 1, 0.
        ++g_running;
        step();
        --g_running;
    });
}
}  // namespace

TypedRoad::TypedRoad() : ui_(std::make_unique<ui::QtUi>())
{
    ui::setUi(ui_.get());
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

// The timer stops first so that no poll runs during the teardown. The ui pointer is cleared before
// the member ui_ is destroyed, which would otherwise leave it dangling.
TypedRoad::~TypedRoad()
{
    timer_.stop();
    for (const Step& step : steps_)
        ADD_FAILURE() << "step never taken: " << (step.box ? "box " + step.textPart.toStdString() : "window");
    ui::setUi(nullptr);
}

TypedRoad& TypedRoad::answer(int button, const QString& textPart, std::function<void(QWidget&)> seen)
{
    steps_.push_back({.box = true, .button = button, .textPart = textPart, .act = std::move(seen)});
    return *this;
}

TypedRoad& TypedRoad::onWindow(std::function<void(QWidget&)> act)
{
    steps_.push_back({.box = false, .button = 0, .textPart = {}, .act = std::move(act)});
    return *this;
}

int TypedRoad::exec(QWidget& window, const std::function<void(QWidget&)>& act)
{
    // Marked as handled beforehand, so that poll() does not take a queued step for the window that
    // `act` drives. The call of `act` is queued before the exec below, which blocks until the
    // window closes.
    handled_ << QPointer<QWidget>(&window);
    QPointer<QWidget> guard(&window);
    runStep([guard, act] {
        if (!guard)
            return;
        guard->activateWindow();
        (void)QTest::qWaitForWindowActive(guard.data(), 1000);
        act(*guard);
    });
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    return ui_->showModal(&window);
}

// Looks at the topmost modal window once per tick. A new window gets a step queued; one already
// handled is merely watched, and its idle count grows only while no step is running.
void TypedRoad::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        idlePolls_ = 0;
        return;
    }
    // The entries are QPointers, which turn null when their widget dies, so a new box at a reused
    // address still counts as new. The same living widget shown twice takes no second step.
    if (handled_.contains(QPointer<QWidget>(modal))) {
        if (g_running > 0) {
            idlePolls_ = 0;
        } else if (++idlePolls_ > kLeftOpenPolls) {
            idlePolls_ = 0;
            closeUnexpected(*modal, QStringLiteral("window left open"));
        }
        return;
    }
    idlePolls_ = 0;
    handled_ << QPointer<QWidget>(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Recorded on sight, before any step is matched, so boxes nobody expected are in the list
        // too.
        boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        icons << iconOf(*box);
    }
    QPointer<QWidget> guard(modal);
    // Queued and not called directly: a step may open a further modal window, and the timer cannot
    // fire again while its own handler is still running. The guard covers a window destroyed
    // before its turn comes.
    runStep([this, guard] {
        if (guard)
            handle(*guard);
    });
}

void TypedRoad::handle(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    // The kind of window must match the front step. On a mismatch the step stays queued, so the
    // destructor reports it as well.
    if (steps_.empty() || steps_.front().box != (box != nullptr)) {
        closeUnexpected(modal, box ? QStringLiteral("box nobody answers") : QStringLiteral("window nobody drives"));
        return;
    }
    // Taken off the queue before it acts, because a window opened by `act` needs the following
    // step at the front.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (!box) {
        modal.activateWindow();
        (void)QTest::qWaitForWindowActive(&modal, 1000);
        step.act(modal);
        return;
    }
    // A wrong text fails the test but the box is still answered, so the code under test can go on.
    // An empty textPart fits any text.
    EXPECT_TRUE(box->text().contains(step.textPart)) << box->text().toStdString() << " lacks "
                                                    << step.textPart.toStdString();
    if (step.act)
        step.act(modal);
    QAbstractButton* button = box->button(standardButton(step.button));
    if (!button) {
        closeUnexpected(modal, QStringLiteral("box without the button to press"));
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void TypedRoad::closeUnexpected(QWidget& modal, const QString& why)
{
    ADD_FAILURE() << why.toStdString() << ": " << describe(modal).toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
        if (dialog->isVisible())  // a window with no way out but its buttons ignores reject()
            dialog->done(QDialog::Rejected);
    } else
        modal.close();
}

QWidget* Focused() { return QApplication::focusWidget(); }

namespace {
// A click into a field: its window comes to the front first, as the window manager brings it
// back after a box.
void clickInto(QWidget& field)
{
    // A field that already has the focus gets no click, which would move its caret.
    if (field.hasFocus())
        return;
    if (QWidget* window = field.window(); !window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 3, field.height() / 2));
}
}  // namespace

void Type(QWidget& field, const QString& text)
{
    // The click may land inside a long text, so End follows to make the typing append.
    clickInto(field);
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClicks(&field, text);
}

void Retype(QWidget& field, const QString& text)
{
    clickInto(field);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing sends no key and would leave the selected text in place, so Delete has to
    // clear it.
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    else
        QTest::keyClicks(&field, text);
}

void Tab(bool backwards)
{
    QWidget* at = Focused();
    // EXPECT_NE does not leave the function, hence the separate test for null. Enter() differs:
    // without a focused widget it quietly does nothing.
    EXPECT_NE(at, nullptr) << "no field has the focus";
    if (!at)
        return;
    if (backwards)
        QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(at, Qt::Key_Tab);
}

void Enter()
{
    if (QWidget* at = Focused())
        QTest::keyClick(at, Qt::Key_Return);
}

void Click(QAbstractButton& button)
{
    EXPECT_TRUE(button.isVisible() && button.isEnabled()) << button.text().toStdString() << " cannot be clicked";
    QTest::mouseClick(&button, Qt::LeftButton);
}

void ClickRow(QTreeWidget& list, int row)
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    EXPECT_NE(item, nullptr) << "no row " << row;
    if (!item)
        return;
    // The middle of the first cell: a row wider than the list has its middle out of sight.
    const QRect line = list.visualItemRect(item);
    // Viewport coordinates that follow the horizontal scroll: a first column 80 wide and scrolled
    // 30 to the left is clicked at x = -30 + 40 = 10.
    const QPoint at(list.header()->sectionViewportPosition(0) + list.columnWidth(0) / 2, line.center().y());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
}

void Accelerator(QWidget& window, char letter)
{
    QWidget* at = Focused();
    // The key goes to the focused widget as from a keyboard, and to the window itself when nothing
    // has the focus.
    QTest::keyClick(at ? at : &window, letter, Qt::AltModifier);
}

}  // namespace talvero::test
