// The step to 40000 and the later steps, from a database of version 39999.
#include "common/IniAccess.h"
#include "db/Database.h"
#include "upgrade/Ladder.h"
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderFixture.h"
#include "support/RawRows.h"
#include "platform/clock/FixedClock.h"
#include "state/Setup.h"

namespace talvero::db::upgrade::test {
namespace {

// Checks what the upgrade ladder leaves in a shop database that starts at version 39999. The tests
// prepare old data, climb with upgrade() to the last version or with runStep() through one step
// alone, and compare whole result sets read back as text. Batches must be written before the
// climb, because the step moves their weights from RTRC to RTRC_REG and then RTRC loses those
// columns. A parameterized fixture repeats one climb with and without a trigger on RTRC, and two
// tests of the single step also look at the setting held in memory.
class Step40000 : public LadderTest {
protected:
    void SetUp() override
    {
        LadderTest::SetUp();
        climbTo(39999);
    }

    // A batch of the old layout: serial number, weights, waste, hand entry, key and load date.
    void batch(int serial, int riga, const QString& weights, const QString& manual,
               const QString& key = QStringLiteral("NULL"), const QString& loaded = QStringLiteral("'05/03/2009'"),
               int status = 0)
    {
        // The weights argument fills PESOET, PESORL and PERSFRIDO at once, so it must hold exactly
        // three numbers parted by commas. The key and the load date are pasted in as SQL literals:
        // the caller brings the quotes, which is what lets a bare NULL through. A single arg()
        // call replaces the markers in one pass, so a % inside a value is not taken for a marker.
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS,RIGA1,RIGA2,NORM,MACI,FLAG,PESOET,PESORL,"
                            "PERSFRIDO,PESOCL,INSMAN,IDKEY,DATA_CARICO,ALIBI,PQCCOL) "
                            "VALUES (%1,%2,%3,'L%2','MANZO','%4','',0,%5,0,%6,%7,%8,NULL,0)")
                 .arg(QString::number(riga), QString::number(serial), QString::number(status), kFlags, weights, manual,
                      key, loaded));
    }
    // The step as the ladder runs it: in its transaction, the setting written after the commit.
    static void runStep(UpgradeRun& run)
    {
        // The list holds one step, so the run ends at 40000 instead of going on to the later
        // versions.
        RunLadder(run, [] { return GetVersion(); }, {*StepFor(39999)});
    }
    Rows registerRows()
    {
        // Sorted by serial number, so the comparison does not depend on the order in which the
        // step writes the rows.
        return rows(QStringLiteral("SELECT SERIALNUMBER, RIGA, IDKEY, TIPOPESO, DESCR, DATAOP, PESOET, PESORL, PESOKB, "
                                   "LORDO, PERSFRIDO, PESOCL, ALIBI FROM RTRC_REG ORDER BY SERIALNUMBER"));
    }
};

TEST_F(Step40000, BatchWeightsBecomeRegisterRows)
{
    // label, measured, waste
    batch(201, 1, QStringLiteral("1200,0,0"), QStringLiteral("1"));  // hand entry: the label weight was typed
    batch(202, 2, QStringLiteral("800,800,0"), QStringLiteral("0"));  // measured equal to label: label dropped
    batch(203, 3, QStringLiteral("0,0,0"), QStringLiteral("1"));  // nothing weighed, by hand
    batch(204, 4, QStringLiteral("0,0,0"), QStringLiteral("0"));  // nothing weighed, scanned
    // The doubled quote is SQL escaping for the key K'5, which the step has to carry over intact.
    // 1005 less 10 percent is 904.5, and the register is expected to hold 905.
    batch(205, 5, QStringLiteral("0,1005,10"), QStringLiteral("0"), QStringLiteral("'K''5'"));
    exec(QStringLiteral("UPDATE RTRC SET ALIBI = 'A-77' WHERE SERIALNUMBER = 205"));
    // 1000 less 12.5 percent is 875; a waste cut to 12 would give 880.
    batch(206, 6, QStringLiteral("0,1000,12.5"), QStringLiteral("0"));  // a waste with decimals
    upgrade();
    // A batch without a key takes its row number, so 201 gets the key 1. In these cases TIPOPESO
    // is 2 when there is a measured weight, otherwise 3 for a hand entry and 1 for a scan. The
    // load date 05/03/2009 is read day first, as 5 March.
    EXPECT_EQ(registerRows(),
              (Rows{{"201", "1", "1", "3", "INSERIMENTO MANUALE", "2009-03-05 00:00:00", "0", "0", "1200", "1200", "0",
                     "1200", "<null>"},
                    {"202", "2", "2", "2", "INSERIMENTO RILEVATO", "2009-03-05 00:00:00", "0", "800", "0", "800", "0",
                     "800", "<null>"},
                    {"203", "3", "3", "3", "INSERIMENTO MANUALE", "2009-03-05 00:00:00", "0", "0", "0", "0", "0", "0",
                     "<null>"},
                    {"204", "4", "4", "1", "INSERIMENTO DA SCANNER", "2009-03-05 00:00:00", "0", "0", "0", "0", "0",
                     "0", "<null>"},
                    {"205", "5", "K'5", "2", "INSERIMENTO RILEVATO", "2009-03-05 00:00:00", "0", "1005", "0", "1005",
                     "10", "905", "A-77"},
                    {"206", "6", "6", "2", "INSERIMENTO RILEVATO", "2009-03-05 00:00:00", "0", "1000", "0", "1000",
                     "12.5", "875", "<null>"}}));
    for (const char* gone : {"PESOET", "PESORL", "PESOKB", "PESOCL", "ALIBI", "LIMIT2"})
        EXPECT_FALSE(columnNames(QStringLiteral("RTRC")).contains(QLatin1String(gone))) << gone;
    // The view counts the one record of the batch under NUMRL, for its measured weight, and leaves
    // NUMET and NUMKB at 0.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SERIALNUMBER, NUMREC, NUMET, NUMRL, NUMKB, LORDO0, PESOCL0 FROM RTRC_REG_IN_VIEW "
                            "WHERE SERIALNUMBER = 205")),
        (Rows{{"205", "1", "0", "1", "0", "1005", "905"}}));
    EXPECT_EQ(storedVersion(), 42004);
}

TEST_F(Step40000, OpenBatchesGetKeysFromTheBatchCodeColumn)
{
    // The heading row, RIGA 0, names column 2 as the batch code through CODICE2. Without it the
    // missing keys would come from the row numbers, as in the next test.
    exec(QStringLiteral(
        "INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS,CODICE2,NORM,MACI,FLAG) VALUES (0,0,0,'1','','',0)"));
    batch(201, 1, QStringLiteral("0,0,0"), QStringLiteral("0"));  // key from column 2
    batch(202, 2, QStringLiteral("0,0,0"), QStringLiteral("0"), QStringLiteral("'MANZO'"));  // key already column 2
    batch(203, 3, QStringLiteral("0,0,0"), QStringLiteral("0"), QStringLiteral("'ALTRO'"));  // its own key
    batch(204, 4, QStringLiteral("0,0,0"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'05/03/2009'"),
          6);  // not open
    // With no value in column 2 there is nothing to match the key against, and in SQL a comparison
    // with NULL is itself NULL. The batch must still end with REFCOL 0 and not with Null.
    exec(QStringLiteral("UPDATE RTRC SET RIGA2 = NULL WHERE SERIALNUMBER = 203"));
    upgrade();
    // REFCOL is 2 where the key is the value of column 2 and 0 where the batch has a key of its
    // own. The open batches go from FLAG 0 to 1, while 204 with status 6 keeps its Null key and
    // its 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT SERIALNUMBER, IDKEY, REFCOL, FLAG FROM RTRC WHERE RIGA > 0 ORDER BY RIGA")),
              (Rows{{"201", "MANZO", "2", "1"},
                    {"202", "MANZO", "2", "1"},
                    {"203", "ALTRO", "0", "1"},
                    {"204", "<null>", "<null>", "0"}}));
}

TEST_F(Step40000, WithoutABatchCodeColumnOpenBatchesAreKeyedByTheirRowUnlessTheyHaveAKey)
{
    // Row and serial number differ here, so a key of 7 can only have come from the row.
    batch(201, 7, QStringLiteral("0,0,0"), QStringLiteral("0"));
    batch(202, 8, QStringLiteral("0,0,0"), QStringLiteral("0"), QStringLiteral("'CARTELLINO 12'"));
    upgrade();
    EXPECT_EQ(rows(QStringLiteral("SELECT IDKEY, REFCOL FROM RTRC WHERE RIGA > 0 ORDER BY RIGA")),
              (Rows{{"7", "0"}, {"CARTELLINO 12", "0"}}));
}

// A batch whose register row the register refuses is left out; the rows around it, written with
// it a window at a time, are kept in their order.
TEST_F(Step40000, ARegisterRowRefusedLeavesOutThatRowAlone)
{
    // Each measured weight equals the serial number, so a weight that slipped to a neighbouring
    // row would show.
    for (int serial = 201; serial <= 205; ++serial)
        batch(serial, serial - 200, QStringLiteral("0,%1,0").arg(serial), QStringLiteral("0"));
    // A key longer than the register's, stored past the check by an older program.
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("PRAGMA ignore_check_constraints=ON"));
    talvero::test::RawExecUnchecked(db().handle(),
                                    QStringLiteral("UPDATE RTRC SET IDKEY = '%1' WHERE SERIALNUMBER = 203").arg(QString(120, u'K')));
    // The checks must be on again before the climb, or the register would accept the key of 120
    // characters and no row would be refused.
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("PRAGMA ignore_check_constraints=OFF"));
    upgrade();
    // The sort by rowid shows the order of writing, which a sort by serial number would hide.
    EXPECT_EQ(rows(QStringLiteral("SELECT SERIALNUMBER, PESORL FROM RTRC_REG ORDER BY rowid")),
              (Rows{{"201", "201"}, {"202", "202"}, {"204", "204"}, {"205", "205"}}));
    // The refused row does not stop the ladder, which still reaches the last version.
    EXPECT_EQ(storedVersion(), 42004);
}

// The batch defaults, keys and flags end the same whether the change log watches the batches or
// not; where it does, it notes them in the order the statements were written (defaults, keys, flags).
class Step40000ChangeLog : public Step40000, public ::testing::WithParamInterface<bool> {};

TEST_P(Step40000ChangeLog, NotesTheDefaultsKeysAndFlagsInTheirOrder)
{
    const bool changeLog = GetParam();
    // The first batch is open and has no key. The second has status 7 and a key, so the keys and
    // flags must pass it by: it keeps K2, a Null REFCOL and FLAG 0.
    batch(201, 1, QStringLiteral("1200,0,0"), QStringLiteral("1"));
    batch(202, 2, QStringLiteral("800,800,0"), QStringLiteral("0"), QStringLiteral("'K2'"), QStringLiteral("'05/03/2009'"), 7);
    // The counter numbers the notes one after another, and the query below relies on that to find
    // the previous note as N - 1.
    exec(QStringLiteral("CREATE TABLE NOTES (N COUNTER, IDKEY TEXT(10), REFCOL LONG, CODREP LONG)"));
    // Only row 1 is noted, so the list follows a single batch through the statements. NEW holds
    // its values after each update.
    if (changeLog)
        talvero::test::RawExecUnchecked(db().handle(), QStringLiteral(
            "CREATE TRIGGER \"talvero$changelog$RTRC$upd\" AFTER UPDATE ON RTRC WHEN NEW.RIGA = 1 "
            "BEGIN INSERT INTO NOTES (IDKEY, REFCOL, CODREP) VALUES (NEW.IDKEY, NEW.REFCOL, NEW.CODREP); END"));
    upgrade();
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, IDKEY, REFCOL, CODREP, CODGM, FLGUPD, LIMIT1, FLAG, PQCCOL, INSMAN, "
                                  "KEYCOL, CLOSE_LOT FROM RTRC WHERE RIGA > 0 ORDER BY RIGA")),
              (Rows{{"1", "1", "0", "0", "0", "0", "0", "1", "0", "1", "0", "0"},
                    {"2", "K2", "<null>", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}));
    // Each change once, in the order it came (a later statement noting the same values again).
    const Rows noted = rows(QStringLiteral(
        "SELECT IDKEY, REFCOL, CODREP FROM NOTES AS n WHERE NOT EXISTS (SELECT 1 FROM NOTES AS p WHERE p.N = n.N - 1 "
        "AND p.IDKEY IS n.IDKEY AND p.REFCOL IS n.REFCOL AND p.CODREP IS n.CODREP) ORDER BY N"));
    // IS treats two Nulls as equal, so repeated notes full of Nulls fall together too. The first
    // note, all Null, comes from an update of other columns; then the key, REFCOL and CODREP are
    // filled one at a time.
    EXPECT_EQ(noted, changeLog ? (Rows{{"<null>", "<null>", "<null>"}, {"1", "<null>", "<null>"}, {"1", "0", "<null>"},
                                      {"1", "0", "0"}})
                               : Rows{});
}

INSTANTIATE_TEST_SUITE_P(Batches, Step40000ChangeLog, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithAChangeLog" : "ValueTriggersOnly"; });

TEST_F(Step40000, TheTraceabilityLevelMovesUpAndIsSaved)
{
    // The levels go round: 0 becomes 1, 1 becomes 2, and 2 returns to 0.
    for (auto [before, after] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}}) {
        // Setting the version back lets one database take the step three times, the later rounds
        // on tables already converted.
        setStored(39999);
        settings::setup().LivelloTracciabilita = static_cast<int16_t>(before);
        UpgradeRun run;
        runStep(run);
        EXPECT_EQ(settings::setup().LivelloTracciabilita, after) << before;
        // A missing entry would read as "?", so a level changed only in memory fails here.
        EXPECT_EQ(common::ReadIni(shop.file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                                  QStringLiteral("LivelloTracciabilita"), QStringLiteral("?")),
                  QString::number(after))
            << before;
    }
}

TEST_F(Step40000, AStepWhoseVersionCannotBeStoredLeavesTheWeightsForTheNextStart)
{
    batch(201, 1, QStringLiteral("0,640,0"), QStringLiteral("0"));
    // The version write fails once, as when the program stops before it.
    exec(QStringLiteral("CREATE TABLE BLOCCO (A LONG)"));
    exec(QStringLiteral("INSERT INTO BLOCCO (A) VALUES (1)"));
    // The trigger refuses the version row only while BLOCCO holds a row, so emptying that table
    // later is enough to let the step through.
    rows(QStringLiteral("CREATE TRIGGER NO40000 BEFORE INSERT ON WINVERSION WHEN NEW.VERSIONE = 40000 "
                        "AND EXISTS (SELECT 1 FROM BLOCCO) BEGIN SELECT RAISE(ABORT, 'bloccato'); END"));
    settings::setup().LivelloTracciabilita = 0;
    UpgradeRun run;
    runStep(run);
    // The refused version row undoes the whole transaction: PESORL is still in RTRC. The level
    // stays 0 because it is written only after a commit.
    EXPECT_EQ(storedVersion(), 39999);
    EXPECT_TRUE(columnNames(QStringLiteral("RTRC")).contains(QStringLiteral("PESORL")));
    EXPECT_EQ(settings::setup().LivelloTracciabilita, 0);

    exec(QStringLiteral("DELETE FROM BLOCCO"));
    runStep(run);
    EXPECT_EQ(storedVersion(), 40000);
    // One row and not two, so the failed run left nothing behind in the register.
    EXPECT_EQ(rows(QStringLiteral("SELECT SERIALNUMBER, PESORL, LORDO FROM RTRC_REG")), (Rows{{"201", "640", "640"}}));
    // The level has moved once, from 0 to 1, although the step was started twice.
    EXPECT_EQ(settings::setup().LivelloTracciabilita, 1);
}

TEST_F(Step40000, LaterStepsAddCodesBreedsAndTables)
{
    exec(QStringLiteral("INSERT INTO VELLAN (CODTER,RAZZA,DESCRIZIONE) VALUES ('FFR','VECCHIA','x')"));
    exec(QStringLiteral("INSERT INTO VELLAN (CODTER,RAZZA,DESCRIZIONE) VALUES ('MTC','VECCHIO METICCIO','y')"));
    exec(QStringLiteral("INSERT INTO VELLAN (CODTER,RAZZA,DESCRIZIONE) VALUES ('XYZ','ALTRA','z')"));
    exec(QStringLiteral("INSERT INTO CATEGORIE (CODICE,DESCRIZIONE) VALUES ('V','VECCHIO')"));
    upgrade();
    // FFR and MTC are rewritten, the quote in PRIM' included, while the code XYZ keeps its own
    // texts.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODTER, RAZZA, DESCRIZIONE, SFRIDO FROM VELLAN ORDER BY CODTER")),
              (Rows{{"FFR", "FRISONA FRANCESE", "PRIM' HOLSTEIN, FRANCAISE FRISONNE", "<null>"},
                    {"MTC", "INCROCIO CHIANINA", "METICCIO/INCROCIO DI CHIANINA", "<null>"},
                    {"XYZ", "ALTRA", "z", "<null>"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM CATEGORIE")), (Rows{{"V", "VITELLO"}}));
    // The lists are compared in order, so the position of each column counts as well as its name.
    EXPECT_EQ(
        columnNames(QStringLiteral("GIUSTIFICO")),
        (QStringList{"SERIALNUMBER", "DATAOP", "CODREP", "CODGM", "RIGA", "IDKEY", "PQC", "MOV", "CAUSALE", "NOTEOP"}));
    EXPECT_EQ(columnNames(QStringLiteral("RP_HALVO")).size(), 17);
    for (const char* gone : {"DATIETIC", "DATIETIC1", "TESTOSCO_OLD", "SHCODET"})
        EXPECT_FALSE(hasTable(QLatin1String(gone))) << gone;
}

}  // namespace
}  // namespace talvero::db::upgrade::test
