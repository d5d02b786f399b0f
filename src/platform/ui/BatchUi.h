#pragma once
#include "platform/ui/Ui.h"

namespace talvero::ui {

// Unattended runs: no box and no window is ever shown. A box's text goes to standard error and,
// as a line of the transfer log, to LOG.APP; the answer is UnattendedAnswer().
class BatchUi final : public UiService {
public:
    int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) override;
    // Logged like a box; the answer is Cancel.
    std::optional<QString> InputBox(const QString& prompt, const QString& title) override;
    void Beep() override {}
    void setHourglass(bool) override {}
    void setStatusText(int, const QString&) override {}
    void doEvents() override;
    int showModal(QWidget*) override { return 0; }
};

}  // namespace talvero::ui
