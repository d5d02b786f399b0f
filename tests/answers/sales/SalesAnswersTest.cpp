// The sales data read back: receipts and lot sales of the text networks, the XML answers, the
// totals and the stock movements.
#include "answers/AnswerFixture.h"
#include "answers/AnswerTransactions.h"
#include "answers/InterpretRCmd.h"
#include "answers/sales/LotSale512.h"
#include "answers/xml/XmlAnswerReader.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "support/CaseName.h"
#include "support/CommitCounter.h"
#include "support/KillAtStatement.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/EveningClose.h"
#include "state/ProgramVersion.h"
#include "state/RunMode.h"
#include "state/Setup.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace talvero::answers::test {
namespace {

// Pads with zeros on the left, so n(7, 4) is "0007". A value wider than w is not cut: it would
// push the later columns of the record to the right, so callers must keep values within the field.
QString n(qint64 v, int w) { return QString::number(v).rightJustified(w, QLatin1Char('0')); }

// Columns 1-42 of a 512 line: receipt 7 of department 1, scale 2, operator 3, 31/05/26 10:20.
QString head512(const char* type, int receipt = 7, char transaction = '0')
{
    // The columns are fixed: type 17-19, receipt 20-23, date 24-29, time 30-33, department 34-37,
    // scale 38-39, operator 40-41 and the transaction digit in 42. The builders below append from
    // column 43, so a change of width here moves their fields as well.
    return QStringLiteral("00051200000001") + QStringLiteral("00") + QLatin1String(type) + n(receipt, 4)
        + QStringLiteral("310526") + QStringLiteral("1020") + QStringLiteral("0001") + QStringLiteral("02")
        + QStringLiteral("03") + QLatin1Char(transaction);
}
// An article line, type 001. Kind '1' is a weighed sale and '2' a counted one, where the weight
// field carries the number of pieces. The PLU takes columns 45-50, the weight 51-61 and the amount
// 62-72.
QString article512(char kind, int plu, qint64 weight, qint64 amount, int receipt = 7)
{
    return head512("001", receipt) + QLatin1Char(kind) + QLatin1Char('0') + n(plu, 6) + n(weight, 11) + n(amount, 11);
}
// The total line that closes a receipt, type 003. With transaction '1' it voids the receipt
// instead of storing a total.
QString total512(qint64 items, qint64 weight, qint64 amount, int receipt = 7, char transaction = '0')
{
    return head512("003", receipt, transaction) + QLatin1Char('1') + n(items, 11) + n(weight, 11) + n(amount, 11);
}
// A lot sale line, type 012: short code, article, weight, a count of 1 and the description. The
// apostrophe in the description must come through to the stored text unchanged.
QString lot512(int shortCode, int plu, qint64 weight, int receipt = 7)
{
    return head512("012", receipt) + n(shortCode, 3) + n(plu, 6) + n(weight, 7) + n(1, 7) + QStringLiteral("LOTTO D'OC");
}

class SalesAnswersTest : public AnswerTest {
protected:
    // Gives each test the same small shop: article 11 of department 1 with cost 2.5, group 4 and
    // 10 % VAT, and one general lot of short code 7 in state 1, which counts as open. The expected
    // costs, net amounts and lot keys below follow from these rows.
    SalesAnswersTest()
    {
        // The database version decides which columns the sales rows are stored with; tests of
        // another generation set it again in their own constructor or body.
        db::upgrade::VersioneDB() = 40004;
        mainwin::Unattended = true;
        exec("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES ('1', 'DIECI', 10)");
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO5E, CODIVA1, CODGM) VALUES (1, 11, 'PANE', 2.5, '1', 4)");
        exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, DESSHS, FLAG)"
             " VALUES (7, 0, 0, 1, 'IT-7', 700, 'VITELLO', 0)");
    }
    // Unattended is a global, so it is put back for the tests that run after this fixture.
    ~SalesAnswersTest() override { mainwin::Unattended = false; }
    qint64 count(const char* table) { return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLong(); }
};

// For a counted line the quantity 3 goes to TOTALEARTICOLI and the weight stays 0. The cost is 3 x
// 2.5 = 7.5, stored in thousandths as 7500. The net amount takes the 10 % VAT out of the price:
// 1100 / 1.10 = 1000. Group 4 comes from the article's PLU row.
TEST_F(SalesAnswersTest, CountedLineCostAndNetAmount)
{
    ASSERT_TRUE(answer({article512('2', 11, 3, 1100)}, 512));
    const auto r = rows("SELECT TOTALEARTICOLI, TOTALEPESO, COSTOPLU, IMPORTO_NETTO, GMERCE, FLGEXP, REPARTOSCO"
                        " FROM SCONTRINO");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QStringList{"3", "0", "7500", "1000", "4", "0", "1"}));
}

// The first reading stores two SCONTRINO rows, the article and the total, and one SHORTCODE row.
// The second must recognise them and leave the counts as they are.
TEST_F(SalesAnswersTest, ReadTwiceAddsNothingAndVoidedTotalRemovesTheReceipt)
{
    const QStringList day{article512('1', 11, 500, 1250), lot512(7, 11, 500), total512(1, 500, 1250)};
    ASSERT_TRUE(answer(day, 512));
    ASSERT_TRUE(answer(day, 512));
    EXPECT_EQ(count("SCONTRINO"), 2);
    EXPECT_EQ(count("SHORTCODE"), 1);
    EXPECT_EQ(rows("SELECT IDKEY, SERIALNUMBER, DESSHORT FROM SHORTCODE")[0],
              (QStringList{"IT-7", "700", "LOTTO D'OC"}));
    // The voiding answer holds the total line alone, so the article and lot rows have to be found
    // by the receipt's own data and not by lines repeated in the answer.
    ASSERT_TRUE(answer({total512(1, 500, 1250, 7, '1')}, 512));
    EXPECT_EQ(count("SCONTRINO"), 0);
    EXPECT_EQ(count("SHORTCODE"), 0);
}

// A receipt total has no article, which the unique index compares: read again it is passed over
// unless the marker file NOINDEX stands in the program folder; a folder of that name is no marker.
struct MarkerCase {
    const char* name;
    bool folder;  // NOINDEX made as a folder, else as a file
    qint64 totals;  // total rows after two reads
};

class NoIndexMarker : public SalesAnswersTest, public ::testing::WithParamInterface<MarkerCase> {};

// The same day is read twice with the marker as a file or as a folder. Just the total row may
// double; the article row has a PLU for the unique index to compare and stays single in both
// cases.
TEST_P(NoIndexMarker, DecidesWhetherATotalReadAgainIsStoredAgain)
{
    const QString marker = QDir(shop.path()).filePath(QStringLiteral("NOINDEX"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The marker works by being there, not by its content.
    ASSERT_TRUE(GetParam().folder ? QDir().mkpath(marker) : QFile(marker).open(QIODevice::WriteOnly));
    const QStringList day{article512('1', 11, 500, 1250), total512(1, 500, 1250)};
    ASSERT_TRUE(answer(day, 512));
    ASSERT_TRUE(answer(day, 512));
    // A text total is stored with a Null PLU, which is how it is told from the article row. Null
    // values do not equal one another in a unique index, so the index alone does not stop a second
    // total.
    EXPECT_EQ(shop.scalar("SELECT COUNT(*) FROM SCONTRINO WHERE PLU IS NULL").toLong(), GetParam().totals);
    EXPECT_EQ(shop.scalar("SELECT COUNT(*) FROM SCONTRINO WHERE PLU = 11").toLong(), 1);
}

INSTANTIATE_TEST_SUITE_P(, NoIndexMarker,
                         ::testing::Values(MarkerCase{"FileStoresItAgain", false, 2},
                                           MarkerCase{"FolderIsNoMarker", true, 1}),
                         talvero::test::CaseName{});

// The lot a lot sale line is stored with: the open lot (state below 10) of the short code of the
// department and the article's group, else of the department, else of the group, else the general
// one; of two in one place the one written first. The article's group and description come from
// its PLU row (none: group 0, no description).
struct LotCase {
    const char* name;
    // Each text fills CODREP, CODGM, STATUS and IDKEY in that order, so "1, 4, 0, 'DG'" is an open
    // lot of department 1 and group 4. The order of the list is the order of writing, which
    // decides between two lots of the same place.
    QList<const char*> lots;  // RTRC rows of short code 7 added after the general open lot IT-7
    int plu;
    QStringList stored;  // IDKEY, SERIALNUMBER, DESPLU, GMERCE of the SHORTCODE row; empty: none
};

class LotOfASale : public SalesAnswersTest, public ::testing::WithParamInterface<LotCase> {};

// One lot sale is read for each set of lots, and the stored row shows which lot was taken.
TEST_P(LotOfASale, IsTheFirstWrittenOpenLotOfTheClosestPlace)
{
    // The serial is raised before each insert, so the added lots are 801, 802, 803 in writing
    // order, and the expected serial tells which row was picked. The fixture's general lot keeps
    // 700.
    int serial = 800;
    for (const char* lot : GetParam().lots)
        exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, FLAG) VALUES (7, %1, %2, 0)")
                 .arg(QLatin1String(lot))
                 .arg(++serial));
    ASSERT_TRUE(answer({lot512(7, GetParam().plu, 500)}, 512));
    const auto stored = rows("SELECT IDKEY, SERIALNUMBER, DESPLU, GMERCE FROM SHORTCODE");
    EXPECT_EQ(stored, GetParam().stored.isEmpty() ? QList<QStringList>{} : QList<QStringList>{GetParam().stored});
}

// Article 11 is in department 1 and group 4. In DepartmentAndGroup the lot DG wins although it is
// written last, because the closer place counts before the order. In
// FirstWrittenThoughInALaterState both lots are in one place and open, so A in state 5 goes before
// B in state 0. Article 99 has no PLU row and so group 0: the group 4 lot does not fit it and the
// department lot is taken.
INSTANTIATE_TEST_SUITE_P(
    , LotOfASale,
    ::testing::Values(
        LotCase{"General", {}, 11, {"IT-7", "700", "PANE", "4"}},
        LotCase{"DepartmentAndGroup", {"0, 4, 0, 'G'", "1, 0, 0, 'D'", "1, 4, 0, 'DG'"}, 11, {"DG", "803", "PANE", "4"}},
        LotCase{"DepartmentOverGroup", {"0, 4, 0, 'G'", "1, 0, 0, 'D'"}, 11, {"D", "802", "PANE", "4"}},
        LotCase{"GroupOverGeneral", {"0, 4, 0, 'G'"}, 11, {"G", "801", "PANE", "4"}},
        LotCase{"FirstWrittenThoughInALaterState", {"1, 4, 5, 'A'", "1, 4, 0, 'B'"}, 11, {"A", "801", "PANE", "4"}},
        LotCase{"ClosedPassedOver", {"1, 4, 10, 'C'", "1, 0, 12, 'C'"}, 11, {"IT-7", "700", "PANE", "4"}},
        LotCase{"OtherDepartmentOrGroupNotTaken", {"2, 4, 0, 'X'", "1, 5, 0, 'Y'"}, 11, {"IT-7", "700", "PANE", "4"}},
        LotCase{"ArticleNotInPluHasGroup0", {"0, 4, 0, 'G'", "1, 0, 0, 'D'"}, 99, {"D", "802", "", "0"}}),
    talvero::test::CaseName{});

// The general department and group have one place to look in.
TEST_F(SalesAnswersTest, LotOfTheGeneralDepartmentAndGroup)
{
    // This lot is open and has the same short code, but belongs to department 1; a search for
    // department 0 and group 0 must pass it over.
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, FLAG) VALUES (7, 1, 0, 0, 'IT-1', 701, 0)");
    const sales::SaleLot lot = sales::FindSaleLot(7, 0, 0, sales::Generation::From40000);
    EXPECT_TRUE(lot.found);
    EXPECT_EQ(lot.idKey, QStringLiteral("IT-7"));
    EXPECT_EQ(lot.serialNumber, 700);
}

// The lots looked up are kept for the lines of one answer: the next answer sees a lot closed and
// another opened in between.
TEST_F(SalesAnswersTest, NextAnswerTakesTheLotOpenedSince)
{
    // Two receipts in one answer, so the second line may use the lot already looked up for the
    // first. The receipt numbers differ to keep the three rows apart in the final check.
    ASSERT_TRUE(answer({lot512(7, 11, 500, 1), lot512(7, 11, 500, 2)}, 512));
    // Closes every lot written so far, so a lot still remembered from the answer before would show
    // as IT-7 in the third row.
    exec("UPDATE RTRC SET STATUS = 10");
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, FLAG) VALUES (7, 0, 0, 0, 'IT-N', 701, 0)");
    ASSERT_TRUE(answer({lot512(7, 11, 500, 3)}, 512));
    EXPECT_EQ(rows("SELECT SCONTRINO, IDKEY FROM SHORTCODE ORDER BY SCONTRINO"),
              (QList<QStringList>{{"1", "IT-7"}, {"2", "IT-7"}, {"3", "IT-N"}}));
}

// A lot sale with no open lot for its short code is left out without failing the reading.
TEST_F(SalesAnswersTest, LotSaleWithoutAnOpenLotIsNotStored)
{
    exec("UPDATE RTRC SET STATUS = 10");
    // Open, and in the very department and group of the article, but of short code 8: the closest
    // place does not make up for another short code.
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, FLAG) VALUES (8, 1, 4, 0, 'IT-8', 800, 0)");
    ASSERT_TRUE(answer({lot512(7, 11, 500)}, 512));
    EXPECT_EQ(count("SHORTCODE"), 0);
}

// Two packs of one article at one price in one receipt: both lines are stored, once, however often
// the answer is read, and the receipt's lines add up to its total.
class EqualLinesOfAReceipt : public SalesAnswersTest {
protected:
    // Runs after the base constructor, so 42003 replaces its 40004. These tests read the
    // OCCORRENZA number that tells equal lines apart.
    EqualLinesOfAReceipt() { db::upgrade::VersioneDB() = 42003; }
    // The two networks store a total differently: a text answer leaves its PLU Null, an XML answer
    // writes 0. The caller says which form to look for.
    void expectBothLinesAndTheTotal(bool textTotal)
    {
        EXPECT_EQ(rows("SELECT PLU, TOTALEPESO, TOTALE, OCCORRENZA FROM SCONTRINO WHERE TIPOTRAN <> 3"
                       " ORDER BY OCCORRENZA"),
                  (QList<QStringList>{{"11", "500", "1250", "1"}, {"11", "500", "1250", "2"}}));
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO WHERE TIPOTRAN = 3 AND %1")
                                  .arg(textTotal ? QStringLiteral("PLU IS NULL") : QStringLiteral("PLU = 0")))
                      .toLong(),
                  1);
        // Both lines of 1250 must be there to reach the total of 2500. Were the second taken for a
        // repeat of the first, the sum would stop at 1250.
        EXPECT_EQ(shop.scalar("SELECT SUM(TOTALE) FROM SCONTRINO WHERE TIPOTRAN <> 3").toLong(),
                  shop.scalar("SELECT TOTALE FROM SCONTRINO WHERE TIPOTRAN = 3").toLong());
    }
};

// The two article lines are identical, so the receipt, article and amounts cannot tell the second
// one from a line read again. On the second reading they must be numbered 1 and 2 once more and so
// meet the rows already stored.
TEST_F(EqualLinesOfAReceipt, TextAnswerReadTwice)
{
    const QStringList day{article512('1', 11, 500, 1250), article512('1', 11, 500, 1250), total512(2, 1000, 2500)};
    ASSERT_TRUE(answer(day, 512));
    ASSERT_TRUE(answer(day, 512));
    expectBothLinesAndTheTotal(true);
}

TEST_F(EqualLinesOfAReceipt, XmlAnswerReadTwice)
{
    // One registration, put into the receipt twice below so that the two sales are equal field by
    // field.
    const QStringList line{"<taf_registration>",    "<plu_no>11</plu_no>",
                           "<weight>500</weight>",  "<number_of_items>1</number_of_items>",
                           "<amount>1250</amount>", "</taf_registration>"};
    const QStringList taf = QStringList{"<taf mode=\"readall\">",
                                        "<receipt_no>7</receipt_no>",
                                        "<booking_department_no>1</booking_department_no>",
                                        "<department_no>1</department_no>",
                                        "<device_no>2</device_no>",
                                        "<receipt_date>2026-05-31T10:20:00</receipt_date>",
                                        "<sales_type>0</sales_type>"}
        + line + line + QStringList{"<taf_total>", "<amount>2500</amount>", "</taf_total>", "</taf>"};
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), taf);
    int16_t flag = 0;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    // The answer file is written once and read twice, so a reading has to leave it in place.
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    expectBothLinesAndTheTotal(false);
}

// A touch-screen receipt of department 1 with one line of article 11, its total and, given an
// amount, a VAT block after the total.
QStringList xmlReceipt(const char* receipt, const char* lineAmount, const char* totalAmount,
                       const char* vatAmount = nullptr)
{
    // The amounts are passed as text so that a test can put in one that is too long or no number
    // at all. The order of the blocks matters: the line comes first, then the total, then the
    // optional VAT block.
    QStringList taf{"<taf mode=\"readall\">",
                    QStringLiteral("<receipt_no>%1</receipt_no>").arg(QLatin1String(receipt)),
                    "<booking_department_no>1</booking_department_no>",
                    "<department_no>1</department_no>",
                    "<device_no>2</device_no>",
                    "<receipt_date>2026-05-31T10:20:00</receipt_date>",
                    "<sales_type>0</sales_type>",
                    "<taf_registration>",
                    "<plu_no>11</plu_no>",
                    "<weight>500</weight>",
                    "<number_of_items>1</number_of_items>",
                    QStringLiteral("<amount>%1</amount>").arg(QLatin1String(lineAmount)),
                    "</taf_registration>",
                    "<taf_total>",
                    QStringLiteral("<amount>%1</amount>").arg(QLatin1String(totalAmount)),
                    "</taf_total>"};
    if (vatAmount)
        taf << "<taf_vat>" << QStringLiteral("<amount>%1</amount>").arg(QLatin1String(vatAmount)) << "</taf_vat>";
    return taf << "</taf>";
}

// An amount that cannot be used costs at most the row it belongs to. Receipt 7 keeps its line and
// total, since its fault lies in the VAT block; receipt 9 loses its line but keeps its total;
// receipt 8 between them is untouched.
TEST_F(SalesAnswersTest, XmlFaultOfAReceiptStaysWithThatReceipt)
{
    const auto taf = [](const char* receipt, const char* lineAmount, const char* vatAmount) {
        return xmlReceipt(receipt, lineAmount, "1250", vatAmount);
    };
    // Receipt 7: a 12-digit amount in its VAT block, after its total; receipt 9: in its line.
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")),
                      taf("7", "1250", "123456789012") + taf("8", "1250", "1250") + taf("9", "123456789012", "1250"));
    int16_t flag = 0;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_EQ(rows("SELECT SCONTRINO, TIPOTRAN FROM SCONTRINO ORDER BY SCONTRINO, TIPOTRAN"),
              (QList<QStringList>{{"7", "0"}, {"7", "3"}, {"8", "0"}, {"8", "3"}, {"9", "3"}}));
    // Collects the lines about unstored rows. One is expected, for receipt 9, so the fault in the
    // VAT block of receipt 7 must not be reported as an unstored row.
    QStringList unstored;
    for (const QString& line : log())
        if (line.contains(QStringLiteral("NON REGISTRATO")))
            unstored << line.left(33);
    // The first 33 characters reach just past the receipt and department numbers, so the rest of
    // the message is not fixed by this test.
    EXPECT_EQ(unstored, QStringList{QStringLiteral("SCONTRINO 0009 REPARTO 0001: ARTI")});
}

TEST_F(SalesAnswersTest, MalformedReceiptIsLoggedAndTheNextOnesAreStored)
{
    QString bad = article512('1', 11, 500, 1250, 8);
    // Index 50 is column 51, the start of the weight field: 00000000500 becomes "AB CD000500". As
    // many characters go in as come out, so the other columns stay in place and the weight alone
    // is unreadable.
    bad.replace(50, 5, QStringLiteral("AB CD"));
    // The faulty line stands between two good ones, which shows that it undoes nothing before it
    // and does not stop the lines after it. The reading still returns true.
    ASSERT_TRUE(answer({article512('1', 11, 100, 300, 7), bad, article512('1', 11, 200, 600, 9)}, 512));
    EXPECT_EQ(rows("SELECT SCONTRINO FROM SCONTRINO ORDER BY SCONTRINO"), (QList<QStringList>{{"7"}, {"9"}}));
    EXPECT_TRUE(log().join('\n').contains(QStringLiteral("CMD00512 Error: 13")));
}

TEST_F(SalesAnswersTest, LineWhoseErrorEndsTheReadingLeavesNothingAndTheLinesBeforeItStay)
{
    // The line writes a row, then fails: its row goes with it, the receipts before it are kept.
    SetSalesAnswerHandler(400, [](const QString&) {
        // Receipt 99 is written before the error is thrown, so finding it afterwards would mean
        // that the failed line's own work was not taken back.
        db::DbConnection().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA) VALUES (99, '2026-05-31', '10:20')"));
        throw std::runtime_error("guasto");
    });
    const bool ok = answer({article512('1', 11, 100, 300, 7), article512('1', 11, 200, 600, 8),
                            QStringLiteral("0004000007000100000123"), article512('1', 11, 300, 900, 9)},
                           512);
    // The handler is registered outside the fixture, so it is removed before the checks and does
    // not reach the tests that follow.
    SetSalesAnswerHandler(400, {});
    EXPECT_FALSE(ok);
    // Receipts 7 and 8 came before the error and stay. Receipt 9 stands after the failing line and
    // is not reached, unlike the line after a merely malformed one.
    EXPECT_EQ(rows("SELECT SCONTRINO FROM SCONTRINO ORDER BY SCONTRINO"), (QList<QStringList>{{"7"}, {"8"}}));
    EXPECT_TRUE(log().join('\n').contains(QStringLiteral("ERRORE LETTURA RISPOSTA BILANCE")));
}

using talvero::test::CountStatements;
using talvero::test::KillCase;
using talvero::test::StatementCounter;

// A day of receipts read by a child that is killed at a statement.
class KilledReceiptRead : public SalesAnswersTest, public ::testing::WithParamInterface<KillCase> {
protected:
    // Two transactions and a quarter of receipt lines, each its own weight; the receipt numbers
    // (four digits) start again after 9999.
    static constexpr int kLines = kLinesPerTransaction * 9 / 4;
    static QStringList day()
    {
        QStringList lines;
        for (int i = 1; i <= kLines; ++i)
            lines << article512('1', 11, i, 2 * i, 1 + (i - 1) % 9999);
        return lines;
    }
    // Opens the shop's database file again and ties the shared command to the connection, which
    // the queries after a close depend on.
    void reopen()
    {
        db::DbConnection().openFile(shop.databaseFile());
        db::DbCommand().setActiveConnection(&db::DbConnection());
    }
    QStringList stored()
    {
        QStringList out;
        // Ordering by weight gives back the order of the file, since the weights rise line by
        // line. That is what lets the test compare what is left with the beginning of the whole
        // day.
        for (const QStringList& row : rows("SELECT SCONTRINO, TOTALEPESO, TOTALE FROM SCONTRINO ORDER BY TOTALEPESO"))
            out << row.join(QLatin1Char('|'));
        return out;
    }
};

// First an undisturbed reading gives the expected rows and the number of statements. Then a child
// process reads the same day into the emptied table and is killed at the chosen statement. The
// parent checks what was left, and reads the day again to complete it.
TEST_P(KilledReceiptRead, KeepsWhatItCommittedAndTheNextReadCompletesTheDay)
{
    const KillCase& c = GetParam();
    StatementCounter all;
    CountStatements(db::DbConnection().handle(), &all);
    ASSERT_TRUE(answer(day(), 512));
    // Counting stops here, so the queries and the delete below do not add to the total from which
    // the kill point is worked out.
    CountStatements(db::DbConnection().handle(), nullptr);
    const QStringList whole = stored();
    ASSERT_EQ(whole.size(), kLines);
    exec("DELETE FROM SCONTRINO");

    // A case names its point either by the occurrence of a statement text, such as the second
    // COMMIT, or by a fraction of the statements counted above, such as 0.6.
    StatementCounter at = StatementCounter::For(c, all.seen);
    // The parent gives up its connection before the child is started; the child opens its own, and
    // the parent opens a new one when the child is gone.
    db::DbConnection().close();
    EXPECT_EXIT(
        {
            reopen();
            CountStatements(db::DbConnection().handle(), &at);
            answer(day(), 512);
            std::_Exit(0);  // the point was never reached
        },
        ::testing::KilledBySignal(SIGKILL), "");
    reopen();
    // What the child left is the file's first receipts, whole transactions of them.
    const QStringList left = stored();
    // The rows left must be the start of the day without gaps: a later receipt without an earlier
    // one would break the comparison.
    EXPECT_EQ(left, whole.mid(0, left.size()));
    EXPECT_EQ(left.size() % kLinesPerTransaction, 0);
    // Killed at the nth COMMIT, the child has finished n - 1 transactions: none at the first, two
    // full ones at the third. The cases placed by a fraction have no such number, so for them just
    // the multiple above is checked.
    if (c.needle) {
        EXPECT_EQ(left.size(), (c.occurrence - 1) * kLinesPerTransaction);
    }
    // The second reading starts from the first line again. Rows already kept must be passed over
    // and the others added, so the result equals the undisturbed day with nothing doubled.
    ASSERT_TRUE(answer(day(), 512));
    EXPECT_EQ(stored(), whole);
}

// A day is two and a quarter transactions long, so it has three commits, the last one for the
// final quarter.
INSTANTIATE_TEST_SUITE_P(, KilledReceiptRead,
                         ::testing::Values(KillCase{"BeforeTheFirstCommit", "COMMIT", 1, 0},
                                           KillCase{"BeforeTheSecondCommit", "COMMIT", 2, 0},
                                           KillCase{"BeforeTheLastCommit", "COMMIT", 3, 0},
                                           KillCase{"InTheSecondTransaction", nullptr, 0, 0.6},
                                           KillCase{"AtTheEnd", nullptr, 0, 0.999}),
                         talvero::test::CaseName{});

TEST_F(SalesAnswersTest, OlderGenerationsStoreTheirColumns)
{
    // An older version, for which FLGEXP is expected to stay Null while REPARTOSCO and the lot's
    // serial number are still filled.
    db::upgrade::VersioneDB() = 31005;
    mainwin::InChiusuraSerale = 1;
    ASSERT_TRUE(answer({article512('1', 11, 500, 1250), lot512(7, 11, 500),
                        head512("112") + QStringLiteral("007000011000050000000001X")},
                       512));
    // The evening close flag is a global and is cleared as soon as the answer has been read.
    mainwin::InChiusuraSerale = 0;
    EXPECT_EQ(shop.scalar("SELECT COUNT(*) FROM SCONTRINO WHERE FLGEXP IS NULL AND REPARTOSCO = 1").toLong(), 1);
    EXPECT_EQ(shop.scalar("SELECT COUNT(*) FROM SHORTCODE WHERE FLGEXP IS NULL AND SERIALNUMBER = 700").toLong(), 1);
}

TEST_F(SalesAnswersTest, TotalsAndStockMovements)
{
    // Article totals of 1500 g at 10 per kg, cost 6 per kg, 10 % VAT, margin 0 from the scale.
    exec("UPDATE PLU SET CODPRE = '0', PREACQ = 6, PREVEN1 = 10, PREZZO5E = 6, PREZZO1E = 10, PERIVA1 = 10"
         " WHERE CODPLU = 11");
    // The last four fields are 1500, 1500, 2 and 0, the last being the margin from the scale. The
    // 0 must be replaced by a computed margin, which the 510 below shows.
    const QString line408 = QStringLiteral("0004080000000100") + n(11, 6) + QString(13, ' ')
        + QStringLiteral("PANE").leftJustified(20) + n(1500, 11) + n(1500, 11) + n(2, 11) + n(0, 11);
    // Two lines of type 404 that differ in the two characters after the head: "0X" is no usable
    // code and its line stores nothing, while "SB" is stored as code 100 with the amount 900.
    const QString bad404 = QStringLiteral("0004040000000000") + QStringLiteral("0X") + n(1, 11) + n(1, 11) + n(1, 11);
    const QString good404 = QStringLiteral("0004040000000000") + QStringLiteral("SB") + n(900, 11) + n(1, 11) + n(1, 11);
    ASSERT_TRUE(answer({line408, bad404, good404}, 408));
    // Reading the article totals again must not add to them: the amount stays 1500 and there is
    // still one stock movement.
    ASSERT_TRUE(answer({line408}, 408));
    // The margin is the amount less the cost with VAT: 1.5 kg x 6 = 900, with 10 % it is 990, and
    // 1500 - 990 = 510.
    EXPECT_EQ(rows("SELECT DEP_CODE, DEP_DESC, PLU_CODE, AMOUNT, MARGIN FROM RP_PLU"),
              (QList<QStringList>{{"1", "4", "11", "1500", "510"}}));
    EXPECT_EQ(rows("SELECT PLU_CODE, AMOUNT FROM RP_OPE"), (QList<QStringList>{{"100", "900"}}));
    EXPECT_EQ(rows("SELECT RIGA, CODREP, CODPLU, QTA, PREZZOT, CARICO FROM MOVIMENTI"),
              (QList<QStringList>{{"1", "1", "11", "1500.0", "1500.0", "S"}}));
}

struct WeighingCase {
    const char* name;
    // The value put into LivelloTracciabilita before the answer is read. In these cases the
    // department field matters at level 2 and is ignored at level 1.
    int16_t level;
    const char* department;  // columns 11-14 of the 289 record
    const char* idKey;  // of the lot stored with the totals
};

class ShortCodeWeighing : public SalesAnswersTest, public ::testing::WithParamInterface<WeighingCase> {
protected:
    // The level is kept in the global setup, so the defaults are put back after each case.
    ~ShortCodeWeighing() override { settings::setup() = settings::Setup(); }
};

// A department that is no number loses, at level 2, the lot data only: the totals are stored.
TEST_P(ShortCodeWeighing, TotalsAreStoredWhateverTheDepartmentField)
{
    settings::setup().LivelloTracciabilita = GetParam().level;
    // After the department come the short code 00007, the weight, the number of units, and the
    // first and last booking as day, month, year, hour and minute. DFBOOK takes the date of the
    // first and TLBOOK the time of the last, hence 31/05/26 and 18:00.
    const QString line = QStringLiteral("0002890000") + QLatin1String(GetParam().department) + QStringLiteral("00007")
        + QStringLiteral("0001500") + QStringLiteral("0000003") + QStringLiteral("3105261000")
        + QStringLiteral("3105261800");
    ASSERT_TRUE(answer({line}, 289));
    EXPECT_EQ(rows("SELECT SHCODE, SHWHT, SHUNT, DFBOOK, TLBOOK, IDKEY FROM RPSHS"),
              (QList<QStringList>{{"7", "1500", "3", "31/05/26", "18:00", QLatin1String(GetParam().idKey)}}));
}

// At level 1 a blank or lettered department still finds the general lot IT-7. At level 2 the same
// fields leave the key empty, while 0000 is a number and leads to the general lot.
INSTANTIATE_TEST_SUITE_P(, ShortCodeWeighing,
                         ::testing::Values(WeighingCase{"BlankAtLevel1", 1, "    ", "IT-7"},
                                           WeighingCase{"LettersAtLevel1", 1, "00A1", "IT-7"},
                                           WeighingCase{"BlankAtLevel2", 2, "    ", ""},
                                           WeighingCase{"LettersAtLevel2", 2, "00A1", ""},
                                           WeighingCase{"GeneralLotAtLevel2", 2, "0000", "IT-7"}),
                         talvero::test::CaseName{});

// Of two open general lots of the short code, the totals take the one written first, though the
// later one has the lower state.
TEST_F(SalesAnswersTest, ShortCodeTotalsTakeTheFirstWrittenOpenLot)
{
    // IT-7 was written by the fixture in state 1 and this lot follows in state 0. Sorting by state
    // would pick IT-7B; the order of writing picks IT-7.
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, DESSHS, FLAG)"
         " VALUES (7, 0, 0, 0, 'IT-7B', 701, 'VITELLO', 0)");
    const QString line = QStringLiteral("00028900000000000070001500000000331052610003105261800");
    ASSERT_TRUE(answer({line}, 289));
    EXPECT_EQ(rows("SELECT SHCODE, IDKEY FROM RPSHS"), (QList<QStringList>{{"7", "IT-7"}}));
}

TEST_F(SalesAnswersTest, XmlRefusalsMarkEveryRefusedArticleOfTheGroup)
{
    exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 123, 'A', 1), (1, 124, 'B', 1)");
    // The second article carries no department, so it takes department 1 from the article before
    // it. Without that its refusal would not reach PLU 124.
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")),
                      {"<articles>", "<article mode=\"write\">", "<department_no>1</department_no>",
                       "<plu_no>123</plu_no>", "<error_no>5</error_no>", "</article>", "<article mode=\"write\">",
                       "<plu_no>124</plu_no>", "<error_no>5</error_no>", "</article>", "</articles>"});
    int16_t flag = 0;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_TRUE(log().contains(QStringLiteral("REPARTO 0001 PLU 000123 INSERITO/MODIFICATO ERRORE 5 ")));
    // A refusal changes the mark of the row from 1 to 101, and both articles of the group must get
    // it, not just the last or the first.
    EXPECT_EQ(rows("SELECT FLAG FROM PLU WHERE CODPLU IN (123, 124) ORDER BY CODPLU"),
              (QList<QStringList>{{"101"}, {"101"}}));
}

// The taf registration of one PANE sold on general lot 7.
QStringList tafOfLot7()
{
    // Sold by the piece: weight 0 and 3 items. The short code 7 is the part of lot_id after the
    // colon, and the name holds a character reference that must be decoded to "à" before it is
    // stored.
    return {"<taf mode=\"readall\">", "<receipt_no>12</receipt_no>",
            "<booking_department_no>1</booking_department_no>", "<department_no>1</department_no>",
            "<device_no>2</device_no>", "<operator_no>3</operator_no>",
            "<receipt_date>2026-05-31T10:20:00</receipt_date>", "<sales_type>0</sales_type>",
            "<taf_registration>", "<plu_no>11</plu_no>", "<name>PANE&#224;</name>",
            "<weight>0</weight>", "<number_of_items>3</number_of_items>", "<amount>1100</amount>",
            "<sequence_no>1</sequence_no>", "<lot_id>X:7</lot_id>", "</taf_registration>",
            "<taf_total>", "<amount>1100</amount>", "</taf_total>", "</taf>"};
}

// Of two open general lots of the short code, the sale goes to the one written first, though
// the later one has the lower state.
TEST_F(SalesAnswersTest, XmlWeighingTakesTheFirstWrittenOpenLot)
{
    exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, DESSHS, FLAG)"
         " VALUES (7, 0, 0, 0, 'IT-7B', 701, 'VITELLO', 0)");
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), tafOfLot7());
    int16_t flag = -1;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_EQ(rows("SELECT IDKEY, SERIALNUMBER FROM SHORTCODE"), (QList<QStringList>{{"IT-7", "700"}}));
}

// Receipt and lot rows are stored with the export mark 1 here, where the text answer of the
// counted line above stores 0. The flag goes in as -1 and comes back as 1.
TEST_F(SalesAnswersTest, XmlReceiptsAndWeighingsDuringTheEveningClose)
{
    const QStringList taf = tafOfLot7();
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), taf);
    int16_t flag = -1;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    // Read a second time, the answer must leave the same rows: the checks below expect one line,
    // one total and one lot sale.
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_EQ(flag, 1);
    // The same sale as in the text test, so the figures agree: cost 3 x 2.5 in thousandths is
    // 7500, and 1100 without 10 % VAT is 1000. The total row has PLU 0 and neither cost nor net
    // amount.
    EXPECT_EQ(rows("SELECT TIPOTRAN, PLU, COSTOPLU, IMPORTO_NETTO, FLGEXP FROM SCONTRINO ORDER BY TIPOTRAN"),
              (QList<QStringList>{{"0", "11", "7500", "1000", "1"}, {"3", "0", "0", "0", "1"}}));
    EXPECT_EQ(rows("SELECT LOTTO, DESPLU, IDKEY, SERIALNUMBER, FLGEXP, FLGELAB FROM SHORTCODE"),
              (QList<QStringList>{{"7", QStringLiteral("PANEà"), "IT-7", "700", "1", "1"}}));
    // The voided receipt removes both.
    QStringList voided = taf;
    // The void mark goes right after the opening tag of the total. The registration is still in
    // the answer before it, and yet neither its receipt row nor its lot row may remain.
    voided.insert(voided.indexOf("<taf_total>") + 1, "<void_state>1</void_state>");
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), voided);
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_EQ(count("SCONTRINO"), 0);
    EXPECT_EQ(count("SHORTCODE"), 0);
}

TEST_F(SalesAnswersTest, XmlReceiptRowsShareOneCommitAndAFailedReadingKeepsThoseBeforeIt)
{
    talvero::test::CommitCounter commits(db::DbConnection().handle());
    const QString file = files::ProgramFile(QStringLiteral("xmlcmd_rd.xml"));
    int16_t flag = 0;
    // A row the table already holds and a row of a receipt with an unreadable amount skip alone.
    exec("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, TIPOTRAN, PLU, TOTALEPESO, TOTALE,"
         " OCCORRENZA) VALUES (8, '2026-05-31 00:00:00', '1899-12-30 10:20:00', 1, 2, 0, 11, 500, 900, 1)");
    // The insert above has made a commit of its own, which must not be counted with those of the
    // reading.
    commits.reset();
    files::WriteLines(file, xmlReceipt("7", "1250", "1250") + xmlReceipt("8", "900", "900")
                                + xmlReceipt("9", "11X0", "1100") + xmlReceipt("10", "700", "700"));
    ASSERT_TRUE(InterpretXmlCmd(file, flag));
    // One commit for four receipts, although two of their lines are skipped: a skipped row must
    // neither end the transaction nor start another.
    EXPECT_EQ(commits.commits(), 1);
    // Receipt 8 has its line from the insert above and its total from the answer. Receipt 9 has
    // its total alone, since the amount 11X0 of its line is no number.
    EXPECT_EQ(rows("SELECT SCONTRINO, TIPOTRAN FROM SCONTRINO ORDER BY SCONTRINO, TIPOTRAN"),
              (QList<QStringList>{{"7", "0"}, {"7", "3"}, {"8", "0"}, {"8", "3"}, {"9", "3"}, {"10", "0"}, {"10", "3"}}));

    // A value that cannot be read outside a receipt ends the reading: the receipt before it stays.
    exec("DELETE FROM SCONTRINO");
    // The unreadable date stands between two receipts, so there is no receipt to which the fault
    // could be confined. The reading returns false, receipt 11 stays stored and receipt 12 is not
    // reached.
    files::WriteLines(file, xmlReceipt("11", "500", "500") + QStringList{"<receipt_date>XX</receipt_date>"}
                                + xmlReceipt("12", "600", "600"));
    EXPECT_FALSE(InterpretXmlCmd(file, flag));
    EXPECT_EQ(rows("SELECT SCONTRINO, TIPOTRAN FROM SCONTRINO ORDER BY TIPOTRAN"),
              (QList<QStringList>{{"11", "0"}, {"11", "3"}}));
}

// No answer file is written here. The reading must return false and must not log the closing line,
// which would make the transaction look finished.
TEST_F(SalesAnswersTest, MissingXmlAnswerFailsTheReading)
{
    int16_t flag = 0;
    EXPECT_FALSE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_FALSE(log().contains(QStringLiteral("FINE TRANSAZIONE")));
}

}  // namespace
}  // namespace talvero::answers::test
