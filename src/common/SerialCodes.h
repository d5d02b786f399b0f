#pragma once
#include "platform/serial/SerialPort.h"

#include <cstdint>
#include <optional>

namespace talvero::common {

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

}  // namespace talvero::common
