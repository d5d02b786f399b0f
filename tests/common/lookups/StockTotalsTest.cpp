/*
 * Runs TotalForMovements against a small MOVIMENTI table and checks the three formatted texts it
 * writes back: loads, unloads and their balance. SetUp adds the rows, total() presets the output
 * strings and makes the call, and the parameter table supplies date ranges with the expected
 * texts. A separate test makes the call fail twice and checks the message boxes, the beeps and the
 * outputs.
 */
#include "common/lookups/StockTotals.h"

#include "LookupFixture.h"
#include "support/CaseName.h"

using namespace talvero;
using namespace talvero::lookups;

namespace {

struct TotalsCase {
    const char* name;
    const char* from;
    const char* to;
    const char* loads;
    const char* unloads;
    const char* balance;
    // Article 120 has four movements in store 1; the NoMovements case overrides it with 999, which
    // has none.
    const char* article = "120";
};

class StockTotals : public test::LookupDatabase, public ::testing::WithParamInterface<TotalsCase> {
protected:
    void SetUp() override
    {
        LookupDatabase::SetUp();
        // For store 1 and article 120 the loads are 1000.5 + 500 and the unloads 2000 + 100, so
        // all dates together give 1500.5 - 2100 = -599.5. The two rows of 999 belong to another
        // article and another store, and would swell the loads if either filter were lost.
        for (const char* row : {
                 "INSERT INTO MOVIMENTI (CODMAG, CODREP, CODPLU, DATA, QTA, CARICO) VALUES (1, 2, 120, '2024-03-05 "
                 "00:00:00', 1000.5, 'C')",
                 "INSERT INTO MOVIMENTI (CODMAG, CODREP, CODPLU, DATA, QTA, CARICO) VALUES (1, 2, 120, '2024-03-07 "
                 "00:00:00', 500, 'C')",
                 "INSERT INTO MOVIMENTI (CODMAG, CODREP, CODPLU, DATA, QTA, CARICO) VALUES (1, 2, 120, '2024-03-12 "
                 "00:00:00', 2000, 'S')",
                 "INSERT INTO MOVIMENTI (CODMAG, CODREP, CODPLU, DATA, QTA, CARICO) VALUES (1, 2, 120, '2024-04-01 "
                 "00:00:00', 100, 'S')",
                 "INSERT INTO MOVIMENTI (CODMAG, CODREP, CODPLU, DATA, QTA, CARICO) VALUES (1, 2, 121, '2024-03-07 "
                 "00:00:00', 999, 'C')",
                 "INSERT INTO MOVIMENTI (CODMAG, CODREP, CODPLU, DATA, QTA, CARICO) VALUES (2, 2, 120, '2024-03-07 "
                 "00:00:00', 999, 'C')",
             })
            run(row);
    }

    void total(const QString& store, const QString& article, const QString& from, const QString& to)
    {
        // The preset differs from the ",00" written for a computed zero, so outputs left alone can
        // be told from outputs set to zero.
        loads = unloads = balance = QStringLiteral("0,00");
        TotalForMovements(store, QStringLiteral("2"), article, from, to, loads, unloads, balance);
    }

    QString loads, unloads, balance;
};

TEST_P(StockTotals, TotalsTheMovementsOfOneArticleInOneStore)
{
    const TotalsCase& c = GetParam();
    // Switched on beforehand, so the check at the end shows that the call itself turns it off.
    ui->setHourglass(true);
    total(QStringLiteral("1"), QString::fromLatin1(c.article), QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    EXPECT_EQ(loads, QString::fromUtf8(c.loads));
    EXPECT_EQ(unloads, QString::fromUtf8(c.unloads));
    EXPECT_EQ(balance, QString::fromUtf8(c.balance));
    EXPECT_FALSE(ui->hourglass());
}

// In DayFirstDates, 7 to 12 March takes in the load of 500 and the unload of 2000, hence -1500.
// When one date is missing or impossible, the other does not limit the totals either.
const TotalsCase kTotals[] = {
    {"AllDates", "", "", "1.500,50", "2.100,00", "-599,50"},
    {"BothEndsInclusive", "05/03/2024", "07/03/2024", "1.500,50", ",00", "1.500,50"},
    // Days up to 12 read day first, not month first (7 March to 12 March, not 3 July to 3 December).
    {"DayFirstDates", "07/03/2024", "12/03/2024", "500,00", "2.000,00", "-1.500,00"},
    {"ShortDates", "7/3/24", "12/3/24", "500,00", "2.000,00", "-1.500,00"},
    {"OnlyFirstDateTotalsAll", "05/03/2024", "", "1.500,50", "2.100,00", "-599,50"},
    {"InvalidDateTotalsAll", "31/02/2024", "12/03/2024", "1.500,50", "2.100,00", "-599,50"},
    {"NoMovements", "", "", ",00", ",00", ",00", "999"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StockTotals, ::testing::ValuesIn(kTotals), test::CaseName{});

TEST_F(StockTotals, FailureShowsTheErrorAndKeepsTheCallersValues)
{
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    // A store that is not a plain number ends in error 13 instead of becoming part of the
    // condition.
    total(QStringLiteral("1 OR 1=1"), QStringLiteral("120"), {}, {});
    run("DROP TABLE MOVIMENTI");
    total(QStringLiteral("1"), QStringLiteral("120"), {}, {});
    EXPECT_EQ(loads, QStringLiteral("0,00"));
    EXPECT_EQ(unloads, QStringLiteral("0,00"));
    EXPECT_EQ(balance, QStringLiteral("0,00"));
    ASSERT_EQ(ui->boxes().size(), 2u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("TotalForMovements_Error Nr.: 13 ")));
    EXPECT_TRUE(ui->boxes()[1].text.startsWith(QStringLiteral("TotalForMovements_Error Nr.: ")));
    for (const ui::RecordedBox& box : ui->boxes()) {
        EXPECT_EQ(box.title, QStringLiteral("Messaggio di Servizio"));
        EXPECT_EQ(box.icon, ui::mb::Exclamation);
    }
    EXPECT_EQ(ui->beeps(), 2);
    EXPECT_FALSE(ui->hourglass());
}

}  // namespace
