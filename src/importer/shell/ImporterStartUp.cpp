#include "importer/shell/ImporterStartUp.h"

#include "db/Database.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "importer/shell/ImportOperation.h"
#include "importer/shell/ImporterCommandLine.h"
#include "importer/shell/ImporterDatabase.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/SqlPlus.h"
#include "importer/shell/SqlScript.h"
#include "platform/basic/BasicError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Ui.h"
#include "rooms/ExitCodes.h"
#include "rooms/JobLog.h"
#include "state/ImportStop.h"
#include "state/ImporterState.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace talvero::importer {

namespace {

using rooms::kExitFailed;
using rooms::kExitNotBuilt;
using rooms::kExitOk;
using rooms::kExitRefused;

constexpr int kMajor = 5, kMinor = 15, kRevision = 0;

void say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// "... Record importati = 0 scartati = 0": the run refused the file before reading any record.
bool nothingRead(const QString& countLine)
{
    return countLine.endsWith(QLatin1String(" Record importati = 0 scartati = 0"));
}

// A job's one line: what it did, or the log line that says why it did not. A refusal of the
// file before any record (a traceability level, a kind the database's generation cannot hold)
// gives its reason with the counts and ends as refused.
int finish(ImportResult result)
{
    const QString& last = Importer().LastLogLine;
    const QString& counts = Importer().JobLine.isEmpty() ? last : Importer().JobLine;
    // Stopped by a signal at a commit: the line says so, with what was stored up to it.
    if (ImportStopped() && result != ImportResult::NotBuilt) {
        say(QStringLiteral("Importazione interrotta da un segnale: ") + (counts.isEmpty() ? QStringLiteral("nessun record") : counts));
        return kExitFailed;
    }
    switch (result) {
    case ImportResult::Done:
        if (counts != last) {
            say(QStringLiteral("Importazione terminata: ") + counts);
            return kExitOk;
        }
        say(last.isEmpty() ? QStringLiteral("Importazione terminata") : QStringLiteral("Importazione terminata: ") + last);
        return kExitOk;
    case ImportResult::Failed:
        if (const QString& reason = Importer().ReasonLine; IsCountLine(last) && !reason.isEmpty()) {
            say(reason.trimmed() + QStringLiteral(" (") + last + QLatin1Char(')'));
            return nothingRead(last) ? kExitRefused : kExitFailed;
        }
        say(last.isEmpty() ? QStringLiteral("Errore durante l'importazione dell'archivio") : last);
        return kExitFailed;
    case ImportResult::NotBuilt: say(last); return kExitNotBuilt;
    }
    return kExitFailed;
}

// "/VDLOTTI" reads every lot file of the folder: a line for each file, then the totals.
int finishLotFiles(ImportResult result)
{
    qint64 imported = 0, rejected = 0;
    for (const QString& line : Importer().CountLines) {
        say(line);
        const ImportCounts counts = CountsOf(line).value_or(ImportCounts{});
        imported += counts.imported;
        rejected += counts.rejected;
    }
    const qsizetype files = Importer().CountLines.size();
    QString totals = QStringLiteral("VDLOTTI: %1 file, record importati = %2 scartati = %3")
                         .arg(files)
                         .arg(imported)
                         .arg(rejected);
    if (result != ImportResult::Done && !Importer().ReasonLine.isEmpty())
        totals += QStringLiteral(", ") + Importer().ReasonLine.trimmed();
    say(totals);
    switch (result) {
    case ImportResult::Done: return kExitOk;
    case ImportResult::NotBuilt: return kExitNotBuilt;
    case ImportResult::Failed: break;
    }
    return kExitFailed;
}

int refused(const QString& line)
{
    WriteLOG(line);
    say(line);
    return kExitRefused;
}

void deleteLogs()
{
    QFile::remove(ImporterFile(QStringLiteral("IMPORT.LOG")));
    QFile::remove(ImporterFile(QStringLiteral("IMPORT.ERR")));
}

// Nullopt once open; else the run's line: a database another station holds is said to be busy.
std::optional<QString> openDatabase()
{
    const DbOpening opened = OpenShopDB();
    if (opened == DbOpening::Open)
        return std::nullopt;
    if (opened == DbOpening::Busy) {
        ui::MsgBox(db::BusyArchiveText(), ui::mb::Critical, QStringLiteral("Errore"));
        return QStringLiteral("Errore: ") + db::BusyArchiveText();
    }
    ui::MsgBox(QStringLiteral("Errore durante l'apertura del database"), ui::mb::Critical, QStringLiteral("Errore"));
    // The data source may be named; the login stays a setting.
    std::fprintf(stderr, "Origine dati %s\n", ReadImporterLogin().dsn.toLocal8Bit().constData());
    return QStringLiteral("Errore: Fallita apertura del database");
}

// The script jobs end the run themselves: marker and connection go.
int endScript(bool ran, const QString& done)
{
    QFile::remove(ImporterFile(QStringLiteral("$$EXEC")));
    db::DbConnection().close();
    say(ran ? done : QStringLiteral("Errore durante l'elaborazione dello script"));
    return ran ? kExitOk : kExitFailed;
}

ImportResult importFile(const QString& file)
{
    Importer().FileLabel = file;
    Importer().SilentImport = true;
    return RunImportOperation();
}

// A record of this run's files was rejected: a reload without it would withdraw its lot.
bool anyRejected()
{
    return std::ranges::any_of(Importer().CountLines, [](const QString& line) {
        const auto counts = CountsOf(line);
        return counts && counts->rejected > 0;
    });
}

// The Corlina lot reload marks every lot deleted and reads them again from its two files. Without
// the readers of both files, or without both files readable, nothing is touched; the marks and
// both reloads are one transaction, so a reload that fails anywhere or rejects any record leaves
// every lot as it was.
int corlinaReload()
{
    for (int16_t kind : {kinds::TrcSeq, kinds::TrbSeq})
        if (!HasKindReader(kind)) {
            WriteLOG(QStringLiteral("Errore: formato ") + KindOf(kind)->name + QStringLiteral(" non ancora disponibile"));
            return finish(ImportResult::NotBuilt);
        }
    const QString files[] = {QStringLiteral("4TRC-SEQ"), QStringLiteral("4TRB-SEQ")};
    for (const QString& file : files)
        if (!CanOpenFile(file)) {
            WriteLOG(QStringLiteral("Errore: file ") + file
                     + QStringLiteral(" non trovato o non leggibile, lotti non ricaricati"));
            return finish(ImportResult::Failed);
        }
    ImportResult result = ImportResult::Done;
    try {
        db::Transaction reload;
        if (Importer().DbVersion < 30000) {
            db::Execute(QStringLiteral("UPDATE RTRC SET FLAG = 2,FLGNEW = 2 WHERE RIGA > 0"));
            db::Execute(QStringLiteral("UPDATE SHCODET SET FLAG = 2 WHERE CODSHS > 0"));
        } else {
            db::Execute(QStringLiteral("UPDATE RTRC SET FLAG = 2 WHERE RIGA > 0"));
        }
        Importer().CorlinaModeText = QStringLiteral("1");
        Importer().CorlinaMode = true;
        for (const QString& file : files)
            if ((result = importFile(file)) != ImportResult::Done || anyRejected())
                break;
        if (result == ImportResult::Done && !anyRejected())
            reload.commit();
        else
            result = ImportResult::Failed;
    } catch (const basic::BasicError& e) {
        WriteLOG(QStringLiteral("Errore: ") + e.description());
        result = ImportResult::Failed;
    }
    if (result != ImportResult::Done)
        WriteLOG(QStringLiteral("Errore: ricarica dei lotti non riuscita, lotti lasciati come erano"));
    return finish(result);
}

int exportTrc()
{
    if (!ExportTrcJob()) {
        WriteLOG(QStringLiteral("Errore: /EXPORTTRC non ancora disponibile"));
        return finish(ImportResult::NotBuilt);
    }
    return finish(ExportTrcJob()() ? ImportResult::Done : ImportResult::Failed);
}

std::optional<int> actOn(const ImporterLine& parsed)
{
    ImporterState& s = Importer();
    if (parsed.xelFormat) {
        s.XelFormat = true;
        WriteLOG(QStringLiteral("XEL Format file"));
    }
    s.EuroPrices = s.EuroPrices || parsed.euroPrices;
    switch (parsed.job) {
    case ImporterJob::Interactive: s.SilentImport = false; return std::nullopt;
    case ImporterJob::Sql: {
        const bool ran = ExecSQL();
        if (!ran)
            ui::MsgBox(QStringLiteral("Errore durante l'elaborazione dello script"), ui::mb::Critical,
                       QStringLiteral("Errore"));
        return endScript(ran, QStringLiteral("Script eseguito: esito in SCRIPT.LOG"));
    }
    case ImporterJob::SqlPlus:
        return endScript(ExecSQLPlus(parsed.line),
                         QStringLiteral("Script eseguito: esito in ") + ReadSqlPlusOptions(parsed.line).log);
    case ImporterJob::CorlinaReload: return corlinaReload();
    case ImporterJob::BadParameters:
        ui::MsgBox(QStringLiteral("Numero di parametri specificati errato."), ui::mb::Information,
                   QStringLiteral("ImpVarno96"));
        say(QStringLiteral("Numero di parametri specificati errato."));
        return kExitRefused;
    case ImporterJob::FileKind:
        s.JobSwitch = parsed.jobSwitch;
        s.JobFile = parsed.jobFile;
        return finish(importFile(parsed.jobFile));
    case ImporterJob::VdLotti:
        s.JobSwitch = parsed.jobSwitch;
        s.JobFile = parsed.jobFile;
        s.FileLabel.clear();
        s.SilentImport = false;
        return finishLotFiles(RunImportOperation());
    case ImporterJob::ExportTrc: return exportTrc();
    case ImporterJob::FileName: return finish(importFile(parsed.line));
    }
    return std::nullopt;
}

}  // namespace

QString TLVUtilCaption()
{
    return QStringLiteral("ImpVarno96 V. %1.%2.%3 - Imp. Varno-96/Varno-98 - Brenzo SpA").arg(kMajor).arg(kMinor).arg(kRevision);
}

std::function<bool()>& ExportTrcJob()
{
    static std::function<bool()> job;
    return job;
}

bool IsInteractiveImport(const QString& commandLine)
{
    // A command line that names an options file is an unattended run, whatever the file holds.
    if (commandLine.startsWith(QLatin1Char('@')))
        return false;
    return ParseImporterLine(ResolveOptionsLine(commandLine).line).job == ImporterJob::Interactive;
}

std::optional<int> RunImporterStartUp(const QString& commandLine)
{
    ImporterState& s = Importer();
    deleteLogs();
    const OptionsLine options = ResolveOptionsLine(commandLine);
    if (!options.logLine.isEmpty())
        WriteLOG(options.logLine);
    // An options file that gives no options: the unattended run ends refused, and says why.
    if (commandLine.startsWith(QLatin1Char('@')) && options.line.isEmpty()) {
        rooms::LogJobStart(QStringLiteral("ImpVarno96"), commandLine);
        say(options.logLine);
        return kExitRefused;
    }
    const ImporterLine parsed = ParseImporterLine(options.line);
    if (parsed.job != ImporterJob::Interactive)
        rooms::LogJobStart(QStringLiteral("ImpVarno96"), options.line);
    s.FileLabel.clear();
    s.CorlinaMode = s.CorlinaModeText == QLatin1String("1");
    s.NoControl = CanOpenFile(ImporterFile(QStringLiteral("NOCONTROL.TXT")));
    {
        ui::HourglassScope hourglass;
        if (const std::optional<QString> failed = openDatabase())
            return refused(*failed);
        try {
            s.DbVersion = ReadTalveroDBVersion();
        } catch (const basic::BasicError& e) {
            return refused(db::IsBusyError(e) ? QStringLiteral("Errore: ") + db::BusyArchiveText()
                                              : QStringLiteral("Errore: Fallita lettura della versione del database"));
        }
    }
    if (s.DbVersion >= 40000)
        QDir::setCurrent(files::ProgramFolder());
    return actOn(parsed);
}

}  // namespace talvero::importer
