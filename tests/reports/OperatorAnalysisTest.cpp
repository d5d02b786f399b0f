// The operator receipt tables: a line's list value, deviation, margin and cost share, and the
// grouped table's totals and averaged shares.
#include "reports/OperatorAnalysis.h"

#include "db/Database.h"
#include "state/ReportRange.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// Puts receipt lines for two priced articles in the database, runs AnaOpe() or AnaOpeTot(), and
// reads single values out of OPESISA or OPESISAT. The builds take the period from the global
// report range, which the constructor sets to the one day that line() writes, and take the
// operator limits as a list that may be empty. Message boxes go through the scripted ui, where an
// answer has to be queued before the call that opens the box.
class OperatorAnalysisTest : public test::ShopDatabaseTest {
protected:
    OperatorAnalysisTest()
    {
        test::UseUpgradedSchema(shop);
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, PREZZO5E) VALUES (1, 10, 'L''OCCHIO', 13, 8), "
             "(2, 20, 'SALAME', 10, 0)");
        DataInizio = DataFine = QDate(2026, 12, 26);
    }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }
    // cents fills both TOTALE and IMPORTO_NETTO, since %7 stands twice in the SQL. Qt reads %10 as
    // marker ten, not as %1 followed by a zero.
    void line(int receipt, int oper, int dep, int plu, int grams, int pieces, int cents, int margin = 0, int type = 1,
              int tipotran = 0)
    {
        db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, OPERATORE, REPARTO, PLU, TOTALEPESO, "
                                    "TOTALEARTICOLI, TOTALE, IMPORTO_NETTO, MARGINE, TIPOPREZZO, TIPOTRAN) VALUES "
                                    "(%1, '2026-12-26 00:00:00', '1899-12-30 09:15:00', %2, %3, %4, %5, %6, %7, %7, %8, "
                                    "%9, %10)")
                         .arg(receipt)
                         .arg(oper)
                         .arg(dep)
                         .arg(plu)
                         .arg(grams)
                         .arg(pieces)
                         .arg(cents)
                         .arg(margin)
                         .arg(type)
                         .arg(tipotran));
    }
    basic::Variant value(const char* sql) { return shop.scalar(QString::fromUtf8(sql)); }
    test::ScriptedUiScope ui;
};

TEST_F(OperatorAnalysisTest, AnalyticLineOfTheExample)
{
    line(1, 3, 1, 10, 1250, 1, 1500);
    line(2, 3, 1, 10, 100, 1, 100, 0, 1, 3);  // TIPOTRAN 3: no sale line
    line(3, 50, 1, 10, 100, 1, 100);  // outside the operators asked for
    AnaOpe({QStringLiteral("00"), QStringLiteral("10")});
    EXPECT_EQ(value("SELECT COUNT(*) FROM OPESISA").toLong(), 1);
    // 1250 grams at list price 13 make 16.25, against 15.00 taken: 1.25 less, which is 7.69 per
    // cent of the list value.
    EXPECT_DOUBLE_EQ(value("SELECT PREVEN FROM OPESISA").toDouble(), 16.25);
    EXPECT_DOUBLE_EQ(value("SELECT IMPORTO FROM OPESISA").toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(value("SELECT SCOST FROM OPESISA").toDouble(), 7.69);
    // The cost is 1.25 kg at 8, so 10.00, kept as 1000 in COSTO. List value less cost is 6.25,
    // kept as 6; cost over list value is 61.54 per cent, kept as 62.
    EXPECT_EQ(value("SELECT UTILE FROM OPESISA").toLong(), 6);
    EXPECT_EQ(value("SELECT MARPER FROM OPESISA").toLong(), 62);
    EXPECT_EQ(value("SELECT COSTO FROM OPESISA").toLong(), 1000);
    EXPECT_EQ(value("SELECT PESO FROM OPESISA").toLong(), 1250);
    EXPECT_EQ(value("SELECT PLISTINO FROM OPESISA").toLong(), 1300);
    EXPECT_EQ(value("SELECT DESPLU FROM OPESISA").toString(), QStringLiteral("L'OCCHIO"));
    EXPECT_EQ(value("SELECT DATA || ' ' || ORA FROM OPESISA").toString(), QStringLiteral("26/12/2026 09:15"));
}

TEST_F(OperatorAnalysisTest, PriceTypeSixTakesTheNetAmount)
{
    // 700 grams at price 10 would make 7.00. With price type 6 the net amount of 450 cents is
    // taken instead and the weight is left at 0.
    line(1, 3, 2, 20, 700, 0, 450, 0, 6);
    AnaOpe({});
    EXPECT_EQ(value("SELECT PESO FROM OPESISA").toLong(), 0);
    EXPECT_DOUBLE_EQ(value("SELECT PREVEN FROM OPESISA").toDouble(), 4.5);
}

TEST_F(OperatorAnalysisTest, GroupedTotalsAndAveragedShares)
{
    line(1, 3, 1, 10, 1250, 1, 1500, 40);
    line(2, 3, 1, 10, 1250, 1, 500, 2);
    line(3, 4, 2, 20, 0, 1, 2000);
    AnaOpeTot({});
    EXPECT_DOUBLE_EQ(value("SELECT MAX(TOTALE) FROM OPESISAT").toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(value("SELECT TOTREP FROM OPESISAT WHERE SCONTRINO = 1").toDouble(), 20.0);
    // Receipts 1 and 2 are 15 and 5 of the department's 20, so 75 and 25 per cent; the average,
    // 50, stands on the row.
    EXPECT_DOUBLE_EQ(value("SELECT PERREP FROM OPESISAT WHERE SCONTRINO = 1").toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(value("SELECT PERREP FROM OPESISAT WHERE SCONTRINO = 3").toDouble(), 100.0);
    // The margins 40 and 2 are added up, and the row of receipt 2 carries the sum.
    EXPECT_EQ(value("SELECT UTILE FROM OPESISAT WHERE SCONTRINO = 2").toLong(), 42);
    // The cost share again, 8 over 13, here in hundredths of a per cent.
    EXPECT_EQ(value("SELECT MARPER FROM OPESISAT WHERE SCONTRINO = 1").toLong(), 6154);
}

TEST_F(OperatorAnalysisTest, ARangeThatIsNoNumberSaysSoAndLeavesTheTableEmpty)
{
    line(1, 3, 1, 10, 1250, 1, 1500);
    // Queued first, because AnaOpe() reports the bad limit in a box before it returns.
    ui->answer(ui::mb::OK);
    AnaOpe({QStringLiteral("0_")});
    EXPECT_EQ(value("SELECT COUNT(*) FROM OPESISA").toLong(), 0);
}

}  // namespace
}  // namespace talvero::reports
