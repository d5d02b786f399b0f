#include "common/TransferLogs.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/FileChecks.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/NativePath.h"
#include "platform/files/TextFile.h"
#include "platform/files/TransferLog.h"
#include "state/Setup.h"

#include <QFile>
#include <cstdio>
#include <QFileInfo>

namespace talvero::common {

void WriteLogApp(const QString& text) { files::AppendTransferLog(text); }

void WriteAnswerLog(const QString& text) { files::AppendEscapedTransferLog(text); }

void WriteAnswerReadError(const QString& what, const QString& why)
{
    WriteAnswerLog(QStringLiteral("ERRORE LETTURA RISPOSTA BILANCE: ") + what + QStringLiteral(" - ") + why);
}

void LogBadRow(int16_t command, const QString& what)
{
    // Standard error too: the network run starts LOG.APP anew before it reads the answers.
    const QString line = QStringLiteral("COMANDO %1: %2").arg(command).arg(what);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    files::AppendTransferLog(line);
}

void WriteUpdateLottiLog(QString& text)
{
    if (settings::setup().server_log < 2)
        return;
    const QString log = files::ProgramFile(QStringLiteral("UPDATELOTTI.LOG"));
    try {
        if (text == QLatin1String("INIT_FILE")) {
            constexpr qint64 kRotateAt = 2097152;
            if (!files::FileExists(log) || QFileInfo(log).size() < kRotateAt)
                return;
            const QString older = files::ProgramFile(QStringLiteral("UPDATELOTTI.0.LOG"));
            if (QFile::exists(older) && !QFile::remove(older))
                return;
            if (!QFile::rename(log, older))
                return;
            text = QStringLiteral("Log file initizialized");
        }
        files::AppendLine(log, clock::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text);
    } catch (const basic::BasicError&) {}
}

void CopyForUpdateLotti(const QString& path)
{
    if (settings::setup().server_log < 2)
        return;
    const QString source = files::NativePath(path);
    if (!QFile::exists(source))
        throw basic::BasicError(files::err::FileNotFound, basic::errorDescription(files::err::FileNotFound));
    const QString copy = source + QStringLiteral(".UPDATELOTTI");
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        throw basic::BasicError(files::err::PathFileAccess, basic::errorDescription(files::err::PathFileAccess));
}

}  // namespace talvero::common
