#include "masters/codetables/forms/PWD.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "common/WindowOpeners.h"
#include "platform/ui/Ui.h"
#include "state/ServiceMode.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

namespace talvero::service {

using common::Twips;

PWD::PWD(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("PWD"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Inserimento password"));
    setFixedSize(Twips(4320), Twips(1080));

    Frame1 = new QGroupBox(QStringLiteral("Password"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);
    common::PlaceTwips(*Frame1, 90, 45, 2520, 900);
    PwdT = common::NamedField(Frame1, QStringLiteral("PwdT"));
    PwdT->setFont(font());
    PwdT->setEchoMode(QLineEdit::Password);
    PwdT->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    common::PlaceTwips(*PwdT, 120, 390, 2280, 315);
    connect(PwdT, &QLineEdit::returnPressed, this, [this] { Command1_Click(0); });

    common::MakeButtonRow(this, Command1, "Command1", {"&Conferma", "&Esci"}, [this](int i) { Command1_Click(i); });
    for (int i = 0; i < 2; ++i)
        common::PlaceTwips(*Command1[i], 2760, 90 + i * 465, 1440, 405);

    shiftHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); };
    common::CenterOnScreen(*this);
}

void PWD::Command1_Click(int index)
{
    if (index == 0) {
        confirm();
        return;
    }
    tries_.leave();
    done(0);
}

void PWD::confirm()
{
    ui::HourglassScope hourglass;
    switch (tries_.confirm(PwdT->text())) {
    case ServicePasswordTries::Outcome::Right:
        if (onServiceOpened)
            onServiceOpened();
        ServiceMode = true;
        if (shiftHeld && shiftHeld())
            common::OpenWindow(QStringLiteral("SETUP_PP"), this);
        done(1);
        return;
    case ServicePasswordTries::Outcome::Wrong:
    case ServicePasswordTries::Outcome::WrongLast:
        ui::MsgBox(QStringLiteral("Password errata."), ui::mb::OKOnly | ui::mb::Exclamation,
                   QStringLiteral("Messaggio di Servizio"));
        if (tries_.tries() >= 3)
            done(0);
        return;
    }
}

}  // namespace talvero::service
