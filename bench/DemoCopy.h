#pragma once
// A copy of the demo shop the build made, in a folder of its own, set as TALVERO_HOME.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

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
};

}  // namespace bench
