// The phases of UpgradeDatabase over a small database (one shipped base table): which stored
// versions run the block, what is stored at the end, the NOINDEX marker.
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeTestDatabase.h"
#include "support/CaseName.h"
#include "state/ProgramVersion.h"

namespace talvero::db::upgrade::test {
namespace {

using UpgradeFrame = UpgradeTest;

// A table only the block creates: present when the block ran.
bool blockRan(UpgradeTest& t) { return t.tableExists(QStringLiteral("SALESCAT")); }

TEST_F(UpgradeFrame, WithoutWinversionTheBlockRunsAndTheProgramVersionIsStored)
{
    VersioneDB() = 0;
    UpgradeDatabase();
    EXPECT_TRUE(blockRan(*this));
    EXPECT_EQ(storedVersions(), QList<int>{mainwin::VersioneProgramma().toInt()});
    EXPECT_EQ(VersioneDB(), 42004);
}

TEST_F(UpgradeFrame, AnEmptyWinversionReadsAsZero)
{
    exec(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)"));
    UpgradeDatabase();
    EXPECT_TRUE(blockRan(*this));
    EXPECT_EQ(storedVersions(), QList<int>{42004});
}

struct StoredCase {
    const char* name;
    int stored;
    bool blockRuns;
    int endsAt;
};

class StoredVersion : public UpgradeTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredVersion, DecidesWhetherTheSchemaChanges)
{
    setStoredVersion(GetParam().stored);
    UpgradeDatabase();
    EXPECT_EQ(blockRan(*this), GetParam().blockRuns);
    EXPECT_EQ(storedVersions(), QList<int>{GetParam().endsAt});
    EXPECT_EQ(VersioneDB(), GetParam().endsAt);
}

INSTANTIATE_TEST_SUITE_P(Frame, StoredVersion,
                         ::testing::Values(StoredCase{"Old", 25000, true, 42004},
                                           StoredCase{"AtTheLadderTop", 42000, true, 42004},
                                           StoredCase{"BetweenLadderAndProgram", 42001, true, 42004},
                                           StoredCase{"SameAsProgram", 42004, false, 42004},
                                           StoredCase{"NewerThanProgram", 50000, false, 50000}),
                         talvero::test::CaseName{});

struct WalkCase {
    const char* name;
    int stored;  // 0: an empty WINVERSION
    QList<int> written;
};

class LadderWalkOnDatabase : public UpgradeTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(LadderWalkOnDatabase, StoresEveryStepInOrderThenTheProgramVersion)
{
    // A trigger keeps every value the upgrade writes into WINVERSION.
    rawExec(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE INTEGER)"));
    if (GetParam().stored)
        rawExec(QStringLiteral("INSERT INTO WINVERSION VALUES (%1)").arg(GetParam().stored));
    rawExec(QStringLiteral("CREATE TABLE WRITTEN (VERSIONE INTEGER)"));
    rawExec(QStringLiteral("CREATE TRIGGER KEEP AFTER INSERT ON WINVERSION BEGIN "
                           "INSERT INTO WRITTEN VALUES (NEW.VERSIONE); END"));
    UpgradeDatabase();
    QList<int> written;
    for (const QStringList& row : rows(QStringLiteral("SELECT VERSIONE FROM WRITTEN ORDER BY rowid")))
        written.append(row.value(0).toInt());
    EXPECT_EQ(written, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, LadderWalkOnDatabase,
    ::testing::Values(
        WalkCase{"FromZero", 0, {21042, 21044, 21045, 21049, 21052, 21053, 21054, 22000, 22001, 22003,
                                 22007, 22011, 22016, 22020, 30000, 31001, 31002, 31004, 31005, 31006,
                                 40000, 40004, 41000, 42000, 42001, 42002, 42003, 42004, 42004}},
        WalkCase{"FromAVersionNoStepStores",
                 25000,
                 {30000, 31001, 31002, 31004, 31005, 31006, 40000, 40004, 41000, 42000, 42001, 42002, 42003, 42004, 42004}},
        WalkCase{
            "From31000", 31000, {31002, 31004, 31005, 31006, 40000, 40004, 41000, 42000, 42001, 42002, 42003, 42004, 42004}},
        WalkCase{"AtTheLastStep", 42003, {42004, 42004}}, WalkCase{"AboveTheLadder", 42004, {}}),
    talvero::test::CaseName{});

TEST_F(UpgradeFrame, ADatabaseThatCannotStoreItsVersionEndsTheLadder)
{
    // A view in place of the table: the version reads, but no step can store its value.
    rawExec(QStringLiteral("CREATE VIEW WINVERSION AS SELECT 21000 AS VERSIONE"));
    UpgradeDatabase();
    EXPECT_EQ(VersioneDB(), 21000);
}

TEST_F(UpgradeFrame, AStepWhoseValueIsRefusedOnceIsEnteredAgainAtTheNextStart)
{
    // The value 30000 is refused while BLOCCO holds a row; every other value is stored.
    rawExec(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE INTEGER)"));
    rawExec(QStringLiteral("INSERT INTO WINVERSION VALUES (22020)"));
    rawExec(QStringLiteral("CREATE TABLE BLOCCO (A INTEGER)"));
    rawExec(QStringLiteral("INSERT INTO BLOCCO VALUES (1)"));
    rawExec(QStringLiteral("CREATE TRIGGER NO30000 BEFORE INSERT ON WINVERSION WHEN NEW.VERSIONE = 30000 "
                           "AND EXISTS (SELECT 1 FROM BLOCCO) BEGIN SELECT RAISE(ABORT, 'bloccato'); END"));
    UpgradeDatabase();
    // The version the step was entered with, not the program's: that would pass the steps above
    // 30000 by for good, and an empty table would climb the whole ladder again.
    EXPECT_EQ(storedVersions(), QList<int>{22020});
    EXPECT_EQ(VersioneDB(), 22020);
    rawExec(QStringLiteral("DELETE FROM BLOCCO"));
    UpgradeDatabase();
    EXPECT_TRUE(tableExists(QStringLiteral("GIUSTIFICO")));  // the step to 42000 ran
    EXPECT_EQ(VersioneDB(), 42004);
}

// SCONTRINO with its index UNO, as the shipped database has it, and SHORTCODE with its own.
void makeMarkedIndexes(UpgradeTest& t)
{
    t.exec(QStringLiteral("CREATE TABLE SCONTRINO (SCONTRINO LONG,DATA DATETIME)"));
    t.exec(QStringLiteral("CREATE TABLE SHORTCODE (SCONTRINO LONG,DATA DATETIME)"));
}

TEST_F(UpgradeFrame, NoIndexMarkerDropsBothIndexesAtEveryStart)
{
    makeMarkedIndexes(*this);
    exec(QStringLiteral("CREATE INDEX UNO ON SCONTRINO (SCONTRINO)"));
    exec(QStringLiteral("CREATE UNIQUE INDEX UNO ON SHORTCODE (SCONTRINO,DATA)"));
    setStoredVersion(42004);
    makeNoIndexFile();
    UpgradeDatabase();
    EXPECT_FALSE(hasIndex(QStringLiteral("SCONTRINO"), QStringLiteral("UNO")));
    EXPECT_FALSE(hasIndex(QStringLiteral("SHORTCODE"), QStringLiteral("UNO")));
    UpgradeDatabase();  // the drops fail now and are skipped
    EXPECT_EQ(VersioneDB(), 42004);
}

TEST_F(UpgradeFrame, AFolderNamedNoIndexIsNoMarker)
{
    makeMarkedIndexes(*this);
    exec(QStringLiteral("CREATE INDEX UNO ON SCONTRINO (SCONTRINO)"));
    exec(QStringLiteral("CREATE UNIQUE INDEX UNO ON SHORTCODE (SCONTRINO,DATA)"));
    setStoredVersion(42004);
    makeNoIndexFolder();
    UpgradeDatabase();
    EXPECT_TRUE(hasIndex(QStringLiteral("SCONTRINO"), QStringLiteral("UNO")));
    EXPECT_TRUE(hasIndex(QStringLiteral("SHORTCODE"), QStringLiteral("UNO")));
}

TEST_F(UpgradeFrame, AfterAProgramUpdateTheBlockBuildsTheShortCodeIndexAndTheMarkerDropsIt)
{
    setStoredVersion(42001);
    UpgradeDatabase();
    EXPECT_TRUE(hasIndex(QStringLiteral("SHORTCODE"), QStringLiteral("UNO")));
    setStoredVersion(42001);
    makeNoIndexFile();
    UpgradeDatabase();
    EXPECT_FALSE(hasIndex(QStringLiteral("SHORTCODE"), QStringLiteral("UNO")));
    EXPECT_EQ(VersioneDB(), 42004);
}

}  // namespace
}  // namespace talvero::db::upgrade::test
