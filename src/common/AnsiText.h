#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

namespace talvero::common {

// Characters by their code in the system's single-byte code page (Windows-1252), for the
// helpers that work on character codes. A character outside the code page has the code of "?".

// The bytes of a text, one per UTF-16 unit, so byte i is the code of character i.
QByteArray AnsiBytes(const QString& text);
// The character of a code 0..255.
QChar AnsiChar(unsigned char code);

}  // namespace talvero::common
