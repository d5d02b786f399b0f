#pragma once
#include "platform/serial/SerialPort.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::settings {

// One serial parameter ("BaudRate", "Parity", "BitsPerByte", "StopBit") between its option index,
// as TALVERO.INI stores it, and its text: toIndex "9600" -> "5", otherwise "5" -> "9600". Texts
// are compared exactly; a parameter or value it does not know is left as it was.
void ConvSerialParam(QString& value, const QString& parameter, bool toIndex);

// Writes the six keys of W6 line "1" or "2" from the record; any other line writes nothing.
void SaveW6LineSetup(const QString& line);
// The PW72 label printer's and the scanner's five keys: the loads read them again from the file,
// with the default 1 each, into the record; the saves write them from the record.
void LoadPW72Setup();
void SavePW72Setup();
void LoadScannerSetup();
void SaveScannerSetup();

// A serial device's option indexes as the settings dialogs store them: speed 0 to 5 (300 to
// 9600), parity 0 to 4 (N, O, E, M, S), data bits 0 to 3 (5 to 8), stop bits 0 to 1 (1, 2).
struct SerialCodes {
    int16_t port = 1;
    int16_t baudRate = 5;
    int16_t parity = 0;
    int16_t bitsPerByte = 3;
    int16_t stopBit = 0;
};
// The port settings of the indexes on COM `port`; nullopt when an index is outside its list.
std::optional<serial::PortSettings> PortSettingsOf(const SerialCodes& codes);

}  // namespace talvero::settings
