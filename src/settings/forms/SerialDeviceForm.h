#pragma once
#include "settings/dialogs/SerialDevices.h"
#include "settings/forms/SerialSetupForm.h"

namespace talvero::settings {

// The serial dialog of a device with its own section (label printer, scanner): shows the
// section as the file holds it and changes the settings only on "&Accetta".
class SerialDeviceForm : public SerialSetupForm {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SerialDeviceForm)

protected:
    SerialDeviceForm(QWidget* parent, SerialDevice device, const QString& caption, const QString& name);

private:
    void Form_Load();
    bool Accept() override;

    SerialDevice device_;
    SerialOptions shown_;  // what the opening read: kept for an empty port or a group left empty
};

// "Parametri di configurazione - Brenzo PW72": the serial label printer of the lot labels.
class SETUPPW72 final : public SerialDeviceForm {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SETUPPW72)
public:
    explicit SETUPPW72(QWidget* parent = nullptr);
};

// "Parametri di configurazione - Scanner": the serial barcode scanner.
class SETUPSCN final : public SerialDeviceForm {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SETUPSCN)
public:
    explicit SETUPSCN(QWidget* parent = nullptr);
};

}  // namespace talvero::settings
