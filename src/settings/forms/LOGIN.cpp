#include "settings/forms/LOGIN.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/ui/Ui.h"
#include "rooms/LoginWindow.h"
#include "state/CurrentUser.h"
#include "settings/accounts/Accounts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace talvero::settings {

using common::Twips;

namespace {

constexpr int kFieldLength = 20;

// Selects the whole text of a field whenever it is entered, by mouse or keyboard.
class SelectAllOnFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* field = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, field, &QLineEdit::selectAll);  // after a click has placed the cursor
        }
        return false;
    }
};

QLineEdit* makeField(QWidget* parent, const QString& name, int top)
{
    QLineEdit* field = common::NamedField(parent, name, kFieldLength);
    common::PlaceTwips(*field, 1320, top, 2400, 315);
    field->installEventFilter(new SelectAllOnFocus(field));
    return field;
}

}  // namespace

LOGIN::LOGIN(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LOGIN"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Login"));
    setFixedSize(Twips(5640), Twips(1200));

    const char* captions[2] = {"User ID", "Password"};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = common::NamedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]));
        common::PlaceTwips(*Label1[i], 120, 195 + i * 480, 1140, 255);
    }
    TextLogin1 = makeField(this, QStringLiteral("TextLogin1"), 165);
    TextLogin2 = makeField(this, QStringLiteral("TextLogin2"), 645);
    TextLogin2->setEchoMode(QLineEdit::Password);
    TextLogin2->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"

    common::MakeButtonRow(this, Command1, "Command1", {"&OK", "&Esci"}, [this](int i) { Command1_Click(i); });
    for (int i = 0; i < 2; ++i) {
        common::PlaceTwips(*Command1[i], 3960, 120 + i * 480, 1560, 405);
        Command1[i]->setAutoDefault(true);  // Enter on a focused button presses that button
    }
    Command1[0]->setDefault(true);  // Enter in either field

    Form_Load();
    common::CenterOnScreen(*this);
}

void LOGIN::Form_Load()
{
    TextLogin1->clear();
    TextLogin2->clear();
}

void LOGIN::Command1_Click(int index)
{
    UtenteCorrente.clear();
    if (index != 0) {
        done(QDialog::Rejected);
        return;
    }
    if (accounts::CheckLogin(TextLogin1->text(), TextLogin2->text())) {
        UtenteCorrente = TextLogin1->text();
        done(QDialog::Accepted);
        return;
    }
    ui::MsgBox(QStringLiteral("Identificazione errata"), ui::mb::Critical, QStringLiteral("Errore"));
}

void LOGIN::reject() { Command1_Click(1); }

void InstallLoginWindow(QWidget& main)
{
    rooms::ShowLoginWindow = [&main] {
        LOGIN login(&main);
        ui::ShowModal(&login);
    };
}

}  // namespace talvero::settings
