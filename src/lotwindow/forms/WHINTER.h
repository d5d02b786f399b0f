#pragma once
#include "lotwindow/TerminalWeighing.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace talvero::drivers {
class KdIo;
}

namespace talvero::lotwindow {

class KV40;

// "Misurazione peso": the live weight of the terminal's current scale, with zero, tares, change
// of scale, accept (F7) and exit (F8). The work is TerminalWeighing; this window shows
// its fields, polls every 100 ms and maps the keys. The driver is loaded before the window is
// made: a failing load raises its BasicError and the window does not open. Opened by other than
// the lot window it shows the banner "PESO LIBERO".
class WHINTER final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WHINTER)

public:
    enum class Opener { Free, LotWindow };

    WHINTER(drivers::KdIo& kd, QWidget* owner, Opener opener = Opener::Free);
    ~WHINTER() override;

    void Command1_Click(int index);
    bool CheckKeyCode(int key);
    // What the window hands back once closed: the weight accepted, or none after F8.
    const WeighingAnswer& answer() const { return work_.answer(); }

    QLabel* Label1[16] = {};  // captions
    QLabel* Label2[16] = {};  // fields
    QPushButton* Command1[8] = {};
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override {}  // F8 is the way out
    void done(int result) override;

private:
    void Timer1_Timer();
    void showFields();

    TerminalWeighing work_;
    Opener opener_;
};

// F9 of the lot window: this window over it, on the driver file KD_IO, answering the weighing. A
// window that cannot open says why and hands back no weight.
WeighingAnswer OpenWeighingWindow(KV40& window);

}  // namespace talvero::lotwindow
