#include "common/IniAccess.h"

#include "platform/basic/Strings.h"
#include "platform/inifile/SettingsFile.h"

namespace talvero::common {

namespace {
// The reader's buffer holds 9,999 characters with the terminating zero.
constexpr qsizetype kMaxValue = 9998;

}  // namespace

QString CutAtControlChar(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() <= 12)
            return text.left(i);
    return text;
}

QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    // For a missing key the profile reader places the default, without its trailing blanks.
    const std::optional<QString> stored = inifile::readValue(file, section, key);
    const QString placed = (stored ? *stored : basic::RTrim(defaultValue)).left(kMaxValue);
    if (placed.isEmpty())
        return defaultValue;
    return CutAtControlChar(placed);
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file)
{
    const QString stored = basic::Trim(value).isEmpty() ? QStringLiteral("\"\"") : value;
    return inifile::writeValue(file, section, key, stored);
}

}  // namespace talvero::common
