#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace talvero::files {

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("TALVERO_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramFile(const QString& name) { return ProgramFolder() + QLatin1Char('/') + name; }

}  // namespace talvero::files
