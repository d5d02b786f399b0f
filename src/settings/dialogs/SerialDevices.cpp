#include "settings/dialogs/SerialDevices.h"

#include "common/IniAccess.h"
#include "platform/basic/BasicError.h"
#include "settings/SerialParams.h"
#include "settings/SettingsFile.h"
#include "settings/SetupKeys.h"

#include <QString>

namespace talvero::settings {

namespace {

constexpr const char* kSuffixes[] = {"ComPort", "BaudRate", "Parity", "BitsPerByte", "StopBit"};

QString keyName(SerialDevice device, int part)
{
    return QString::fromLatin1(device == SerialDevice::PW72 ? "PW72" : "Scanner")
        + QString::fromLatin1(kSuffixes[part]);
}

int16_t& fieldOf(SerialDevice device, int part)
{
    Setup& s = setup();
    if (device == SerialDevice::PW72) {
        int16_t* fields[] = {&s.PW72ComPort, &s.PW72BaudRate, &s.PW72Parity, &s.PW72BitsPerByte, &s.PW72StopBit};
        return *fields[part];
    }
    int16_t* fields[] = {&s.ScannerComPort, &s.ScannerBaudRate, &s.ScannerParity, &s.ScannerBitsPerByte,
                         &s.ScannerStopBit};
    return *fields[part];
}

// The key read as the settings load reads it: its own default, and the default again for a text
// that does not convert.
int16_t readKey(const SetupKey& key)
{
    const QString fallback = QString::fromLatin1(key.defaultValue);
    const QString text =
        common::ReadIni(SettingsFilePath(), QString::fromLatin1(key.section), QString::fromLatin1(key.key), fallback);
    try {
        return ToNumber(text);
    } catch (const basic::BasicError&) {
        return ToNumber(fallback);
    }
}

}  // namespace

SerialOptions ReadSerialDeviceSetup(SerialDevice device)
{
    SerialOptions values;
    values.ComPort = readKey(*FindSetupKey(keyName(device, 0)));
    for (int part = 1; part < 5; ++part)
        values.index[part - 1] = readKey(*FindSetupKey(keyName(device, part)));
    return values;
}

void StoreSerialDeviceSetup(SerialDevice device, const SerialOptions& values)
{
    fieldOf(device, 0) = values.ComPort;
    for (int part = 1; part < 5; ++part)
        fieldOf(device, part) = values.index[part - 1];
    if (device == SerialDevice::PW72)
        SavePW72Setup();
    else
        SaveScannerSetup();
}

}  // namespace talvero::settings
