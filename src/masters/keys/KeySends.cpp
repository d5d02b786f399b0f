/*
 * Sends picture keys, fixed keys and touch-screen images to the scales, and asks the user or
 * reports failures in message boxes. The two key commands are queued in a TransferBatch by
 * RunBatch, while the images travel through a command file that TRANSRX5.EXE picks up from its own
 * folder. The PFLAG column of PKEY ties the steps together: it tells which rows wait to be sent,
 * and TrasmettiEditor clears it only after the program has run. The command file therefore has to
 * be written before the program starts.
 */
#include "masters/keys/KeySends.h"

#include "commands/Commands.h"
#include "common/ErrorBox.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/keys/ImageCommandFile.h"
#include "platform/basic/BasicError.h"
#include "platform/files/NativePath.h"
#include "platform/ui/Ui.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "transfer/ShellAndWait.h"
#include "transfer/TransferBatch.h"

#include <QDir>

namespace talvero::keys {

namespace {

const QString kService = QStringLiteral("Messaggio di servizio");
// "Errore :<number> <description>", critical, "Errore di sistema".
const common::ErrorBoxForm kSendFailure =
    common::ErrorBoxForm::SystemError().joinedBy(QStringLiteral(" :"), QStringLiteral(" "));

// The live keys of the user's departments (every department when the list is empty) to send again.
void MarkAllPictureKeys()
{
    db::Execute(db::MarkLiveRowsToSend(QStringLiteral("PKEY")) + settings::userDepartments().andIn());
}

// A failed query counts as 0, the same as an empty result. Both senders that call this then ask
// whether to send everything, so a database error at this point leads to the question and not to
// an error box.
qint64 Count(const QString& sql)
{
    try {
        const auto n = db::SelectField(sql, QStringLiteral("N"));
        return n ? static_cast<qint64>(n->toDouble()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Shows the busy panel, lets build queue its commands in a fresh batch, runs the batch under the
// command number and hides the panel. An empty BusyPanel is allowed and simply skipped. The inner
// block ends the batch's life before the panel goes away.
template <typename Build>
bool RunBatch(int16_t command, const BusyPanel& busy, Build build)
{
    if (busy)
        busy(true);
    bool sent = false;
    {
        transfer::TransferBatch batch;
        build(batch);
        sent = batch.run(command);
    }
    if (busy)
        busy(false);
    return sent;
}

// Starts TRANSRX5.EXE in its folder; true when it started (and so has ended).
bool RunTransferProgram()
{
    // The current directory belongs to the whole process, so it is switched to the program's
    // folder only for the run and put back afterwards. ShellAndWait returns once the program has
    // ended, which is why the old directory can be restored straight after it.
    const QString folder = TransferProgramFolder();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    const bool started = transfer::ShellAndWait(folder + QStringLiteral("TRANSRX5.EXE")) != transfer::ProgramEnd::NotStarted;
    QDir::setCurrent(previous);
    return started;
}

void NotStarted()
{
    ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la comunicazione oppure driver non trovato"),
               ui::mb::Critical, QStringLiteral("Errore di sistema"));
}

}  // namespace

QString TransferProgramFolder()
{
    // Callers append file names directly to the result, so the separator at the end is required.
    // Either slash counts as an ending, and a path that already has one gets no second: "C:/RX5"
    // becomes "C:/RX5/", while "C:/RX5/" stays as it is.
    QString folder = files::NativePath(settings::setup().RX5Percorso);
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool SendPictureKeys(const BusyPanel& busy)
{
    if (Count(QStringLiteral("SELECT COUNT(*) AS N FROM PKEY WHERE ") + db::FlagChanged()) == 0) {
        if (ui::MsgBox(QStringLiteral("Volete inviare tutte le associazioni"), ui::mb::Question | ui::mb::OKCancel,
                       kService)
            != ui::mb::OK)
            return false;
        // Without this step the command would find no changed key to send after the user has
        // agreed to send them all.
        MarkAllPictureKeys();
    }
    return RunBatch(217, busy, [](transfer::CommandSink& sink) { commands::Command217(sink); });
}

bool SendFixedKeys(const BusyPanel& busy)
{
    return RunBatch(216, busy, [](transfer::CommandSink& sink) { commands::Command216(sink); });
}

void TrasmettiImages()
{
    // The order is fixed: the command file first, then the protocol check, then the program. The
    // file is thus written even when RX5 is not 1 and the program is not started. An exception
    // while writing ends in the same box as a plain false.
    const settings::Setup& s = settings::setup();
    bool written = false;
    try {
        written = WriteImagesXml(TransferProgramFolder(), s.FTP_Server);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        ui::MsgBox(QStringLiteral("E'accaduto un'errore durante la creazione del file di comando"), ui::mb::Critical,
                   QStringLiteral("Errore"));
        return;
    }
    if (s.RX5 != 1) {
        ui::MsgBox(QStringLiteral("Abilitare il protocollo TransRX5"), ui::mb::Critical, QStringLiteral("Errore"));
        return;
    }
    if (!RunTransferProgram())
        NotStarted();
}

void TrasmettiEditor(const QString& department, const BusyPanel& busy)
{
    const settings::Setup& s = settings::setup();
    try {
        // Only rows with PFLAG 1 count as waiting here; rows with PFLAG 2, the deletions, do not
        // prevent the question.
        if (Count(QStringLiteral("SELECT COUNT(*) AS N FROM PKEY WHERE PFLAG = 1")) == 0) {
            if (ui::MsgBox(QStringLiteral("Volete ritrasmettere tutte le associazioni"),
                           ui::mb::Question | ui::mb::OKCancel, QStringLiteral("Attenzione"))
                != ui::mb::OK)
                return;
            // PFLAG 2 is left out so that pending deletions are not turned back into live keys.
            // The NULL test is needed because NULL <> 2 is not true in SQL and such rows would be
            // missed.
            db::Execute(QStringLiteral("UPDATE PKEY SET PFLAG = 1 WHERE PFLAG <> 2 OR PFLAG IS NULL"));
        }
        bool fileWritten = false;
        const bool ran = WriteImagesXml(TransferProgramFolder(), s.FTP_Server, &fileWritten);
        if (!ran) {
            ui::MsgBox(QStringLiteral("E'accaduto un'errore durante la creazione del file di comando"),
                       ui::mb::Critical, QStringLiteral("Errore"));
        } else if (s.RX5 != 1) {
            ui::MsgBox(QStringLiteral("Abilitare il protocollo TransRX5"), ui::mb::Critical, QStringLiteral("Errore"));
        } else {
            // Declared outside the block so that the panel is already hidden when the NotStarted
            // box appears.
            bool started = false;
            {
                // The window comes back usable on every way out of the run.
                struct Panel {
                    const BusyPanel& busy;
                    explicit Panel(const BusyPanel& b) : busy(b)
                    {
                        if (busy)
                            busy(true);
                    }
                    ~Panel()
                    {
                        if (busy)
                            busy(false);
                    }
                } panel(busy);
                started = RunTransferProgram();
                if (started && fileWritten) {
                    db::Transaction transaction;
                    // The delete has to come before the update: the update sets every row of the
                    // department to 0, including its rows with PFLAG 2, which would then survive
                    // as live keys. The transaction makes both changes take effect together.
                    db::Execute(QStringLiteral("DELETE FROM PKEY WHERE PFLAG = 2"));
                    db::Execute(db::Sql("UPDATE PKEY SET PFLAG = 0 WHERE CODREP = %1").number(department));
                    transaction.commit();
                }
            }
            if (!started)
                NotStarted();
        }
    } catch (const basic::BasicError& e) {
        common::Show(kSendFailure, QStringLiteral("Errore"), e);
        return;
    } catch (const std::exception& e) {
        common::Show(kSendFailure, QStringLiteral("Errore"), 0, QString::fromUtf8(e.what()));
        return;
    }
    ui::MsgBox(QStringLiteral("Trasmissione conclusa"), ui::mb::Information, kService);
}

}  // namespace talvero::keys
