#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <utility>

namespace talvero::ui {

ScriptedUi::ScriptedUi(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

ScriptedUi& ScriptedUi::answer(int button)
{
    answers_.push_back(button);
    return *this;
}

ScriptedUi& ScriptedUi::answerInput(std::optional<QString> typed)
{
    inputs_.push_back(std::move(typed));
    return *this;
}

ScriptedUi& ScriptedUi::answerModal(ModalHandler handler)
{
    modals_.push_back(std::move(handler));
    return *this;
}

QString ScriptedUi::statusText(int panel) const
{
    const auto it = status_.find(panel);
    return it == status_.end() ? QString() : it->second;
}

bool ScriptedUi::verify()
{
    const bool clean = answers_.empty() && modals_.empty() && inputs_.empty();
    for (int button : answers_)
        fail(QStringLiteral("answer %1 queued but no box asked for it").arg(button));
    if (!inputs_.empty())
        fail(QStringLiteral("%1 input answer(s) queued but no input box asked for them").arg(inputs_.size()));
    inputs_.clear();
    if (!modals_.empty())
        fail(QStringLiteral("%1 modal window(s) queued but not shown").arg(modals_.size()));
    answers_.clear();
    modals_.clear();
    return clean;
}

int ScriptedUi::MsgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    RecordedBox box{text,
                    ButtonSetOf(buttonsAndIcon),
                    IconOf(buttonsAndIcon),
                    DefaultIndexOf(buttonsAndIcon),
                    title,
                    0,
                    answers_.empty(),
                    false,
                    std::nullopt};
    if (box.unexpected) {
        box.answer = UnattendedAnswer(buttonsAndIcon);
        fail(QStringLiteral("unexpected message box: \"%1\"").arg(text));
    } else {
        box.answer = answers_.front();
        answers_.pop_front();
        if (!ButtonsOf(box.buttons).contains(box.answer))
            fail(QStringLiteral("answer %1 is not a button of the box \"%2\"").arg(box.answer).arg(text));
    }
    boxes_.push_back(box);
    return box.answer;
}

std::optional<QString> ScriptedUi::InputBox(const QString& prompt, const QString& title)
{
    RecordedBox box{prompt, mb::OKCancel, 0, 0, title, mb::Cancel, inputs_.empty(), true, std::nullopt};
    if (box.unexpected) {
        fail(QStringLiteral("unexpected input box: \"%1\"").arg(prompt));
    } else {
        box.typed = std::move(inputs_.front());
        inputs_.pop_front();
        box.answer = box.typed ? mb::OK : mb::Cancel;
    }
    boxes_.push_back(box);
    return box.typed;
}

void ScriptedUi::setStatusText(int panel, const QString& text)
{
    status_[panel] = text;
    statusHistory_ << QStringLiteral("%1: %2").arg(panel).arg(text);
}

void ScriptedUi::doEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

int ScriptedUi::showModal(QWidget* window)
{
    ++modalsShown_;
    if (modals_.empty()) {
        fail(QStringLiteral("unexpected modal window"));
        return 0;
    }
    const ModalHandler handler = std::move(modals_.front());
    modals_.pop_front();
    return handler ? handler(window) : 0;
}

void ScriptedUi::fail(const QString& message) const
{
    if (onFailure_)
        onFailure_(message);
    else
        qCritical("ScriptedUi: %s", qPrintable(message));
}

}  // namespace talvero::ui
