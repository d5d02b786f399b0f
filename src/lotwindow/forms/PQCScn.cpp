/*
 * Takes barcode characters from a keyboard scanner or a serial port, passes them one at a time to
 * the ScannerAcquisition work_ and shows the label panel it builds. The two sources meet in
 * Text1_KeyPress: eventFilter brings the typed keys, MSComm1_OnComm the received bytes. work_
 * reaches the lot window through the LotWindowLink overrides, which forward to KV40. The
 * constructor places the controls and loads work_; the first showEvent then queues Form_Activate,
 * which starts the log and opens the port if the setup asks for one. Closing goes through done(),
 * which also closes the port.
 */
#include "lotwindow/forms/PQCScn.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "common/WindowOpeners.h"
#include "platform/basic/Strings.h"
#include "platform/serial/forms/QtSerialPort.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "lots/LotNumbering.h"
#include "lotwindow/forms/KV40.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace talvero::lotwindow {

namespace {

using common::PlaceTwips;

}  // namespace

// The port may be left empty, and SetupScanner then makes a QtSerialPort. Members are initialised
// in the order the class declares them, so lot_ is set before work_, whose calls back into this
// object need it.
PQCScn::PQCScn(KV40& lotWindow, std::unique_ptr<serial::SerialPort> port)
    : QDialog(&lotWindow, common::NoControlBoxFlags), lot_(lotWindow), port_(std::move(port)), work_(*this)
{
    setObjectName(QStringLiteral("PQCScn"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("PQC Acquisizione da Scanner"));
    setFixedSize(common::Twips(8505), common::Twips(6345));  // the old height held the caption bar
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceTwips(*Text1, 120, 120, 5775, 855);
    Label1 = common::BorderedBox(this, QStringLiteral("Label1"), 0);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(*Label1, 120, 1080, 5775, 3855);
    Label2 = common::BorderedBox(this, QStringLiteral("Label2"), 0);
    PlaceTwips(*Label2, 120, 5040, 5775, 735);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    PlaceTwips(*List1, 6000, 120, 2385, 4815);
    common::MakeButtonRow(this, Command1, "Command1", {"F1 - &Accetta", "F2 - &Esci"},
                          [this](int i) { Command1_Click(i); });
    PlaceTwips(*Command1[0], 6000, 5040, 2385, 495);
    PlaceTwips(*Command1[1], 6000, 5640, 2385, 495);
    Command1[0]->setEnabled(false);
    // The filter sits on the controls that can hold the focus, so F1 and F2 work from whichever
    // one has it.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, List1, Command1[0], Command1[1]})
        w->installEventFilter(this);
    common::CenterOnOwner(*this, lotWindow);
    work_.Form_Load();
    List1->clear();
    Text1->clear();
    showPanel();
    Label2->clear();
}

PQCScn::~PQCScn() = default;

lots::LotEntry& PQCScn::entry() { return lot_.entry(); }
// The short code is read straight from the lot window's Msk1, but setShortCode writes it through
// setRow.
QString PQCScn::shortCode() const { return lot_.Msk1->Text(); }
void PQCScn::setShortCode(const QString& code) { lot_.setRow(code); }
int16_t PQCScn::nextShortCode() { return lot_.GetNextRTRCShortcode(); }
bool PQCScn::insertLot() { return lot_.Command1_Click(100); }

// activated_ keeps the start to the first show, so showing the window again does not reopen the
// port. The zero timer lets the show event finish first, because Form_Activate may open a message
// box and call done().
void PQCScn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

void PQCScn::Form_Activate()
{
    work_.startLog();
    Text1->setFocus();
    QString caption = QStringLiteral("Acquisizione da Scanner");
    const auto& s = settings::setup();
    // Type 0 is the keyboard scanner: no port is opened, and Label1 takes the height of List1
    // (4815 twips instead of 3855) to fill the room of the hidden Label2.
    if (s.TipoScanner == 0) {
        setWindowTitle(caption + QStringLiteral(" collegato a tastiera"));
        Label2->hide();
        Label1->setFixedHeight(List1->height());
        return;
    }
    Label2->show();
    setWindowTitle(caption + QStringLiteral(" collegato a COM") + QString::number(s.ScannerComPort));
    if (!SetupScanner()) {
        ui::MsgBox(QStringLiteral("E' accaduto un'errore inizializzando la comunicazione con lo scanner. Impossibile continuare"),
                   ui::mb::Critical, QStringLiteral("Errore"));
        done(Rejected);
    }
}

// Returns false when there are no usable settings or the port does not open; Form_Activate then
// tells the user and closes the window. The old callbacks are removed before opening, so none
// fires halfway through the setup.
bool PQCScn::SetupScanner()
{
    if (!port_)
        port_ = std::make_unique<serial::QtSerialPort>();
    port_->close();
    port_->onReceived = nullptr;
    port_->onError = nullptr;
    const std::optional<serial::PortSettings> settings = ScannerPortSettings();
    if (!settings || !port_->open(*settings))
        return false;
    // Bytes already waiting are thrown away before onReceived is attached, so the rest of an
    // earlier scan cannot become the start of the first barcode.
    while (port_->bytesAvailable() > 0)
        port_->read(port_->bytesAvailable());
    port_->onReceived = [this] { MSComm1_OnComm(); };
    // The line's other events: told, and reception goes on.
    port_->onError = [](int error) {
        ui::MsgBox(QStringLiteral("Errore durante l'acquisizione dallo scanner ") + QString::number(error),
                   ui::mb::Critical, QStringLiteral("Errore"));
    };
    return true;
}

void PQCScn::MSComm1_OnComm()
{
    // One character at a time through the key handler; a line feed is dropped.
    while (port_ && port_->isOpen() && port_->bytesAvailable() > 0) {
        const QByteArray one = port_->read(1);
        if (one.isEmpty())
            break;
        // The uchar step keeps bytes above 127 positive: 0xE8 arrives as 232, where a signed char
        // would turn into 65512.
        if (one.at(0) != '\n')
            Text1_KeyPress(ushort(uchar(one.at(0))));
    }
}

// List1 gathers the codes of the barcode in progress, so an A adds "CARATTERE: 65". When keyPress
// reports the end, list and text are emptied for the next barcode and the panel is drawn again.
void PQCScn::Text1_KeyPress(ushort code)
{
    List1->addItem(QStringLiteral("CARATTERE: ") + QString::number(code));
    const bool ended = work_.keyPress(code);
    if (!ended)
        return;
    List1->clear();
    Text1->clear();
    showPanel();
}

// The replacement works on a copy, so the panel text inside work_ keeps its carriage returns. A
// blank panel disables the accept button, which also blocks F1 in eventFilter.
void PQCScn::showPanel()
{
    // The panel's carriage returns end its lines.
    Label1->setText(QString(work_.panel()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    Command1[0]->setEnabled(!basic::Trim(Label1->text()).isEmpty());  // Label1_Change
}

void PQCScn::Command1_Click(int index)
{
    if (index == 0) {
        // Accetta tells whether the window should close. Either way the lot window is refreshed
        // and the focus goes back to Text1, ready for another scan.
        const bool close = work_.Accetta();
        lot_.refresh();
        Text1->setFocus();
        showPanel();
        if (close)
            done(Accepted);
        return;
    }
    work_.Esci([this] { common::OpenWindow(QStringLiteral("ViewLog"), this); });
    done(Rejected);
}

// The trace is switched off and the port closed before the base class ends the modal wait, so no
// received byte reaches a window that has closed.
void PQCScn::done(int result)
{
    common::LogTraceOn = false;
    if (port_)
        port_->close();
    QDialog::done(result);
}

bool PQCScn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_F1) {  // CheckKeyCode
        // F1 is consumed even while the button is disabled, so it never lands in the text field.
        if (Command1[0]->isEnabled())
            Command1_Click(0);
        return true;
    }
    if (key.key() == Qt::Key_F2) {
        Command1_Click(1);
        return true;
    }
    if (watched != Text1 || key.text().isEmpty())
        return QDialog::eventFilter(watched, event);
    const QString typed = key.text();
    // A keyboard scanner's characters show as typed; the carriage return ends the barcode.
    if (!typed.contains(QLatin1Char('\r')))
        Text1->insertPlainText(typed);
    // The text was inserted first because a character that ends the barcode clears Text1.
    // Returning true afterwards keeps the field from inserting the same key a second time.
    for (const QChar ch : typed)
        Text1_KeyPress(ch.unicode());
    return true;
}

void OpenScannerWindow(KV40& window)
{
    PQCScn scanner(window);
    ui::ShowModal(&scanner);
}

}  // namespace talvero::lotwindow
