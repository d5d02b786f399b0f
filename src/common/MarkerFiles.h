#pragma once
#include <QString>

namespace talvero::common {

// Creates or replaces the file with one line holding one blank (20 0D 0A); errors are ignored.
void WriteBlankFile(const QString& path);

}  // namespace talvero::common
