#pragma once
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>

namespace talvero::test {

// Installs itself as the message-box service while it lives and records what the helpers show.
class RecordingUi final : public ui::UiService {
public:
    RecordingUi() { ui::setUi(this); }
    ~RecordingUi() override { ui::setUi(nullptr); }

    int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) override
    {
        boxes << text;
        lastStyle = buttonsAndIcon;
        lastTitle = title;
        return ui::mb::OK;
    }
    void Beep() override { ++beeps; }
    void setHourglass(bool on) override { hourglass = on; }
    void setStatusText(int, const QString&) override {}
    void doEvents() override { ++events; }
    int showModal(QWidget*) override { return 0; }

    QStringList boxes;
    int lastStyle = -1;
    QString lastTitle;
    int beeps = 0;
    int events = 0;
    bool hourglass = false;
};

}  // namespace talvero::test
