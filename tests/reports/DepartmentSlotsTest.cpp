// Department time slots: slot bounds in one-hour and half-hour steps, the sums kept per kind and
// the slot's share of the department's day.
#include "reports/DepartmentSlots.h"
#include "reports/BuildOutcome.h"

#include "db/Database.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// Fills SCONTRINO with hand-made receipt lines, runs a slot build over them and compares the whole
// work table with one expected text. line() writes a receipt line, RepFas() rebuilds REPFAS from
// the day's lines, and rows() reads the table back, so slots, sums and shares are checked
// together. The lines have to be in place before the build runs. OpeFas() is tested in the same
// way on OPEFAS, by operator, with its own insert and query.
class DepartmentSlotsTest : public test::ShopDatabaseTest {
protected:
    DepartmentSlotsTest() { test::UseUpgradedSchema(shop); }
    // oranr holds hour and minute in one number, 845 for 08:45, and kind goes to PESOPEZZO, which
    // decides the sums a line enters. The date is fixed in the SQL and has to agree with the
    // member day, or the builds find no lines.
    void line(int receipt, int dep, int oranr, int kind, int tipotran, int grams, int pieces, int cents, int cost = 0)
    {
        db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, REPARTO, PLU, ORANR, PESOPEZZO, TIPOTRAN, "
                                    "TOTALEPESO, TOTALEARTICOLI, TOTALE, COSTOPLU) VALUES (%1, '2026-12-26 00:00:00', %2, 1, "
                                    "%3, %4, %5, %6, %7, %8, %9)")
                         .arg(receipt)
                         .arg(dep)
                         .arg(oranr)
                         .arg(kind)
                         .arg(tipotran)
                         .arg(grams)
                         .arg(pieces)
                         .arg(cents)
                         .arg(cost));
    }
    QString rows()
    {
        QStringList out;
        // There is no ORDER BY, so the expected texts rely on the order in which the table gives
        // its rows. An empty table gives an empty string.
        for (auto rs = db().openRecordset(QStringLiteral("SELECT ORAST, ORAEN, REPARTO, PESO, PEZZI, IMPORTO, INCTOT, COSTO, NUMCLI, "
                                                  "NUMART FROM REPFAS"));
             !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < 10; ++i)
                cells << rs.field(i).toString();
            out << cells.join(u' ');
        }
        return out.join(u'|');
    }
    const QDate day{2026, 12, 26};
};

TEST_F(DepartmentSlotsTest, OneHourAndHalfHourSlots)
{
    line(1, 1, 845, 0, 0, 500, 1, 3000, 987);
    line(1, 1, 845, 2, 1, 0, 3, 1000);
    line(1, 1, 845, 0, 3, 0, 0, 0);  // the receipt's closing line counts the customer
    line(2, 1, 1410, 1, 0, 0, 0, 1000);
    line(3, 2, 1400, 0, 0, 100, 1, 500);
    ASSERT_TRUE(RepFas(day, QStringLiteral("08:00"), QStringLiteral("14:59"), false, QStringLiteral("0000"),
                       QStringLiteral("9999")));
    // Department 1 at eight: the kind 0 line gives 500 grams but not its piece, the kind 2 line
    // gives 3 pieces. 3000 + 1000 is 4000 of the day's 5000, so 80; cost 987 becomes 99. The
    // closing line adds a customer but no article.
    EXPECT_EQ(rows(), QStringLiteral("08:00 09:00 1 500 3 4000 80 99 1 2|14:00 15:00 1 0 0 1000 20 0 0 1|"
                                     "14:00 15:00 2 100 0 500 100 0 0 1"));
    ASSERT_TRUE(RepFas(day, QStringLiteral("08:00"), QStringLiteral("09:59"), true, QStringLiteral("0002"),
                       QStringLiteral("9999")));
    // Department 2 sold at 14:00 alone, so nothing fits, and the rows of the earlier run are gone
    // too.
    EXPECT_EQ(rows(), QString());
    // The last hour has both halves: 08:45 falls in 08:30-09:00 up to 08:59 too.
    ASSERT_TRUE(RepFas(day, QStringLiteral("08:00"), QStringLiteral("08:59"), true, QStringLiteral("0000"),
                       QStringLiteral("0001")));
    // The share stays 80 with 14:10 outside the hours asked: that sale's 1000 still counts in the
    // department's day of 5000.
    EXPECT_EQ(rows(), QStringLiteral("08:30 09:00 1 500 3 4000 80 99 1 2"));
    ASSERT_TRUE(RepFas(day, QStringLiteral("08:00"), QStringLiteral("09:59"), true, QStringLiteral("0000"),
                       QStringLiteral("0001")));
    EXPECT_EQ(rows(), QStringLiteral("08:30 09:00 1 500 3 4000 80 99 1 2"));
}

TEST_F(DepartmentSlotsTest, AnHourThatIsNoNumberLeavesTheTableAsItWas)
{
    line(1, 1, 845, 0, 0, 500, 1, 3000);
    ASSERT_TRUE(RepFas(day, QStringLiteral("08:00"), QStringLiteral("08:59"), false, QStringLiteral("0"), QStringLiteral("9")));
    EXPECT_FALSE(RepFas(day, QStringLiteral("8_:00"), QStringLiteral("08:59"), false, QStringLiteral("0"), QStringLiteral("9")));
    EXPECT_TRUE(LastBuildError().contains(QStringLiteral("\"Da ora\""))) << LastBuildError().toStdString();
    EXPECT_FALSE(RepFas(day, QStringLiteral("08:00"), QStringLiteral("08:59"), false, QStringLiteral("0"), QStringLiteral("9_")));
    EXPECT_TRUE(LastBuildError().contains(QStringLiteral("\"A reparto\""))) << LastBuildError().toStdString();
    // Both refused runs left the row of the first build in place, so the limits are checked before
    // the table is emptied.
    EXPECT_FALSE(rows().isEmpty());
    // Limits in reverse order are no error: the build succeeds and leaves an empty table.
    ASSERT_TRUE(RepFas(day, QStringLiteral("10:00"), QStringLiteral("08:59"), false, QStringLiteral("0"), QStringLiteral("9")));
    EXPECT_TRUE(rows().isEmpty());
}

}  // namespace
}  // namespace talvero::reports

namespace talvero::reports {
namespace {

TEST_F(DepartmentSlotsTest, OperatorHoursCountMiscellaneousPiecesAndTheirDay)
{
    db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, REPARTO, OPERATORE, PLU, ORANR, PESOPEZZO, TIPOTRAN, "
                                "TOTALEPESO, TOTALEARTICOLI, TOTALE) VALUES (1, '2026-12-26 00:00:00', 1, 3, 1, 959, 1, 0, 0, "
                                "2, 300), (2, '2026-12-26 00:00:00', 1, 3, 1, 1000, 2, 0, 0, 5, 100), "
                                "(3, '2026-12-26 00:00:00', 7, 3, 1, 1000, 0, 0, 100, 1, 600)"));
    ASSERT_TRUE(OpeFas(day, QStringLiteral("09:30"), QStringLiteral("10:00"), QStringLiteral("0001"), QStringLiteral("0005")));
    QStringList out;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT ORAST, ORAEN, OPERATORE, PEZZI, IMPORTO, INCTOT FROM OPEFAS"));
         !rs.eof(); rs.moveNext())
        out << QStringLiteral("%1-%2 %3 %4 %5 %6")
                   .arg(rs.field(0).toString(), rs.field(1).toString(), rs.field(2).toString(), rs.field(3).toString())
                   .arg(rs.field(4).toDouble())
                   .arg(rs.field(5).toLong());
    // The kind 1 line gives its 2 pieces, the kind 2 line none of its 5. Department 7 lies outside
    // 0001 to 0005 and its 600 is missing from the day as well: 300 of 400 is 75, 100 of 400 is
    // 25. The slots are whole hours although the start asked is 09:30.
    EXPECT_EQ(out, QStringList({QStringLiteral("09:00-10:00 3 2 300 75"), QStringLiteral("10:00-11:00 3 0 100 25")}));
}

}  // namespace
}  // namespace talvero::reports
