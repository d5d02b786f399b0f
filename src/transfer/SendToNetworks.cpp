#include "transfer/SendToNetworks.h"

#include "transfer/AnswerCoverage.h"
#include "transfer/AnswerInterpreter.h"
#include "common/TransferLogs.h"
#include "common/LockFile.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/StepRunner.h"
#include "platform/drivers/DriverLibrary.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TransferLog.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/NetworkState.h"
#include "state/ReceiveState.h"
#include "state/EveningClose.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "platform/files/FileChecks.h"
#include "transfer/CommandFiles.h"
#include "transfer/NetworkFiles.h"
#include "transfer/NetworkHooks.h"
#include "transfer/ShellAndWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace talvero::transfer {

using files::FileExists;

namespace {
using common::CopyForUpdateLotti;
using common::WriteLogApp;
using settings::setup;

const QString kCrLf = QStringLiteral("\r\n");

// Ends the run at once; the end steps still run.
struct RunEnded {};

void writeHeader(const QString& header) { WriteLogApp(kCrLf + kCrLf + header + QString(78, QLatin1Char('-')) + kCrLf); }

void recordNetwork() { NetworkRunList.append(CurrentNetworkCode); }

// The dispatcher looks after the errors of the diagnostic copies itself: they never stop a run.
void copyForUpdateLotti(const QString& path)
{
    basic::StepRunner().run([&] { CopyForUpdateLotti(path); });
}

void changeInto(const QString& folder) { QDir::setCurrent(folder); }

// A command file without a record is nothing to send: a builder whose rows gave no record (the
// lots' titles row, read at every send) still opens it, and no network runs for it.
bool HoldsRecords(const QString& path) { return QFileInfo(path).size() > 0; }

// The box is shown in every run mode (the batch ui logs it); the run then ends.
void checkCurrent(const QString& folder, const QString& message)
{
    if (SameFolder(QDir::currentPath(), folder))
        return;
    ui::MsgBox(message, ui::mb::Critical, QStringLiteral("Errore di sistema"));
    throw RunEnded{};
}

void enter(const QString& folder, const QString& message)
{
    changeInto(folder);
    checkCurrent(folder, message);
}

class NetworkRun final {
public:
    bool run();

private:
    void runNorva();
    void runLusmer();
    void runSerial(const QString& code, bool secondLine, const QString& setting, const QString& header);
    void runLibrary(const QString& code, const QString& setting, const QString& header, const QString& notFound,
                    const QString& library, const char* function, const QString& commandLine);
    void runRx5();

    void interpretAnswer(const QString& header);
    void failOnLostLink(const QString& header);
    void failOnShortAnswer(const QString& header, const AnswerCoverage& coverage);
    void bringCommandInto(const QString& folder) const;
    void bringAnswerBack(const QString& folder) const;
    void driverError(const QString& detail);
    bool runProgram(const QString& program, const QString& header, const QString& arguments = {});
    QString work(const QString& name) const { return FileIn(work_, name); }
    bool workHas(const QString& name) const { return FileExists(work(name)); }
    bool workHasRecords() const { return HoldsRecords(work(kCmdTxt)); }

    QString work_ = WorkFolder();
    bool result_ = true;
};

void NetworkRun::bringCommandInto(const QString& folder) const
{
    if (SameFolder(folder, work_))
        return;
    DeleteNetworkFile(FileIn(folder, kCmdTxt));
    CopyNetworkFile(work(kCmdTxt), FileIn(folder, kCmdTxt));
    DeleteNetworkFile(FileIn(folder, kRcmdTxt));
}

void NetworkRun::bringAnswerBack(const QString& folder) const
{
    if (!SameFolder(folder, work_))
        CopyNetworkFile(FileIn(folder, kRcmdTxt), work(kRcmdTxt));
}

// Beside the driver's own line: which network gave no answer, and that it gave none.
void logNoAnswer(const QString& header)
{
    WriteLogApp(QStringLiteral("ERRORE %1 (%2): nessuna risposta dalle bilance").arg(header.trimmed(), CurrentNetworkCode));
}

// The answer read; a scale that lost its link or gave no answer ("Bilancia IP ... Errore di
// collegamento") fails the network, whose rows stay marked for the next send.
void NetworkRun::interpretAnswer(const QString& header)
{
    if (!ProcessRCmd())
        result_ = false;
    failOnLostLink(header);
}

void NetworkRun::failOnLostLink(const QString& header)
{
    if (LinkErrorFlag) {
        WriteLogApp(QStringLiteral("ERRORE %1 (%2): una bilancia non ha risposto, la rete va ritrasmessa")
                        .arg(header.trimmed(), CurrentNetworkCode));
        result_ = false;
    }
    LinkErrorFlag = 0;
}

// An answer that stops short (empty, cut) fails its network as a missing one does; what it holds
// has been read.
void NetworkRun::failOnShortAnswer(const QString& header, const AnswerCoverage& coverage)
{
    if (coverage.complete())
        return;
    WriteLogApp(QStringLiteral("ERRORE %1 (%2): risposta incompleta dalle bilance, %3 righe inviate e %4 con risposta")
                    .arg(header.trimmed(), CurrentNetworkCode)
                    .arg(coverage.sent)
                    .arg(coverage.answered));
    result_ = false;
}

void NetworkRun::driverError(const QString& detail)
{
    WriteLogApp(QStringLiteral("ERRORE Driver di comunicazione: ") + detail + kCrLf + kCrLf);
    result_ = false;
}

// Runs a network's transfer program; false, with the network failed and a line that names it, when
// an unattended run had to end it after the longest wait.
bool NetworkRun::runProgram(const QString& program, const QString& header, const QString& arguments)
{
    const ProgramEnd end = arguments.isEmpty() ? ShellAndWait(program) : ShellArgsAndWait(program, arguments);
    if (end != ProgramEnd::Stopped)
        return true;
    WriteLogApp(QStringLiteral("ERRORE %1 (%2): il programma %3 non è terminato entro %4 secondi ed è stato chiuso")
                    .arg(header.trimmed(), CurrentNetworkCode, QFileInfo(program).fileName())
                    .arg(setup().AttesaMassimaDriver));
    result_ = false;
    return false;
}

void NetworkRun::runNorva()
{
    const QString folder = NetworkFolder(setup().NorvaPercorso, false);
    const QString converter = FileIn(folder, QStringLiteral("W6TONORVA.EXE"));
    if (setup().Norva <= 0 || !FileExists(converter) || !HoldsRecords(FileIn(folder, kCmdTxt)))
        return;
    copyForUpdateLotti(FileIn(folder, kCmdTxt));
    CurrentNetworkCode = QStringLiteral("107");
    DeleteNetworkFile(FileIn(folder, kRcmdTxt));
    DeleteNetworkFile(work(kRcmdTxt));
    if (!runProgram(converter, QStringLiteral("Rete Norva"), mainwin::SilentMode ? QStringLiteral(" -hide") : QString()))
        return;
    if (FileExists(FileIn(folder, kRcmdTxt))) {
        CopyNetworkFile(FileIn(folder, kRcmdTxt), work(kRcmdTxt));
        copyForUpdateLotti(FileIn(folder, kRcmdTxt));
    }
    writeHeader(QStringLiteral("Rete Norva "));
    recordNetwork();
    // A converter that leaves no answer is not a failure; a lost link is.
    if (workHas(kRcmdTxt))
        interpretAnswer(QStringLiteral("Rete Norva"));
}

void NetworkRun::runLusmer()
{
    const QString folder = NetworkFolder(setup().LusmerPercorso, true);
    const QString program = FileIn(folder, QStringLiteral("TRSLUS.EXE"));
    if (setup().Lusmer <= 0 || !FileExists(program))
        return;
    CurrentNetworkCode = QStringLiteral("108");
    bringCommandInto(folder);
    DeleteNetworkFile(work(kRcmdTxt));
    if (!runProgram(program, QStringLiteral("Rete Lusmer")))
        return;
    if (!SameFolder(folder, work_) && FileExists(FileIn(folder, kRcmdTxt)))
        CopyNetworkFile(FileIn(folder, kRcmdTxt), work(kRcmdTxt));
    // Its answer is left uninterpreted and never changes the result.
    writeHeader(QStringLiteral("Rete Lusmer "));
}

void NetworkRun::runSerial(const QString& code, bool secondLine, const QString& setting, const QString& header)
{
    const QString folder = NetworkFolder(setting, false);
    CurrentNetworkCode = code;
    changeInto(folder);
    writeHeader(header);
    checkCurrent(folder, QStringLiteral("Driver seriale non trovato"));
    int tries = 0;
    SerialLinkAnswer answer;
    for (;;) {
        if (tries == 3)
            break;
        // Each try sends the command file from its first line: the answers of a failed try are
        // dropped, or they would be stored twice.
        DeleteNetworkFile(work(kRcmdTxt));
        answer = ShowSerialLinkWindow(SerialLinkTry{secondLine, tries});
        if (!answer.retry) {
            tries = 0;
            break;
        }
        ++tries;
    }
    if (workHas(kRcmdTxt) && tries == 0) {
        interpretAnswer(header);
        // Lines left unsent or unanswered ("&Esci", an error): what came back is kept, but the
        // rows of the batch are not in step with the scales.
        if (!answer.allAnswered)
            driverError(QString::number(tries));
    } else {
        driverError(QString::number(tries));
    }
}

void NetworkRun::runLibrary(const QString& code, const QString& setting, const QString& header, const QString& notFound,
                            const QString& library, const char* function, const QString& commandLine)
{
    const QString folder = NetworkFolder(setting, true);
    CurrentNetworkCode = code;
    const bool arcnet = code == QStringLiteral("103");
    // The ARCnet network checks its folder before the header; the others write the header first.
    changeInto(folder);
    if (!arcnet)
        writeHeader(header);
    checkCurrent(folder, notFound);
    bringCommandInto(folder);
    const bool ethernet = code == QStringLiteral("104");
    if (ethernet && !SameFolder(folder, work_))
        copyForUpdateLotti(FileIn(folder, kCmdTxt));
    DeleteNetworkFile(work(kRcmdTxt));
    if (arcnet)
        writeHeader(header);
    const int16_t result = drivers::CallDriverLibrary(library, function, commandLine);
    if (FileExists(FileIn(folder, kRcmdTxt)) && result == 0) {
        bringAnswerBack(folder);
        if (ethernet) {
            copyForUpdateLotti(FileIn(folder, kRcmdTxt));
            recordNetwork();
        }
        interpretAnswer(header);
        failOnShortAnswer(header, TextAnswerCoverage(work(kCmdTxt), work(kRcmdTxt)));
    } else {
        if (result == 0)
            logNoAnswer(header);
        driverError(QString::number(result));
    }
}

void NetworkRun::runRx5()
{
    const QString folder = NetworkFolder(setup().RX5Percorso, false);
    // A batch that left the XML document open gets its closing root tag first.
    if (XmlDocState > 0) {
        XmlDocState = 2;
        QString none;
        WriteXMLCommand(0, none);
    }
    CurrentNetworkCode = QStringLiteral("106");
    enter(folder, QStringLiteral("Driver TransRX5 non trovato"));
    basic::StepRunner steps;
    // In the work folder itself the command file is the driver's own: it is neither deleted nor
    // copied.
    if (!SameFolder(folder, work_)) {
        steps.run([&] { DeleteNetworkFile(FileIn(folder, kXmlCmd)); });
        steps.run([&] { CopyNetworkFile(work(kXmlCmd), FileIn(folder, kXmlCmd)); });
    }
    steps.run([&] { DeleteNetworkFile(FileIn(folder, kXmlAnswer)); });
    steps.run([&] { DeleteNetworkFile(FileIn(folder, kXmlStatus)); });
    steps.run([&] { CopyForUpdateLotti(FileIn(folder, kXmlCmd)); });
    if (!SameFolder(folder, work_)) {
        steps.run([&] { DeleteNetworkFile(work(kXmlAnswer)); });
        steps.run([&] { DeleteNetworkFile(work(kXmlStatus)); });
    }
    const QString program = FileIn(folder, QStringLiteral("TRANSRX5.EXE"));
    if (FileExists(program)) {
        writeHeader(QStringLiteral("Rete TransRX5 "));
        if (!runProgram(program, QStringLiteral("Rete TransRX5")))
            return;
    }
    if (FileExists(FileIn(folder, kXmlAnswer))) {
        CopyNetworkFile(FileIn(folder, kXmlAnswer), work(kXmlAnswer));
        CopyNetworkFile(FileIn(folder, kXmlStatus), work(kXmlStatus));
        copyForUpdateLotti(FileIn(folder, kXmlAnswer));
        recordNetwork();
        if (!ProcessXmlCmd())
            result_ = false;
        failOnLostLink(QStringLiteral("Rete TransRX5"));
        failOnShortAnswer(QStringLiteral("Rete TransRX5"), XmlAnswerCoverage(work(kXmlCmd), work(kXmlAnswer)));
    } else {
        logNoAnswer(QStringLiteral("Rete TransRX5"));
        WriteLogApp(QStringLiteral("ERRORE Driver di comunicazione: file di risposta non generato.") + kCrLf + kCrLf);
        result_ = false;
    }
}

bool NetworkRun::run()
{
    const auto& s = setup();
    for (const QString& line : std::exchange(LogLinesForNextRun, {}))
        WriteLogApp(line);
    // No network to reach is no send: nothing may be set in step, not even by AlwaysResetFlag.
    if (!AnyNetworkEnabled()) {
        WriteLogApp(QStringLiteral("ERRORE: ") + kNoNetworkEnabled + kCrLf + kCrLf);
        PendingMode = 0;
        return false;
    }
    runNorva();
    runLusmer();
    if (s.TovaW6_1 > 0 && workHasRecords())
        runSerial(QStringLiteral("101"), false, s.TovaW6_1Percorso, QStringLiteral("Rete W6 "));
    if (s.TovaW6_2 == 1 && workHasRecords())
        runSerial(QStringLiteral("102"), true, s.TovaW6_2Percorso, QStringLiteral("Rete W6 connessione secondaria "));
    if (s.TovaArc > 0 && workHasRecords())
        runLibrary(QStringLiteral("103"), s.TovaArcPercorso, QStringLiteral("Rete Arcnet "),
                   QStringLiteral("Driver Arcnet non trovato"), QStringLiteral("Murvalt"), "MURVALT",
                   QStringLiteral("-ICMD.TXT -ORCMD.TXT -r1"));
    if (s.TovaDvo > 0 && workHasRecords())
        runLibrary(QStringLiteral("104"), s.TovaDvoPercorso, QStringLiteral("Rete Ethernet "),
                   QStringLiteral("Driver Ethernet non trovato"), QStringLiteral("Pelnix"), "PELNIX",
                   QStringLiteral("-ICMD.TXT -ORCMD.TXT"));
    if (s.JN > 0 && workHasRecords())
        runLibrary(QStringLiteral("105"), s.JNPercorso, QStringLiteral("Rete JN "),
                   QStringLiteral("Driver JN non trovato"), QStringLiteral("Murvalt"), "MURVALT",
                   QStringLiteral("-ICMD.TXT -ORCMD.TXT"));
    if (s.RX5 > 0 && workHas(kXmlCmd))
        runRx5();
    return result_;
}

// The end steps of every run, whatever way it ends (the lock is always given back).
void endRun()
{
    QDir::setCurrent(files::ProgramFolder());
    ui::SetHourglass(false);
    if (!mainwin::Unattended)
        ui::SetStatusText(3, QString());
    common::ReleaseLockFile(setup().LockFile);
    ResetReceiveState();
}
}  // namespace

const QString kNoNetworkEnabled = QStringLiteral("nessuna rete bilance abilitata");

bool AnyNetworkEnabled()
{
    const auto& s = setup();
    return s.Norva > 0 || s.Lusmer > 0 || s.TovaW6_1 > 0 || s.TovaW6_2 == 1 || s.TovaArc > 0 || s.TovaDvo > 0 || s.JN > 0
        || s.RX5 > 0;
}

bool ProcessRCmd()
{
    try {
        return InterpretRCmd(FileIn(WorkFolder(), kRcmdTxt));
    } catch (const std::exception&) {
        return false;
    }
}

bool ProcessXmlCmd()
{
    try {
        return InterpretXmlCmd(FileIn(WorkFolder(), kXmlAnswer), mainwin::InChiusuraSerale);
    } catch (const std::exception&) {
        return false;
    }
}

bool SendToNetworks()
{
    CurrentNetworkCode.clear();
    NetworkStatusList.clear();
    ui::SetHourglass(true);
    // A new log, starting with what the builders of this batch logged.
    files::RestartTransferLog(BatchLogStart);
    BatchLogStart = -1;
    // Unattended runs show no status texts.
    if (!mainwin::Unattended) {
        ui::ClearOutcomeStatus();
        ui::SetStatusText(3, QStringLiteral("Trasmissione da/per le bilance..."));
        ui::DoEvents();
    }
    bool result = false;
    try {
        result = NetworkRun().run();
    } catch (const RunEnded&) {
    } catch (const basic::BasicError& e) {
        // A step that failed otherwise than by a missing file: the remaining networks are skipped.
        WriteLogApp(QStringLiteral("ERRORE: ") + e.description() + kCrLf + kCrLf);
    } catch (const std::exception& e) {
        WriteLogApp(QStringLiteral("ERRORE: ") + QString::fromLocal8Bit(e.what()) + kCrLf + kCrLf);
    }
    endRun();
    return result;
}

}  // namespace talvero::transfer
