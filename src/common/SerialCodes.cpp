#include "common/SerialCodes.h"

#include <array>

namespace talvero::common {

std::optional<serial::PortSettings> PortSettingsOf(const SerialCodes& c)
{
    static const std::array<int, 6> speeds{300, 600, 1200, 2400, 4800, 9600};
    static const std::array<const char*, 5> parities{"N", "ODD", "EVEN", "MARK", "SPACE"};
    const auto within = [](int16_t index, size_t count) { return index >= 0 && size_t(index) < count; };
    if (!within(c.baudRate, speeds.size()) || !within(c.parity, parities.size()) || !within(c.bitsPerByte, 4)
        || !within(c.stopBit, 2))
        return std::nullopt;
    serial::PortSettings p;
    p.device = serial::ComPortDevice(c.port);
    p.baudRate = speeds[size_t(c.baudRate)];
    p.parity = QString::fromLatin1(parities[size_t(c.parity)]);
    p.dataBits = 5 + c.bitsPerByte;
    p.stopBits = 1 + c.stopBit;
    return p;
}

}  // namespace talvero::common
