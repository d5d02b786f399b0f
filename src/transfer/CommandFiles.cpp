#include "transfer/CommandFiles.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/StepRunner.h"
#include "platform/files/Utf16File.h"
#include "platform/files/AppendFile.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Windows1252.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "common/ErrorBox.h"
#include "common/LockFile.h"
#include "common/TransferLogs.h"
#include "common/ProgramAbort.h"
#include "transfer/BatchWindows.h"
#include "transfer/PendingSql.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <algorithm>
#include <memory>
#include <utility>

namespace talvero::transfer {

namespace {

// The command files of the batch in progress, open from their first write to the network run.
struct OpenCommandFiles {
    files::AppendFile norva;
    files::AppendFile work;
    files::AppendFile xml;
};

OpenCommandFiles& openFiles()
{
    static OpenCommandFiles files;
    return files;
}

std::unique_ptr<QLockFile>& workFolderLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// The batch has taken the work folder (its lock, or none where no lock can be made there).
bool& workFolderHeld()
{
    static bool held = false;
    return held;
}

// The bytes this batch put into each command file (by path): the file the network run reads
// must hold these and nothing else.
QHash<QString, qint64>& writtenBytes()
{
    static QHash<QString, qint64> written;
    return written;
}

// What QLockFile writes first: its holder's process id on a line of its own.
bool namesHolder(const QByteArray& text)
{
    const qsizetype end = text.indexOf('\n');
    bool number = false;
    return end > 0 && text.left(end).trimmed().toLongLong(&number) > 0 && number;
}

// One try at the work folder's lock. QLockFile never takes over a lock whose holder it cannot
// read: one left empty or cut short by a send stopped between the create and the write is taken
// over once it is older than that write takes.
bool tryTakeWorkFolder(QLockFile& lock, const QString& path)
{
    if (lock.tryLock(0))
        return true;
    return lock.error() == QLockFile::LockFailedError
        && common::RemoveOwnerlessLock(
            path, namesHolder,
            QStringLiteral("Cartella di lavoro: ripreso il blocco vuoto o illeggibile lasciato da un invio interrotto"))
        && lock.tryLock(0);
}

// Runs `attempt` until it succeeds; after a failure the user chooses: Retry runs it again (it
// goes on from where it stopped), Abort ends the program (in unattended runs it gives up),
// Ignore gives up. Giving up drops what the file still held and fails the batch.
template <typename Attempt>
bool untilWritten(const char* procedure, files::AppendFile& file, Attempt&& attempt)
{
    for (;;) {
        try {
            attempt();
            return true;
        } catch (const basic::BasicError& e) {
            const int answer = common::Show(
                common::ErrorBoxForm::Debug().withButtons(ui::mb::AbortRetryIgnore | ui::mb::Critical).throughEngine(),
                QLatin1String(procedure), e);
            if (answer == ui::mb::Retry)
                continue;
            if (answer == ui::mb::Abort && !mainwin::Unattended)
                common::AbortProgram();
            file.discard();
            CommandWriteFailed = true;
            return false;
        }
    }
}

// Appends `bytes` to the file at `path`, opening it when needed; no byte twice on a retry.
bool appendTo(const char* procedure, files::AppendFile& file, const QString& path, const QByteArray& bytes,
              bool truncate = false)
{
    bool queued = false;
    return untilWritten(procedure, file, [&] {
        if (file.isOpen() && file.path() != path)
            file.close();
        if (!file.isOpen()) {
            file.open(path, truncate && !queued);
            if (truncate && !queued)
                writtenBytes()[path] = 0;
        }
        if (queued) {
            file.flush();
            return;
        }
        queued = true;
        file.append(bytes);
        writtenBytes()[path] += bytes.size();
    });
}

void appendLine(QByteArray& bytes, const QByteArray& line)
{
    bytes += line;
    bytes += "\r\n";
}

// The lines of one WriteCommand call: the records cut at "|", pieces of blanks only dropped.
// Windows-1252 turns no other character into "|" or a blank, so the cut can be made on bytes.
QByteArray commandLines(const QString& text)
{
    const QByteArray all = files::ToWindows1252(text);
    QByteArray bytes;
    bytes.reserve(all.size() + all.size() / 8 + 4);
    qsizetype start = 0;
    while (start <= all.size()) {
        qsizetype end = all.indexOf('|', start);
        if (end < 0)
            end = all.size();
        bool blank = true;
        for (qsizetype i = start; i < end && blank; ++i)
            blank = all[i] == ' ';
        if (!blank) {
            bytes.append(all.constData() + start, end - start);
            bytes += "\r\n";
        }
        start = end + 1;
    }
    return bytes;
}

QByteArray modemPreamble()
{
    QByteArray bytes;
    appendLine(bytes, "AT&D2S0=0E0Q0V1");
    appendLine(bytes, "ATDT" + files::ToWindows1252(mainwin::ModemPhoneNumber));
    return bytes;
}

// A command file of the work folder, named at every record: its path is made again only when the
// work folder or the program folder changes.
class WorkFilePath final {
public:
    explicit WorkFilePath(QString name) : name_(std::move(name)) {}
    const QString& operator()()
    {
        const QString& folder = settings::setup().CartellaLavoro;
        const QString home = files::ProgramFolder();
        if (path_.isEmpty() || folder != folder_ || home != home_) {
            folder_ = folder;
            home_ = home;
            path_ = WorkFile(name_);
        }
        return path_;
    }

private:
    QString name_, folder_, home_, path_;
};

const QString& xmlFile()
{
    thread_local WorkFilePath path(QStringLiteral("xmlcmd.xml"));
    return path();
}

const QString& commandFile()
{
    thread_local WorkFilePath path(QStringLiteral("CMD.TXT"));
    return path();
}

}  // namespace

QString WorkFile(const QString& name)
{
    return files::NativePath(settings::setup().CartellaLavoro + QLatin1Char('\\') + name);
}

QString NorvaCommandFile() { return files::NativePath(settings::setup().NorvaPercorso + QStringLiteral("\\CMD.TXT")); }

bool WriteCommand(int16_t command, const QString& text, int16_t mask)
{
    if (!mainwin::Unattended)
        ui::SetStatusText(3, QStringLiteral("Elabora comando ") + QString::number(command));
    const bool preamble = mainwin::ModemMode && !ModemPreambleWritten;
    // The mask's lowest bit is the Norva copy (when Norva is on), any other bit the working
    // folder's copy. The text is converted only for a copy that takes it: a builder writes its
    // Norva record at every row whether Norva is on or not.
    const auto bits = static_cast<uint16_t>(mask);
    const bool toNorva = (bits & 1u) != 0 && settings::setup().Norva != 0;
    const bool toWork = (bits & ~1u) != 0;
    if (toNorva || toWork) {
        if (!HoldWorkFolder())
            return false;
        const QByteArray lines = preamble ? modemPreamble() + commandLines(text) : commandLines(text);
        auto& open = openFiles();
        if (toNorva && !appendTo("WriteCommand", open.norva, NorvaCommandFile(), lines))
            return false;
        if (toWork && !appendTo("WriteCommand", open.work, commandFile(), lines))
            return false;
    }
    if (preamble)
        ModemPreambleWritten = true;
    return true;
}

bool WriteXMLCommand(int16_t command, QString& xml)
{
    if (!mainwin::Unattended && command > 0)
        ui::SetStatusText(3, QStringLiteral("Elabora comando ") + QString::number(command) + QStringLiteral(" XML"));
    const QString text = std::exchange(xml, QString());
    if (!HoldWorkFolder())
        return false;
    auto& file = openFiles().xml;
    switch (XmlDocState) {
    case 0: {
        const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" ?>\r\n<scaledata>\r\n");
        if (!appendTo("WriteXMLCommand", file, xmlFile(), QByteArray("\xFF\xFE", 2) + files::Utf16LeBytes(head), true))
            return false;
        XmlDocState = 1;
        return appendTo("WriteXMLCommand", file, xmlFile(), files::Utf16LeBytes(text));
    }
    case 1: return appendTo("WriteXMLCommand", file, xmlFile(), files::Utf16LeBytes(text));
    case 2:
        if (!appendTo("WriteXMLCommand", file, xmlFile(), files::Utf16LeBytes(QStringLiteral("</scaledata>\r\n")))
            || !untilWritten("WriteXMLCommand", file, [&] { file.close(); }))
            return false;
        XmlDocState = 0;
        return true;
    default: return true;
    }
}

// A command file this batch wrote that is no longer there (removed by anyone but the batch):
// the scales would get nothing of it, so the batch fails (decision: OK only when it reached them).
// One that holds other bytes than the batch wrote (another program's records) fails it the same way.
bool stillThere(const QStringList& paths)
{
    bool all = true;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (!file.exists()) {
            common::WriteLogApp(QStringLiteral("ERRORE: il file comandi %1 scritto da questo invio non c'è più").arg(path));
            all = false;
        } else if (file.size() != writtenBytes().value(path)) {
            common::WriteLogApp(QStringLiteral("ERRORE: il file comandi %1 non è quello scritto da questo invio (%2 byte "
                                               "scritti, %3 nel file)")
                                    .arg(path)
                                    .arg(writtenBytes().value(path))
                                    .arg(file.size()));
            all = false;
        }
    }
    return all;
}

bool CloseCommandFiles()
{
    auto& open = openFiles();
    const QStringList ours = writtenBytes().keys();
    bool written = true;
    for (auto* file : {&open.norva, &open.work}) {
        if (file->isOpen() || file->hasPending())
            written = untilWritten("WriteCommand", *file,
                                   [&] {
                                       if (!file->isOpen())
                                           file->open(file->path());
                                       file->close();
                                   })
                && written;
    }
    if (open.xml.isOpen() || open.xml.hasPending())
        written = untilWritten("WriteXMLCommand", open.xml,
                               [&] {
                                   if (!open.xml.isOpen())
                                       open.xml.open(open.xml.path());
                                   open.xml.close();
                               })
            && written;
    return stillThere(ours) && written;
}

namespace {

// Who holds the work folder, as its lock says it: " (computer X, processo N, dal ...)".
QString workFolderHolder(const QLockFile& lock, const QString& path)
{
    qint64 pid = 0;
    QString computer, program;
    if (!lock.getLockInfo(&pid, &computer, &program))
        return {};
    const QString since = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return common::LockHolderText(common::LockOwner{computer, pid, since});
}

}  // namespace

bool TakeWorkFolder()
{
    ReleaseWorkFolder();
    auto& lock = workFolderLock();
    const QString path = WorkFile(QStringLiteral("INVIO.LCK"));
    lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (tryTakeWorkFolder(*lock, path))
        return true;
    // A lock that cannot be made (no work folder, no right to write there) is no other send: the
    // batch goes on, and its writes fail with their own box.
    if (lock->error() != QLockFile::LockFailedError) {
        lock.reset();
        return true;
    }
    // The wait lets the program's windows (and the other program) go on: one look at a time.
    if (batchWindows().waitForWorkFolder([&lock, &path] { return tryTakeWorkFolder(*lock, path); }, workFolderHolder(*lock, path)))
        return true;
    common::WriteLogApp(QStringLiteral("ERRORE: cartella di lavoro in uso da un altro invio, invio non eseguito"));
    lock.reset();
    return false;
}

bool HoldWorkFolder()
{
    if (workFolderHeld())
        return true;
    if (WorkFolderRefused)
        return false;
    if (!TakeWorkFolder()) {
        WorkFolderRefused = true;
        CommandWriteFailed = true;
        return false;
    }
    workFolderHeld() = true;
    // The folder is this batch's: the previous batch's command files and retry marks go.
    DiscardCommandFiles();
    writtenBytes().clear();
    if (settings::setup().Norva > 0)
        QFile::remove(NorvaCommandFile());
    QFile::remove(WorkFile(QStringLiteral("CMD.TXT")));
    QFile::remove(WorkFile(QStringLiteral("xmlcmd.xml")));
    // A run that ended before the XML network left the document open: the next write must start
    // a new one with its byte-order mark, declaration and root.
    XmlDocState = 0;
    // A table that cannot be reset stops the reset; the batch goes on.
    basic::StepRunner().run([] { PendingCmd_ResetMarks(); });
    return true;
}

void ReleaseWorkFolder()
{
    workFolderLock().reset();
    workFolderHeld() = false;
}

void DiscardCommandFiles()
{
    auto& open = openFiles();
    open.norva.discard();
    open.work.discard();
    open.xml.discard();
}

}  // namespace talvero::transfer
