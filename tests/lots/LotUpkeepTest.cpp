// The date and weight upkeep of the lots and the traceability level filter.
#include "platform/clock/FixedClock.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "lots/LotTables.h"
#include "lots/LotUpkeep.h"

#include "support/QtPrint.h"
#include "support/SimulatedNetwork.h"

using namespace talvero;
using namespace talvero::lots;
using settings::setup;

namespace {

// The hour is fixed at 10:00; the tests compare only the day.
QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(10, 0)); }

// Each test starts with a single lot, serial 7 on row 3, loaded on 10 March and already flagged 1.
// load and sell book against that serial, and lot() shows the outcome.
class LotUpkeep : public lots::test::LotTest {
protected:
    void SetUp() override
    {
        LotTest::SetUp();
        setup().LimitePeso = 1;
        ChangedLotsOnly = 1;
        exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, LIMIT1, DATA_CARICO) "
             "VALUES (1, 0, 3, 7, 0, 1, 0, 0, #2026/03/10#)");
    }
    void load(long grams)
    {
        exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, TIPOPESO, PESOCL) VALUES (7, 1, %1)").arg(grams));
    }
    void sell(long grams)
    {
        // FLGELAB 1 marks the sale as not yet taken into account; the upkeep sets it back to 0.
        exec(QStringLiteral("INSERT INTO SHORTCODE (SERIALNUMBER, TIPOTRAN, TOTALEPESO, FLGELAB) VALUES (7, 12, %1, 1)")
                 .arg(grams));
    }
    clock::FixedClock clock{at(2026, 3, 20)};
    // Reads as limit/status/flag/update mark: "6000/0/1/1" is 6000 g left, live, flagged to be
    // sent and marked as updated.
    QString lot() { return value("SELECT LIMIT1 & '/' & STATUS & '/' & FLAG & '/' & FLGUPD FROM RTRC"); }
};

TEST_F(LotUpkeep, SoldWeightLowersTheLimitOnceAndExhaustsTheLot)
{
    load(10000);
    sell(4000);
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "6000/0/1/1");
    EXPECT_EQ(LottiVerificati, 1);
    EXPECT_EQ(LottiAggiornati, 1);
    // Clears both marks, so a run that finds no new sale must leave them at 0.
    exec("UPDATE RTRC SET FLAG = 0, FLGUPD = 0");
    ChangedLotsOnly = 0;
    UpdateRTRCWeights();  // nothing new: nothing changes, nothing goes out again
    EXPECT_EQ(lot(), "6000/0/0/0");
    EXPECT_EQ(LottiAggiornati, 0);
    // 4000 + 5999 leaves 1 g of 10000, which already counts as exhausted: status 4, flag 2 and
    // both dates on the clock's day.
    sell(5999);  // 9999 g sold in all; the new sale marks the lot
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "1/4/2/1");
    EXPECT_EQ(value("SELECT FORMAT(DATA_VALID, 'dd/mm/yyyy') & ' ' & FORMAT(DATA_REPAC, 'dd/mm/yyyy') FROM RTRC"),
              "20/03/2026 20/03/2026");
    EXPECT_EQ(value("SELECT COUNT(*) FROM SHORTCODE WHERE FLGELAB <> 0"), "0");
}

TEST_F(LotUpkeep, ExhaustedLotStaysOnTheScalesForTheSecondThreshold)
{
    setup().SecondaSogliaGiorni = 2;
    load(10000);
    sell(9999);
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "1/4/1/1");
    // 20 March plus 2 days; until then the flag is 1 and not 2.
    EXPECT_EQ(value("SELECT FORMAT(DATA_REPAC, 'dd/mm/yyyy') FROM RTRC"), "22/03/2026");
}

TEST_F(LotUpkeep, PercentageLimit)
{
    // 90 % of 10000 g is 9000 g, so 4000 g sold leave a limit of 5000. At 9000 g sold nothing is
    // left of the share, yet the limit is stored as 1, not 0.
    setup().LimiteInPercentuale = 90;
    load(10000);
    sell(4000);
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "5000/0/1/1");
    sell(5000);  // 90 % sold
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "1/4/2/1");
}

TEST_F(LotUpkeep, NothingSoldYetGivesTheLoadOrItsShare)
{
    load(10000);
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "10000/0/1/1");
    setup().LimiteInPercentuale = 80;
    exec("UPDATE RTRC SET FLGUPD = 1");
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "8000/0/1/1");
    // 33 % of 10001 g is 3300.33 g: whole grams, never above the share.
    exec("DELETE FROM RTRC_REG");
    load(10001);
    setup().LimiteInPercentuale = 33;
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "3300/0/1/1");
}

TEST_F(LotUpkeep, SoldButNeverWeighedInIsNotSentForAWeightChange)
{
    // With no load there is nothing to subtract the 100 g from: the limit stays 0 and neither mark
    // is set.
    exec("UPDATE RTRC SET FLAG = 0");
    sell(100);
    UpdateRTRCWeights();
    EXPECT_EQ(lot(), "0/0/0/0");
}

TEST_F(LotUpkeep, DatesExpireAndWithdrawTheLot)
{
    setup().LimitePeso = 0;
    exec("UPDATE RTRC SET FLAG = 0");
    clock.set(at(2026, 3, 12));
    // The lot was loaded on 10 March: 3 days give 13 March for DATA_VALID, and 2 more give 15
    // March for DATA_REPAC. On the 12th the dates are only written, with no mark set.
    UpdateRTRCDates(0, 3, 2, 1);
    EXPECT_EQ(value("SELECT FORMAT(DATA_VALID, 'dd/mm/yyyy') & ' ' & FORMAT(DATA_REPAC, 'dd/mm/yyyy') FROM RTRC"),
              "13/03/2026 15/03/2026");
    EXPECT_EQ(lot(), "0/0/0/0");
    // The lot expires on the day of DATA_VALID itself, not the day after, and is withdrawn in the
    // same way on the 15th. The 14th between them changes nothing.
    clock.set(at(2026, 3, 13));
    UpdateRTRCDates(0, 3, 2, 1);
    EXPECT_EQ(lot(), "0/4/1/1");
    clock.set(at(2026, 3, 14));
    UpdateRTRCDates(0, 3, 2, 1);
    EXPECT_EQ(lot(), "0/4/1/1");
    clock.set(at(2026, 3, 15));
    UpdateRTRCDates(0, 3, 2, 1);
    EXPECT_EQ(lot(), "0/4/2/1");
}

TEST_F(LotUpkeep, WithoutValidityDaysOnlyTheRepackDateCounts)
{
    UpdateRTRCDates(0, 0, 2, 1);
    EXPECT_EQ(value("SELECT DATA_VALID FROM RTRC"), "");
    // Both dates lie before the clock's 20 March, so the lot is withdrawn straight away with flag
    // 2.
    exec("UPDATE RTRC SET DATA_VALID = #2026/03/01#, DATA_REPAC = #2026/03/03#");
    UpdateRTRCDates(0, 0, 2, 1);
    EXPECT_EQ(lot(), "0/4/2/0");
}

TEST_F(LotUpkeep, ADatabaseErrorStopsTheUpkeepWithALogLine)
{
    // Makes the reading of the sales fail. The error must not leave the function; it ends as one
    // log line.
    exec("DROP TABLE SHORTCODE");
    UpdateRTRCWeights();
    const QStringList log = talvero::test::TransferLogTexts();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith("UpdateRTRCWeights: AGGIORNAMENTO LOTTI INTERROTTO, ERRORE "));
}

TEST_F(LotUpkeep, LevelFilter)
{
    // A value other than 99 shows that the row limit in the text comes from the setting.
    setup().MaxShortcode = 250;
    // Each text begins with AND, so it can only follow an existing condition. Level 0 asks for
    // codes of -1, -1 gives the same as 1, and 4 adds no condition, not even the row limit.
    const QList<QPair<int, QString>> cases = {{0, " AND CODREP = -1 AND CODGM = -1 "},
                                              {1, " AND CODREP = 0 AND CODGM = 0 AND RIGA <= 250 "},
                                              {-1, " AND CODREP = 0 AND CODGM = 0 AND RIGA <= 250 "},
                                              {2, " AND CODREP > 0 AND CODGM = 0 AND RIGA <= 250 "},
                                              {3, " AND CODREP > 0 AND CODGM > 0 AND RIGA <= 250 "},
                                              {4, ""}};
    for (const auto& [level, text] : cases) {
        setup().LivelloTracciabilita = static_cast<int16_t>(level);
        EXPECT_EQ(LottiFilter(), text) << level;
    }
}

}  // namespace
