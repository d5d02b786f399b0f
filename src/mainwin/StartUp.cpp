/*
 * Takes the program from launch to the point where it either ends with an exit code or goes on
 * interactively. RunStartUp resets the run state, checks the settings file, opens and upgrades the
 * database, loads the setup, has the user log in and hands a command line with switches to the
 * switch chain. The order carries the dependencies: the settings come before the database they
 * name, and the database before the users stored with it. Conditions that make work impossible end
 * the start early; lesser steps go through StepRunner.
 */
#include "mainwin/StartUp.h"

#include "common/ErrorBox.h"
#include "common/HandlerErrors.h"
#include "common/LockFile.h"
#include "common/MarkerFiles.h"
#include "common/XmlEntities.h"
#include "db/DataSources.h"
#include "db/Database.h"
#include "db/OpenAhead.h"
#include "mainwin/CommandLine.h"
#include "mainwin/Jobs.h"
#include "platform/account/Administrator.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Dates.h"
#include "platform/basic/StepRunner.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Ui.h"
#include "rooms/ExitCodes.h"
#include "rooms/JobLog.h"
#include "rooms/LoginWindow.h"
#include "rooms/MenuTable.h"
#include "settings/ConverterVersion.h"
#include "settings/LoadSaveSetup.h"
#include "settings/MigrateSetup.h"
#include "settings/SettingsFile.h"
#include "settings/SetupDataSource.h"
#include "settings/accounts/Accounts.h"
#include "settings/accounts/PasswordColumn.h"
#include "settings/dialogs/TraceMenu.h"
#include "state/CurrentUser.h"
#include "state/NetworkState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "state/WinMainCaption.h"
#include "records/ConvFont.h"
#include "transfer/TransferBatch.h"
#include "upgrade/UpgradeDatabase.h"

#include "Version.h"

#include <QFile>
#include <QFileInfo>

namespace talvero::mainwin {

namespace {

using ui::mb::Critical;

// A settings file that exists but cannot be read would run the job on defaults (another data
// source, no lock file): the start ends instead. A missing file is a first start.
bool settingsReadable()
{
    const QString path = settings::SettingsFilePath();
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    ui::MsgBox(QStringLiteral("Impossibile leggere il file delle impostazioni %1: il programma termina").arg(path),
               Critical, QStringLiteral("Errore"));
    return false;
}

bool openDatabase()
{
    auto& s = settings::setup();
    s.CartellaRapporti = files::ProgramFolder();
    // Both tests are needed: the open must report success and the connection must really be open,
    // otherwise the start is refused.
    if (db::OpenData({s.DSN, s.DbUser, s.DbPassword}) && db::DbConnection().isOpen())
        return true;
    ui::MsgBox(QStringLiteral("Non è stato possibile aprire il database di Talvero. Non è possibile continuare"),
               Critical, QStringLiteral("Errore"));
    return false;
}

void loadEntityTable()
{
    // Starts as false, so a load that breaks off is told in the same way as a missing table. The
    // start goes on in both cases.
    bool loaded = false;
    basic::StepRunner().run([&] { loaded = common::LoadIso8859(); });
    if (!loaded)
        ui::MsgBox(QStringLiteral(
            "Tabella ISO 8859 non trovata, non saranno disponibili i caratteri specialie sulle bilance RX5 / Norva"));
}

}  // namespace

QString MainCaption()
{
    return QStringLiteral("TALVERO %1.%2.%3 - %4")
        .arg(TALVERO_VERSION_MAJOR)
        .arg(TALVERO_VERSION_MINOR)
        .arg(TALVERO_VERSION_REVISION)
        .arg(QString::fromUtf8(kCompanyName));
}

bool CheckUserLoginAdvanced(bool interactive)
{
    // A scheduled or switch run has nobody to type a password, so it passes without a login and no
    // user departments are loaded here.
    if (!interactive)
        return true;
    try {
        // As long as no users have been set up, the program opens without a login.
        if (!accounts::EsistonoUtenti())
            return true;
        // Emptied first, since the name is the login window's only answer: still empty afterwards
        // means that nobody logged in, or that no window is installed, and access is refused.
        settings::UtenteCorrente.clear();
        if (rooms::ShowLoginWindow)
            rooms::ShowLoginWindow();
        if (settings::UtenteCorrente.isEmpty())
            return false;
        if (accounts::LoadRepartiUtente(settings::UtenteCorrente))
            return true;
        ui::MsgBox(QStringLiteral("Non è stato possibile identificare i reparti assegnati all'utente"), Critical,
                   QStringLiteral("Errore"));
        return false;
    } catch (const basic::BasicError& e) {
        // An error while checking the user is shown and then counts as a refusal, not as a pass.
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("CheckUserLoginAdvanced"), e);
        return false;
    }
}

void InteractiveTail()
{
    basic::StepRunner steps;
    if (settings::setup().IngresVincoloData != 0)
        steps.run([] {
            // Removes the rows of days before today: if today is day 45000, rows up to 44999 go
            // and those of 45000 stay.
            db::DbConnection().execute(QStringLiteral("DELETE FROM TRCREAD WHERE DATANR < ")
                                       + QString::number(basic::DayNumber(clock::Today())));
        });
    steps.run([] { settings::UpdateTraceMenu(); });
}

void OpenDatabaseAhead()
{
    // Only gains time. Every standard exception is dropped here, as the regular start opens the
    // database again.
    try {
        db::OpenAhead(db::resolveDataSource(settings::DataSourceNameInFile()));
    } catch (const std::exception&) {
        // the start opens the database itself, and says what is wrong
    }
}

// An empty result means the program goes on with its window; a value is the exit code to end with.
std::optional<int> RunStartUp(const QString& commandLine)
{
    basic::StepRunner steps;
    // State shared across the program is put to its starting values before any step can read it;
    // -1 in LockHandle means that no lock is held.
    BatchReport = false;
    common::LockHandle = -1;
    WinMainCaption = MainCaption();
    // "Ut&enti" only for an administrator of the machine; the short-code report replaces the lot one.
    rooms::SetMenuItemVisible(QStringLiteral("mnuUsr"), account::IsAdministrator());
    rooms::SetMenuItemVisible(QStringLiteral("mnuRapBilTrc"), false);
    rooms::SetMenuItemVisible(QStringLiteral("mnuRapCodIdn"), true);
    transfer::NetworkRunList = QStringList{QString()};
    settings::RepartiUtente.clear();
    steps.run([] { records::LoadConvFont(); });
    // Markers of the previous run go first: a scheduler finds one only when this run wrote it.
    QFile::remove(files::ProgramFile(QStringLiteral("SCALES.OK")));
    QFile::remove(files::ProgramFile(QStringLiteral("SCALES.ERR")));
    if (!settingsReadable())
        return RefusedBeforeWork(commandLine, QStringLiteral("file delle impostazioni non leggibile"));
    // Runs after the file has proved readable and before openDatabase(), which takes its data
    // source and login from the settings.
    steps.run([] { settings::MigrateSetup(); });
    // A database found busy gets its own reason, so that the log tells it from one that could not
    // be opened.
    if (!openDatabase())
        return RefusedBeforeWork(commandLine, db::OpenDataFoundBusy() ? common::BusyArchiveText()
                                                                      : QStringLiteral("database di Talvero non aperto"));
    transfer::AppendCommandLog(QStringLiteral(" Apertura sessione Talvero"));
    loadEntityTable();
    // An upgrade held by another station, a read-only database or a failing disk has said so in
    // its box; the program ends as after a failed open, and a later start goes on.
    bool upgraded = true;
    steps.run([&] { upgraded = db::upgrade::UpgradeDatabase(); });
    if (!upgraded)
        return RefusedBeforeWork(commandLine, QStringLiteral("aggiornamento del database di Talvero non riuscito"));
    steps.run([] { accounts::WidenPasswordColumn(); });
    const bool interactive = IsInteractiveStart(commandLine);
    steps.run([] { settings::LoadSetup(); });
    steps.run([] { settings::CheckW6ToNorvaVersion(); });
    // Upper case lets switches match however they were typed.
    CmdLine = commandLine.toUpper();
    if (!CheckUserLoginAdvanced(interactive)) {
        // A refused login leaves the error marker for a scheduler. The old markers were deleted
        // above, so this one belongs to the present run.
        common::WriteBlankFile(files::ProgramFile(QStringLiteral("SCALES.ERR")));
        return rooms::kExitRefused;
    }
    const QString trimmed = CmdLine.trimmed();
    // An empty line and "/NOSELECT" go straight to the interactive part: " /noselect " matches
    // too, being trimmed and in upper case. For other lines the chain may return a code, which
    // ends the program; without one the start continues.
    if (!trimmed.isEmpty() && trimmed != QLatin1String("/NOSELECT"))
        if (auto ended = RunSwitchChain())
            return ended;
    InteractiveTail();
    return std::nullopt;
}

}  // namespace talvero::mainwin
