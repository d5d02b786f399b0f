#pragma once
#include "platform/ui/Ui.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace talvero::ui {

// One message box as a test saw it.
struct RecordedBox {
    QString text;
    int buttons = mb::OKOnly;  // the button set (mb::OKOnly ... mb::RetryCancel)
    int icon = 0;  // mb::Critical ... mb::Information, or 0
    int defaultIndex = 0;  // 0 = first button, 1 = DefaultButton2, 2 = DefaultButton3
    QString title;
    int answer = 0;
    bool unexpected = false;  // no answer was queued for it
    bool input = false;  // an input box
    std::optional<QString> typed;  // what the input box was given (none: Cancel)
};

// The test double of the ui service: boxes take queued answers in order, every box and window is
// recorded. A box or window with nothing queued, or an answer that is not one of the box's
// buttons, is reported to the failure handler (the test fixture fails the test); verify() reports
// answers left over.
class ScriptedUi final : public UiService {
public:
    using FailureHandler = std::function<void(const QString& message)>;
    using ModalHandler = std::function<int(QWidget* window)>;

    explicit ScriptedUi(FailureHandler onFailure = {});

    // Queues the answer of the next box.
    ScriptedUi& answer(int button);
    // Queues the answer of the next input box: the text typed, or none for Cancel.
    ScriptedUi& answerInput(std::optional<QString> typed);
    // Queues what the next modal window does: the handler may drive the window and returns the
    // dialog result.
    ScriptedUi& answerModal(ModalHandler handler);

    const std::vector<RecordedBox>& boxes() const { return boxes_; }
    int beeps() const { return beeps_; }
    bool hourglass() const { return hourglass_; }
    QString statusText(int panel) const;
    // Every status text set, in order, as "panel: text".
    const QStringList& statusHistory() const { return statusHistory_; }
    int modalsShown() const { return modalsShown_; }

    // Reports and drops every queued answer or window handler not used; true when none was left.
    bool verify();

    int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title) override;
    void Beep() override { ++beeps_; }
    void setHourglass(bool on) override { hourglass_ = on; }
    void setStatusText(int panel, const QString& text) override;
    void doEvents() override;
    int showModal(QWidget* window) override;

private:
    void fail(const QString& message) const;

    FailureHandler onFailure_;
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<ModalHandler> modals_;
    std::vector<RecordedBox> boxes_;
    std::map<int, QString> status_;
    QStringList statusHistory_;
    int beeps_ = 0;
    int modalsShown_ = 0;
    bool hourglass_ = false;
};

}  // namespace talvero::ui
