/*
 * Shows the serial scale link as a modal window and drives one exchange through it. The first show
 * queues SerialExchange::Activate(), which runs inside the modal loop and reports back through the
 * host calls: values go to Label2, trace lines to List1, and finished() closes the dialog.
 * InstallSerialLink() registers the function that builds a port for each try and returns the
 * answer, with or without the window.
 */
#include "transfer/forms/FMSerial.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/serial/forms/QtSerialPort.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"
#include "transfer/NetworkHooks.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace talvero::transfer {

namespace {
// The position is the index the exchange passes to showValue(), so the order must follow its Field
// numbering: 6 is bytes sent, 7 bytes received, 9 the try.
const char* const kCaptions[] = {"Porta",   "Velocità",      "Parità",         "Word",           "Stop Bit",
                                 "Timeout", "Bytes spediti", "Bytes ricevuti", "Bytes ricevuti", "Tentativo nr."};
}  // namespace

Monitor::Monitor(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Monitor"));
    setWindowTitle(QStringLiteral("Monitor"));
    setFixedSize(common::Twips(6000), common::Twips(4500));
    List1 = new QListWidget(this);
    List1->setGeometry(8, 8, width() - 16, height() - 56);
    auto* exit = new QPushButton(QStringLiteral("&Exit"), this);
    exit->setGeometry(width() - 108, height() - 40, 100, 30);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

FMSerial::FMSerial(serial::SerialPort& COMM1, const SerialLinkTry& request, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FMSerial"));
    setWindowTitle(QStringLiteral("Brenzo comunicazione seriale V1.1"));
    setWindowFlags(common::NoControlBoxFlags);
    setFixedSize(common::Twips(4800), common::Twips(4350));
    const int rowHeight = common::Twips(300);
    for (int i = 0; i < 10; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(kCaptions[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setGeometry(common::Twips(240), common::Twips(180) + i * rowHeight, common::Twips(1800), rowHeight);
        Label2[i] = new QLabel(QStringLiteral("0"), this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[i]->setFrameShape(QFrame::Panel);
        Label2[i]->setFrameShadow(QFrame::Sunken);
        // The frame is 3 pixels shorter than its row so that neighbours do not touch: with a
        // rowHeight of 20 it is 17 high.
        Label2[i]->setGeometry(common::Twips(2160), common::Twips(180) + i * rowHeight + 1, common::Twips(2280),
                               rowHeight - 3);
    }
    Label1[8]->hide();
    Label2[8]->hide();
    const char* const buttons[] = {"&Monitor", "&Esci", "&Send/Receive"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(buttons[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setGeometry(common::Twips(240 + i * 1440), common::Twips(3360), common::Twips(1320),
                                 common::Twips(495));
        // Without this, Enter could press a button of the dialog, and "&Esci" would stop a running
        // exchange.
        Command1[i]->setAutoDefault(false);
    }
    Command1[0]->hide();
    Command1[2]->hide();
    // The trace list lies below what the window shows.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(common::Twips(240), height() + 10, common::Twips(4300), common::Twips(1500));
    Timer2 = new QTimer(this);
    // EventLoopHost is a private base, so the conversion has to be made here; make_unique could
    // not do it.
    exchange_ = std::make_unique<SerialExchange>(COMM1, Timer1, static_cast<SerialLinkHost&>(*this), request);
    connect(Command1[0], &QPushButton::clicked, this, [this] {
        Monitor monitor(this);
        ui::ShowModal(&monitor);
    });
    // Stop() does not close the window itself: it ends the current wait and closes the port, MCP()
    // then runs out and calls finished().
    connect(Command1[1], &QPushButton::clicked, this, [this] { exchange_->Stop(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { exchange_->Start(); });
    common::CenterOnScreen(*this);
}

FMSerial::~FMSerial() = default;

void FMSerial::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event again after being hidden, but the exchange must start only once.
    if (activated_)
        return;
    activated_ = true;
    // The exchange runs inside the modal loop, so the line's and the timer's events are handled.
    QTimer::singleShot(0, this, [this] { exchange_->Activate(); });
}

void FMSerial::showValue(int index, const QString& text)
{
    // ClearMask() counts from 0 to 20 while there are ten labels, so indexes 10 to 20 are dropped
    // here.
    if (index >= 0 && index < static_cast<int>(Label2.size()))
        Label2[index]->setText(text);
}

void FMSerial::clearTrace() { List1->clear(); }
void FMSerial::addTrace(const QString& text) { List1->addItem(text); }
void FMSerial::finished() { done(QDialog::Accepted); }

void InstallSerialLink()
{
    SetSerialLinkWindow([](const SerialLinkTry& request) {
        // Declared before the window so that it outlives it: the window's exchange keeps a
        // reference to the port.
        serial::QtSerialPort port;
        if (mainwin::Unattended)
            return RunSerialLinkWithoutWindow(port, request);
        FMSerial window(port, request);
        ui::ShowModal(&window);
        // The lambda returns by value, so the answer is copied before the window that holds it is
        // destroyed.
        return window.answer();
    });
}

}  // namespace talvero::transfer
