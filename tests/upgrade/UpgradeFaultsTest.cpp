// The upgrade on a shared shop database: another station holding the file, a version that cannot
// be written, a file that is no shop database.
#include "db/Database.h"
#include "support/CaseName.h"
#include "support/ScriptedUiScope.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeTestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sqlite3.h>

namespace talvero::db::upgrade::test {
namespace {

// Another station's connection to the same file.
class OtherStation final {
public:
    explicit OtherStation(const QString& file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherStation()
    {
        release();
        sqlite3_close(db_);
    }
    void hold(const char* how)
    {
        ASSERT_EQ(sqlite3_exec(db_, how, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    void release() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

class UpgradeFaults : public UpgradeTest {
protected:
    void SetUp() override
    {
        UpgradeTest::SetUp();
        DbConnection().setBusyWait(30);
    }
    QString file() const { return folder_.file(QStringLiteral("shop.db")); }
    // The one box of a start that could not upgrade.
    void expectRefusal(talvero::test::ScriptedUiScope& ui, const char* part)
    {
        ASSERT_EQ(ui->boxes().size(), 1u);
        const ui::RecordedBox& box = ui->boxes()[0];
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Non è stato possibile aggiornare il database di Talvero: ")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(part))) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("Non è possibile continuare")));
        EXPECT_EQ(box.icon, ui::mb::Critical);
        EXPECT_EQ(box.title, QStringLiteral("Errore"));
    }
};

// Has the other station start reading when the upgrade is about to run a statement naming
// `needle`: the step holds the write lock from its start, so another station can only read, and
// the step cannot commit while that station's read lasts.
struct LockAt {
    const char* needle;
    int occurrence;  // the how-manieth statement naming it
    OtherStation* other;
    bool taken = false;
};

int takeLockAt(unsigned, void* context, void* statement, void*)
{
    auto* at = static_cast<LockAt*>(context);
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (!at->taken && sql && std::strstr(sql, at->needle) && --at->occurrence == 0) {
        at->taken = true;
        at->other->hold("BEGIN; SELECT COUNT(*) FROM sqlite_master");
    }
    return 0;
}

struct HeldCase {
    const char* name;
    const char* needle;  // the statement at which the other station takes the lock
    int occurrence;
    QList<int> storedAfter;  // WINVERSION once the start has given up; empty: no WINVERSION
};

class HeldDuringTheUpgrade : public UpgradeFaults, public ::testing::WithParamInterface<HeldCase> {};

// A step that fails because another station holds the database is not passed over like "table
// exists": the step is rolled back, no version is stored past it, and the next start
// completes it.
TEST_P(HeldDuringTheUpgrade, StoresNoVersionPastTheStepAndALaterStartCompletesIt)
{
    OtherStation other(file());
    LockAt at{GetParam().needle, GetParam().occurrence, &other};
    sqlite3_trace_v2(DbConnection().handle(), SQLITE_TRACE_STMT, takeLockAt, &at);
    {
        talvero::test::ScriptedUiScope ui;
        ui->answer(ui::mb::OK);
        EXPECT_FALSE(UpgradeDatabase());
        expectRefusal(ui, "il database è in uso da un'altra postazione");
    }
    sqlite3_trace_v2(DbConnection().handle(), 0, nullptr, nullptr);
    ASSERT_TRUE(at.taken);
    other.release();
    if (GetParam().storedAfter.isEmpty())
        EXPECT_FALSE(tableExists(QStringLiteral("WINVERSION")));  // the block was rolled back whole
    else
        EXPECT_EQ(storedVersions(), GetParam().storedAfter);

    EXPECT_TRUE(UpgradeDatabase());
    EXPECT_EQ(storedVersions(), QList<int>{42004});
    for (const char* table : {"SALESCAT", "CLSSERALE", "RPMODIFICHE", "REPFAS", "GIUSTIFICO"})
        EXPECT_TRUE(tableExists(QLatin1String(table))) << table;
    EXPECT_TRUE(columnNames(QStringLiteral("REPFAS")).contains(QStringLiteral("CLIETI")));
}

INSTANTIATE_TEST_SUITE_P(Upgrade, HeldDuringTheUpgrade,
                         ::testing::Values(HeldCase{"InTheBlock", "SALESCAT", 1, {}},
                                           HeldCase{"InALadderStep", "REPFAS", 1, {22001}},
                                           // the 28 steps store theirs first
                                           HeldCase{"AtTheProgramVersion", "DELETE FROM WINVERSION", 29, {42004}}),
                         talvero::test::CaseName{});

TEST_F(UpgradeFaults, AProgramVersionThatCannotBeWrittenLeavesTheStoredOneAndClimbsNothingNext)
{
    setStoredVersion(42003);
    rawExec(QStringLiteral("CREATE TABLE WRITTEN (VERSIONE INTEGER)"));
    rawExec(QStringLiteral(
        "CREATE TRIGGER KEEP AFTER INSERT ON WINVERSION BEGIN INSERT INTO WRITTEN VALUES (NEW.VERSIONE); END"));
    rawExec(QStringLiteral("CREATE TRIGGER NO42004 BEFORE INSERT ON WINVERSION WHEN NEW.VERSIONE = 42004 "
                           "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    for (int start = 1; start <= 2; ++start) {
        EXPECT_TRUE(UpgradeDatabase()) << start;  // a refused statement is skipped
        EXPECT_EQ(storedVersions(), QList<int>{42003}) << start;
        EXPECT_EQ(VersioneDB(), 42003) << start;
        EXPECT_TRUE(rows(QStringLiteral("SELECT VERSIONE FROM WRITTEN")).isEmpty()) << start;  // no step ran
    }
}

TEST_F(UpgradeFaults, ADatabaseHeldAtTheStartIsReportedAndLeftAsItWas)
{
    setStoredVersion(30000);
    exec(QStringLiteral("INSERT INTO TABELLEDB VALUES ('Magazzini', 'Magazzini')"));
    OtherStation other(file());
    other.hold("BEGIN EXCLUSIVE");
    {
        talvero::test::ScriptedUiScope ui;
        ui->answer(ui::mb::OK);
        EXPECT_FALSE(UpgradeDatabase());
        expectRefusal(ui, "il database è in uso da un'altra postazione");
    }
    other.release();
    EXPECT_EQ(storedVersions(), QList<int>{30000});
    EXPECT_FALSE(tableExists(QStringLiteral("SALESCAT")));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TABELLEDB")), (QList<QStringList>{{"1"}}));
}

// The start's writes take the write lock first, so the busy wait applies to a lock of either kind
// another station holds: here the busy handler lets the other station go at its first call.
struct LockKind {
    const char* name;
    const char* begin;
};

class HeldWhenTheStartWrites : public UpgradeFaults, public ::testing::WithParamInterface<LockKind> {};

struct LetGo {
    OtherStation* other;
    int calls = 0;
};

int letGoWhenBusy(void* context, int)
{
    auto* letGo = static_cast<LetGo*>(context);
    letGo->other->release();
    return ++letGo->calls < 20;
}

TEST_P(HeldWhenTheStartWrites, IsWaitedForAndTheUpgradeGoesOn)
{
    setStoredVersion(30000);
    OtherStation other(file());
    other.hold(GetParam().begin);
    LetGo letGo{&other};
    sqlite3_busy_handler(DbConnection().handle(), letGoWhenBusy, &letGo);
    EXPECT_TRUE(UpgradeDatabase());
    EXPECT_GE(letGo.calls, 1);
    EXPECT_EQ(storedVersions(), QList<int>{42004});
}

INSTANTIATE_TEST_SUITE_P(Upgrade, HeldWhenTheStartWrites,
                         ::testing::Values(LockKind{"Reserved", "BEGIN IMMEDIATE"},
                                           LockKind{"Exclusive", "BEGIN EXCLUSIVE"}),
                         talvero::test::CaseName{});

TEST_F(UpgradeFaults, AFileWithNoneOfTheBaseTablesIsRefused)
{
    for (const bool zeroBytes : {true, false}) {
        const QString empty = folder_.file(zeroBytes ? QStringLiteral("zero.db") : QStringLiteral("other.db"));
        if (!zeroBytes) {
            openDatabase(empty);
            exec(QStringLiteral("CREATE TABLE ALTRO (A LONG)"));  // a database, but not the shop's
        }
        QFile(empty).open(QIODevice::Append);
        const qint64 size = QFileInfo(empty).size();
        openDatabase(empty);
        talvero::test::ScriptedUiScope ui;
        ui->answer(ui::mb::OK);
        EXPECT_FALSE(UpgradeDatabase());
        expectRefusal(ui, "tabelle del database di base");
        EXPECT_FALSE(tableExists(QStringLiteral("WINVERSION")));
        EXPECT_EQ(QFileInfo(empty).size(), size);
    }
}

}  // namespace
}  // namespace talvero::db::upgrade::test
