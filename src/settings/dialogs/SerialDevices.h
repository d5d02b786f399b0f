#pragma once
#include <array>
#include <cstdint>

namespace talvero::settings {

// The serial devices with their own settings dialog and section: the PW72 label printer
// (Setup_PW72) and the barcode scanner (Setup_SCN).
enum class SerialDevice { PW72, Scanner };

// Port number and the option indexes of speed, parity, data bits and stop bits.
struct SerialOptions {
    int16_t ComPort = 0;
    std::array<int16_t, 4> index{};  // BaudRate, Parity, BitsPerByte, StopBit
};

// Options in each group of the serial dialogs: 6 speeds, 5 parities, 4 data bits, 2 stop bits.
inline constexpr std::array<int, 4> kSerialGroupSizes = {6, 5, 4, 2};

// The device's five keys as TALVERO.INI holds them, with the defaults of the settings load; the
// settings record is left alone.
SerialOptions ReadSerialDeviceSetup(SerialDevice device);
// Puts the values into the settings record and writes the device's five keys.
void StoreSerialDeviceSetup(SerialDevice device, const SerialOptions& values);

}  // namespace talvero::settings
