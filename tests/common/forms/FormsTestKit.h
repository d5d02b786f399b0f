#pragma once
#include "platform/ui/Ui.h"
#include "support/QtPrint.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QImage;
class QWidget;

namespace talvero::test {

// Saves what the user sees of a window as screens/<name>.png beside the test program.
void SaveScreen(QWidget& window, const QString& name);
// Saves a picture taken otherwise (a grab of the screen) the same way.
void SaveScreenImage(const QImage& picture, const QString& name);
// The controls of the shown window the user cannot see whole, as "name: why": outside the
// window, of no size, a caption cut short, or the window drawn in one colour only.
QStringList ControlsOutOfSight(QWidget& window);
// ControlsOutOfSight of a window shown on a screen of `screen` pixels, and what of it the screen
// does not show: the visible buttons and fields that lie outside the screen or that their frame
// or page cuts, and a title that its title bar would cut.
QStringList OffTheScreen(QWidget& window, const QSize& screen);
// Types text into a widget key by key, as the keyboard would.
void TypeText(QWidget& widget, const QString& text);
void PressKey(QWidget& widget, int key);
void ClickAt(QWidget& widget, const QPoint& position, bool doubleClick = false);

// A ui service for the window tests: records boxes and beeps and lets a test act on the modal
// windows the code under test opens.
class RecordingUi final : public ui::UiService {
public:
    RecordingUi() { ui::setUi(this); }
    ~RecordingUi() override { ui::setUi(nullptr); }
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    std::deque<std::function<int(QWidget*)>> modals;
    QStringList boxes;  // "title|text"
    int beeps = 0;
    int modalsShown = 0;
    bool hourglass = false;

    int MsgBox(const QString& text, int, const QString& title) override
    {
        boxes << title + QLatin1Char('|') + text;
        return ui::mb::OK;
    }
    void Beep() override { ++beeps; }
    void setHourglass(bool on) override { hourglass = on; }
    void setStatusText(int, const QString&) override {}
    void doEvents() override {}
    int showModal(QWidget* window) override
    {
        ++modalsShown;
        if (modals.empty())
            return 0;
        auto handler = std::move(modals.front());
        modals.pop_front();
        return handler(window);
    }
};

}  // namespace talvero::test
