#pragma once
#include "platform/ui/Ui.h"

#include <functional>

namespace talvero::ui {

// Interactive runs: real Qt message boxes and modal windows over the active window.
class QtUi final : public UiService {
public:
    // Where status texts go; the main window sets it to its status bar's panels.
    using StatusSink = std::function<void(int panel, const QString& text)>;
    void setStatusSink(StatusSink sink) { statusSink_ = std::move(sink); }
    // The title of a box that has none of its own (the program's name). It is kept here, not as
    // the application's display name, which Qt would append to every window title.
    static void setProgramTitle(const QString& title);

    int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title) override;
    void Beep() override;
    void setHourglass(bool on) override;
    void setStatusText(int panel, const QString& text) override;
    void doEvents() override;
    int showModal(QWidget* window) override;

private:
    StatusSink statusSink_;
    bool hourglass_ = false;
};

}  // namespace talvero::ui
