// The exchange files of the older software: record layouts, the export marks of SCONTRINO and
// SHORTCODE, and what a refused setting or a failed run leaves.
#include "mainwin/Exports.h"

#include "db/Sql.h"
#include "platform/basic/Dates.h"
#include "platform/files/TextFile.h"
#include "state/RunMode.h"
#include "state/Setup.h"

#include "support/QtPrint.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace talvero::mainwin;

// Day and month differ, so a swapped pair would show: sales and short code records write this date
// as 20240307, movement records as 07032024, and the SQL literal in receipt() puts the month
// first.
const QDate kDay(2024, 3, 7);
// The same day as a number, as the DATANR columns hold it. Passed to VarnoExp or VarnoExpTrc it
// asks for that day's export, while 0 asks for the rows still waiting.
const int32_t kDayNumber = static_cast<int32_t>(basic::DayNumber(kDay));

TEST(SalesRecord, TheThreeLayouts)
{
    // After the date come amount 125, weight 500, one item and margin 300. The four differ, so two
    // fields changing places would fail the comparison.
    const SalesTotal row{QStringLiteral("3"), QStringLiteral("12"), QString(), kDay, 125, 500, 1, 300};
    // Four digits of department, six of article, eight of date and thirteen for the SAN, zeros
    // here because it is empty: 31 characters shared by the three layouts.
    const QString head = QStringLiteral("0003000012") + QStringLiteral("20240307") + QStringLiteral("0000000000000");
    EXPECT_EQ(SalesRecord(0, row),
              head + QStringLiteral("00000000125+00000000500+00000000001+00000000300+") + QString(49, ' '));
    // Layout 1 puts the sign first and has ten digits, not eleven: 31 + 4 x 11 = 75, so 53 blanks
    // fill the record to 128. Layouts 0 and 2 take 4 x 12 and need 49.
    EXPECT_EQ(SalesRecord(1, row),
              head + QStringLiteral("+0000000125+0000000500+0000000001+0000000300") + QString(53, ' '));
    EXPECT_EQ(SalesRecord(2, row),
              head + QStringLiteral("+00000000125+00000000500+00000000001+00000000300") + QString(49, ' '));
    for (int16_t layout : {0, 1, 2})
        EXPECT_EQ(SalesRecord(layout, row).size(), 128) << layout;
    // An unknown layout gives an empty string, not a record in some default form.
    EXPECT_EQ(SalesRecord(3, row), QString());
    // A negative value keeps its sign behind the zeros; a SAN fills its thirteen places.
    const SalesTotal negative{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("8001234567890"), kDay, -5, 0, 0, 0};
    // Position 18 is where the SAN starts, after 4 + 6 + 8 characters. The text "-5" is filled
    // with zeros to eleven places, and the closing plus of layout 0 still follows it.
    EXPECT_EQ(SalesRecord(0, negative).mid(18, 25), QStringLiteral("8001234567890000000000-5+"));
}

TEST(MovementRecord, FieldsAndRules)
{
    const MovementTotal row{kDay, 15, 1234, 1500, 0, 300, 0, 0};
    // Article 1234 goes out as its last three digits, 234, behind department 015. The last nine
    // characters read 00 0001 1 01: a weight is present, group 0 is written as 0001 and sale kind
    // 0 as 1.
    EXPECT_EQ(MovementRecord(row), QStringLiteral("0703202401523400000150000000000000003000000000000000000001101"));
    EXPECT_EQ(MovementRecord(row).size(), 61);
    // No weight gives 01, a group keeps its digits, sale kind 1 gives 2, a negative amount its magnitude.
    const QString other = MovementRecord(MovementTotal{kDay, 1, 2, 0, 3, -450, 27, 1});
    EXPECT_EQ(other.mid(29, 10), QStringLiteral("0000000450"));
    EXPECT_EQ(other.mid(52, 9), QStringLiteral("010027201"));
}

TEST(ShortCodeRecord, TheTwoLayouts)
{
    const ShortCodeTotal row{1005, 3, 12, 2500, 4, kDay};
    // Lot 1005 keeps its last three digits, 005. Department, article, date and four fixed zeros
    // bring the head to 25 characters.
    const QString head = QStringLiteral("005000300001220240307") + QStringLiteral("0000");
    EXPECT_EQ(ShortCodeRecord(0, row), head + QStringLiteral("00000002500 00000000004 ") + QString(15, ' '));
    // Both layouts use 24 characters for weight and count, but layout 1 ends with 13 blanks where
    // layout 0 has 15, so the record lengths are 62 and 64.
    EXPECT_EQ(ShortCodeRecord(1, row), head + QStringLiteral("+00000002500+00000000004") + QString(13, ' '));
    EXPECT_EQ(ShortCodeRecord(0, row).size(), 64);
    EXPECT_EQ(ShortCodeRecord(1, row).size(), 62);
    EXPECT_EQ(ShortCodeRecord(2, row), QString());
}

class ExportsTest : public ShopDatabaseTest {
protected:
    // The setup is global, so it is reset before TipoRapporti is chosen; the other order would
    // wipe the choice. With 1 the sales export reads SCONTRINO, with 0 it reads RP_GEN.
    ExportsTest()
    {
        UseUpgradedSchema(shop);
        settings::setup() = settings::Setup{};
        settings::setup().TipoRapporti = 1;
    }
    ~ExportsTest() override { settings::setup() = settings::Setup{}; }
    // Adds one row dated kDay with weight 500, one item and margin 300. In FLGEXP, 1 means waiting
    // and 2 exported. The flag comes before the kind in the parameters, but after it in the SQL.
    void receipt(int department, int article, int amount, int flag, int kind = 0)
    {
        db::Execute(QStringLiteral("INSERT INTO SCONTRINO (REPARTO, PLU, DATA, TOTALE, TOTALEPESO, TOTALEARTICOLI, "
                                   "MARGINE, GMERCE, TIPOTRAN, FLGEXP) VALUES (%1, %2, #03/07/2024#, %3, 500, 1, 300, 0, "
                                   "%4, %5)")
                        .arg(department)
                        .arg(article)
                        .arg(amount)
                        .arg(kind)
                        .arg(flag));
    }
    // Sorted by mark, so the result tells how many rows hold each value, not which row holds it.
    QString marks(const QString& table = QStringLiteral("SCONTRINO"))
    {
        QStringList out;
        db::Recordset rs = db::Select(QStringLiteral("SELECT FLGEXP FROM ") + table + QStringLiteral(" ORDER BY FLGEXP"));
        for (; !rs.eof(); rs.moveNext())
            out << rs.field(0).toString();
        return out.join(',');
    }
    // A missing file and an empty one both give an empty list; tests that must tell them apart
    // also ask QFile::exists.
    QStringList lines(const char* name)
    {
        const QString path = shop.file(QString::fromLatin1(name));
        return QFile::exists(path) ? files::ReadLines(path) : QStringList();
    }
};

TEST_F(ExportsTest, ExpAllWritesThePositiveGroupsAndMarksEveryWaitingRow)
{
    receipt(3, 12, 100, 1);
    receipt(3, 12, 25, 1);
    receipt(4, 1, 0, 1);  // summed amount 0: not written, still marked
    receipt(5, 1, 90, 2);  // already exported
    ASSERT_TRUE(VarnoExp(0));
    const QStringList out = lines("4VPLU-SQ");
    ASSERT_EQ(out.size(), 1);
    // The first 43 characters are the 31 of the head and the twelve of the amount: 100 + 25 gives
    // one line with 125.
    EXPECT_EQ(out[0].left(43), QStringLiteral("000300001220240307000000000000000000000125+"));
    EXPECT_EQ(marks(), QStringLiteral("2,2,2,2"));
    // Nothing waits now: the file is emptied, no mark changes.
    ASSERT_TRUE(VarnoExp(0));
    EXPECT_TRUE(lines("4VPLU-SQ").isEmpty());
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("4VPLU-SQ"))));
}

// A receipt's total line (as the text answers store it: no article) sums the receipt; written
// as an article 0 it would count the day twice. It is left out, counted and marked.
TEST_F(ExportsTest, ReceiptTotalLinesAreLeftOutAndCounted)
{
    receipt(3, 12, 100, 1);
    receipt(3, 13, 40, 1);
    // PLU is not named in the insert, unlike the article 0 of the next row, so both forms of a
    // total line are covered.
    db::Execute(QStringLiteral("INSERT INTO SCONTRINO (REPARTO, DATA, TOTALE, TOTALEPESO, TOTALEARTICOLI, TIPOTRAN, "
                               "FLGEXP) VALUES (3, #03/07/2024#, 140, 1000, 2, 3, 1)"));
    receipt(3, 0, 140, 1, 103);  // the XML answers' form: article 0, rewrapped
    ASSERT_TRUE(VarnoExp(0));
    const QStringList out = lines("4VPLU-SQ");
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].left(10), QStringLiteral("0003000012"));
    EXPECT_EQ(out[1].left(10), QStringLiteral("0003000013"));
    EXPECT_EQ(JobOutcome, QStringLiteral("esportati 2 articoli in 4VPLU-SQ (2 righe di totale scontrino non esportate)"));
    EXPECT_EQ(marks(), QStringLiteral("2,2,2,2"));
    // Every row is marked 2 by now, yet the day's file gets the same two lines: a day export does
    // not choose rows by their mark.
    ASSERT_TRUE(VarnoExp(kDayNumber));
    EXPECT_EQ(lines("4VPLU-SQ.DAY"), out);
}

// A failure anywhere leaves every mark as it was before the run, and says why in LOG.APP and the
// job's line.
TEST_F(ExportsTest, AFailedSalesExportSaysWhyAndLeavesNoRowTaken)
{
    receipt(3, 12, 100, 1);
    // The trigger refuses just the change to 2, so a run may still set another mark on its way and
    // must then put 1 back itself. RAISE(ABORT) undoes the failing statement, not the whole
    // transaction.
    RawExecUnchecked(shop.connection().handle(),
                     QStringLiteral("CREATE TRIGGER refuse_mark BEFORE UPDATE OF FLGEXP ON SCONTRINO WHEN NEW.FLGEXP = 2 "
                                    "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    EXPECT_FALSE(VarnoExp(0));
    EXPECT_EQ(marks(), QStringLiteral("1"));
    EXPECT_TRUE(JobOutcome.startsWith(QStringLiteral("esportazione non riuscita: "))) << qPrintable(JobOutcome);
    EXPECT_TRUE(JobOutcome.contains(QStringLiteral("disco pieno"))) << qPrintable(JobOutcome);
    const QStringList log = files::ReadLines(shop.file(QStringLiteral("LOG.APP")));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(JobOutcome)) << qPrintable(log.last());
}

TEST_F(ExportsTest, DayExportsLeaveTheMarks)
{
    receipt(3, 12, 100, 1);
    ASSERT_TRUE(VarnoExp(kDayNumber));
    EXPECT_EQ(lines("4VPLU-SQ.DAY").size(), 1);
    EXPECT_EQ(marks(), QStringLiteral("1"));
}

TEST_F(ExportsTest, TotalsSourceLeavesTheReceiptMarksAlone)
{
    settings::setup().TipoRapporti = 0;
    receipt(3, 12, 100, 10);
    // The amount here is 125 against 100 in the receipt, so the exported line shows which table
    // was read.
    db::Execute(QStringLiteral("INSERT INTO RP_GEN (DEP_CODE, PLU_CODE, DATANR, AMOUNT, WEIGHT, NITEMS, MARGIN) "
                               "VALUES (3, 12, %1, 125, 500, 1, 300)")
                    .arg(kDayNumber));
    ASSERT_TRUE(VarnoExp(0));
    EXPECT_EQ(lines("4VPLU-SQ"), QStringList{SalesRecord(0, {"3", "12", {}, kDay, 125, 500, 1, 300})});
    EXPECT_EQ(marks(), QStringLiteral("10"));
}

TEST_F(ExportsTest, ALayoutSettingOutOfRangeIsRefusedBeforeAnyMarkMoves)
{
    receipt(3, 12, 100, 1);
    // Sales layouts run from 0 to 2, so 3 is the first value refused. Short codes have just 0 and
    // 1, hence the 2 further down.
    settings::setup().Formato4VPLU = 3;
    EXPECT_FALSE(VarnoExp(0));
    EXPECT_EQ(marks(), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("4VPLU-SQ"))));
    db::Execute(QStringLiteral("INSERT INTO SHORTCODE (LOTTO, REPARTO, PLU, DATANR, TOTALEPESO, FLGEXP) "
                               "VALUES (1, 3, 12, %1, 500, 1)")
                    .arg(kDayNumber));
    settings::setup().Formato4VTRC = 2;
    EXPECT_FALSE(VarnoExpTrc(0));
    EXPECT_EQ(marks(QStringLiteral("SHORTCODE")), QStringLiteral("1"));
}

TEST_F(ExportsTest, MovementsAppendAndMark)
{
    EXPECT_TRUE(VarnoMovP());  // nothing waiting: no file
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("WINMOVP.dat"))));
    receipt(15, 1234, 300, 1);
    receipt(15, 1234, 0, 1, 1);  // amount 0: skipped, marked
    receipt(15, 1234, 50, 1, 5);  // neither sale kind: not written, marked all the same
    ASSERT_TRUE(VarnoMovP());
    receipt(16, 1, 70, 1);
    // WINMOVP.dat is appended to, unlike 4VPLU-SQ, which each run writes afresh. The line of the
    // first run must stay first and must not be written again.
    ASSERT_TRUE(VarnoMovP());
    const QStringList out = lines("WINMOVP.dat");
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].mid(8, 6), QStringLiteral("015234"));
    EXPECT_EQ(out[1].mid(8, 6), QStringLiteral("016001"));
    EXPECT_EQ(marks(), QStringLiteral("2,2,2,2"));
}

TEST_F(ExportsTest, AFailedMovementRunAddsNoLineAndTheRerunNoCopy)
{
    receipt(15, 1234, 300, 1);
    // The final mark fails, as a full disk or a lock would make it.
    RawExecUnchecked(shop.connection().handle(),
                     QStringLiteral("CREATE TRIGGER refuse_mark BEFORE UPDATE OF FLGEXP ON SCONTRINO WHEN NEW.FLGEXP = 2 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(VarnoMovP());
    // Since the file grows from run to run, a line left by the failed run would be doubled by the
    // rerun.
    EXPECT_TRUE(lines("WINMOVP.dat").isEmpty());
    EXPECT_EQ(marks(), QStringLiteral("1"));  // none left taken by the run that failed
    RawExecUnchecked(shop.connection().handle(), QStringLiteral("DROP TRIGGER refuse_mark"));
    ASSERT_TRUE(VarnoMovP());
    EXPECT_EQ(lines("WINMOVP.dat").size(), 1);
    EXPECT_EQ(marks(), QStringLiteral("2"));
}

TEST_F(ExportsTest, ShortCodesOfTheShopLotsGoOutOnceAndAreMarked)
{
    db::Execute(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER) VALUES (1, 0, 0, 77)"));
    // Two equal rows of weight 250 become one record with weight 500 and count 2.
    for (int i = 0; i < 2; ++i)
        db::Execute(QStringLiteral("INSERT INTO SHORTCODE (LOTTO, REPARTO, PLU, DATANR, TOTALEPESO, FLGEXP, "
                                   "SERIALNUMBER) VALUES (5, 3, 12, %1, 250, 1, 77)")
                        .arg(kDayNumber));
    // The day export goes first, while both rows still wait, so the check after it can show that
    // it left their marks at 1.
    ASSERT_TRUE(VarnoExpTrc(kDayNumber));
    EXPECT_EQ(marks(QStringLiteral("SHORTCODE")), QStringLiteral("1,1"));
    ASSERT_TRUE(VarnoExpTrc(0));
    EXPECT_EQ(lines("4VTRC-SQ"), QStringList{ShortCodeRecord(0, {5, 3, 12, 500, 2, kDay})});
    EXPECT_EQ(marks(QStringLiteral("SHORTCODE")), QStringLiteral("2,2"));
}

}  // namespace
}  // namespace talvero::test
