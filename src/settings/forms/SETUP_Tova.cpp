#include "settings/forms/SETUP_Tova.h"

#include "common/forms/CenterForm.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "settings/SerialParams.h"
#include "state/Setup.h"
#include "common/DialogNumbers.h"
#include "settings/forms/TypingLimit.h"

#include <QLineEdit>

namespace talvero::settings {

namespace {

// The six text fields of a W6 line: port, speed, parity, data bits, stop bits, time-out.
std::array<QString*, 6> lineFields(const QString& tipo)
{
    Setup& s = setup();
    if (tipo == u"1")
        return {&s.TovaW6_1ComPort,     &s.TovaW6_1BaudRate, &s.TovaW6_1Parity,
                &s.TovaW6_1BitsPerByte, &s.TovaW6_1StopBit,  &s.TovaW6_1ReceiveTimeOut};
    return {&s.TovaW6_2ComPort,     &s.TovaW6_2BaudRate, &s.TovaW6_2Parity,
            &s.TovaW6_2BitsPerByte, &s.TovaW6_2StopBit,  &s.TovaW6_2ReceiveTimeOut};
}

// Empties a field whose text is not blank and not a number in the range, after telling why.
void checkRange(QLineEdit& field, int lowest, int highest)
{
    if (common::NumberFieldAccepted(field.text(), lowest, highest))
        return;
    ui::MsgBox(QStringLiteral("I valori consentiti sono compresi tra %1 e %2.").arg(lowest).arg(highest),
               ui::mb::OKOnly | ui::mb::Information, QStringLiteral("Messaggio di servizio"));
    field.clear();
}

QString numberText(const QString& text) { return basic::CStr(basic::Val(basic::Variant(text))); }

}  // namespace

SETUP_Tova::SETUP_Tova(const QString& tipo, QWidget* parent) : SerialSetupForm(parent, new QLineEdit, true)
{
    setObjectName(QStringLiteral("SETUP_Tova"));
    LimitTyping(*Msk1, 2);
    LimitTyping(*Msk2, 4);
    connect(Msk1, &QLineEdit::textChanged, this, &SETUP_Tova::Msk1_Change);
    connect(Msk2, &QLineEdit::textChanged, this, &SETUP_Tova::Msk2_Change);
    setTipo(tipo);
    adjustSize();
    common::CenterOnScreen(*this);
}

void SETUP_Tova::setTipo(const QString& tipo)
{
    tipo_ = tipo;
    Form_Load();
}

void SETUP_Tova::Msk1_Change() { checkRange(*Msk1, 1, 64); }
void SETUP_Tova::Msk2_Change() { checkRange(*Msk2, 0, 3000); }

void SETUP_Tova::Form_Load()
{
    setWindowTitle(tipo_ == u"1" ? QStringLiteral("Parametri di configurazione - Brenzo Tova W6-1")
                                 : QStringLiteral("Parametri di configurazione - Brenzo Tova W6-2"));
    const auto fields = lineFields(tipo_);
    Msk1->setText(*fields[0]);
    for (int group = 0; group < 4; ++group) {
        const std::optional<int16_t> index = common::WholeNumber(*fields[group + 1]);
        SelectOption(group, index ? *index : -1);
    }
    Msk2->setText(*fields[5]);
}

bool SETUP_Tova::Accept()
{
    if (tipo_ != u"1" && tipo_ != u"2")
        return true;
    // The field is empty when the file's port was refused at the opening: the dialog insists on
    // a port of 1 to 64 rather than write back a port it does not show.
    if (Msk1->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Indicare la porta seriale: i valori consentiti sono compresi tra 1 e 64."),
                   ui::mb::OKOnly | ui::mb::Information, QStringLiteral("Messaggio di servizio"));
        Msk1->setFocus();
        return false;
    }
    const auto fields = lineFields(tipo_);
    *fields[0] = numberText(Msk1->text());
    // A group left without a choice keeps the stored option.
    for (int group = 0; group < 4; ++group)
        if (SelectedOption(group) >= 0)
            *fields[group + 1] = QString::number(SelectedOption(group));
    *fields[5] = numberText(Msk2->text());
    SaveW6LineSetup(tipo_);
    return true;
}

}  // namespace talvero::settings
