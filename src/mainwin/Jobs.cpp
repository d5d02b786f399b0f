#include "mainwin/Jobs.h"

#include "commands/Commands.h"
#include "commands/LotCommands.h"
#include "commands/TraceCommands.h"
#include "common/FlagFilter.h"
#include "common/MarkerFiles.h"
#include "common/ProgramAbort.h"
#include "db/Database.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "mainwin/CommandLine.h"
#include "mainwin/JobSignals.h"
#include "mainwin/LotsServer.h"
#include "mainwin/Semaphore.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/StepRunner.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TransferLog.h"
#include "platform/ui/Ui.h"
#include "rooms/ExitCodes.h"
#include "rooms/JobLog.h"
#include "rooms/SwitchBodies.h"
#include "state/AnswerState.h"
#include "state/CurrentUser.h"
#include "state/EveningClose.h"
#include "state/NetworkState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "state/WinMainCaption.h"
#include "transfer/PendingSql.h"
#include "transfer/ReadRequests.h"
#include "transfer/ReceiveRequests.h"
#include "transfer/SendToNetworks.h"
#include "transfer/TodayReceipts.h"
#include "transfer/TransferBatch.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

namespace talvero::mainwin {

namespace {

using transfer::TransferBatch;

QString programFile(const char* name) { return files::ProgramFile(QString::fromLatin1(name)); }

void writeFailureMarker() { common::WriteBlankFile(programFile("SCALES.ERR")); }

// The networks the job's runs went through.
int networksRun()
{
    QSet<QString> codes;
    for (const QString& code : transfer::NetworkRunList)
        if (!code.isEmpty())
            codes.insert(code);
    return static_cast<int>(codes.size());
}

// LOG.APP as the job began (size and time of its last change; nothing when missing): the job's
// line names the log only when the run wrote to it.
using LogState = std::optional<std::pair<qint64, QDateTime>>;
LogState transferLogState()
{
    const QFileInfo log(programFile("LOG.APP"));
    if (!log.exists())
        return std::nullopt;
    return std::pair{log.size(), log.lastModified()};
}
LogState logAtStart;

// One line on standard output, so whoever started the job sees what happened: what was done (or
// nothing to send), the networks, the outcome, and the log when there is one to read.
void printSummary(const QString& job, const QString& what, bool transmits, bool ok)
{
    transmits = transmits && !JobRefused;
    QString line = job + QStringLiteral(": ") + (JobOutcome.isEmpty() ? what : JobOutcome);
    const int networks = networksRun();
    if (transmits && ok && networks == 0 && transfer::AnyNetworkEnabled())
        line += QStringLiteral(": nessuna modifica da inviare");
    else if (transmits)
        line += QStringLiteral(" a %1 ret%2").arg(networks).arg(networks == 1 ? "e" : "i");
    if (transmits && !transfer::AnyNetworkEnabled())
        line += QStringLiteral(" (") + transfer::kNoNetworkEnabled + QLatin1Char(')');
    line += ok ? QStringLiteral(", esito OK") : QStringLiteral(", esito ERRORE");
    if (QFile::exists(programFile("SCALES.OK")))
        line += QStringLiteral(" (SCALES.OK)");
    else if (QFile::exists(programFile("SCALES.ERR")))
        line += QStringLiteral(" (SCALES.ERR)");
    // The work went through; what the retention of old sales left undone is said all the same.
    if (!RetentionFailure.isEmpty())
        line += QStringLiteral("; conservazione dei dati di vendita non riuscita: ") + RetentionFailure;
    if (const LogState now = transferLogState(); now && now != logAtStart)
        line += QStringLiteral(". Registro: ") + programFile("LOG.APP");
    rooms::PrintJobSummary(line);
}

struct JobSpec {
    JobSpec(const char* w, bool t, std::function<bool()> b) : what(w), transmits(t), body(std::move(b)) {}
    const char* what;  // for the summary line
    bool transmits = true;
    std::function<bool()> body;
    std::function<void()> before;  // before the semaphore
    std::function<void()> after;  // after it is cleared
    bool waitForJobRunning = true;
};

// The job frame: run mode, semaphore, body, release, end.
int runJob(const SwitchTest& test, const JobSpec& job)
{
    BatchJob = test.batchJob;
    JobRunning = true;
    Unattended = true;
    JobOutcome.clear();
    RetentionFailure.clear();
    JobRefused = false;
    logAtStart = transferLogState();
    rooms::LogJobStart(BatchJob, CmdLine);
    InstallJobSignals();
    // A job ended at once (a lock held past the longest wait, Abort in a box) says so too.
    common::SetAbortNotice([what = QString::fromUtf8(job.what)] { printSummary(BatchJob, what, false, false); });
    if (job.before)
        job.before();
    CreateSemaphore();
    bool ok = false;
    try {
        ok = job.body();
    } catch (const std::exception&) {
        writeFailureMarker();  // every statement of a job passes over errors; the job fails
    }
    // Bodies run synchronously: their transmissions have ended when they return, and a body
    // that never reached one (a refusal, an error) must not leave the wait without end.
    if (job.waitForJobRunning)
        JobRunning = false;
    ClearSemaphore();
    if (job.after)
        job.after();
    ExitNoConfirm = true;
    common::SetAbortNotice({});
    printSummary(BatchJob, QString::fromUtf8(job.what), job.transmits, ok);
    if (JobRefused)
        return rooms::kExitRefused;
    return ok ? rooms::kExitOk : rooms::kExitFailed;
}

bool sendArticles(int32_t filterMode, const QString& operation)
{
    TransferBatch batch;
    common::SetFlagFilter(filterMode);
    transfer::WriteToPendingLogFile(operation);
    commands::Command207(batch);
    commands::Command208(batch);
    commands::Command209(batch);
    commands::Command288(batch);
    return batch.run(0);
}

bool sendWithBuilder(bool (*builder)(transfer::CommandSink&), int16_t code, const std::function<void()>& first = {})
{
    TransferBatch batch;
    if (first)
        first();
    builder(batch);
    return batch.run(code);
}

bool sendLots()
{
    // The batch begins first, so old command files and deferred SQL are not sent again.
    TransferBatch batch;
    commands::UpdateLotti(3, batch);
    commands::Command269(batch);
    return batch.run(270);
}

// Lock, the day's receipts or general totals, unlock.
void queueNightReads(bool receipts, transfer::CommandSink& batch)
{
    commands::Command2351(batch, settings::setup().NoBloccoBilance);
    if (receipts)
        transfer::Command512(batch);
    else
        transfer::Command505(batch);
    commands::Command2350(batch);
}

// Every receipt of the day is left waiting for the export, whatever read it first (a report's
// download stores its lines not waiting, and a line read again is passed over): without the
// online service the day's rows give way to the scales' as the evening close's do, and come
// back when the read fails.
bool nightReceipts()
{
    const auto queue = [](transfer::CommandSink& batch) { queueNightReads(true, batch); };
    if (basic::Val(basic::Variant(settings::setup().Online)) == 0)
        return transfer::RereadTodayReceipts(0, queue);
    TransferBatch batch;
    queue(batch);
    return batch.run(0);
}

bool nightClose(bool receipts)
{
    if (receipts)
        return nightReceipts();
    answers::GeneralTotalsRead.clear();
    TransferBatch batch;
    queueNightReads(false, batch);
    const bool ok = batch.run(0);
    // What each network gave, in the log, as the receive jobs log what they read.
    int32_t rows = 0;
    QSet<QString> logged;
    for (const QString& code : transfer::NetworkRunList) {
        if (code.isEmpty() || logged.contains(code))
            continue;
        logged.insert(code);
        const int32_t read = answers::GeneralTotalsRead.value(code);
        rows += read;
        files::AppendTransferLog(QStringLiteral("TOTALI GENERALI: RETE %1, %2 RIGHE LETTE").arg(code).arg(read));
    }
    answers::GeneralTotalsRead.clear();
    JobOutcome = QStringLiteral("lettura dei totali generali (%1 righe lette)").arg(rows);
    return ok;
}

// The second batch of "/SCALERESET": the lots. It queues nothing at traceability level 0, and a
// run of an empty batch would send the command files of the first batch again.
bool resetLots()
{
    JobRunning = true;
    TransferBatch batch;  // takes the lock again: the first run gave it back
    if (!commands::UpdateLotti(0, batch))
        return true;
    return batch.run(270);
}

bool scaleReset()
{
    bool ok = false;
    {
        TransferBatch batch;
        commands::Command236(batch);
        ok = batch.run(236);
    }
    if (settings::setup().UpDateLottiFineGiorno != 0)
        ok = resetLots() && ok;
    return ok;
}

bool receiveArticles()
{
    TransferBatch batch;
    transfer::Request207(batch, CmdLine);
    return batch.run(0);
}

bool sendTime()
{
    TransferBatch batch;
    commands::Command238(batch);
    return batch.run(238);
}

bool zap()
{
    TransferBatch batch;
    commands::Command207ZAP(batch);
    return batch.run(0);
}

// "/DELGEN" and "/DELSHS": all totals, or today's; the day deletion is refused for totals the
// online link brought.
bool deleteTotals(bool shortCodes)
{
    files::CloseTransferLog();  // the open log would keep the deleted file where deletion waits for it
    QFile::remove(programFile("LOG.APP"));
    const bool today = HasSwitch(shortCodes ? QStringLiteral("/DELSHSDAY") : QStringLiteral("/DELGENDAY"));
    if (today && basic::Val(basic::Variant(settings::setup().Online)) > 0) {
        files::AppendTransferLog(
            shortCodes ? QStringLiteral("ERRORE: Non e' possibile cancellare totali lotti recuperati da Quorvia")
                       : QStringLiteral("ERRORE: Non e' possibile cancellare totali recuperati da Quorvia"));
        writeFailureMarker();
        return false;
    }
    const QString dayNumber = QString::number(basic::DayNumber(clock::Today()));
    const QString dayLiteral =
        QLatin1Char('#') + clock::Today().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('#');
    QStringList statements;
    QString done;
    if (shortCodes) {
        statements << (today ? QStringLiteral("DELETE FROM SHORTCODE WHERE DATA = ") + dayLiteral
                             : QStringLiteral("DELETE FROM SHORTCODE"));
        done = today ? QStringLiteral("Totali lotti odierni cancellati") : QStringLiteral("Totali lotti cancellati");
    } else if (today) {
        statements << QStringLiteral("DELETE FROM RP_GEN WHERE DATANR = ") + dayNumber
                   << QStringLiteral("DELETE FROM SCONTRINO WHERE DATA = ") + dayLiteral;
        done = QStringLiteral("Totali odierni cancellati");
    } else {
        statements << QStringLiteral("DELETE FROM RP_GEN") << QStringLiteral("DELETE FROM SCONTRINO");
        done = QStringLiteral("Totali cancellati");
    }
    basic::StepRunner steps;
    for (const QString& sql : statements)
        steps.run([&] { db::DbConnection().execute(sql); });
    files::AppendTransferLog(done);
    return steps.failures() == 0;
}

int deletionJob(const SwitchTest& test, bool shortCodes)
{
    // The line says which totals went: "/DELGENDAY" and "/DELSHSDAY" delete only today's.
    const bool today = HasSwitch(shortCodes ? QStringLiteral("/DELSHSDAY") : QStringLiteral("/DELGENDAY"));
    const char* what = shortCodes ? (today ? "cancellazione dei totali lotti odierni" : "cancellazione dei totali lotti")
                                  : (today ? "cancellazione dei totali odierni" : "cancellazione dei totali");
    JobSpec job{what, false, [shortCodes] { return deleteTotals(shortCodes); }};
    job.waitForJobRunning = false;
    return runJob(test, job);
}

// The jobs whose bodies this program holds; the others run an installed body or end as not built.
std::optional<JobSpec> builtJob(const QString& name)
{
    if (name == QLatin1String("RESEND"))
        return JobSpec{"invio di tutti gli articoli", true, [] { return sendArticles(0, QStringLiteral("RESEND")); }};
    if (name == QLatin1String("SENDVAR"))
        return JobSpec{"invio degli articoli modificati", true,
                       [] { return sendArticles(1, QStringLiteral("SENDVAR")); }};
    if (name == QLatin1String("ZAP"))
        return JobSpec{"cancellazione di tutti gli articoli sulle bilance", true, zap};
    if (name == QLatin1String("SENDTRC"))
        return JobSpec{"invio dei lotti", true, sendLots};
    if (name == QLatin1String("SENDTARE"))
        return JobSpec{"invio delle tare", true, [] {
                           return sendWithBuilder(commands::Command215, 0, [] {
                               basic::StepRunner().run(
                                   [] { db::DbConnection().execute(db::MarkLiveRowsToSend(QStringLiteral("TARA"))); });
                           });
                       }};
    if (name == QLatin1String("NIGHTCLOSE"))
        return JobSpec{"lettura dei totali generali", true, [] { return nightClose(false); }};
    if (name == QLatin1String("NIGHTTRC")) {
        JobSpec job{"lettura degli scontrini", true, [] { return nightClose(true); }};
        job.before = [] { InChiusuraSerale = 1; };
        job.after = [] { InChiusuraSerale = 0; };
        return job;
    }
    if (name == QLatin1String("SCALERESET"))
        return JobSpec{"azzeramento della memoria delle bilance", true, scaleReset};
    if (name == QLatin1String("SENDDATA"))
        return JobSpec{"invio dei testi data", true, [] { return sendWithBuilder(commands::Command219, 0); }};
    if (name == QLatin1String("GETPLU")) {
        JobSpec job{"ricezione degli articoli", true, receiveArticles};
        job.before = [] { ReceivingArticles = true; };
        job.after = [] { ReceivingArticles = false; };
        return job;
    }
    if (name == QLatin1String("SENDTIME"))
        return JobSpec{"invio di data e ora", true, sendTime};
    if (name == QLatin1String("SENDPICKEY"))
        return JobSpec{"invio dei tasti immagine", true, [] { return sendWithBuilder(commands::Command217, 217); }};
    return std::nullopt;
}

// A switch whose work another subsystem installs: jobs inside the frame, windows and reports on
// their own.
int runInstalled(const SwitchTest& test)
{
    const rooms::SwitchBody body = rooms::switchBody(test.batchJob);
    if (!body) {
        BatchJob = test.batchJob;
        rooms::LogJobStart(BatchJob, CmdLine);
        return NotBuilt(test.batchJob);
    }
    // The exports write files for the older software: no network runs, the body says what it
    // wrote (JobOutcome).
    if (test.kind == SwitchKind::Job)
        return runJob(test, JobSpec{"lavoro", !test.batchJob.startsWith(QLatin1String("EXP")), body});
    BatchJob = test.batchJob;
    if (test.kind == SwitchKind::Report)
        rooms::LogJobStart(BatchJob, CmdLine);
    const bool ok = body();
    ExitNoConfirm = true;
    return ok ? rooms::kExitOk : rooms::kExitFailed;
}

bool departmentExists(const QString& code)
{
    try {
        return !db::Select(QStringLiteral("SELECT CODREP FROM REPARTI WHERE CODREP = ?"),
                           {basic::Variant(int64_t(code.toLong()))})
                    .eof();
    } catch (const basic::BasicError&) {
        return false;
    }
}

}  // namespace

QString RepartoRefusal(const QString& text)
{
    const std::optional<long> department = settings::UserDepartments::code(text);
    if (text.isEmpty())
        return QStringLiteral("Reparto non indicato dopo /REPARTO");
    if (!department)
        return QStringLiteral("Reparto \"%1\" non valido dopo /REPARTO: serve un numero intero").arg(text);
    const QString code = QString::number(*department);
    if (!settings::RepartiUtente.allows(*department))
        return QStringLiteral("Reparto %1 non assegnato all'utente %2").arg(code, settings::UtenteCorrente);
    if (!departmentExists(code))
        return QStringLiteral("Reparto %1 inesistente dopo /REPARTO: non è nella tabella dei reparti").arg(code);
    return {};
}

namespace {

// "/REPARTO": the department named after it replaces the login's list for the whole run, or
// the run is refused.
std::optional<int> applyReparto()
{
    BatchJob = QStringLiteral("REPARTO");
    const QString text = RepartoText();
    if (const QString refusal = RepartoRefusal(text); !refusal.isEmpty()) {
        rooms::WriteJobLog(refusal + QStringLiteral(": nessun lavoro eseguito"));
        writeFailureMarker();
        return rooms::kExitRefused;
    }
    settings::RepartiUtente = QStringList{QString::number(*settings::UserDepartments::code(text))};
    return std::nullopt;
}

void applyModem()
{
    BatchJob = QStringLiteral("MODEM");
    Unattended = false;
    ModemMode = true;
    const ModemFields fields = ModemFieldsOf(CmdLine);
    ModemComPort = fields.comPort;
    ModemPhoneNumber = fields.phoneNumber;
    WinMainCaption += QLatin1Char(' ') + fields.shopName;
}

}  // namespace

int RefusedBeforeWork(const QString& commandLine, const QString& reason)
{
    const QString upper = commandLine.toUpper();
    for (const SwitchTest& test : SwitchChain()) {
        if (test.kind == SwitchKind::Modifier || !upper.contains(test.text))
            continue;
        if (test.kind == SwitchKind::Job || test.kind == SwitchKind::Server) {
            writeFailureMarker();
            rooms::PrintJobSummary(test.batchJob + QStringLiteral(": lavoro non eseguito, ") + reason
                                   + QStringLiteral(", esito ERRORE (SCALES.ERR)"));
        } else if (test.kind == SwitchKind::Report) {
            rooms::PrintJobSummary(test.batchJob + QStringLiteral(": ")
                                   + rooms::ReportFailedOutcome(QStringLiteral("rapporto non stampato"), reason));
        }
        break;
    }
    return rooms::kExitRefused;
}

int NotBuilt(const QString& batchJob)
{
    files::AppendTransferLog(
        QStringLiteral("Lavoro %1 non disponibile in questa versione del programma").arg(batchJob));
    writeFailureMarker();
    std::printf("%s: non disponibile in questa versione del programma (SCALES.ERR). Registro: %s\n",
                batchJob.toLocal8Bit().constData(), programFile("LOG.APP").toLocal8Bit().constData());
    std::fflush(stdout);
    return rooms::kExitNotBuilt;
}

std::optional<int> RunSwitchChain()
{
    const QString unknown = UnrecognisedText(CmdLine);
    if (!unknown.isEmpty())
        rooms::WriteJobLog(QStringLiteral("Riga di comando: testo non riconosciuto \"%1\"").arg(unknown));
    for (const SwitchTest& test : SwitchChain()) {
        if (!HasSwitch(test.text))
            continue;
        if (test.text == QLatin1String("/SILENT")) {
            SilentMode = true;
        } else if (test.text == QLatin1String("/REPARTO")) {
            if (auto refused = applyReparto())
                return refused;
        } else if (test.text == QLatin1String("/MODEM")) {
            applyModem();
        } else if (test.kind == SwitchKind::Server) {
            rooms::LogJobStart(test.batchJob, CmdLine);
            WinMainCaption = QStringLiteral("TALVERO UPDATELOTTI");
            BatchJob = test.batchJob;
            SilentMode = true;
            return ServerLotti();
        } else if (test.text == QLatin1String("/DELGEN") || test.text == QLatin1String("/DELSHS")) {
            return deletionJob(test, test.text == QLatin1String("/DELSHS"));
        } else if (auto job = builtJob(test.batchJob)) {
            return runJob(test, *job);
        } else {
            return runInstalled(test);
        }
    }
    return std::nullopt;
}

}  // namespace talvero::mainwin
