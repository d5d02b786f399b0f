/*
 * Path and file helpers for the folders that command and answer files pass through. Folder
 * settings are made native, names are joined to them, and two paths are compared in a normalised
 * form, which also guards the copy against a file being its own target.
 */
#include "transfer/NetworkFiles.h"

#include "platform/basic/BasicError.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "platform/files/FileChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvero::transfer {

using files::FileExists;

namespace {
QString normalPath(const QString& path)
{
    const QFileInfo info(path);
    // Qt gives an empty canonical path for a path that does not exist; the cleaned absolute path
    // then stands in.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
}  // namespace

QString NetworkFolder(const QString& setting, bool programFolderWhenEmpty)
{
    if (setting.isEmpty())
        return programFolderWhenEmpty ? files::ProgramFolder() : QString();
    return files::NativePath(setting);
}

QString WorkFolder() { return NetworkFolder(settings::setup().CartellaLavoro, false); }

QString FileIn(const QString& folder, const QString& name)
{
    QString base = folder;
    // "C:\work\" and "CMD.TXT" give "C:\work/CMD.TXT".
    while (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\')))
        base.chop(1);
    return base + QLatin1Char('/') + name;
}

bool SameFolder(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && normalPath(a) == normalPath(b);
}

void DeleteNetworkFile(const QString& path)
{
    // An answer file left from an earlier run must not pass for this run's answer.
    if (QFile::remove(path) || !QFileInfo::exists(path))
        return;
    throw basic::BasicError(files::err::PathFileAccess,
                            QStringLiteral("Impossibile cancellare %1").arg(QDir::toNativeSeparators(path)));
}

void CopyNetworkFile(const QString& from, const QString& to)
{
    // The comparison must come before the removal below, which would otherwise delete the source
    // itself.
    if (!FileExists(from) || normalPath(from) == normalPath(to))
        return;
    // QFile::copy does not overwrite, so an existing target has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw basic::BasicError(files::err::PathFileAccess,
                                QStringLiteral("Impossibile copiare %1 in %2")
                                    .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
}

}  // namespace talvero::transfer
