#include "transfer/AnswerInterpreter.h"

#include "common/TransferLogs.h"
#include "platform/files/NativePath.h"
#include "platform/files/TextFile.h"
#include "state/TransferState.h"

namespace talvero::transfer {

namespace {
AnswerInterpreter& installed()
{
    static AnswerInterpreter interpreter;
    return interpreter;
}

void logLines(const QStringList& lines, bool sendMode)
{
    common::WriteLogApp(QStringLiteral("INIZIO TRANSAZIONE"));
    for (const QString& line : lines) {
        // The flag is only raised here, never cleared. The prefix must match in case, the error
        // text need not.
        if (sendMode && line.startsWith(QStringLiteral("Bilancia IP"))
            && line.contains(QStringLiteral("Errore di collegamento"), Qt::CaseInsensitive))
            transfer::LinkErrorFlag = 1;
        common::WriteLogApp(line);
    }
    common::WriteLogApp(QStringLiteral("FINE TRANSAZIONE"));
}
}  // namespace

void SetAnswerInterpreter(AnswerInterpreter interpreter) { installed() = std::move(interpreter); }

bool InterpretRCmd(const QString& path) { return installed().rcmd ? installed().rcmd(path) : StandInRCmd(path); }

bool InterpretXmlCmd(const QString& path, int16_t& inChiusuraSerale)
{
    return installed().xml ? installed().xml(path, inChiusuraSerale) : StandInXmlCmd(path, inChiusuraSerale);
}

bool StandInRCmd(const QString& path)
{
    // With CurrentCommand at 0 a link error is still logged but leaves LinkErrorFlag alone.
    logLines(files::ReadLines(files::ResolveFileNoCase(files::NativePath(path))), transfer::CurrentCommand != 0);
    return true;
}

bool StandInXmlCmd(const QString& path, int16_t& inChiusuraSerale)
{
    // Only a negative value is changed: -1 comes back as 1, while 0 and 2 stay.
    if (inChiusuraSerale < 0)
        inChiusuraSerale = 1;
    logLines(files::ReadLines(files::ResolveFileNoCase(files::NativePath(path))), false);
    return true;
}

}  // namespace talvero::transfer
