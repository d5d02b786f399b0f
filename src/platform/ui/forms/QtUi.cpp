/*
 * Puts message boxes, input boxes and modal windows on screen through Qt and hands the answers
 * back as the program's own codes. A message box call unpacks its combined button and icon number,
 * maps each part to Qt, and maps the pressed button back. Both kinds of box switch the wait cursor
 * off while they wait and then put it back, using the one hourglass flag that setHourglass keeps.
 * The program title is shared by all instances and should be set before the first untitled box.
 */
#include "platform/ui/forms/QtUi.h"

#include "platform/ui/forms/WholeTitle.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace talvero::ui {

namespace {
QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case mb::OK: return QMessageBox::Ok;
    case mb::Cancel: return QMessageBox::Cancel;
    case mb::Abort: return QMessageBox::Abort;
    case mb::Retry: return QMessageBox::Retry;
    case mb::Ignore: return QMessageBox::Ignore;
    case mb::Yes: return QMessageBox::Yes;
    case mb::No: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon boxIcon(int icon)
{
    switch (icon) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Ends a local event loop when the window it watches is hidden or destroyed.
class HideWatcher final : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : loop_(loop)
    {
        // The filter sees the window's events before the window does; the watcher must therefore
        // live as long as the loop runs.
        window->installEventFilter(this);
        // A window deleted while open also has to end the loop, or showModal would never return.
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            loop_->quit();
        // False lets the event travel on, so the window still handles its own hiding.
        return false;
    }

private:
    QEventLoop* loop_;
};
}  // namespace

namespace {
QString& programTitle()
{
    static QString title;
    return title;
}
}  // namespace

void QtUi::setProgramTitle(const QString& title) { programTitle() = title; }

int QtUi::MsgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    QList<int> answers = ButtonsOf(ButtonSetOf(buttonsAndIcon));
    // The default button below falls back to the first answer, so the list must not be empty.
    if (answers.isEmpty())
        answers = {mb::OK};
    QMessageBox box(boxIcon(IconOf(buttonsAndIcon)),
                    title.isEmpty() ? (programTitle().isEmpty() ? QGuiApplication::applicationName() : programTitle()) : title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // texts carry data ("Importo < 0"), never markup
    for (int answer : answers)
        box.addButton(standardButton(answer));
    const int defaultIndex = DefaultIndexOf(buttonsAndIcon);
    // An index past the end picks the first answer: index 2 with only OK and Cancel gives OK.
    box.setDefaultButton(standardButton(answers.value(defaultIndex, answers.first())));
    // A short text would make the box narrower than its title bar needs: a spacer keeps it whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());

    // While a box is up the pointer is the normal one, as the old boxes showed it.
    const bool restore = hourglass_;
    setHourglass(false);
    box.exec();
    setHourglass(restore);

    // Qt's button is turned back by running the same mapping over the offered answers, so only a
    // code that was on the box can match.
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (int answer : answers) {
        if (standardButton(answer) == pressed)
            return answer;
    }
    return UnattendedAnswer(buttonsAndIcon);  // closed without a button: the safe answer
}

std::optional<QString> QtUi::InputBox(const QString& prompt, const QString& title)
{
    const bool restore = hourglass_;
    setHourglass(false);
    // The prompts break their lines with CR (alone or before LF); the label breaks only at LF.
    QString lines = prompt;
    // The pairs go first; replacing single CRs first would turn each CR LF into two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool ok = false;
    const QString typed = QInputDialog::getText(QApplication::activeWindow(),
                                                title.isEmpty() ? programTitle() : title, lines,
                                                QLineEdit::Normal, QString(), &ok);
    setHourglass(restore);
    // Cancel gives no value, while OK on an empty line gives an empty text; callers can tell the
    // two apart.
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

void QtUi::Beep() { QApplication::beep(); }

void QtUi::setHourglass(bool on)
{
    // Qt stacks override cursors, so a repeated call must not push or pop again: one push is
    // matched by one pop.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::setStatusText(int panel, const QString& text)
{
    if (statusSink_)
        statusSink_(panel, text);
}

void QtUi::doEvents() { QCoreApplication::processEvents(); }

int QtUi::showModal(QWidget* window)
{
    // Only a QDialog yields a result code; null and plain windows return 0.
    if (!window)
        return 0;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        return dialog->exec();
    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    // Becomes null if the window is deleted during the loop, which the cleanup below has to know.
    QPointer<QWidget> guard(window);
    // Modality takes effect when a window is shown, so it is set before show.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        window->removeEventFilter(&watcher);
    return 0;
}

}  // namespace talvero::ui
