// Corrections of traceability data that the late steps run.
#include "upgrade/ladder/LadderFixture.h"
#include "upgrade/ladder/TraceCorrections.h"
#include "platform/clock/FixedClock.h"
#include "state/Setup.h"

namespace talvero::db::upgrade::test {
namespace {

// Calls the correction functions directly instead of through the ladder. The two text helpers are
// checked without a database, and the corrections of stored data run on a database that has
// climbed to the version whose layout they work on. Setup values, a fixed clock and scripted
// message boxes stand in for the shop's surroundings.
TEST(VerificaNorm, TellsWhetherAPairIsSet)
{
    // The second pair makes "0001" count as set. A lone character is not a pair, and a last pair
    // of 0A still counts as unset.
    for (auto [flags, set] :
         {std::pair{"", false}, std::pair{"00", false}, std::pair{"000000", false}, std::pair{"0001", true},
          std::pair{"00AA", true}, std::pair{"0", false}, std::pair{"x0", false}, std::pair{"0000000A", false}})
        EXPECT_EQ(VerificaNorm(QLatin1String(flags)), set) << flags;
}

TEST(ConvertiData, PutsTheYearFirst)
{
    EXPECT_EQ(ConvertiData(QStringLiteral("25/03/2009")), "2009/03/25");
    EXPECT_EQ(ConvertiData(QStringLiteral("01/01/2000")), "2000/01/01");
    // The result "//1/" fits parts taken by fixed position: the year and the month lie past the
    // end of "1/1" and are empty, and the first two characters, "1/", stand for the day.
    EXPECT_EQ(ConvertiData(QStringLiteral("1/1")),
              "/"
              "/1/");
}

class TraceCorrections : public LadderTest {
protected:
    void SetUp() override
    {
        LadderTest::SetUp();
        climbTo(39999);
    }
};

// The heading correction runs at the end of the step to 40000, on today's layout.
class HeadingFlags : public LadderTest {
protected:
    void SetUp() override
    {
        LadderTest::SetUp();
        climbTo(42000);
    }
};

TEST_F(HeadingFlags, ComeFromTheTitlesWhenNoneIsSet)
{
    // With PQC 0 and no pair set, the one real title gives AA, while the blank and the Null titles
    // give 00, 60 characters in all. Flags already set stay, and with PQC 1 or 3 even empty flags
    // are left alone.
    for (auto [pqc, norm, expected] :
         {std::tuple{0, "NULL", "AA" + QString(58, QLatin1Char('0'))},
          std::tuple{0, "'0000'", "AA" + QString(58, QLatin1Char('0'))},
          std::tuple{0, "'0001'", QStringLiteral("0001")}, std::tuple{1, "NULL", QStringLiteral("<null>")},
          std::tuple{3, "''", QString()}}) {
        exec(QStringLiteral("DELETE FROM RTRC"));
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,RIGA2,RIGA3,NORM) VALUES (0,'Razza','   ',NULL,%1)")
                 .arg(QLatin1String(norm)));
        exec(QStringLiteral("UPDATE RTRC SET CODREP = 0, CODGM = 0"));
        settings::setup().PQC = static_cast<int16_t>(pqc);
        CorrezioneNormRiga0();
        EXPECT_EQ(value(QStringLiteral("SELECT NORM FROM RTRC")), expected) << pqc << norm;
    }
}

TEST_F(TraceCorrections, LoadDatesComeFromTheFirstDatedSaleThenTodayThenNewYear)
{
    // Today is fixed at 21 December 2026, so both today's date and that year's first of January
    // are known.
    clock::FixedClock clock(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    for (const char* batch : {"1,201,0,''", "2,202,0,NULL", "3,203,10,''", "4,204,0,'02/02/2009'"})
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS,DATA_CARICO) VALUES (%1)")
                 .arg(QLatin1String(batch)));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS) VALUES (0,0,0)"));
    // Batch 201 is sold once without a date and once on 7 March; 999 has no batch.
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,SERIALNUMBER) VALUES (1,NULL,1,201)"));
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,SERIALNUMBER) VALUES (2,#2009/03/07#,1,201)"));
    exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,SERIALNUMBER) VALUES (3,#2009/03/08#,9,999)"));
    AggiornaDataCarico();
    // 201 takes the date of its dated sale, and 202, open but unsold, takes today. 203 with status
    // 10 and the heading row take 1 January, 204 keeps its date, and the sale of 999 adds no
    // batch.
    EXPECT_EQ(rows(QStringLiteral("SELECT SERIALNUMBER, DATA_CARICO FROM RTRC ORDER BY RIGA")),
              (Rows{{"0", "01/01/2026"},
                    {"201", "07/03/2009"},
                    {"202", "21/12/2026"},
                    {"203", "01/01/2026"},
                    {"204", "02/02/2009"}}));
}

TEST_F(TraceCorrections, BreedsAreRewrittenCutAndQuoted)
{
    // The column is set to 50 characters, so the breed of 60 has to be cut to fit.
    exec(QStringLiteral("ALTER TABLE VELLAN ALTER COLUMN RAZZA TEXT(50)"));
    exec(QStringLiteral("INSERT INTO VELLAN (CODTER,RAZZA) VALUES ('BAQ','X')"));
    SetVellan1(QStringLiteral("BAQ"), QString(60, QLatin1Char('R')), QStringLiteral("d'oro"));
    EXPECT_EQ(rows(QStringLiteral("SELECT RAZZA, DESCRIZIONE FROM VELLAN")),
              (Rows{{QString(50, QLatin1Char('R')), "d'oro"}}));
    InsVellan1(QStringLiteral("MTC"), QStringLiteral("INCROCIO CHIANINA"),
               QStringLiteral("METICCIO/INCROCIO DI CHIANINA"));
    // The same breed is inserted a second time and must not leave a second row.
    InsVellan1(QStringLiteral("MTC"), QStringLiteral("INCROCIO CHIANINA"),
               QStringLiteral("METICCIO/INCROCIO DI CHIANINA"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VELLAN WHERE CODTER = 'MTC'")), "1");
}

TEST_F(TraceCorrections, ABreedThatCannotBeWrittenIsToldInABox)
{
    // Without its table the insert is bound to fail, which brings up the box.
    exec(QStringLiteral("DROP TABLE VELLAN"));
    ui->answer(talvero::ui::mb::OK);
    InsVellan1(QStringLiteral("MTC"), QStringLiteral("INCROCIO CHIANINA"), QStringLiteral("METICCIO"));
    // An assertion that ends the test, because the lines below read the first box.
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].title, "Error in InsVellan1()");
    EXPECT_EQ(ui->boxes()[0].icon, talvero::ui::mb::Critical);
    EXPECT_FALSE(ui->boxes()[0].text.isEmpty());
}

}  // namespace
}  // namespace talvero::db::upgrade::test
