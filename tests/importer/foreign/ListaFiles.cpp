/*
 * Builds Lista test records of constant length: each part is padded or cut to its width, so 2 + 3
 * + 6 + 1 + 765 + 2 gives 779 bytes.
 */
#include "importer/foreign/ListaFiles.h"

namespace talvero::test {

QByteArray ListaRecord(const char* department, const char* code, const QStringList& fields, const char* longCode)
{
    QByteArray record = QByteArray(department).leftJustified(2, ' ', true)
        + QByteArray(code).leftJustified(3, ' ', true) + QByteArray(longCode).leftJustified(6, ' ', true) + ' ';
    record += fields.join(QChar(0x1D)).toLatin1().leftJustified(765, ' ', true);
    return record + "\r\n";
}

}  // namespace talvero::test
