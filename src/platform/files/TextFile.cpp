#include "platform/files/TextFile.h"

#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace talvero::files {

namespace {
using basic::BasicError;

[[noreturn]] void raise(long number)
{
    switch (number) {
    case err::FileNotFound: throw BasicError(number, QStringLiteral("Impossibile trovare il file"));
    case err::PathNotFound: throw BasicError(number, QStringLiteral("Impossibile trovare il percorso"));
    default: throw BasicError(err::PathFileAccess, QStringLiteral("Errore di accesso al percorso/file"));
    }
}

void openForWriting(QFile& file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    if (!info.absoluteDir().exists())
        raise(err::PathNotFound);
    if (!file.open(mode))
        raise(err::PathFileAccess);
}

QByteArray joined(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ToWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

void writeAll(QFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        raise(err::PathFileAccess);
}
}  // namespace

void ForEachLine(const QString& path, const std::function<void(QStringView)>& line)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists())
        raise(info.absoluteDir().exists() ? err::FileNotFound : err::PathNotFound);
    if (!info.isFile())
        raise(err::PathFileAccess);
    if (!file.open(QIODevice::ReadOnly))
        raise(err::PathFileAccess);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(err::PathFileAccess);

    // Decoded at once (a byte is a character) and cut at each CR, LF or CR LF; the next of
    // each break is looked for with the library's search, not byte by byte.
    const QString text = FromWindows1252(bytes);
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    const auto next = [&](char c, qsizetype from) {
        const void* at = from < size ? std::memchr(data + from, c, size_t(size - from)) : nullptr;
        return at ? static_cast<const char*>(at) - data : size;
    };
    qsizetype cr = next('\r', 0), lf = next('\n', 0);
    for (qsizetype start = 0; start < size;) {
        const qsizetype end = std::min(cr, lf);
        line(QStringView(text).sliced(start, end - start));
        if (end == size)
            break;
        start = end + (end == cr && end + 1 == lf ? 2 : 1);
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
    }
}

QStringList ReadLines(const QString& path)
{
    QStringList lines;
    ForEachLine(path, [&](QStringView line) { lines << line.toString(); });
    return lines;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    openForWriting(file, QIODevice::WriteOnly | QIODevice::Truncate);
    writeAll(file, joined(lines));
}

void AppendLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    openForWriting(file, QIODevice::WriteOnly | QIODevice::Append);
    writeAll(file, joined(lines));
}

void AppendLine(const QString& path, const QString& line) { AppendLines(path, QStringList{line}); }

}  // namespace talvero::files
