// Steps up to 30000 on a database of version 21000.
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderFixture.h"

namespace talvero::db::upgrade::test {
namespace {

class EarlySteps : public LadderTest {
protected:
    // The two rows differ in FLAG, and their lists hold a comma and an apostrophe, so a copy that
    // mixed up columns or mangled text would show in the tests below.
    void SetUp() override
    {
        LadderTest::SetUp();
        climbTo(21000);
        exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP,CODPLU,LISTA,FLAG) VALUES (1,10,'sale, pepe',0)"));
        exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP,CODPLU,LISTA,FLAG) VALUES (1,11,'farina d''orzo',1)"));
    }
};

TEST_F(EarlySteps, IngredientsKeepTheirRowsAndTheWorkTableGoes)
{
    upgrade();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, CODPLU, LISTA, FLAG FROM INGREDIENTI ORDER BY CODPLU")),
              (Rows{{"1", "10", "sale, pepe", "0"}, {"1", "11", "farina d'orzo", "1"}}));
    EXPECT_FALSE(hasTable(QStringLiteral("ING2")));
    // The rebuilt table must still accept a Null list; exec fails the test if this insert raises.
    exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP,CODPLU,LISTA,FLAG) VALUES (1,12,NULL,0)"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI WHERE LISTA IS NULL")), "1");
}

TEST_F(EarlySteps, IngredientsStayWhenTheCopyFails)
{
    // A work table of another layout left behind: the copy cannot run, so nothing is dropped.
    exec(QStringLiteral("CREATE TABLE ING2 (A LONG)"));
    // The step is called directly, without the ones before it, so the stored version is first put
    // just below its own.
    setStored(21044);
    UpgradeRun run;
    UpgradeTo21045(run);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI")), "2");
    EXPECT_EQ(columnNames(QStringLiteral("ING2")), QStringList{"A"});
    // The version moves on to 21045 even though the copy failed and the old table stayed in place.
    EXPECT_EQ(storedVersion(), 21045);
}

// Recreates the state between dropping the old table and refilling the new one: the rows exist
// only in ING2. The step has to take them from there rather than start with an empty table.
TEST_F(EarlySteps, IngredientsDroppedByAnEarlierRunComeBackFromTheWorkTable)
{
    // The columns stand in the order of INGREDIENTI, because the INSERT with SELECT * below
    // matches them by position.
    exec(QStringLiteral("CREATE TABLE ING2 (CODREP LONG,CODPLU LONG,LISTA MEMO NULL,FLAG LONG)"));
    exec(QStringLiteral("INSERT INTO ING2 SELECT * FROM INGREDIENTI"));
    exec(QStringLiteral("DROP TABLE INGREDIENTI"));
    setStored(21044);
    UpgradeRun run;
    UpgradeTo21045(run);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI")), "2");
    EXPECT_FALSE(hasTable(QStringLiteral("ING2")));
}

// With neither INGREDIENTI nor ING2 present there is nothing to copy, and the step must still end
// with an empty table and no work table.
TEST_F(EarlySteps, AMissingIngredientsTableIsMadeInTheNewLayout)
{
    exec(QStringLiteral("DROP TABLE INGREDIENTI"));
    setStored(21044);
    UpgradeRun run;
    UpgradeTo21045(run);
    EXPECT_EQ(columnNames(QStringLiteral("INGREDIENTI")), (QStringList{"CODREP", "CODPLU", "LISTA", "FLAG"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI")), "0");
    EXPECT_FALSE(hasTable(QStringLiteral("ING2")));
}

TEST_F(EarlySteps, DateTextsEntityTableAndScaleTypes)
{
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC,DESCRIZIONE) VALUES (1,'Da consumarsi entro')"));
    exec(QStringLiteral("INSERT INTO TIPOBILANCIA (CODICE,DESCOD,GLEAM) VALUES ('999','Vecchia',1)"));
    // Code 101 is also in the final list and 999 is not, so the rows cover both an entry to be
    // replaced and one to be removed.
    exec(QStringLiteral("INSERT INTO TIPOBILANCIA (CODICE,DESCOD,GLEAM) VALUES ('101','Vecchia 101',1)"));
    upgrade();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODDESC, FLAG FROM DATETXT")), (Rows{{"1", "0"}}));

    const Rows entities = rows(QStringLiteral("SELECT CODASCII, CODIFICA FROM ISO8859 ORDER BY CODASCII"));
    // Four entries lie below 160 and one stands for each code from 160 to 255: 4 + 96 = 100. A
    // code from 160 up is therefore at index 4 + code - 160, so 192 is at 36 and 255 at 99.
    ASSERT_EQ(entities.size(), 100);
    EXPECT_EQ(entities[0], (QStringList{"34", "&quot"}));
    EXPECT_EQ(entities[3], (QStringList{"62", "&gt"}));
    EXPECT_EQ(entities[4], (QStringList{"160", "&nbsp"}));
    EXPECT_EQ(entities[4 + 192 - 160], (QStringList{"192", "&Agrave"}));
    EXPECT_EQ(entities[4 + 215 - 160], (QStringList{"215", "&times"}));
    EXPECT_EQ(entities[4 + 222 - 160], (QStringList{"222", "&THORN"}));
    EXPECT_EQ(entities[99], (QStringList{"255", "&yuml"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ISO8859 WHERE CODASCII = 39 OR CODASCII BETWEEN 128 AND 159")),
              "0");

    // The table ends as exactly these eight rows: 999 is gone, and 101 has lost both its old
    // description and its GLEAM value of 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODICE, DESCOD, GLEAM FROM TIPOBILANCIA ORDER BY CODICE")),
              (Rows{{"101", "Tova W6-1", "<null>"},
                    {"102", "Tova W6-2", "<null>"},
                    {"103", "Tova ARC", "<null>"},
                    {"104", "Tova Dvo", "<null>"},
                    {"105", "Jn", "<null>"},
                    {"106", "Rx5", "<null>"},
                    {"107", "Norva", "<null>"},
                    {"108", "Lusmer", "<null>"}}));
}

// An article is the pair CODREP and CODPLU, so article 100 of department 1 and article 100 of
// department 2 are settled separately.
TEST_F(EarlySteps, EachArticleKeepsTheLabelNumberOfItsNewestRow)
{
    // Each string is the value list of one row. The insertion order matters, since it decides
    // which row of an article is the newest.
    for (const char* values : {"1,100,1", "1,100,2", "1,100,1",  // newest has 1: the 2 goes
                               "1,200,3",  // a single row stays
                               "2,100,5", "2,100,6",  // same article, other department
                               "3,300,7", "3,300,NULL"})  // newest without a number: unchanged
        exec(QStringLiteral("INSERT INTO ETIPLU (CODREP,CODPLU,LABELN) VALUES (%1)").arg(QLatin1String(values)));
    upgrade();
    // Both 1/100/1 rows remain: a row goes because its number differs from the newest one's, not
    // because it is a duplicate. For 2/100 the newest number is 6, so the row with 5 goes.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, CODPLU, LABELN FROM ETIPLU ORDER BY CODREP, CODPLU, IDINDEX")),
              (Rows{{"1", "100", "1"},
                    {"1", "100", "1"},
                    {"1", "200", "3"},
                    {"2", "100", "6"},
                    {"3", "300", "7"},
                    {"3", "300", "<null>"}}));
}

// Only a Null category is set to 0; the category 5 already stored must survive.
TEST_F(EarlySteps, PictureKeysGetTheirColumnsAndACategory)
{
    exec(QStringLiteral("INSERT INTO PKEY (CODREP,KEYNUM,CATEG) VALUES (1,1,NULL)"));
    exec(QStringLiteral("INSERT INTO PKEY (CODREP,KEYNUM,CATEG) VALUES (1,2,5)"));
    upgrade();
    EXPECT_EQ(rows(QStringLiteral("SELECT KEYNUM, CATEG FROM PKEY ORDER BY KEYNUM")), (Rows{{"1", "0"}, {"2", "5"}}));
    for (const char* column : {"IMGNAME", "DISABLED", "PLUTEXT", "SHORTTEXT", "SHELF_NO", "PFLAG"})
        EXPECT_TRUE(columnNames(QStringLiteral("PKEY")).contains(QLatin1String(column))) << column;
    // REPFAS is compared as a whole, so an added, missing or moved column fails here, while PKEY
    // and the OPESISA tables are only searched for the named columns.
    EXPECT_EQ(columnNames(QStringLiteral("REPFAS")),
              (QStringList{"ORAST", "ORAEN", "REPARTO", "DATA", "PESO", "IMPORTO", "UTILE", "INCTOT", "COSTO", "MARPER",
                           "PEZZI", "IMPORTO_NETTO", "NUMCLI", "NUMART", "CLIETI"}));
    for (const char* table : {"OPESISA", "OPESISAT"})
        for (const char* column : {"DESPLU", "PLISTINO"})
            EXPECT_TRUE(columnNames(QLatin1String(table)).contains(QLatin1String(column))) << table << column;
}

}  // namespace
}  // namespace talvero::db::upgrade::test
