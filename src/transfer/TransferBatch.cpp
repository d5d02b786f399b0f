#include "transfer/TransferBatch.h"

#include "common/FlagFilter.h"
#include "common/LockFile.h"
#include "common/MarkerFiles.h"
#include "db/Sql.h"
#include "db/Database.h"
#include "platform/basic/StepRunner.h"
#include "platform/clock/Clock.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/files/TransferLog.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/ReceiveState.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "transfer/BatchWindows.h"
#include "transfer/CommandFiles.h"
#include "common/ErrorBox.h"
#include "common/TransferLogs.h"
#include "transfer/NetworkRun.h"
#include "transfer/PendingSql.h"

#include <QFile>
#include <exception>

namespace talvero::transfer {

namespace {

using mainwin::SemaphoreHeld;
using mainwin::SilentMode;
using mainwin::Unattended;

// Takes the shared lock unless this program holds it already (a job's lock, which its first
// network run gives back, is taken again by its next batch); while another workstation holds it,
// waits without limit (the wait window, or quietly in unattended runs).
void takeLock()
{
    const QString path = settings::setup().LockFile;
    if (common::AcquireLockFile(path) != -1)
        return;
    batchWindows().waitForLock([path] { return common::AcquireLockFile(path) != -1; });
}

void releaseLock()
{
    if (!SemaphoreHeld)
        common::ReleaseLockFile(settings::setup().LockFile);
}

void removeFile(const QString& path) { QFile::remove(path); }

// The run's end steps that also hold for a batch left before its run.
void endOfRunFlags()
{
    common::SetFlagFilter(0);
    ModemPreambleWritten = false;
    mainwin::JobRunning = false;
    BatchLogStart = -1;
}

bool runNetworks()
{
    try {
        return RunNetworks();
    } catch (const std::exception&) {
        return false;  // a network run that breaks off is a failed run
    }
}

}  // namespace

void AppendCommandLog(const QString& text)
{
    if (settings::setup().LogComandi <= 0)
        return;
    basic::StepRunner().run([&] {
        files::AppendLine(files::ProgramFile(QStringLiteral("CMLOG.TXT")),
                          clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + text);
    });
}

namespace {

// A value of AttesaBloccoMinuti that is no number was read as its default; the batch's log says so.
void noteLockWaitSetting()
{
    const QString& text = settings::setup().AttesaBloccoMinutiRefused;
    if (!text.isNull())
        common::WriteLogApp(QStringLiteral("AttesaBloccoMinuti=%1 in TALVERO.INI non è un numero: attesa di %2 minuti")
                                .arg(text)
                                .arg(settings::setup().AttesaBloccoMinuti));
}

void beginBatch(WorkFolder folder)
{
    const auto& s = settings::setup();
    takeLock();
    BatchLogStart = files::TransferLogSize();
    ReleaseWorkFolder();  // a hold left by a batch that never ended
    DiscardCommandFiles();
    CommandWriteFailed = false;
    BuilderFailed = false;
    WorkFolderRefused = false;
    noteLockWaitSetting();
    // The tables that the receive requests of a batch left unemptied are not this batch's.
    ResetReceiveState();
    PendingCmd_Clear(s.AlwaysResetFlag ? 1 : 0);
    common::SetFlagFilter(1);
    if (folder == WorkFolder::AtStart)
        HoldWorkFolder();
}

// A batch that did not get the work folder ends at once as a failed run and says why: the other
// send's command and answer files and its retry marks stay as they are.
bool refusedRun()
{
    DiscardCommandFiles();
    releaseLock();
    PendingCmd_Clear(0);
    removeFile(files::ProgramFile(QStringLiteral("SCALES.OK")));
    common::WriteBlankFile(files::ProgramFile(QStringLiteral("SCALES.ERR")));
    ui::SetHourglass(false);
    ui::MsgBox(QStringLiteral("Invio in corso da un'altra postazione, riprovare"), ui::mb::OKOnly | ui::mb::Critical,
               QStringLiteral("ERRORE"));
    endOfRunFlags();
    return false;
}

}  // namespace

void InitCommand() { beginBatch(WorkFolder::AtStart); }

bool ExecCommand(int16_t command)
{
    LinkErrorFlag = 0;
    if (!HoldWorkFolder())
        return refusedRun();
    // The wait window goes when the batch ends, an error that ends it included.
    struct WaitFormShown {
        bool shown = !SilentMode;
        ~WaitFormShown()
        {
            if (shown)
                batchWindows().hideWaitForm();
        }
    } waitForm;
    if (waitForm.shown)
        batchWindows().showWaitForm();
    for (const char* name : {"RCMD.TXT", "XMLCMD_RD.XML", "XMLCMD_RD_STATUS.XML"})
        removeFile(files::ResolveFileNoCase(WorkFile(QLatin1String(name))));
    if (!Unattended) {
        ui::SetStatusText(3, QStringLiteral("In stato di lock"));
        ui::DoEvents();
    }
    takeLock();
    removeFile(files::ProgramFile(QStringLiteral("SCALES.OK")));
    removeFile(files::ProgramFile(QStringLiteral("SCALES.ERR")));
    AppendCommandLog(QStringLiteral(" Esecuzione Comando ") + QString::number(command));

    // A command file that could not be written, or a builder that ended on an error, fails the
    // batch: nothing goes to the scales and the deferred SQL is dropped, whatever AlwaysResetFlag
    // says.
    const bool written = CloseCommandFiles() && !CommandWriteFailed && !BuilderFailed;
    const bool sent = written && runNetworks();
    releaseLock();
    if (!written)
        PendingMode = 0;
    // The scales took the batch, but rows the deferred SQL could not set in step are no good run.
    const bool ok = PendingCmd_Execute(sent) && sent;
    ReleaseWorkFolder();
    // The batch has ended: the wait window goes before any box or the transfer log opens.
    if (waitForm.shown) {
        batchWindows().hideWaitForm();
        waitForm.shown = false;
    }
    if (ok) {
        common::WriteBlankFile(files::ProgramFile(QStringLiteral("SCALES.OK")));
        CurrentCommand = 0;
    } else {
        common::WriteBlankFile(files::ProgramFile(QStringLiteral("SCALES.ERR")));
        if (!Unattended)
            ui::MsgBox(QStringLiteral("Errore durante il colloquio con le bilance"), ui::mb::OKOnly | ui::mb::Critical,
                       QStringLiteral("ERRORE"));
    }
    ui::SetHourglass(false);
    common::SetFlagFilter(0);
    if (!Unattended)
        batchWindows().showTransferLog();
    endOfRunFlags();
    AppendCommandLog(QStringLiteral(" Fine esecuzione Comando ") + QString::number(command));
    return ok;
}

void SQLCall(const QString& sql)
{
    try {
        db::Recordset rows = db::RunCommand(sql);
        CommandRecordset = std::move(rows);
    } catch (const basic::BasicError& e) {
        // The engine's box: an unattended run logs it, without the beep.
        common::Show(common::ErrorBoxForm::ProcedureError().throughEngine(), QStringLiteral("SQLCall"), e);
    }
    ui::SetHourglass(false);
}

TransferBatch::TransferBatch(WorkFolder folder) { beginBatch(folder); }

bool TransferBatch::takeWorkFolder() { return HoldWorkFolder(); }

TransferBatch::~TransferBatch()
{
    if (!ran_) {
        DiscardCommandFiles();
        endOfRunFlags();
    }
    mainwin::JobRunning = false;
    releaseLock();
    if (!ran_)
        ReleaseWorkFolder();
}

bool TransferBatch::WriteCommand(int16_t command, const QString& text, int16_t mask)
{
    return transfer::WriteCommand(command, text, mask);
}

bool TransferBatch::WriteXMLCommand(int16_t command, QString& xml) { return transfer::WriteXMLCommand(command, xml); }

void TransferBatch::PendingCmd_Add(int slot, const QString& sql) { transfer::PendingCmd_Add(slot, sql); }

bool TransferBatch::run(int16_t command)
{
    const bool ok = ExecCommand(command);
    ran_ = true;
    return ok;
}

}  // namespace talvero::transfer
