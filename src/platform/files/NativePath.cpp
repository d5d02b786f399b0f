#include "platform/files/NativePath.h"

#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace talvero::files {

namespace {
bool startsWithDrive(const QString& path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() && path.at(0).unicode() < 0x80;
}
}  // namespace

QString NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!startsWithDrive(native))
        return native;
    QString rest = native.mid(2);
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('/')))
        rest.prepend(QLatin1Char('/'));  // "C:IMAGE" is relative to the drive, that is the folder
    return ProgramFolder() + rest;
#endif
}

QString FindFileNoCase(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString ResolveFileNoCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QString found = FindFileNoCase(info.path(), info.fileName());
    return found.isEmpty() ? path : found;
}

}  // namespace talvero::files
