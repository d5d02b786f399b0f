#include "common/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace talvero::common {

QString AppPath()
{
    const QString home = qEnvironmentVariable("TALVERO_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString NativePath(const QString& settingPath)
{
#ifdef Q_OS_WIN
    return settingPath;
#else
    QString p = settingPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter()) {
        p = p.mid(2);
        if (!p.startsWith(QLatin1Char('/')))
            p.prepend(QLatin1Char('/'));
        p.prepend(AppPath());
    }
    return p;
#endif
}

}  // namespace talvero::common
