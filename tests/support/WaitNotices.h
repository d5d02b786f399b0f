#pragma once
#include "answers/InterpretRCmd.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/BatchWindows.h"
#include "transfer/forms/WaitForms.h"

#include <QApplication>
#include <QLabel>

namespace talvero::test {

// The notices "Comunicazione con bilance in corso" on the screen.
inline int WaitNoticesShown()
{
    int shown = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(w);
            label && label->isVisible() && label->text().contains(QStringLiteral("Comunicazione con bilance in corso")))
            ++shown;
    return shown;
}

// The program's wait window over the sends of its lifetime; the program's interpreter reads the
// scales' answers, and the notices on the screen meanwhile are kept.
class WaitNoticeWatch final {
public:
    WaitNoticeWatch()
    {
        transfer::setBatchWindows(&windows_);
        transfer::SetAnswerInterpreter({[this](const QString& path) {
                                            whileSending = WaitNoticesShown();
                                            return answers::InterpretRCmd(path);
                                        },
                                        {}});
    }
    ~WaitNoticeWatch()
    {
        transfer::SetAnswerInterpreter({});
        transfer::setBatchWindows(nullptr);
    }
    WaitNoticeWatch(const WaitNoticeWatch&) = delete;
    WaitNoticeWatch& operator=(const WaitNoticeWatch&) = delete;

    int whileSending = -1;  // at the last send's answers

private:
    transfer::QtBatchWindows windows_;
};

}  // namespace talvero::test
