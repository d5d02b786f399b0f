// Reading today's receipts again replaces today's rows only after a good run: a failed run leaves
// the rows that were there.
#include "transfer/TodayReceipts.h"

#include "answers/InterpretRCmd.h"
#include "platform/clock/FixedClock.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "answers/AnswerFixture.h"
#include "db/Database.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"

#include <QDir>

namespace talvero::transfer {
namespace {

class TodayReceiptsTest : public answers::test::AnswerTest {
protected:
    TodayReceiptsTest()
    {
        settings::setup().CartellaLavoro = work.path();
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        answers::InstallAnswerInterpreter();
        mainwin::Unattended = true;  // no box from the transfer engine
        for (const char* day : {"2026-12-26", "2026-12-25"}) {
            for (const char* table : {"SCONTRINO", "SHORTCODE"})
                exec(QStringLiteral("INSERT INTO %1 (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO) "
                                            "VALUES (7, '%2 00:00:00', 1, 1, 10, 500)")
                                 .arg(QLatin1String(table), QLatin1String(day)));
        }
    }
    ~TodayReceiptsTest() override
    {
        SetAnswerInterpreter({});
        mainwin::ResetRunMode();
        settings::setup() = settings::Setup();
        QDir::setCurrent(QDir::tempPath());
    }
    long rows(const char* table, const char* day)
    {
        return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE substr(DATA,1,10) = '%2'").arg(QLatin1String(table), QLatin1String(day)))
            .toLong();
    }

    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(18, 0))};
    test::SimulatedNetwork work{shop.path(), QStringLiteral("LAVORO")};
    test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
};

TEST_F(TodayReceiptsTest, AGoodRunReplacesTodaysRowsOnly)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"), QStringLiteral("Reparti=1")});
    ASSERT_TRUE(RereadTodayReceipts());
    for (const char* table : {"SCONTRINO", "SHORTCODE"}) {
        EXPECT_EQ(rows(table, "2026-12-26"), shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE substr(DATA,1,10) = '2026-12-26' AND NOT (SCONTRINO = 7 AND PLU = 10 AND TOTALEPESO = 500)").arg(QLatin1String(table))).toLong())
            << table << ": the old row of today is gone, what the scales sent stays";
        EXPECT_EQ(rows(table, "2026-12-25"), 1) << table;
    }
}

TEST_F(TodayReceiptsTest, AFailedRunLeavesTodaysRows)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"), QStringLiteral("Reparti=1"),
                         QStringLiteral("[Guasti]"), QStringLiteral("Codice=5")});
    EXPECT_FALSE(RereadTodayReceipts());
    for (const char* table : {"SCONTRINO", "SHORTCODE"}) {
        EXPECT_EQ(rows(table, "2026-12-26"), 1) << table;
        EXPECT_EQ(rows(table, "2026-12-25"), 1) << table;
    }
}

}  // namespace
}  // namespace talvero::transfer
