#include "common/AnsiText.h"

#include "platform/files/Windows1252.h"

#include <array>

namespace talvero::common {

QByteArray AnsiBytes(const QString& text) { return files::ToWindows1252(text); }

QChar AnsiChar(unsigned char code)
{
    static const std::array<QChar, 256> table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        const QString chars = files::FromWindows1252(all);
        std::array<QChar, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = chars.at(i);
        return t;
    }();
    return table[code];
}

}  // namespace talvero::common
