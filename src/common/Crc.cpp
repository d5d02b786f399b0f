#include "common/Crc.h"

#include "common/AnsiText.h"

#include <algorithm>
#include <array>

namespace talvero::common {

namespace {
std::array<uint32_t, 256> crc32Table;
std::array<uint16_t, 256> crc16Table;
bool crc32Built = false;
bool crc16Built = false;

template <typename T>
void buildReflected(std::array<T, 256>& table, T polynomial)
{
    for (unsigned n = 0; n < 256; ++n) {
        T r = static_cast<T>(n);
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? static_cast<T>((r >> 1) ^ polynomial) : static_cast<T>(r >> 1);
        table[n] = r;
    }
}

template <typename T>
T runRegister(const std::array<T, 256>& table, const QString& text, T reg)
{
    const auto step = [&](unsigned char b) { reg = static_cast<T>(table[(reg ^ b) & 0xFF] ^ (reg >> 8)); };
    // A text of ASCII alone is its own Windows-1252 bytes: read in place, with nothing made.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (QChar c : text)
            step(static_cast<unsigned char>(c.unicode()));
        return reg;
    }
    for (char b : AnsiBytes(text))
        step(static_cast<unsigned char>(b));
    return reg;
}
}  // namespace

void BuildCrc32Table()
{
    buildReflected<uint32_t>(crc32Table, 0xEDB88320u);
    crc32Built = true;
}

void BuildCrc16Table()
{
    buildReflected<uint16_t>(crc16Table, 0xA001u);
    crc16Built = true;
}

int32_t CalcCrc32(const QString& text, int32_t start)
{
    if (!crc32Built)
        BuildCrc32Table();
    return static_cast<int32_t>(runRegister(crc32Table, text, static_cast<uint32_t>(start)));
}

int16_t CalcCrc16(const QString& text, int16_t start)
{
    if (!crc16Built)
        BuildCrc16Table();
    return static_cast<int16_t>(runRegister(crc16Table, text, static_cast<uint16_t>(start)));
}

}  // namespace talvero::common
