// The four summary work tables built from receipt lines: grouping by code and kind, the
// quantities each kind keeps, descriptions, shares and the build's failures.
#include "reports/SalesWorkTables.h"

#include "db/Database.h"
#include "platform/basic/Dates.h"
#include "state/CurrentUser.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// Inserts receipt lines into SCONTRINO, runs a FillRP build on them and reads its work table back
// with SQL. line() writes every line for operator 3 and, unless told otherwise, for group 5 and
// the one day the builds are asked for, so a line of another day must stay out. The constructor
// names a few departments, operators, groups and articles; a code without a name there shows what
// a build puts in its place.
class SalesWorkTablesTest : public test::ShopDatabaseTest {
protected:
    SalesWorkTablesTest()
    {
        test::UseUpgradedSchema(shop);
        exec("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA'), (2, 'SALUMERIA')");
        exec("INSERT INTO OPER (CODOPE, DESOPE) VALUES (3, 'MARIO')");
        exec("INSERT INTO GMERCE (CODREP, CODGM, DESGM) VALUES (1, 5, 'BOVINO')");
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 10, 'BISTECCA')");
    }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }
    // A receipt line of 26/12/2026 unless another day is given.
    void line(int dep, int plu, int kind, int code, int tipotran, int pieces, int grams, int cents, int margin = 0,
              int cost = 0, int group = 5, const char* day = "2026-12-26")
    {
        // %10 stands twice, so one arg() call gives TOTALE and IMPORTO_NETTO the same cents. The
        // calls follow the marker numbers, not the parameter order: group fills %4, right after
        // plu.
        db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, REPARTO, OPERATORE, PLU, GMERCE, PESOPEZZO, "
                                    "TRANSAZIONE, TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE, MARGINE, COSTOPLU, "
                                    "IMPORTO_NETTO) VALUES (1, '%1 00:00:00', %2, 3, %3, %4, %5, %6, %7, %8, %9, %10, %11, "
                                    "%12, %10)")
                         .arg(QLatin1String(day))
                         .arg(dep)
                         .arg(plu)
                         .arg(group)
                         .arg(kind)
                         .arg(code)
                         .arg(tipotran)
                         .arg(pieces)
                         .arg(grams)
                         .arg(cents)
                         .arg(margin)
                         .arg(cost));
    }
    long scalar(const QString& sql) { return shop.scalar(sql).toLong(); }
    const int32_t day = int32_t(basic::DayNumber(QDate(2026, 12, 26)));
};

// Department 1 adds up to 3000 + 1000 + 500 + 500 = 5000 and department 2 to 5000, so the grand
// total is 10000. Shares are in hundredths of a percent: 5000 of 10000 gives 5000, and kind 0 with
// 4000 of its department's 5000 gives 8000.
TEST_F(SalesWorkTablesTest, DepartmentsSumPerCodeAndKindWithTheirShares)
{
    line(1, 10, 0, 0, 0, 1, 1000, 3000);
    line(1, 10, 0, 0, 1, 1, 500, 1000);
    line(1, 10, 2, 0, 0, 3, 0, 500);
    line(1, 10, 3, 1, 0, 0, 0, 500, 77);  // a manual plus: its margin is its amount
    line(2, 20, 0, 0, 0, 1, 250, 5000);
    line(2, 20, 0, 0, 2, 1, 250, 9999);  // TIPOTRAN 2: not a sale line here
    line(2, 20, 0, 0, 0, 1, 250, 7777, 0, 0, 5, "2026-12-25");  // outside the range
    ASSERT_TRUE(FillRPReparti(day, day));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RPREPARTI"), 4);
    EXPECT_EQ(scalar("SELECT PESO FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 0"), 1500);
    // Both lines carry receipt number 1, so this counts lines, not different receipts.
    EXPECT_EQ(scalar("SELECT CLIENTI FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 0"), 2);
    EXPECT_EQ(scalar("SELECT PEZZI FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 2"), 3);
    EXPECT_EQ(scalar("SELECT MARGINE FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 3"), 500);
    EXPECT_EQ(shop.scalar("SELECT DESOPERAZIONE FROM RPREPARTI WHERE OPERAZIONE = 3").toString(), "Var. Manuale +");
    EXPECT_EQ(shop.scalar("SELECT DESCRIZIONE FROM RPREPARTI WHERE REPARTO = 2").toString(), "SALUMERIA");
    EXPECT_EQ(scalar("SELECT TOTREPARTO FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 0"), 5000);
    EXPECT_EQ(scalar("SELECT INCREPARTO FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 0"), 5000);  // 50,00 %
    EXPECT_EQ(scalar("SELECT INCREPOPR FROM RPREPARTI WHERE REPARTO = 1 AND OPERAZIONE = 0"), 8000);  // 80,00 %
}

// The amounts 500 and -500 cancel, so the total behind the shares is zero; the build must still
// succeed and keep both kinds.
TEST_F(SalesWorkTablesTest, AGrandTotalOfZeroGivesSharesOfZero)
{
    line(1, 10, 3, 0, 0, 0, 0, 500);
    line(1, 10, 4, 0, 0, 0, 0, -500);
    EXPECT_TRUE(FillRPReparti(day, day));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RPREPARTI"), 2);
    EXPECT_EQ(scalar("SELECT SUM(TOTREPARTO) FROM RPREPARTI"), 0);
}

TEST_F(SalesWorkTablesTest, OperatorsTakeEveryTypeButThreeAndCostInTenths)
{
    line(1, 10, 0, 0, 0, 1, 100, 1000, 0, 987);
    line(1, 10, 0, 0, 2, 1, 100, 500, 0, 0);
    line(1, 10, 3, 0, 0, 0, 400, 200, 0, -987);
    line(1, 10, 0, 0, 3, 1, 100, 9999);
    ASSERT_TRUE(FillRPOperatori(day, day));
    EXPECT_EQ(scalar("SELECT TOTALE FROM RPOPERATORI WHERE OPERAZIONE = 0"), 1500);
    // The last digit is cut off toward zero: 987 gives 98 where rounding would give 99, and -987
    // gives -98 where rounding down would give -99.
    EXPECT_EQ(scalar("SELECT COSTO FROM RPOPERATORI WHERE OPERAZIONE = 0"), 98);
    EXPECT_EQ(scalar("SELECT COSTO FROM RPOPERATORI WHERE OPERAZIONE = 3"), -98);
    EXPECT_EQ(scalar("SELECT PESO FROM RPOPERATORI WHERE OPERAZIONE = 3"), 0);
    // The total is 1500 of kind 0 plus 200 of kind 3; MIN catches a row that holds less.
    EXPECT_EQ(scalar("SELECT MIN(TOTOPERATORE) FROM RPOPERATORI"), 1700);
    EXPECT_EQ(shop.scalar("SELECT DESCRIZIONE FROM RPOPERATORI").toString(), "MARIO");
}

TEST_F(SalesWorkTablesTest, GroupsCountPieceLinesAndNameUnknownGroups)
{
    line(1, 10, 2, 0, 0, 3, 0, 900);
    line(1, 10, 0, 0, 0, 1, 700, 900, 0, 0, 9);
    ASSERT_TRUE(FillRPGruppi(day, day));
    // The line sold 3 pieces but counts as 1, unlike in the department table, which adds up the
    // pieces.
    EXPECT_EQ(scalar("SELECT PEZZI FROM RPGRUPPI WHERE GRUPPO = 5"), 1);
    EXPECT_EQ(shop.scalar("SELECT DESGRUPPO FROM RPGRUPPI WHERE GRUPPO = 5").toString(), "BOVINO");
    EXPECT_EQ(shop.scalar("SELECT DESGRUPPO FROM RPGRUPPI WHERE GRUPPO = 9").toString(), "NON CLASSIFICATO");
}

// Only the first line passes. The others each break one condition: an amount of 0, article 99
// above 000050, and department 2 outside 0001 to 0001.
TEST_F(SalesWorkTablesTest, GeneralKeepsItsRangesCodeTwoAndNoZeroAmounts)
{
    line(1, 10, 0, 2, 0, 1, 100, 300);
    line(1, 11, 0, 0, 0, 1, 100, 0);
    line(1, 99, 0, 0, 0, 1, 100, 300);
    line(2, 10, 0, 0, 0, 1, 100, 300);
    ASSERT_TRUE(FillRPGenerale(day, day, "0001", "0001", "000000", "000050"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RPGENERALE"), 1);
    EXPECT_EQ(scalar("SELECT TIPO FROM RPGENERALE"), 2);
    EXPECT_EQ(shop.scalar("SELECT DESPLU FROM RPGENERALE").toString(), "BISTECCA");
    // An empty article range makes the build fail, and the row of the successful build above must
    // be gone as well.
    EXPECT_FALSE(FillRPGenerale(day, day, "0001", "0001", "", ""));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RPGENERALE"), 0);  // no earlier rows printed as if new
}

// A day without lines is a success with no rows, not a failure. Counts cannot be negative, so a
// sum of 0 means both tables are empty.
TEST_F(SalesWorkTablesTest, AnEmptyRangeLeavesTheTablesEmpty)
{
    line(1, 10, 0, 0, 0, 1, 100, 300, 0, 0, 5, "2026-12-25");
    EXPECT_TRUE(FillRPReparti(day, day));
    EXPECT_TRUE(FillRPOperatori(day, day));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RPREPARTI") + scalar("SELECT COUNT(*) FROM RPOPERATORI"), 0);
}

}  // namespace
}  // namespace talvero::reports
