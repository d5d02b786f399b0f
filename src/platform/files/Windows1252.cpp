#include "platform/files/Windows1252.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstring>

namespace talvero::files {

namespace {
// The characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char encodeUnit(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
}  // namespace

namespace {
// Four units at a time while all four are ASCII (most of a text): their low bytes packed into
// four bytes at once; the others one by one.
void encode(QStringView text, char* out)
{
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        const quint64 units = qFromLittleEndian<quint64>(in + i);
        if ((units & 0xFF80FF80FF80FF80ull) != 0) {
            for (qsizetype k = i; k < i + 4; ++k)
                out[k] = in[k] < 0x80 ? static_cast<char>(in[k]) : encodeUnit(in[k]);
            continue;
        }
        const auto bytes = static_cast<quint32>((units & 0xFF) | ((units >> 8) & 0xFF00) | ((units >> 16) & 0xFF0000)
                                                | ((units >> 24) & 0xFF000000));
        qToLittleEndian(bytes, out + i);
    }
    for (; i < size; ++i)
        out[i] = in[i] < 0x80 ? static_cast<char>(in[i]) : encodeUnit(in[i]);
}
}  // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encode(text, bytes.data());
    return bytes;
}

void AppendWindows1252(QByteArray& bytes, QStringView text)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size());
    encode(text, bytes.data() + at);
}

namespace {
// The characters of the bytes 0x80 to 0x9F put right in `text` from `at` on, where `bytes` came
// in as Latin-1. Eight bytes at a time are passed over while none has its high bit set.
void putHighControlsRight(QString& text, qsizetype at, QByteArrayView bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            uint64_t word;
            std::memcpy(&word, in + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(in[i] - 0x80) < 0x20)
            text[at + i] = QChar(kHighControls[in[i] - 0x80]);
        ++i;
    }
}
}  // namespace

QString FromWindows1252(const QByteArray& bytes)
{
    // Latin-1 at the library's speed, then the few bytes 0x80 to 0x9F put right.
    QString text = QString::fromLatin1(bytes);
    putHighControlsRight(text, 0, bytes);
    return text;
}

void AppendFromWindows1252(QString& text, QByteArrayView bytes)
{
    const qsizetype at = text.size();
    text.append(QLatin1StringView(bytes.data(), bytes.size()));
    putHighControlsRight(text, at, bytes);
}

}  // namespace talvero::files
