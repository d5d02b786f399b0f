/*
 * Offers the special operations on one lot and hands the chosen one back as a number. The opener
 * gives it the lot, lets Form_Load decide whether the dialog may be seen, shows it modally and
 * then reads operation(). Each button ends in a method that sets the operation, resets the lot's
 * number to "0" and closes the dialog.
 */
#include "lotwindow/forms/Kv40f2.h"

#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/SpecialLotOperations.h"
#include "lotwindow/forms/StornoPWD.h"

#include <QGroupBox>
#include <QPushButton>
#include <exception>

namespace talvero::lotwindow {

namespace {
using common::PlaceTwips;

// Val reads the number a text begins with, so "12a" counts as 12 and an empty text as 0.
bool aboveZero(const QString& text) { return basic::Val(basic::Variant(text)) > 0; }
}  // namespace

Kv40f2::Kv40f2(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Kv40f2"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(common::DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setFixedSize(common::Twips(4605), common::Twips(3990));
    FrameAskSpecialiLotto = new QGroupBox(QStringLiteral("OPERAZIONI POSSIBILI"), this);
    FrameAskSpecialiLotto->setFont(common::DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    PlaceTwips(*FrameAskSpecialiLotto, 0, 120, 4575, 3855);
    const auto button = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* b = new QPushButton(QString::fromUtf8(caption), FrameAskSpecialiLotto);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(common::DesignFont(QStringLiteral("MS Sans Serif"), 8.25, false));
        // In a QDialog a push button is otherwise pressed by Enter while it has the focus; here
        // that must not start an operation.
        b->setAutoDefault(false);
        PlaceTwips(*b, left, top, width, 615);
        return b;
    };
    EsaurisciButton = button("EsaurisciButton", "ESAURIMENTO MANUALE", 120, 480, 4335);
    EliminaButton = button("EliminaButton", "ELIMINAZIONE MANUALE", 120, 1320, 4335);
    AnnullaOperInCorso = button("AnnullaOperInCorso", "Esci", 2760, 3000, 1575);
    Command1 = button("Command1", "STORNO VENDUTO", 120, 2160, 4335);
    // Hidden but still connected, so showing it is enough to make it work.
    Command1->hide();
    setTabOrder(AnnullaOperInCorso, Command1);
    connect(EsaurisciButton, &QPushButton::clicked, this,
            [this] { confirmed(ExhaustionMessage(NumLotto), lotop::Exhaust); });
    connect(EliminaButton, &QPushButton::clicked, this,
            [this] { confirmed(DeletionMessage(NumLotto), lotop::Delete); });
    connect(AnnullaOperInCorso, &QPushButton::clicked, this, [this] { Esci(); });
    connect(Command1, &QPushButton::clicked, this, [this] { storno(); });
}

// Both texts are kept whatever the answer, and Form_Load works on them afterwards.
bool Kv40f2::SetNumLotto(const QString& numLotto, const QString& serialNumber)
{
    NumLotto = numLotto;
    SerialNumberLotto = serialNumber;
    return aboveZero(numLotto) && aboveZero(serialNumber);
}

// Needs SetNumLotto first. Resets the operation, so each way out with false leaves None as the
// answer.
bool Kv40f2::Form_Load()
{
    operation_ = lotop::None;
    if (!aboveZero(NumLotto)) {
        Esci();
        return false;
    }
    try {
        EsaurisciButton->setEnabled(ExhaustionAllowed(SerialNumberLotto));
    } catch (const std::exception&) {
        Esci();  // a lot that cannot be read is not offered
        return false;
    }
    setWindowTitle(QStringLiteral("LOTTO RIGA: ") + NumLotto);
    return true;
}

// A code not confirmed also closes the dialog through accept(), with the operation still None. The
// result therefore has to be read from operation() and not from the dialog's own code. The message
// comes ready-made because it is built from NumLotto, which is reset here.
void Kv40f2::confirmed(const QString& message, int16_t choice)
{
    if (ChiediCodiceConferma(message))
        operation_ = choice;
    NumLotto = QStringLiteral("0");
    accept();
}

void Kv40f2::storno()
{
    // The storno dialog needs the lot window itself; under another parent the cast gives null and
    // it is not opened.
    if (auto* lotWindow = qobject_cast<KV40*>(parentWidget()))
        ShowStorno(*lotWindow, this);
    operation_ = lotop::Storno;
    NumLotto = QStringLiteral("0");
    accept();
}

void Kv40f2::Esci()
{
    operation_ = lotop::None;
    NumLotto = QStringLiteral("0");
    reject();
}

int16_t OpenSpecialOperations(KV40& window)
{
    Kv40f2 dialog(&window);
    dialog.SetNumLotto(window.Msk1->Text(), QString::number(window.entry().serialNumber));
    // When Form_Load has already closed the dialog it is not shown, and None is returned.
    if (dialog.Form_Load())
        ui::ShowModal(&dialog);
    return dialog.operation();
}

}  // namespace talvero::lotwindow
