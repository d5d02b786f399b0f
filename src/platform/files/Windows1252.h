#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace talvero::files {

// Windows-1252 without relying on the platform's codecs (a build without ICU lacks it).
// Every UTF-16 unit becomes one byte, so a text cut to a record width keeps that width in bytes;
// a character outside the code page (each half of a surrogate pair too) becomes "?".
QByteArray ToWindows1252(const QString& text);
// The same bytes added at the end of `bytes` (whose room is used when it has it).
void AppendWindows1252(QByteArray& bytes, QStringView text);
// Every byte becomes one character; 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to U+0081 ... as
// Windows does.
QString FromWindows1252(const QByteArray& bytes);
// The same characters added at the end of `text` (whose room is used when it has it).
void AppendFromWindows1252(QString& text, QByteArrayView bytes);

}  // namespace talvero::files
