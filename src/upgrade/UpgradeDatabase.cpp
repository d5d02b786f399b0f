#include "upgrade/UpgradeDatabase.h"

#include "db/ChangeLog.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/SchemaEditor.h"
#include "db/TempInMemory.h"
#include "platform/ui/Ui.h"
#include "state/ProgramVersion.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/Ladder.h"
#include "upgrade/NoIndexMarker.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/StepTransaction.h"

#include <optional>
#include <sqlite3.h>

namespace talvero::db::upgrade {

namespace {

// Tables of the shipped base database; a file with none of them is no shop database (a 0-byte or
// empty file included), and upgrading it would hide the loss.
const char* const kBaseTables[] = {"PLU",  "REPARTI", "GMERCE",    "TARA",      "CODICIEAN", "TDESC",
                                   "OPER", "BILANCE", "SCONTRINO", "MOVIMENTI", "LOGTRC",    "TABELLEDB"};

bool holdsBaseTables()
{
    for (const char* table : kBaseTables)
        if (DbConnection().tableExists(QLatin1String(table)))
            return true;
    return false;
}

bool refused(const QString& reason)
{
    ui::MsgBox(QStringLiteral("Non è stato possibile aggiornare il database di Talvero: ") + reason
                   + QStringLiteral(". Non è possibile continuare"),
               ui::mb::Critical, QStringLiteral("Errore"));
    return false;
}

// What the user is told of an error that stopped the upgrade.
QString reasonOf(const basic::BasicError& error)
{
    const auto* dbError = dynamic_cast<const DbError*>(&error);
    QString reason = error.description();
    switch (dbError ? dbError->sqliteCode() & 0xff : 0) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = QStringLiteral("il database è in uso da un'altra postazione; riprovare più tardi");
        break;
    case SQLITE_READONLY: reason = QStringLiteral("il database è di sola lettura"); break;
    case SQLITE_IOERR: reason = QStringLiteral("errore di lettura o scrittura sul disco"); break;
    case SQLITE_FULL: reason = QStringLiteral("il disco è pieno"); break;
    default: break;
    }
    return reason + QStringLiteral(" (errore ") + QString::number(error.number()) + QLatin1Char(')');
}

bool refused(const basic::BasicError& error) { return refused(reasonOf(error)); }

// Each part commits whole or not at all.
template <class Part>
bool inTransaction(UpgradeRun& run, Part&& part)
{
    StepTransaction transaction(run);
    return transaction.finish(part());
}

// The mark of an upgrade whose initial block has run, with the program version it upgrades to:
// written in the block's transaction and dropped in the one that stores the program's version.
// An upgrade stopped after its block and started again by the same program goes on with the
// ladder where it stopped, as a straight one did; the block run again over steps already taken
// would add back what they changed.
constexpr const char* kBlockMark = "talvero$upgrade_block";

bool blockRanFor(const QString& programVersion)
{
    sqlite3* db = DbConnection().handle();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QByteArrayLiteral("SELECT 1 FROM \"") + kBlockMark + "\" WHERE version = ?";
    bool ran = false;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray version = programVersion.toUtf8();
        sqlite3_bind_text(stmt, 1, version.constData(), int(version.size()), SQLITE_TRANSIENT);
        ran = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);  // no mark table: no upgrade was stopped
    return ran;
}

void markBlock(const QString& programVersion)
{
    sqlite3* db = DbConnection().handle();
    const QByteArray make = QByteArrayLiteral("CREATE TABLE IF NOT EXISTS \"") + kBlockMark + "\" (version TEXT)";
    const QByteArray insert = QByteArrayLiteral("INSERT INTO \"") + kBlockMark + "\" (version) VALUES (?)";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_exec(db, make.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, insert.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray version = programVersion.toUtf8();
        sqlite3_bind_text(stmt, 1, version.constData(), int(version.size()), SQLITE_TRANSIENT);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
}

bool dropBlockMark()
{
    const QByteArray drop = QByteArrayLiteral("DROP TABLE IF EXISTS \"") + kBlockMark + "\"";
    return sqlite3_exec(DbConnection().handle(), drop.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void upgradeSchema(UpgradeRun& run, const QString& programVersion, qint64 program)
{
    // Every part writes, so its transaction takes the write lock first: a reading transaction would
    // be refused it at once while another station holds it.
    if (layerSchemaNeedsRefresh(DbConnection().handle()))
        inTransaction(run, [&] { return run.step([] { refreshLayerSchema(DbConnection().handle()); }); });
    // A new shop's steps change the same tables again and again: their value triggers are made
    // once, where a statement needs them or at the end, instead of at every step's commit.
    const bool newShop = isNewShop(DbConnection().handle());
    const auto release = [&] {
        inTransaction(run, [&] { return run.step([] { DbConnection().releaseValueTriggers(); }); });
    };
    if (newShop)  // with those that wait since the base database was made or a set-up stopped
        DbConnection().holdValueTriggers();
    if (program <= GetVersion()) {
        // An upgrade stopped after its last step stored the program's version, before the final
        // commit dropped the block's mark: the mark goes now, or it stays for good.
        if (blockRanFor(programVersion))
            inTransaction(run, [] { return dropBlockMark(); });
        if (newShop)  // a set-up stopped after its last step, before its mark was dropped
            release();
        return;
    }
    // Nobody uses a new shop yet: its whole set-up is one transaction, each part's own one a
    // savepoint inside it, so that it waits for the disk at one commit, not at one a step. A
    // set-up stopped anywhere inside it starts again on the base database and ends as a straight
    // one (a start after a committed step would run the block again over the later steps' layout);
    // what follows a step's commit waits for that one commit.
    // A new shop's set-up journals the pages its savepoints change again and again, and its
    // rebuilds' rows wait in temporary tables: its temporary storage stays in memory.
    std::optional<db::TempInMemory> temp;
    if (newShop)
        temp.emplace(DbConnection());
    std::optional<StepTransaction> whole;
    if (newShop)
        whole.emplace(run);
    struct Steps {
        UpgradeRun& run;
        ~Steps() { run.setStepsTransaction(nullptr); }
    } steps{run};
    run.setStepsTransaction(whole ? &*whole : nullptr);
    if (!blockRanFor(programVersion))
        inTransaction(run, [&] {
            RunInitialBlock(run);
            markBlock(programVersion);  // without it a restart runs the block again, as it always did
            return true;
        });
    // A ladder stopped at a step that could not store its value keeps that step's version,
    // so the next start enters it again rather than passing the rest of the ladder by.
    if (RunLadder(run, [] { return GetVersion(); }))
        inTransaction(run,
                      [&] { return run.storeVersion(programVersion) && GetVersion() == program && dropBlockMark(); });
    if (newShop)
        release();
    if (whole && whole->isOpen() && DbConnection().transactionLevel() > 0)
        whole->finish(true);
}

}  // namespace

bool UpgradeDatabase()
{
    UpgradeRun run;
    const QString& programVersion = mainwin::VersioneProgramma();
    bool numeric = false;
    const qint64 program = programVersion.trimmed().toLongLong(&numeric);
    try {
        const bool upgrading = numeric && program > GetVersion();
        if (upgrading && !holdsBaseTables())
            return refused(QStringLiteral("il file non contiene le tabelle del database di base"));
        run.setHaltOnLockErrors(true);
        if (numeric)
            upgradeSchema(run, programVersion, program);
        // The change log the sends compare with, for the tables the upgrade gave their FLAG.
        EnsureChangeLog(DbConnection());
        run.setHaltOnLockErrors(false);
        DropMarkedIndexes(run);
        VersioneDB() = GetVersion();
    } catch (const UpgradeHalted& halted) {
        return refused(halted.error);
    } catch (const basic::BasicError& error) {  // the stored version could not be read
        return refused(error);
    }
    return true;
}

}  // namespace talvero::db::upgrade
