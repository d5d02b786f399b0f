// What the initial block does to the rows and layouts it finds: backfills, flag resets, seeds,
// the RKEY layout check, indexes that the data prevents.
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeTestDatabase.h"
#include "support/CaseName.h"
#include "state/Setup.h"

namespace talvero::db::upgrade::test {
namespace {

using BlockData = UpgradeTest;

// The table starts without PESOCL, so the run has to add that column before it can fill it. Row 1
// shows the fill: PESORL goes from null to 0, PESOET keeps its 2.5 and the new PESOCL ends as 0.
// Row 0, the heading row, falls outside the RIGA > 0 condition and keeps its nulls.
TEST_F(BlockData, NullBatchWeightsBecomeZeroAndTheHeadingRowKeepsItsNulls)
{
    exec(QStringLiteral("CREATE TABLE RTRC (RIGA LONG,PESORL SINGLE,PESOET SINGLE)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA) VALUES (0)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA,PESOET) VALUES (1,2.5)"));
    setStoredVersion(42001);  // the block alone: the ladder would move the weights away
    UpgradeDatabase();
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, PESORL, PESOET, PESOCL FROM RTRC ORDER BY RIGA")),
              (QList<QStringList>{{"0", "<null>", "<null>", "<null>"}, {"1", "0", "2.5", "0"}}));
}

// One null row decides for its whole article. Article 10 has a null and a 3, and both rows end as
// 0; article 11 has no null and keeps its 4. The last row has a null CODREP, which equals nothing
// in a key comparison, so its null GMERCE stays.
TEST_F(BlockData, ShortCodeGroupsAreFilledByArticle)
{
    exec(QStringLiteral("CREATE TABLE SHCODE (CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG,GMERCE INTEGER)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,GMERCE) VALUES (1,10,5,NULL)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,GMERCE) VALUES (1,10,6,3)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,GMERCE) VALUES (1,11,7,4)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,GMERCE) VALUES (NULL,12,8,NULL)"));
    UpgradeDatabase();
    EXPECT_EQ(rows(QStringLiteral("SELECT SHCODE, GMERCE FROM SHCODE ORDER BY SHCODE")),
              (QList<QStringList>{{"5", "0"}, {"6", "0"}, {"7", "4"}, {"8", "<null>"}}));
}

// Here the key is the pair of DATANR and SHCODE. The null of day 45000 also overwrites the 7
// stored beside it, while the same code on day 45001 keeps its 5. A null DATANR matches no key, so
// code 4 stays null.
TEST_F(BlockData, NullReteBecomesZeroByDayAndShortCode)
{
    exec(QStringLiteral("CREATE TABLE RPSHS (DATANR LONG,SHCODE INTEGER,RETE LONG)"));
    exec(QStringLiteral("INSERT INTO RPSHS (DATANR,SHCODE,RETE) VALUES (45000,3,NULL)"));
    exec(QStringLiteral("INSERT INTO RPSHS (DATANR,SHCODE,RETE) VALUES (45000,3,7)"));
    exec(QStringLiteral("INSERT INTO RPSHS (DATANR,SHCODE,RETE) VALUES (45001,3,5)"));
    exec(QStringLiteral("INSERT INTO RPSHS (DATANR,SHCODE,RETE) VALUES (NULL,4,NULL)"));
    UpgradeDatabase();
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DATANR, SHCODE, RETE FROM RPSHS ORDER BY SHCODE, DATANR, RETE")),
        (QList<QStringList>{{"45000", "3", "0"}, {"45000", "3", "0"}, {"45001", "3", "5"}, {"<null>", "4", "<null>"}}));
}

// Group 1 holds a null and a 1 and ends with two zeros. Group 2 has no null and keeps its 1, which
// shows that GMERCE gets a fill by key and not the full reset that the base master tables get.
TEST_F(BlockData, GroupFlagsAreFilledByKeyOnly)
{
    exec(QStringLiteral("CREATE TABLE GMERCE (CODREP LONG,CODGM LONG,DESGM TEXT(20),FLAG INTEGER)"));
    exec(QStringLiteral("INSERT INTO GMERCE (CODREP,CODGM,FLAG) VALUES (1,1,NULL)"));
    exec(QStringLiteral("INSERT INTO GMERCE (CODREP,CODGM,FLAG) VALUES (1,1,1)"));
    exec(QStringLiteral("INSERT INTO GMERCE (CODREP,CODGM,FLAG) VALUES (1,2,1)"));
    UpgradeDatabase();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODGM, FLAG FROM GMERCE ORDER BY CODGM, FLAG")),
              (QList<QStringList>{{"1", "0"}, {"1", "0"}, {"2", "1"}}));
}

// The parameter is the value of the RX5Image setting that a null CATEG is expected to take.
class PictureKeyCategory : public UpgradeTest, public ::testing::WithParamInterface<int> {};

TEST_P(PictureKeyCategory, NullCategoryTakesTheSettingAndNullFlagBecomesZero)
{
    // This must be set before UpgradeDatabase() runs, because the null categories are filled from
    // it during the run.
    settings::setup().RX5Image = static_cast<int16_t>(GetParam());
    exec(QStringLiteral("CREATE TABLE PKEY (CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYREP LONG,KEYPLU LONG,"
                        "FLAG INTEGER,CATEG INTEGER)"));
    exec(QStringLiteral("INSERT INTO PKEY (CODREP,BILANCIA,KEYNUM,FLAG,CATEG) VALUES (1,2,3,NULL,NULL)"));
    exec(QStringLiteral("INSERT INTO PKEY (CODREP,BILANCIA,KEYNUM,FLAG,CATEG) VALUES (1,2,4,1,9)"));
    UpgradeDatabase();
    // Key 4 is the control: it already has a flag and a category, so its 1 and 9 must survive
    // whatever the setting is.
    EXPECT_EQ(rows(QStringLiteral("SELECT KEYNUM, FLAG, CATEG FROM PKEY ORDER BY KEYNUM")),
              (QList<QStringList>{{"3", "0", QString::number(GetParam())}, {"4", "1", "9"}}));
}

// With 0 alone, a fill with a constant would pass too. The 1 and the -2 can only come from the
// setting, and the -2 also shows that a negative value is written unchanged.
INSTANTIATE_TEST_SUITE_P(RX5Image, PictureKeyCategory, ::testing::Values(0, 1, -2));

TEST_F(BlockData, RowStateOfTheBaseMasterTablesIsResetOnEveryRun)
{
    for (const char* table : {"REPARTI", "TARA", "CODICIEAN", "TDESC", "OPER"}) {
        exec(QStringLiteral("CREATE TABLE %1 (CODREP LONG,CODOPE LONG,FLAG INTEGER)").arg(QLatin1String(table)));
        // The second arg() replaces both %2 marks, so each flag is also the row's CODREP: (0,0),
        // (1,1), (2,2), (101,101). The keys therefore differ, as the unique index on
        // REPARTI(CODREP) needs.
        for (int flag : {0, 1, 2, 101})
            exec(QStringLiteral("INSERT INTO %1 (CODREP,FLAG) VALUES (%2,%2)").arg(QLatin1String(table)).arg(flag));
    }
    UpgradeDatabase();
    // DISTINCT folds the four rows into one line per value, so a single "0" proves that no row
    // kept its old state. A leftover 101 or a null would appear as a second line.
    for (const char* table : {"REPARTI", "TARA", "CODICIEAN", "TDESC", "OPER"})
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT FLAG FROM %1").arg(QLatin1String(table))),
                  QList<QStringList>{{"0"}})
            << table;
}

// Rows come back in rowid order and not by code, so a test can check the position of a seed as
// well as its text. The table name goes straight into the SQL, so pass literals only.
QList<QStringList> keySeeds(UpgradeTest& t, const char* table)
{
    return t.rows(QStringLiteral("SELECT CODICE, DESKEY FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
}

// The first run seeds both tables and the second meets them already filled. KEYTYPE must lose both
// manual changes, the renamed code 2 and the added code 40, while KEYBOARD must simply not grow.
TEST_F(BlockData, KeyboardAndKeyTypeSeedsStayOnePerCodeAndKeyTypesAreRestored)
{
    UpgradeDatabase();
    exec(QStringLiteral("UPDATE KEYTYPE SET DESKEY = 'CAMBIATO' WHERE CODICE = 2"));
    exec(QStringLiteral("INSERT INTO KEYTYPE (CODICE,DESKEY,FVALUE) VALUES (40,'A MANO',7)"));
    setStoredVersion(42001);  // as after a program update
    UpgradeDatabase();
    const auto keyboards = keySeeds(*this, "KEYBOARD");
    // ASSERT, because the lines below index into the list and a shorter one would be read past its
    // end.
    ASSERT_EQ(keyboards.size(), 6);
    EXPECT_EQ(keyboards[0], (QStringList{"0", "TASTIERA 144 W6"}));
    // Position and code differ here: the keyboard codes have no 1, so the second row holds code 2.
    EXPECT_EQ(keyboards[1], (QStringList{"2", "TASTIERA 96 W6"}));
    const auto types = keySeeds(*this, "KEYTYPE");
    ASSERT_EQ(types.size(), 34);
    // The key types have no gap, so position i holds code i from 0 to 33.
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(types[i][0], QString::number(i));
    EXPECT_EQ(types[2][1], QStringLiteral("TASTO OPERATORE"));
    EXPECT_EQ(types[33], (QStringList{"33", "TASTO E-CASH"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT FVALUE FROM KEYTYPE WHERE CODICE = 20")), QList<QStringList>{{"1232"}});
    EXPECT_EQ(rows(QStringLiteral("SELECT NUMKEY FROM KEYBOARD WHERE CODICE = 3")), QList<QStringList>{{"0"}});
}

// Two rows with code 0 prevent a unique index on CODICE, so nothing in the table itself stops
// repeated seeds. The two old rows stay and codes 2 to 6 are added once over both runs, which
// makes seven rows.
TEST_F(BlockData, AKeyboardTableWithoutItsIndexTakesNoSecondCopyOfTheModels)
{
    exec(QStringLiteral("CREATE TABLE KEYBOARD (CODICE LONG,DESKEY TEXT(50),NUMKEY LONG)"));
    exec(QStringLiteral("INSERT INTO KEYBOARD (CODICE,DESKEY,NUMKEY) VALUES (0,'TASTIERA 144 W6',109)"));
    exec(QStringLiteral("INSERT INTO KEYBOARD (CODICE,DESKEY,NUMKEY) VALUES (0,'TASTIERA 144 W6',109)"));
    UpgradeDatabase();
    // 42001 is below the 42004 that the first run stores, so the second call has the block to run
    // again.
    setStoredVersion(42001);
    UpgradeDatabase();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODICE FROM KEYBOARD ORDER BY CODICE")),
              (QList<QStringList>{{"0"}, {"0"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}));
}

// The test compares this as a list, so the order of the columns counts as well as their names.
// Types and sizes are not part of the check.
const QStringList kSecondRkeyLayout = {"CODREP", "BILANCIA", "KEYBOARD", "NUMFIX", "NUMOPE",
                                       "NUMTAR", "NUMDEP",   "CODDEP",   "FKEY"};

struct RkeyCase {
    const char* name;
    const char* create;
    const char* insert;  // null for an empty table
    // 0 where the old table is replaced or was empty, 1 where the stored row has to survive.
    int rowsAfter;
};

class RkeyLayout : public UpgradeTest, public ::testing::WithParamInterface<RkeyCase> {};

// Whatever RKEY looked like before, it must end with the nine columns and without an index UNO.
// The row count tells a table that was kept from one that was made anew, since the column names
// alone cannot.
TEST_P(RkeyLayout, EndsInTheSecondLayoutWithoutIndex)
{
    exec(QLatin1String(GetParam().create));
    if (GetParam().insert)
        exec(QLatin1String(GetParam().insert));
    UpgradeDatabase();
    EXPECT_EQ(columnNames(QStringLiteral("RKEY")), kSecondRkeyLayout);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM RKEY")).size(), GetParam().rowsAfter);
    EXPECT_FALSE(hasIndex(QStringLiteral("RKEY"), QStringLiteral("UNO")));
}

// The test always executes a CREATE, so NewDatabase makes an unrelated table and leaves RKEY
// absent. The first layout loses its row with the old table; the second layout is already right
// and keeps its row.
INSTANTIATE_TEST_SUITE_P(
    Block, RkeyLayout,
    ::testing::Values(
        RkeyCase{"NewDatabase", "CREATE TABLE OTHER (A LONG)", nullptr, 0},
        RkeyCase{"FirstLayoutWithRows",
                 "CREATE TABLE RKEY (CODREP LONG,BILANCIA LONG,KEYBOARD LONG,KEYCFG TEXT(16),KEYNUM LONG,"
                 "KEYTYPE LONG,COD1 LONG,COD2 LONG,COD3 LONG,COD4 LONG)",
                 "INSERT INTO RKEY (CODREP,BILANCIA,KEYNUM) VALUES (1,1,1)", 0},
        RkeyCase{"SecondLayoutWithRows",
                 "CREATE TABLE RKEY (CODREP LONG,BILANCIA LONG,KEYBOARD LONG,NUMFIX LONG,NUMOPE LONG,NUMTAR LONG,"
                 "NUMDEP LONG,CODDEP TEXT(16),FKEY TEXT(4))",
                 "INSERT INTO RKEY (CODREP,BILANCIA,FKEY) VALUES (1,1,'A1B2')", 1},
        RkeyCase{"SecondLayoutEmpty",
                 "CREATE TABLE RKEY (CODREP LONG,BILANCIA LONG,KEYBOARD LONG,NUMFIX LONG,NUMOPE LONG,NUMTAR LONG,"
                 "NUMDEP LONG,CODDEP TEXT(16),FKEY TEXT(4))",
                 nullptr, 0}),
    talvero::test::CaseName{});

// Both PLU rows have the key (1,1), so UNO on (CODREP,CODPLU) cannot be built, although their
// flags differ. EXFLAG and EXFLAG2 are not unique and must still be made, so the failure must not
// end the run.
TEST_F(BlockData, DuplicateKeysLeaveOnlyTheUniqueIndexesOut)
{
    exec(QStringLiteral("CREATE TABLE PLU (CODREP LONG,CODPLU LONG,DESPLU TEXT(100),FLAG INTEGER)"));
    exec(QStringLiteral("INSERT INTO PLU (CODREP,CODPLU,FLAG) VALUES (1,1,0)"));
    exec(QStringLiteral("INSERT INTO PLU (CODREP,CODPLU,FLAG) VALUES (1,1,1)"));
    exec(QStringLiteral("CREATE TABLE SHORTCODE (SCONTRINO LONG,DATA DATE,ORA DATE,REPARTO LONG,BILANCIA LONG,"
                        "PLU LONG,LOTTO LONG)"));
    // Both passes insert the same seven values, which are exactly the columns of the unique index.
    // The # marks enclose Access date literals; a time alone is stored on Access's day zero,
    // 1899/12/30.
    for (int i = 0; i < 2; ++i)
        exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,ORA,REPARTO,BILANCIA,PLU,LOTTO) "
                            "VALUES (1,#2026/12/01#,#1899/12/30 10:15:00#,1,1,1,1)"));
    UpgradeDatabase();
    EXPECT_FALSE(hasIndex(QStringLiteral("PLU"), QStringLiteral("UNO")));
    EXPECT_TRUE(hasIndex(QStringLiteral("PLU"), QStringLiteral("EXFLAG")));
    EXPECT_TRUE(hasIndex(QStringLiteral("PLU"), QStringLiteral("EXFLAG2")));
    EXPECT_FALSE(hasIndex(QStringLiteral("SHORTCODE"), QStringLiteral("UNO")));
}

// A list of columns is added as a whole or not at all. UTILE already exists, so SCOEURO from the
// same list stays out, while PEZZI comes from another statement and is added. In DTRC the existing
// CODBR1 keeps out DESBR1, CODBR2 and DESBR2 likewise.
TEST_F(BlockData, AColumnListThatMeetsAnExistingColumnAddsNone)
{
    exec(QStringLiteral("CREATE TABLE OPESISAT (SCONTRINO LONG,UTILE LONG)"));
    exec(QStringLiteral("CREATE TABLE DTRC (CODREP LONG,CODBR1 LONG)"));
    UpgradeDatabase();
    EXPECT_FALSE(columnNames(QStringLiteral("OPESISAT")).contains(QStringLiteral("SCOEURO")));
    EXPECT_TRUE(columnNames(QStringLiteral("OPESISAT")).contains(QStringLiteral("PEZZI")));
    EXPECT_EQ(columnNames(QStringLiteral("DTRC")), (QStringList{"CODREP", "CODBR1"}));
}

TEST_F(BlockData, AnExistingWinversionKeepsItsTableAndGetsOnlyTheProgramVersion)
{
    setStoredVersion(30000);
    UpgradeDatabase();
    EXPECT_EQ(columnNames(QStringLiteral("WINVERSION")), QStringList{"VERSIONE"});
    // The whole list is compared, so a new row added beside the old 30000 would fail as surely as
    // a version left unchanged.
    EXPECT_EQ(storedVersions(), QList<int>{42004});
}

}  // namespace
}  // namespace talvero::db::upgrade::test
