#pragma once
#include "platform/ui/Ui.h"

#include <functional>

namespace talvero::ui {

// Where a batch box's text is kept besides standard error: a line of the transfer log (LOG.APP)
// unless a program sets its own log (the importer: IMPORT.LOG). Empty: LOG.APP again.
using BatchLineSink = std::function<void(const QString& text)>;
void SetBatchLineSink(BatchLineSink sink);

// Unattended runs: no box and no window is ever shown. A box's text goes to standard error and
// to the batch line sink; the answer is UnattendedAnswer().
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
