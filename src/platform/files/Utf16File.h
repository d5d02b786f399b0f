#pragma once
#include <QByteArray>
#include <QString>

namespace talvero::files {

// The text in UTF-16 little-endian, no byte-order mark.
QByteArray Utf16LeBytes(const QString& text);
// Replaces the file with FF FE and the text in UTF-16LE; raises 76 for a missing folder and 75
// for any other failure to create or write it.
void WriteUtf16File(const QString& path, const QString& text);

}  // namespace talvero::files
