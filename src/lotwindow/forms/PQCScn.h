#pragma once
#include "lotwindow/ScannerAcquisition.h"

#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace talvero::serial {
class SerialPort;
}

namespace talvero::lotwindow {

class KV40;

// "PQC Acquisizione da Scanner": the barcodes of a beef label from a scanner on the keyboard or
// on a serial port, parsed into the label panel and handed to the lot window (F1 Accetta, or at
// once in cumulative mode, PQC 3); F2 Esci. The work is ScannerAcquisition.
class PQCScn final : public QDialog, private LotWindowLink {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PQCScn)

public:
    explicit PQCScn(KV40& lotWindow, std::unique_ptr<serial::SerialPort> port = {});
    ~PQCScn() override;

    void Command1_Click(int index);
    void Text1_KeyPress(ushort code);

    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1[2] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override {}  // Esci is the way out
    void done(int result) override;

private:
    // LotWindowLink
    lots::LotEntry& entry() override;
    QString shortCode() const override;
    void setShortCode(const QString& code) override;
    int16_t nextShortCode() override;
    bool insertLot() override;

    void Form_Activate();
    bool SetupScanner();
    void MSComm1_OnComm();
    void showPanel();

    KV40& lot_;
    std::unique_ptr<serial::SerialPort> port_;
    ScannerAcquisition work_;
    bool activated_ = false;
};

// F7 of the lot window: the scanner window over it, the serial scanner on a Qt port.
void OpenScannerWindow(KV40& window);

}  // namespace talvero::lotwindow
