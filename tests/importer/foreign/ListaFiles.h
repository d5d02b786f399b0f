#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvero::test {

// A Lista record of 779 bytes: department, code and long code as given (blanks kept), the text
// fields joined by the byte 0x1D, blanks to the record end, CR LF.
QByteArray ListaRecord(const char* department, const char* code, const QStringList& fields, const char* longCode = "");

}  // namespace talvero::test
