#include "platform/files/TextFile.h"

#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QStringList ReadLines(const QString& path)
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

    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines << FromWindows1252(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << FromWindows1252(bytes.mid(start));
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
