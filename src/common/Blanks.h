#pragma once
#include <QString>

namespace talvero::common {

// Trim, LTrim and RTrim of the old language: only blanks (U+0020) are removed, never tabs.
QString TrimBlanks(const QString& text);
QString RTrimBlanks(const QString& text);

}  // namespace talvero::common
