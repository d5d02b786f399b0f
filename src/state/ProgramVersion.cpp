/*
 * Builds the program's version text from the build's three numbers and keeps it, with the stored
 * schema version, in function-local statics created at first call.
 */
#include "state/ProgramVersion.h"

#include "Version.h"

namespace talvero::mainwin {

QString MakeVersioneProgramma(int major, int minor, int revision)
{
    // Leading zeros pad a short revision: 12 becomes "00012" and is cut to "012"; of 1234 only
    // "234" stays.
    const QString revisionText = QStringLiteral("000") + QString::number(revision);
    return QString::number(major) + QString::number(minor) + revisionText.right(3);
}

namespace {
QString buildVersion()
{
    return MakeVersioneProgramma(TALVERO_VERSION_MAJOR, TALVERO_VERSION_MINOR, TALVERO_VERSION_REVISION);
}
}  // namespace

QString& VersioneProgramma()
{
    static QString version = buildVersion();
    return version;
}

void ResetVersioneProgramma() { VersioneProgramma() = buildVersion(); }

}  // namespace talvero::mainwin

namespace talvero::db::upgrade {

int32_t& VersioneDB()
{
    static int32_t version = 0;
    return version;
}

}  // namespace talvero::db::upgrade
