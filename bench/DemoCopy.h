#pragma once
// A copy of the demo shop's program folder, the program's home while it lives.
#include "db/Database.h"
#include "settings/LoadSaveSetup.h"
#include "state/Setup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include "BuildPaths.h"

namespace bench {

struct DemoCopy {
    QTemporaryDir dir;
    DemoCopy()
    {
        const QString from = QStringLiteral(DEMO_TEMPLATE);
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = dir.filePath(QDir(from).relativeFilePath(source));
            if (it.fileInfo().isDir())
                QDir().mkpath(target);
            else
                QFile::copy(source, target);
        }
        qputenv("TALVERO_HOME", dir.path().toLocal8Bit());
    }
    // Reads the copy's settings and opens its shop database; false when it does not open.
    static bool open()
    {
        talvero::settings::LoadSetup();
        const auto& s = talvero::settings::setup();
        return talvero::db::OpenData({s.DSN, s.DbUser, s.DbPassword});
    }
};

}  // namespace bench
