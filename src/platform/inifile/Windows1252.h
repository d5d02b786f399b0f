#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

namespace talvero::inifile {

// The single-byte Windows-1252 code page the settings file and the scale texts use.
// 0x80-0x9F follow Windows; its five unassigned codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 controls of the same value, as Windows does. A shared converter is due in platform/files;
// this one serves until it lands.

// The code of a character, or -1 when the code page has none for it.
int ansiCode(QChar c);
// The code of a character; '?' (63) for a character the code page lacks, as Windows converts.
unsigned char ansiByte(QChar c);
// The character of a code 0..255.
QChar ansiChar(unsigned char code);

QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

}  // namespace talvero::inifile
