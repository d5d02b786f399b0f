#include "state/ProgramVersion.h"

#include "Version.h"

namespace talvero::mainwin {

QString MakeVersioneProgramma(int major, int minor, int revision)
{
    const QString revisionText = QStringLiteral("000") + QString::number(revision);
    return QString::number(major) + QString::number(minor) + revisionText.right(3);
}

QString& VersioneProgramma()
{
    static QString version =
        MakeVersioneProgramma(TALVERO_VERSION_MAJOR, TALVERO_VERSION_MINOR, TALVERO_VERSION_REVISION);
    return version;
}

}  // namespace talvero::mainwin
