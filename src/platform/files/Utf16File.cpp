#include "platform/files/Utf16File.h"

#include "platform/basic/BasicError.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace talvero::files {

QByteArray Utf16LeBytes(const QString& text)
{
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)  // the text's own bytes
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        *out++ = static_cast<char>(c.unicode() & 0xFF);
        *out++ = static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

void WriteUtf16File(const QString& path, const QString& text)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        basic::raiseError(basic::err::PathNotFound);
    QFile file(path);
    const QByteArray bytes = QByteArray("\xFF\xFE", 2) + Utf16LeBytes(text);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        basic::raiseError(basic::err::PathFileAccess);
}

}  // namespace talvero::files
