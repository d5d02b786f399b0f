#pragma once
#include <QString>

namespace talvero::common {

// One value of a settings file: the caller's default when the key is missing or empty; the value
// is cut at its first control character.
QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
// Writes one value; a blank value is written as "" (two double quotes). True when stored.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file);
// The text up to, not including, its first character of code 12 or less.
QString CutAtControlChar(const QString& text);

}  // namespace talvero::common
