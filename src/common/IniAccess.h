#pragma once
#include <QString>

namespace talvero::common {

// One value of a settings file: the caller's default when the key is missing or empty; the value
// is cut at its first control character.
QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
// Writes one value; a blank value is written as "" (two double quotes). True when stored.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file);

}  // namespace talvero::common
