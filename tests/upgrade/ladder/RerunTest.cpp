// Every older database climbs to the program's version, and a second start changes nothing.
#include "upgrade/ladder/LadderFixture.h"
#include "state/ProgramVersion.h"
#include "platform/clock/FixedClock.h"

namespace talvero::db::upgrade::test {
namespace {

// Each parameter is the schema version the database is first climbed to; seed must then write rows
// that fit that version's columns.
class Rerun : public LadderTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // A few rows of every kind the ladder moves, in the layout of the fixture's version.
    void seed(int32_t version)
    {
        exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP,CODPLU,LISTA,FLAG) VALUES (1,10,'sale',0)"));
        exec(QStringLiteral("INSERT INTO ETIPLU (CODREP,CODPLU,LABELN) VALUES (1,10,1)"));
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,RIGA2,NORM,MACI,FLAG,CODICE1) "
                            "VALUES (0,'Lotto','Razza','AAAA','0000',0,'1')"));
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,RIGA2,NORM,MACI,FLAG,PESOET,PESORL,PERSFRIDO,PESOCL,"
                            "DATA_CARICO,INSMAN) VALUES (3,'L-17','MANZO','AAAA','0000',0,1500,0,5,0,'03/02/2009',1)"));
        // From 31005 on a sale points to its batch by SERIALNUMBER; before that it carries the
        // batch's texts, load date and key itself. Only one of the two column groups is filled,
        // the other stays an empty string.
        const QString serial = version >= 31005 ? QStringLiteral(",SERIALNUMBER") : QString();
        const QString serialValue = version >= 31005 ? QStringLiteral(",201") : QString();
        if (version >= 31005)
            exec(QStringLiteral("UPDATE RTRC SET SERIALNUMBER = 201, STATUS = 0 WHERE RIGA = 3"));
        const QString oldColumns = version < 31005 ? QStringLiteral(",COL1,COL2,TST1,DATA_CARICO,IDKEY") : QString();
        // These repeat the texts and load date of batch 3, and TST1 repeats the heading row's
        // RIGA1, so the old sale and its batch agree in what they share.
        const QString oldValues =
            version < 31005 ? QStringLiteral(",'L-17','MANZO','Lotto','03/02/2009',''") : QString();
        // The placeholders pair up as columns %1%2 and values %3%4. For 31004 the five old columns
        // are added and no serial; for 39999 only SERIALNUMBER with 201.
        exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,TOTALEPESO,TIPOTRAN%1%2) "
                            "VALUES (1,#2009/02/04#,3,450,1%3%4)")
                 .arg(oldColumns, serial, oldValues, serialValue));
    }
};

TEST_P(Rerun, ClimbsToTheProgramVersionAndASecondStartChangesNothing)
{
    // Both starts see the same moment, so a date or time written by the upgrade cannot make the
    // two dumps differ.
    clock::FixedClock clock(QDateTime(QDate(2026, 12, 21), QTime(8, 0)));
    climbTo(GetParam());
    seed(GetParam());
    upgrade();
    EXPECT_EQ(storedVersion(), mainwin::VersioneProgramma().toInt());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RTRC_REG")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI")), "1");
    const QString first = dump();
    upgrade();
    EXPECT_EQ(dump(), first);
}

// 31004 and 39999 lie just below 31005 and 40000, so those climbs begin right before the serial
// numbers and before the step that drops columns.
INSTANTIATE_TEST_SUITE_P(Fixtures, Rerun, ::testing::Values(21000, 30000, 31004, 39999),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

TEST_F(LadderTest, AFreshBaseDatabaseClimbsTheWholeLadder)
{
    // No climbTo comes first: the upgrade starts from the database as the base fixture leaves it.
    upgrade();
    EXPECT_EQ(storedVersion(), mainwin::VersioneProgramma().toInt());
    for (const char* table :
         {"ISO8859", "REPFAS", "RTRC_REG", "RTRC_REG_IN_VIEW", "SHORTCODE_TOT_VIEW", "RP_HALVO", "GIUSTIFICO"})
        EXPECT_TRUE(hasTable(QLatin1String(table))) << table;
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TABELLEDB WHERE NOMETABELLA IN ('Magazzini','DatiEtic')")),
              "0");
}

// The schema is already that of 42000 when the stored version is set back to 41000, so the step to
// 40000 is not due again and the later blocks work on a table without the dropped columns.
TEST_F(LadderTest, ABlockRunAboveTheStepTo40000BringsBackWhatThatStepDropped)
{
    climbTo(42000);
    exec(QStringLiteral("INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS,FLAG) VALUES (0,0,0,0)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS,FLAG) VALUES (4,201,0,0)"));
    setStored(41000);
    upgrade();
    // The weights come back as 0 for the batch but stay Null in the heading row, RIGA 0; ALIBI is
    // Null in both.
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, PESORL, PESOET, PESOCL, ALIBI FROM RTRC ORDER BY RIGA")),
              (QList<QStringList>{{"0", "<null>", "<null>", "<null>", "<null>"}, {"4", "0", "0", "0", "<null>"}}));
    // SHCODET returns with its full layout but without rows, as its former contents are not
    // restored.
    EXPECT_EQ(columnNames(QStringLiteral("SHCODET")).size(), 15);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM SHCODET")), "0");
    EXPECT_EQ(storedVersion(), mainwin::VersioneProgramma().toInt());
}

}  // namespace
}  // namespace talvero::db::upgrade::test
