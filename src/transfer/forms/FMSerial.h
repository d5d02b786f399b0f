#pragma once
#include "platform/serial/SerialPort.h"
#include "transfer/serial/SerialLinkRun.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace talvero::transfer {

// The trace window of the link; nothing opens it but the hidden "&Monitor" button.
class Monitor final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Monitor)

public:
    explicit Monitor(QWidget* owner = nullptr);
    QListWidget* List1 = nullptr;
};

// The serial scale link window: shown modally once per try, it runs the whole exchange for the
// line and try it is given from its activation, closes itself at the end and holds the answer.
// The port is the caller's (the Qt port in the program).
class FMSerial final : public QDialog, private EventLoopHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FMSerial)

public:
    FMSerial(serial::SerialPort& COMM1, const SerialLinkTry& request, QWidget* owner = nullptr);
    ~FMSerial() override;

    std::array<QLabel*, 10> Label1{};
    std::array<QLabel*, 10> Label2{};
    std::array<QPushButton*, 3> Command1{};  // 0 "&Monitor", 1 "&Esci", 2 "&Send/Receive"
    QListWidget* List1 = nullptr;
    QTimer* Timer2 = nullptr;  // never given an interval
    SerialExchange& exchange() { return *exchange_; }
    const SerialLinkAnswer& answer() const { return exchange_->answer(); }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override {}  // neither Escape nor a close box ends the exchange

private:
    void showValue(int index, const QString& text) override;
    void clearTrace() override;
    void addTrace(const QString& text) override;
    void finished() override;

    QtLinkTimer Timer1;
    std::unique_ptr<SerialExchange> exchange_;
    bool activated_ = false;
};

// Installs the link for the network run: the window in interactive runs, the same exchange
// without a window in unattended ones, each over the Qt serial port.
void InstallSerialLink();

}  // namespace talvero::transfer
