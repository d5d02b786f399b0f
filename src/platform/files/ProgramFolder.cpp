#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>

namespace talvero::files {

namespace {

// TALVERO_HOME's folder, asked for at every file the program names (each line of LOG.APP, each
// command record): read from the variable's bytes, made again only when they change.
QString homeFolder()
{
#ifdef Q_OS_WIN
    const QString home = qEnvironmentVariable("TALVERO_HOME");
    return home.isEmpty() ? QString() : QDir::cleanPath(home);
#else
    const char* raw = std::getenv("TALVERO_HOME");
    if (!raw || !*raw)
        return {};
    thread_local QByteArray seen;
    thread_local QString folder;
    if (seen != raw) {
        seen = raw;
        folder = QDir::cleanPath(QString::fromLocal8Bit(seen));
    }
    return folder;
#endif
}

}  // namespace

QString ProgramFolder()
{
    if (const QString home = homeFolder(); !home.isEmpty())
        return home;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramFile(const QString& name) { return ProgramFolder() + QLatin1Char('/') + name; }

}  // namespace talvero::files
