/*
 * Fills PLU with a few rows, runs the article builder on them and compares what lands in a
 * recording sink: fixed-width records in work, their untranslated twins in norva, XML lines, and
 * SQL held back in deferred. FLAG decides what becomes of a row: 1 goes out as a write, 2 as a
 * deletion, and 0 is skipped while the flag filter is on. The deferred statements are compared but
 * not run, so a table change seen after Command207 was made by the builder itself. The
 * parameterised suites check three field formatters on their own, without a database.
 */
#include "records/ArticleFields.h"
#include "commands/BuilderFixture.h"
#include "records/CommandLayouts.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "state/ProgramState.h"
#include "common/FlagFilter.h"

#include "support/QtPrint.h"

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::records;
using namespace talvero::commands::test;

namespace {

// A '|' in DESPLU becomes this character in the record; in the XML the same '|' becomes a line
// feed entity.
const QString S = QString(QChar(0xD2));
// A tuple appended to this must give 21 values in this order; note that PREZZO5E stands before
// PREZZO3E and PREZZO4E.
const QString kArticle =
    "INSERT INTO PLU (CODREP, CODPLU, SAN, DESPLU, PREZZO1E, PREZZO2E, CODIVA1, CODIVA2, PREZZO5E, PREZZO3E, PREZZO4E, "
    "QTALI1, QTALI2, CODGM, CODTARA, TIPTES, PREFIS, CODPRE, CODTES, PREVEN1, FLAG) VALUES ";

class Command207Test : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        // With the filter at 1 the builder takes rows whose FLAG is not 0, and its deferred
        // statements end in the same condition.
        common::SetFlagFilter(1);
        exec(kArticle
             + "(1, 123, '8001234567890', 'PROSCIUTTO|COTTO', 1.5, 0, '1', NULL, 0.75, NULL, NULL, 0, 0, 12, "
               "3, '2', 1, '1', '7', 3000, 1)");
    }
    // The write record the golden row gives.
    static QString goldenRecord()
    {
        // The widths add up to 216: 16 for command and department, 6 article, 13 SAN, 100 name,
        // then the numbers. Prices are in cents, so 1.5 gives 00000150 and 0.75 gives 00000075,
        // and the NULL CODIVA2 becomes 0. The first price starts at offset 135 (16 + 6 + 13 +
        // 100), which other tests rely on.
        return "0002070000000100"
               "000123"
               "8001234567890"
            + ("PROSCIUTTO" + S + "COTTO").leftJustified(100)
            + "00000150"
              "00000000"
              "1"
              "0"
              "00000075"
              "0000"
              "00000000"
              "00000000"
              "00000000"
              "00000000"
              "0012"
              "03"
              "0803"
              "000000"
              "007";
    }
};

TEST_F(Command207Test, GoldenWriteRecordAndTheDeferredStatementsWithTheFilter)
{
    EXPECT_TRUE(Command207(sink));
    ASSERT_EQ(sink.work.size(), 1);
    EXPECT_EQ(sink.work[0], goldenRecord());
    EXPECT_EQ(sink.work[0].size(), 216);
    EXPECT_EQ(sink.norva, sink.work);  // nothing to translate
    // The DELETE takes the rows marked 2 and the UPDATE leaves them alone, as it does rows at 100
    // or more, where a refusal puts them. Nz(FLAG, 1) makes a NULL mark count as changed.
    EXPECT_EQ(sink.deferred.value(1),
              (QStringList{AsSent("DELETE FROM PLU WHERE FLAG = 2  AND Nz(FLAG, 1) <> 0", "PLU", 0),
                           AsSent("UPDATE PLU SET FLAG = 0 WHERE Nz(FLAG, 1) <> 2 AND Nz(FLAG, 1) < 100  AND Nz(FLAG, 1) <> 0", "PLU", 0)}));
    // The layout reads back what it wrote.
    const auto back = Layout207Write().cut(sink.work[0]);
    EXPECT_EQ(back.value("PREZZO1E"), "00000150");
    EXPECT_EQ(back.value("options"), "0803");
}

// In lire mode the record takes PREVEN1 unscaled (3000 gives 00003000), while price1 in the XML
// still comes from PREZZO1E (1.5 gives 150). An empty price2 stands for the stored 0.
TEST_F(Command207Test, XmlElementCarriesEuroCentsEvenInLireMode)
{
    xmlOn();
    mainwin::ModoLire = 1;
    Command207(sink);
    EXPECT_EQ(sink.work[0].mid(135, 8), "00003000");  // PREVEN1 as stored
    EXPECT_EQ(
        sink.xmlLines(),
        (QStringList{"<articles>", "<article mode=\"write\">", "<department_no>1</department_no>",
                     "<plu_no>123</plu_no>", "<uan>8001234567890</uan>", "<name>PROSCIUTTO&#xA;COTTO</name>",
                     "<price1>150</price1>", "<price2></price2>", "<article_group_no>12</article_group_no>",
                     "<vat1_no>1</vat1_no>", "<vat2_no></vat2_no>", "<purchase_price>75</purchase_price>",
                     "<price_flag>1</price_flag>", "<locked_flag>0</locked_flag>", "<discount_flag>0</discount_flag>",
                     "<tare_no>3</tare_no>", "<plu_type>1</plu_type>", "</article>", "</articles>"}));
}

TEST_F(Command207Test, DeletionsGoFirstAndMarkTheirLabelRowsAtOnce)
{
    xmlOn();
    // This row is inserted after 1/123 and has the higher department, yet must come out first
    // because its FLAG is 2.
    exec(kArticle + "(2, 9, NULL, 'VIA', 1, 1, '1', '1', 1, NULL, NULL, 0, 0, 1, 0, '0', 0, '0', '0', 0, 2)");
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (2, 9, 1)");
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 123, 1)");
    Command207(sink);
    ASSERT_EQ(sink.work.size(), 2);
    // A deletion is 45 characters long: 22 of command, department and article, 13 zeros and 10
    // blanks. The digits 0001 after 000207 tell it from a write, which has 0000 there.
    EXPECT_EQ(sink.work[0],
              "0002070001000200000009"
              "0000000000000"
                  + QString(10, QLatin1Char(' ')));
    EXPECT_EQ(sink.norva.size(), 2);
    // The label row of the deleted article goes from 1 to 2 during the build, without waiting for
    // the deferred statements; the label of the article being written keeps its 1.
    EXPECT_EQ(rows("SELECT CODPLU, FLAG FROM ETIPLU ORDER BY CODPLU"), (QList<QStringList>{{"9", "2"}, {"123", "1"}}));
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.mid(0, 5),
              (QStringList{"<articles>", "<article mode=\"delete\">", "<department_no>2</department_no>",
                           "<plu_no>9</plu_no>", "</article>"}));
    EXPECT_EQ(xml.count("<articles>"), 1);  // one container for both passes
}

TEST_F(Command207Test, NormalisesZeroQuantityPricesOfRowsInStepEvenWhenNothingIsSent)
{
    exec("DELETE FROM PLU");
    // FLAG 0 keeps this row out of the send. The first quantity price is 0 with threshold 10, the
    // second 2.5 with threshold 20.
    exec(kArticle + "(1, 5, NULL, 'A', 1, 1, '1', '1', 1, 0, 2.5, 10, 20, 1, 0, '0', 0, '0', '0', 0, 0)");
    EXPECT_TRUE(Command207(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    // The two closing statements are queued even when no record was written.
    EXPECT_EQ(sink.deferred.value(1).size(), 2);
    // The zero price becomes NULL and its threshold 10 becomes 0, while the pair 2.5 and 20 is
    // untouched.
    EXPECT_EQ(rows("SELECT PREZZO3E, QTALI1, PREZZO4E, QTALI2 FROM PLU"),
              (QList<QStringList>{{"<null>", "0", "2.5", "20"}}));
}

TEST_F(Command207Test, HighCharactersReachTheNorvaCopyAsStoredAndTheWorkCopyTranslated)
{
    exec(QString::fromUtf8("UPDATE PLU SET DESPLU = 'CAFFÈ'"));
    settings::setup().HighCharTable[0] = 1;
    // È has the code 0xC8, so this entry supplies its replacement.
    settings::setup().HighCharTable[0xC8] = 'E';
    Command207(sink);
    EXPECT_TRUE(sink.norva[0].contains(QString::fromUtf8("CAFFÈ")));
    // The blank after CAFFE is the padding of the name field, which shows that the accented letter
    // was replaced by exactly one character.
    EXPECT_TRUE(sink.work[0].contains(QStringLiteral("CAFFE ")));
}

TEST_F(Command207Test, WholeTableWithoutTheFilterAndNothingSentWithoutChangedRows)
{
    exec("UPDATE PLU SET FLAG = 0");
    Command207(sink);
    EXPECT_TRUE(sink.work.isEmpty());
    common::SetFlagFilter(0);
    Command207(sink);
    EXPECT_EQ(sink.work.size(), 1);
    // The sink is not reset between the two calls, so last() picks the UPDATE of the second one,
    // which lacks the closing condition on FLAG.
    EXPECT_EQ(sink.deferred.value(1).last(), AsSent("UPDATE PLU SET FLAG = 0 WHERE Nz(FLAG, 1) <> 2 AND Nz(FLAG, 1) < 100 ", "PLU", 0));
}

TEST_F(Command207Test, ZapSendsOneDeleteAllRecordAndItsXml)
{
    xmlOn();
    EXPECT_TRUE(Command207ZAP(sink));
    // Same 45 characters as a single deletion, with 0008 in place of 0001 and zeros for department
    // and article.
    EXPECT_EQ(sink.work, QStringList{"0002070008000000000000" + QString(23, QLatin1Char(' '))});
    EXPECT_EQ(sink.xmlLines(),
              (QStringList{"<articles>", "<article mode=\"deleteall\">", "<department_no>0</department_no>",
                           "<plu_no>0</plu_no>", "</article>", "</articles>", "<quantity_dependent_prices>",
                           "<quantity_dependent_price mode=\"deleteall\">", "<department_no>0</department_no>",
                           "<plu_no>0</plu_no>", "</quantity_dependent_price>", "</quantity_dependent_prices>"}));
    // No SQL is queued, so wiping the scale leaves the marks in PLU as they are.
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// The article's number fields.
struct NumCase {
    const char* name;
    basic::Variant value;
    int factor;
    int width;
    // Used for text that is empty or not a number, and padded like a value; NULL gives zeros
    // instead.
    const char* fallback;
    const char* field;
};

class NumFieldTest : public ::testing::TestWithParam<NumCase> {};

// The value is multiplied by factor, rounded to a whole number, padded with zeros on the left and
// cut to width from the left.
TEST_P(NumFieldTest, PadsScalesAndFallsBack)
{
    const NumCase& c = GetParam();
    EXPECT_EQ(NumField(c.value, c.factor, c.width, c.fallback), QString::fromLatin1(c.field));
}

// Worked cases: 12.345 * 100 rounds to 1235, while 0.004 * 100 is 0.4 and gives 0. 123456789 * 100
// has 11 digits, of which the first 8 stay, so a value that is too wide loses its low digits
// without an error. Padding goes in front of the sign, so -5 in four places reads 00-5.
INSTANTIATE_TEST_SUITE_P(Cases, NumFieldTest,
                         ::testing::Values(NumCase{"EuroPrice", 1.5, 100, 8, "0", "00000150"},
                                           NumCase{"ZeroPrice", 0.0, 100, 8, "0", "00000000"},
                                           NumCase{"NullPrice", basic::Variant::null(), 100, 8, "0", "00000000"},
                                           NumCase{"FractionalCentsRounded", 12.345, 100, 8, "0", "00001235"},
                                           NumCase{"HalfCentDown", 0.004, 100, 8, "0", "00000000"},
                                           NumCase{"LongPriceKeepsFirstDigits", 123456789.0, 100, 8, "0", "12345678"},
                                           NumCase{"EmptyGroupGivesDefault", "", 1, 4, "1", "0001"},
                                           NumCase{"NullGroupGivesZeros", basic::Variant::null(), 1, 4, "1", "0000"},
                                           NumCase{"NotANumberGivesDefault", "X1", 100, 8, "0", "00000000"},
                                           NumCase{"WholeNumber", int32_t(7), 1, 4, "1", "0007"},
                                           NumCase{"WholeZeroIsNoDefault", int16_t(0), 1, 4, "1", "0000"},
                                           NumCase{"NegativeWhole", int32_t(-5), 1, 4, "0", "00-5"},
                                           NumCase{"WideWholeKeepsFirstDigits", int32_t(123456), 1, 4, "0", "1234"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct XmlCase {
    const char* name;
    basic::Variant value;
    const char* fallback;
    const char* line;
};

class XmlFieldTest : public ::testing::TestWithParam<XmlCase> {};

// Unlike NumField, a zero counts as missing here, and NULL takes the fallback too. The number is
// not padded.
TEST_P(XmlFieldTest, ZeroAndNullGiveTheDefault)
{
    EXPECT_EQ(XmlField("price1", GetParam().value, 100, GetParam().fallback),
              QString::fromLatin1(GetParam().line) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlFieldTest,
                         ::testing::Values(XmlCase{"Price", 1.5, "", "<price1>150</price1>"},
                                           XmlCase{"Zero", 0.0, "", "<price1></price1>"},
                                           XmlCase{"Null", basic::Variant::null(), "", "<price1></price1>"},
                                           XmlCase{"FractionalCentsRounded", 12.345, "", "<price1>1235</price1>"},
                                           XmlCase{"ZeroWithDefault", 0.0, "0", "<price1>0</price1>"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
    const char* name;
    basic::Variant tiptes, prefis, codpre;
    // Four hex digits: the high byte is TIPTES times 4 for 1 to 3 (04, 08, 0C) and 00 for the
    // other values tried; in the low byte PREFIS sets 2 and CODPRE sets 1.
    const char* word;
};

class OptionWordTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionWordTest, PacksOutputTypeAndBothFlags)
{
    const OptionCase& c = GetParam();
    EXPECT_EQ(OptionWord(c.tiptes, c.prefis, c.codpre), QString::fromLatin1(c.word));
}

const basic::Variant N = basic::Variant::null();

// NULL does not act alike in the three columns: a NULL PREFIS sets its bit, which gives 0002,
// while a NULL CODPRE leaves its bit clear, as 0C00 shows. An empty CODPRE does set the bit, hence
// 0401.
INSTANTIATE_TEST_SUITE_P(Cases, OptionWordTest,
                         ::testing::Values(OptionCase{"TwoAndBothFlags", "2", 1, "1", "0803"},
                                           OptionCase{"NoneAndNoFlags", "0", 0, "0", "0000"},
                                           OptionCase{"Nulls", N, N, N, "0002"},
                                           OptionCase{"OneAndEmptyPriceType", "1", 0, "", "0401"},
                                           OptionCase{"ThreeOnly", "3", 0, N, "0C00"},
                                           OptionCase{"OtherOutputType", "7", 0, "0", "0000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The quantity prices follow only a group of articles that opened, and queue after the articles.
TEST_F(Command207Test, QuantityPricesFollowAnOpenedGroupAndQueueAfterTheArticles)
{
    xmlOn();
    // Price and threshold are both needed for a quantity price to be written; FLAG stays 1, so the
    // article itself is sent too.
    exec("UPDATE PLU SET PREZZO3E = 2.5, QTALI1 = 10");
    EXPECT_TRUE(Command207(sink));
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.count("<quantity_dependent_prices>"), 1);
    EXPECT_LT(xml.indexOf("</articles>"), xml.indexOf("<quantity_dependent_prices>"));
    const QStringList deferred = sink.deferred.value(1);
    // Two statements of the article builder, then two of the quantity prices, in the order they
    // will run.
    ASSERT_EQ(deferred.size(), 4);
    EXPECT_TRUE(deferred[0].startsWith("DELETE FROM PLU WHERE FLAG = 2"));
    EXPECT_TRUE(deferred[2].startsWith("UPDATE PLU SET PREZZO3E = NULL"));

    exec("UPDATE PLU SET FLAG = 0");  // nothing to send: no group, no quantity prices
    // A fresh sink, so the count below holds the second run alone: the article's two statements
    // without the two for quantity prices.
    RecordingSink again;
    EXPECT_TRUE(Command207(again));
    EXPECT_TRUE(again.xml.isEmpty());
    EXPECT_EQ(again.deferred.value(1).size(), 2);
}
