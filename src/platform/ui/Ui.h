#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace talvero::ui {

// Button and icon constants and answers of the old message box (same numeric values).
namespace mb {
inline constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;

inline constexpr int ButtonsMask = 0x7, IconMask = 0x70, DefaultMask = 0x300;
}  // namespace mb

// The parts of a buttons-and-icon value.
inline int ButtonSetOf(int buttonsAndIcon) { return buttonsAndIcon & mb::ButtonsMask; }
inline int IconOf(int buttonsAndIcon) { return buttonsAndIcon & mb::IconMask; }
// 0 for the first button, 1 for DefaultButton2, 2 for DefaultButton3.
inline int DefaultIndexOf(int buttonsAndIcon) { return (buttonsAndIcon & mb::DefaultMask) >> 8; }

// The answers a button set offers, in the order the box shows them (empty for an unknown set).
QList<int> ButtonsOf(int buttonSet);
// The answer that stops the current work without losing data: OK, No for a question, Cancel for
// OK/Cancel and Retry/Cancel, Abort for Abort/Retry/Ignore. Unattended runs answer with it.
int UnattendedAnswer(int buttonsAndIcon);

// The message-box and feedback service. Interactive runs show Qt dialogs; unattended runs log the
// text and answer with the button that stops without losing data; tests script the answers.
class UiService {
public:
    virtual ~UiService() = default;
    virtual int MsgBox(const QString& text, int buttonsAndIcon = mb::OKOnly, const QString& title = {}) = 0;
    // Asks for a line of text: the text typed, or none when the box is cancelled. A service that
    // cannot ask answers as Cancel.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title = {})
    {
        (void)prompt, (void)title;
        return std::nullopt;
    }
    virtual void Beep() = 0;
    virtual void setHourglass(bool on) = 0;
    // Text of one panel (1 = first) of the main window's status bar.
    virtual void setStatusText(int panel, const QString& text) = 0;
    // Lets the event loop run pending events, as long loops must.
    virtual void doEvents() = 0;
    // Shows a window modally and returns when it is closed; the dialog result (0 when the window
    // is not a dialog or is not shown). Tests intercept it.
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
inline std::optional<QString> InputBox(const QString& prompt, const QString& title = {})
{
    return ui().InputBox(prompt, title);
}
inline void Beep() { ui().Beep(); }
inline void SetHourglass(bool on) { ui().setHourglass(on); }
inline void SetStatusText(int panel, const QString& text) { ui().setStatusText(panel, text); }
// The status panel that tells what the last work left behind (the file a report was saved to);
// the next work empties it, as it is no longer true.
constexpr int kOutcomePanel = 1;
inline void ClearOutcomeStatus() { SetStatusText(kOutcomePanel, QString()); }
inline void DoEvents() { ui().doEvents(); }
inline int ShowModal(QWidget* window) { return ui().showModal(window); }

// Hourglass pointer for a scope: on at construction, back to normal on every way out.
class HourglassScope final {
public:
    HourglassScope() { SetHourglass(true); }
    ~HourglassScope() { SetHourglass(false); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};

// The window's events during a long loop: at the first call, then a few times a second, not at
// every step of the loop. The clock is read every few steps only: reading it is a system call on
// some machines.
class PacedEvents final {
public:
    void operator()()
    {
        if (since_.isValid() && (++steps_ % kStepsPerLook != 0 || since_.elapsed() < kEveryMs))
            return;
        DoEvents();
        since_.start();
    }

private:
    static constexpr qint64 kEveryMs = 50;
    static constexpr unsigned kStepsPerLook = 32;
    QElapsedTimer since_;
    unsigned steps_ = 0;
};

}  // namespace talvero::ui
