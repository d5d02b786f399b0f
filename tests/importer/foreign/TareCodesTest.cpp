// The tare code of a department for a weight: found, brought back, or made with the lowest free
// code that is not reserved; a database error gives no code.
#include "importer/foreign/TareCodes.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotLookups.h"
#include "platform/basic/BasicError.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

class TareCodesTest : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        ShopAtGeneration(shop, kStepsAll, 31008);
        ResetImporterState();
        reserve(QStringLiteral("16"));
        db().execute(QStringLiteral("DELETE FROM TARA"));
    }
    void TearDown() override { ResetImporterState(); }
    void reserve(const QString& list)
    {
        Importer().Foreign.ReservedTareList = list;
        Importer().Foreign.ReservedTares = list.split(QLatin1Char(','));
    }
    void tares(const QString& values) { db().execute(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES ") + values); }
    QStringList rows() { return JoinedRows(db().handle(), QStringLiteral("SELECT CODREP, CODTARA, TARAW, FLAG FROM TARA ORDER BY CODREP, CODTARA")); }
    ScriptedUiScope ui;
};

TEST_F(TareCodesTest, AWeightFindsItsTareOrGetsTheLowestFreeCode)
{
    tares(QStringLiteral("(1, 1, 100, 0), (1, 2, 200, 0), (1, 4, 400, 0), (2, 3, 300, 0)"));
    EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral("200")), QStringLiteral("2"));
    EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral(" 300 ")), QStringLiteral("3"));
    EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral("300")), QStringLiteral("3"));
    EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral("500")), QStringLiteral("5"));
    EXPECT_THAT(rows(), ElementsAre("1|1|100|0", "1|2|200|0", "1|3|300|1", "1|4|400|0", "1|5|500|1", "2|3|300|0"));
}

TEST_F(TareCodesTest, NoWeightGivesZeroAndTouchesNothing)
{
    for (const char* weight : {"0", "-5", "   ", ""})
        EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QString::fromLatin1(weight)), QStringLiteral("0")) << weight;
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(TareCodesTest, ADeletedTareComesBackAndReservedCodesAreNeverGiven)
{
    tares(QStringLiteral("(1, 1, 100, 2), (1, 16, 250, 0)"));
    EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral("100")), QStringLiteral("1"));
    EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral("250")), QStringLiteral("2"));  // 16 is reserved
    EXPECT_THAT(rows(), ElementsAre("1|1|100|1", "1|2|250|1", "1|16|250|0"));
}

TEST_F(TareCodesTest, TheReservedListDecidesTheCodeAfterFifteen)
{
    for (const auto& [list, code] : {std::pair{"16", "17"}, std::pair{"0", "16"}, std::pair{"16,17", "18"}}) {
        db().execute(QStringLiteral("DELETE FROM TARA"));
        for (int c = 1; c <= 15; ++c)
            tares(QStringLiteral("(1, %1, %2, 0)").arg(c).arg(c * 10));
        reserve(QString::fromLatin1(list));
        EXPECT_EQ(GetTareIndex(QStringLiteral("1"), QStringLiteral("999")), QString::fromLatin1(code)) << list;
    }
}

TEST_F(TareCodesTest, AFailedInsertGivesNoCode)
{
    RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER NOTARA BEFORE INSERT ON TARA BEGIN SELECT "
                                                   "RAISE(ABORT, 'tara rifiutata'); END"));
    ui->answer(ui::mb::Ignore);
    EXPECT_THROW(GetTareIndex(QStringLiteral("1"), QStringLiteral("300")), basic::BasicError);
    ui->answer(ui::mb::Retry);
    EXPECT_THROW(GetTareIndex(QStringLiteral("1"), QStringLiteral("300")), basic::BasicError);
    ui->answer(ui::mb::Abort);
    EXPECT_THROW(GetTareIndex(QStringLiteral("1"), QStringLiteral("300")), ImporterFatalEnd);
    ASSERT_TRUE(ui.verify());
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("Error in GetTareIndex()"));
    EXPECT_TRUE(rows().isEmpty());
}

}  // namespace
}  // namespace talvero::test
