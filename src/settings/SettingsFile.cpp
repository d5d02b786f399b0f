#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvero::settings {

namespace {

QString programFolder()
{
    const QString home = qEnvironmentVariable("TALVERO_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
}

}  // namespace

QString SettingsFilePath() { return QDir(programFolder()).filePath(QStringLiteral("TALVERO.INI")); }

QString FindProgramFile(const QString& name)
{
    const QDir folder(programFolder());
    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    const QStringList found = folder.entryList({name}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : found)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return {};
}

}  // namespace talvero::settings
