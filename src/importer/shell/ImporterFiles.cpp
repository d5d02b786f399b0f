/*
 * Finds the importer's files whatever their letter case, measures input files and appends to the
 * two logs. Program folder names go through ImporterFile and input paths through InputFile.
 * WriteLOG also keeps its lines in the shared importer state.
 */
#include "importer/shell/ImporterFiles.h"

#include "platform/basic/StepRunner.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/ImporterState.h"

#include <QFile>
#include <QFileInfo>

namespace talvero::importer {

QString ImporterFile(const QString& name)
{
    // Taking the existing spelling avoids a second file that differs only in case on a
    // case-sensitive file system.
    const QString found = files::FindFileNoCase(files::ProgramFolder(), name);
    return found.isEmpty() ? files::ProgramFile(name) : found;
}

QString InputFile(const QString& path) { return path.isEmpty() ? path : files::ResolveFileNoCase(path); }

namespace {
void appendTo(const QString& name, const QString& text)
{
    basic::StepRunner().run([&] { files::AppendLine(ImporterFile(name), text); });
}
}  // namespace

void WriteLOG(const QString& text)
{
    // The state is updated before the write, so it has the line even if the log does not. Count
    // lines add up in CountLines, while ReasonLine holds just the latest other line.
    Importer().LastLogLine = text;
    if (IsCountLine(text))
        Importer().CountLines << text;
    else
        Importer().ReasonLine = text;
    appendTo(QStringLiteral("IMPORT.LOG"), text);
}
// This wording must stay the same as in the result line, or counts would be filed as reasons.
bool IsCountLine(const QString& text) { return text.contains(QLatin1String(" Record importati = ")); }

void WriteErr(const QString& text) { appendTo(QStringLiteral("IMPORT.ERR"), text); }

bool CanOpenFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString resolved = InputFile(path);
    if (QFileInfo(resolved).isDir())
        return false;
    QFile file(resolved);
    return file.open(QIODevice::ReadOnly);
}

int32_t RecordLenght(const QString& path)
{
    constexpr int32_t kLongest = 32767;
    if (!CanOpenFile(path))
        return 0;
    QFile file(InputFile(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(kLongest);
    const qsizetype end = head.indexOf('\n');
    // indexOf() counts from 0, so "ABC", CR, LF has its line feed at 4 and gives 5.
    return end < 0 ? 0 : int32_t(end + 1);
}

qint64 FileLength(const QString& path)
{
    // QFileInfo reports size 0 for a missing file, so this check is what separates it from an
    // empty one.
    if (!CanOpenFile(path))
        return -1;
    return QFileInfo(InputFile(path)).size();
}

}  // namespace talvero::importer
