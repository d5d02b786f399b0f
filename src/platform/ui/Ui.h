#pragma once
#include <QString>

class QWidget;

namespace talvero::ui {

// Button and icon constants and answers of the old message box (same numeric values).
namespace mb {
inline constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

// The message-box and feedback service. Interactive runs show Qt dialogs; unattended runs log the
// text and answer with the button that stops without losing data; tests script the answers.
class UiService {
public:
    virtual ~UiService() = default;
    virtual int MsgBox(const QString& text, int buttonsAndIcon = mb::OKOnly, const QString& title = {}) = 0;
    virtual void Beep() = 0;
    virtual void setHourglass(bool on) = 0;
    virtual void setStatusText(int panel, const QString& text) = 0;
    virtual void doEvents() = 0;
    // Shows a window modally; returns the dialog result (tests may intercept it).
    virtual int showModal(QWidget* window) = 0;
};

// The service in use; the batch one until the program installs another.
UiService& ui();
void setUi(UiService* service);  // nullptr restores the default

// Shorthands used throughout the program.
inline int MsgBox(const QString& text, int buttonsAndIcon = mb::OKOnly, const QString& title = {})
{
    return ui().MsgBox(text, buttonsAndIcon, title);
}
inline void Beep() { ui().Beep(); }

}  // namespace talvero::ui
