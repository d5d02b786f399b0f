/*
 * Runs the serial dialog of a device that has its own stored section. Opening reads the section
 * into shown_ and sets the controls from it. Accepting starts from that copy, replaces what the
 * user has chosen and stores the result. The two classes at the end supply just the device, the
 * title and the object name.
 */
#include "settings/forms/SerialDeviceForm.h"

#include "common/forms/CenterForm.h"
#include "common/forms/MaskEdBox.h"
#include "common/DialogNumbers.h"

namespace talvero::settings {

namespace {
common::MaskEdBox* portField()
{
    auto* field = new common::MaskEdBox;
    field->setMask(QStringLiteral("###"));
    return field;
}
}  // namespace

SerialDeviceForm::SerialDeviceForm(QWidget* parent, SerialDevice device, const QString& caption, const QString& name)
    : SerialSetupForm(parent, portField(), false), device_(device)
{
    setObjectName(name);
    setWindowTitle(caption);
    Form_Load();
    adjustSize();
    common::CenterOnOwnerOrScreen(*this, parent);
}

void SerialDeviceForm::Form_Load()
{
    shown_ = ReadSerialDeviceSetup(device_);
    Msk1->setText(QString::number(shown_.ComPort));
    for (int group = 0; group < 4; ++group)
        SelectOption(group, shown_.index[group]);
}

bool SerialDeviceForm::Accept()
{
    SerialOptions values = shown_;
    // Port 0 (an empty field) names no port: the stored one stays.
    const std::optional<int16_t> port = common::LeadingNumber(Msk1->text());
    // With a stored port of 3, an empty field or a 0 leaves 3 in place, while 12 replaces it.
    if (port && *port != 0)
        values.ComPort = *port;
    // SelectedOption returns -1 for a group without a choice, and the index read at the opening
    // then stays.
    for (int group = 0; group < 4; ++group)
        if (SelectedOption(group) >= 0)
            values.index[group] = int16_t(SelectedOption(group));
    StoreSerialDeviceSetup(device_, values);
    return true;
}

SETUPPW72::SETUPPW72(QWidget* parent)
    : SerialDeviceForm(parent, SerialDevice::PW72, QStringLiteral("Parametri di configurazione - Brenzo PW72"),
                       QStringLiteral("SETUPPW72"))
{}

SETUPSCN::SETUPSCN(QWidget* parent)
    : SerialDeviceForm(parent, SerialDevice::Scanner, QStringLiteral("Parametri di configurazione - Scanner"),
                       QStringLiteral("SETUPSCN"))
{}

}  // namespace talvero::settings
