#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class QAbstractButton;
class QTreeWidget;
class QWidget;

namespace talvero::ui {
class QtUi;
}

namespace talvero::test {

// Drives windows as a user does: the real Qt message boxes and modal windows under the real event
// loop, keys and clicks through QTest. Each box or modal window the code opens takes the next step
// the test queued, once it is up; one nobody expected fails the test and is closed, so a test
// never hangs on it. Steps left over when the road ends fail the test too.
class TypedRoad final {
public:
    TypedRoad();
    ~TypedRoad();
    TypedRoad(const TypedRoad&) = delete;
    TypedRoad& operator=(const TypedRoad&) = delete;

    // The next box shown: its text holds `textPart`; `seen` looks at the screen while the box is
    // up, then `button` (ui::mb::Yes, ...) is clicked.
    TypedRoad& answer(int button, const QString& textPart = {}, std::function<void(QWidget&)> seen = {});
    // The next modal window that is not a message box: `act` drives it and should close it.
    TypedRoad& onWindow(std::function<void(QWidget&)> act);

    // Runs `act` once the event loop turns, then exec()s `window`; returns its result.
    int exec(QWidget& window, const std::function<void(QWidget&)>& act);

    QStringList boxes;  // "title|text" of every box shown, in order
    QList<int> icons;  // the icon of every box shown (ui::mb::Critical, ...; 0 for none), in order
    bool pending() const { return !steps_.empty(); }

private:
    struct Step {
        bool box = false;
        int button = 0;
        QString textPart;
        std::function<void(QWidget&)> act;
    };
    void poll();
    void handle(QWidget& modal);
    void closeUnexpected(QWidget& modal, const QString& why);

    std::unique_ptr<ui::QtUi> ui_;
    QTimer timer_;
    std::deque<Step> steps_;
    QList<QPointer<QWidget>> handled_;
    int idlePolls_ = 0;
};

// Keys and clicks, as the keyboard and the mouse send them.
void Type(QWidget& field, const QString& text);        // focuses the field, then types
void Retype(QWidget& field, const QString& text);      // selects all, then types over it
void Tab(bool backwards = false);                      // Tab (Shift+Tab) on the focused widget
void Enter();                                          // Enter on the focused widget
void Click(QAbstractButton& button);
void ClickRow(QTreeWidget& list, int row);             // a click on the row's first cell
void Accelerator(QWidget& window, char letter);         // Alt+letter
QWidget* Focused();

}  // namespace talvero::test
