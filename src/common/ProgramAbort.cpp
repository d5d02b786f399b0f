#include "common/ProgramAbort.h"

#include "common/LockFile.h"
#include "common/MarkerFiles.h"
#include "platform/files/ProgramFolder.h"
#include "state/Setup.h"

#include <QFile>
#include <cstdlib>

namespace talvero::common {

namespace {
std::function<void()>& programEnd()
{
    static std::function<void()> end;
    return end;
}
std::function<void()>& abortNotice()
{
    static std::function<void()> notice;
    return notice;
}
}  // namespace

void SetProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }
void SetAbortNotice(std::function<void()> notice) { abortNotice() = std::move(notice); }

void AbortProgram()
{
    ReleaseLockFile(settings::setup().LockFile);
    QFile::remove(files::ProgramFile(QStringLiteral("$$EXEC")));
    QFile::remove(files::ProgramFile(QStringLiteral("SCALES.OK")));
    WriteBlankFile(files::ProgramFile(QStringLiteral("SCALES.ERR")));
    if (abortNotice())
        abortNotice()();
    if (programEnd())
        programEnd()();
    else
        std::exit(1);
}

}  // namespace talvero::common
