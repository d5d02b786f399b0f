/*
 * Runs Command208 and Command243 against a recording sink and checks what they make of ETIPLU and
 * ETIREP rows: fixed-width records in `work`, elements in `xml`, and SQL statements held back in
 * `deferred`. The fixtures fill the tables and settings, a test adjusts its rows, runs the command
 * and reads the sink back. Records are checked by character offset, so changing the width of one
 * field shifts the positions that several tests use. XML appears when a test calls xmlOn() before
 * the command. The last tests take the flag-word helpers alone, without the database fixture,
 * except for one that sends old-style flag words through Command208.
 */
#include "commands/BuilderFixture.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "records/HexWord.h"
#include "common/FlagFilter.h"
#include "state/TransferState.h"

#include "support/QtPrint.h"

#include <QFile>
#include <array>

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::records;
using namespace talvero::commands::test;

namespace {

// label() appends its values in exactly this column order, so a column added here needs its value
// at the same place there.
const char* kEtiplu =
    "INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, TF1, TF2, TF3, TF4, INGFONT, ORGTEXT, ADVTEXT, "
    "PCKTEXT, SELTEXT, USETEXT, DFLAGS, DSFLAG, NUTRI, SELOFF, USEOFF, FIXWHT, PLSWHT, MI1WHT, "
    "MI2WHT, AVELEN, SPLEN, LBLPOS, FLAG) VALUES ";

// Department 1 has barcode number 7 and department 4 has NULL, which gives the barcode tests both
// cases. Label rows are left to each test.
class LabelDataTest : public BuilderTest {
protected:
    void SetUp() override
    {
        // Has to run before the inserts, which use the database the base fixture provides.
        BuilderTest::SetUp();
        exec("INSERT INTO REPARTI (CODREP, DESREP, EANSCO, FLAG) VALUES (1, 'CARNE', '7', 0)");
        exec("INSERT INTO REPARTI (CODREP, DESREP, EANSCO, FLAG) VALUES (4, 'PESCE', NULL, 0)");
        auto& s = settings::setup();
        s.Etichetta_Temporanea_RX5 = "ETI";
        // Index 2 here and index 3 below are the ones packed in the sample flag word 0093. Its low
        // nine bits are 010 010 011: from the right, packing 3, sell-by 2 and best-before 2.
        s.Sell_by_format[2] = "DD/MM/YY";
        s.Packing_date_format[3] = "DD.MM";
    }
    // A sample row, with changes.
    void label(int plu, const QString& changes = {})
    {
        // The last value is FLAG = 1, so an unchanged sample row is one that Command208 sends.
        exec(QString::fromLatin1(kEtiplu)
             + QStringLiteral(
                   "(1, %1, 5, '0001', 1, 2, 3, 4, 6, 1, 2, 3, 4, 5, '0093', '5', 0, 3, 10, 0, 0, 0, 0, 0, 0, 0, 1)")
                   .arg(plu));
        // The match is on CODPLU alone, so two rows with the same PLU would both change, even in
        // different departments. Tests therefore give each row its own PLU.
        if (!changes.isEmpty())
            exec(QStringLiteral("UPDATE ETIPLU SET %1 WHERE CODPLU = %2").arg(changes).arg(plu));
    }
    // A log that cannot be opened reads as empty text, so a missing message shows up as a failed
    // expectation.
    QString log() const
    {
        QFile f(shop.file("LOG.APP"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The listed pieces make 71 characters and the two runs of zeros 59, 130 in all. Other tests
    // rely on the offsets that follow from this: the fonts start at 28 with two digits each, and
    // the flag words stand at 48 and 52.
    static QString goldenRecord()
    {
        return QStringLiteral("0"
                              "00208"
                              "0000"
                              "0001"
                              "00"
                              "000123"
                              "05"
                              "0001"
                              "0102030406"
                              "0102030405"
                              "0093"
                              "0005"
                              "0000"
                              "00000"
                              "003"
                              "010")
            + QString(44, QLatin1Char('0')) + QString(15, QLatin1Char('0'));
    }
};

TEST_F(LabelDataTest, Command208GoldenRecordAndDeferredStatements)
{
    label(123);
    EXPECT_TRUE(Command208(sink));
    EXPECT_EQ(sink.work, QStringList{goldenRecord()});
    EXPECT_EQ(sink.work[0].size(), 130);
    // Command208 leaves its statements under key 4, the delete first. The update passes over FLAG
    // 2 and also over values of 100 and above, which therefore keep their flag.
    EXPECT_EQ(sink.deferred.value(4),
              (QStringList{AsSent("DELETE FROM ETIPLU WHERE FLAG = 2", "ETIPLU", 0),
                           AsSent("UPDATE ETIPLU SET FLAG = 0 WHERE Nz(FLAG, 1) <> 2 AND Nz(FLAG, 1) < 100", "ETIPLU", 0)}));
    EXPECT_TRUE(sink.xml.isEmpty());
}

// The element orders the text numbers differently from the record: sell-by 4, best-before 5,
// packing 3, against 3, 4, 5 in the record. There is no best-before format line although its index
// is 2, because the fixture sets no text for it.
TEST_F(LabelDataTest, Command208ElementOfTheExample)
{
    xmlOn();
    label(123);
    Command208(sink);
    EXPECT_EQ(sink.xmlLines(),
              (QStringList{"<article_specific_labels>",
                           "<article_specific_label mode=\"write\">",
                           "<department_no>1</department_no>",
                           "<plu_no>123</plu_no>",
                           "<label_template>ETI5.xml</label_template>",
                           "<tlu_1_font>1</tlu_1_font>",
                           "<tlu_2_font>2</tlu_2_font>",
                           "<tlu_3_font>3</tlu_3_font>",
                           "<tlu_4_font>4</tlu_4_font>",
                           "<font_ingredients>6</font_ingredients>",
                           "<company_text_no>1</company_text_no>",
                           "<advertising_text_no>2</advertising_text_no>",
                           "<sell_by_date_text_no>4</sell_by_date_text_no>",
                           "<best_before_date_text_no>5</best_before_date_text_no>",
                           "<packing_date_text_no>3</packing_date_text_no>",
                           "<sell_by_date_format>DD/MM/YY</sell_by_date_format>",
                           "<packing_date_format>DD.MM</packing_date_format>",
                           "<sell_by_date_offset>3</sell_by_date_offset>",
                           "<best_before_date_offset>10</best_before_date_offset>",
                           "<sell_by_date_offset_unit>0</sell_by_date_offset_unit>",
                           "<best_before_date_offset_unit>0</best_before_date_offset_unit>",
                           "<barcode_no>7</barcode_no>",
                           "</article_specific_label>",
                           "</article_specific_labels>"}));
}

// The departments' barcode numbers are read once per run: each element still gets its own
// department's number, and one without a number gets none, whatever came before it.
TEST_F(LabelDataTest, Command208BarcodeNumberOfEachRowsOwnDepartment)
{
    xmlOn();
    exec("INSERT INTO REPARTI (CODREP, DESREP, EANSCO, FLAG) VALUES (2, 'SALUMI', '3', 0)");
    label(1);
    label(2, "CODREP = 4");
    label(3, "CODREP = 2");
    label(4);
    label(5, "CODREP = 4");
    Command208(sink);
    QStringList barcodes;
    // Splitting at the closing tag leaves the end of the list as a sixth piece, which mid(0, 5)
    // drops.
    for (const QString& element : sink.xml.split(QStringLiteral("</article_specific_label>")).mid(0, 5)) {
        const qsizetype at = element.indexOf(QStringLiteral("<barcode_no>"));
        // The opening tag is 12 characters long, so at + 12 is the number's first digit. A dash
        // marks an element without the tag.
        barcodes << (at < 0 ? QStringLiteral("-") : element.mid(at + 12, 1));
    }
    EXPECT_EQ(barcodes, (QStringList{"7", "7", "3", "-", "-"}));  // in CODREP, CODPLU order: 1/1 1/4 2/3 4/2 4/5
}

TEST_F(LabelDataTest, Command208MapsFontsThroughTheBMapInTheRecordAndTheUMapInTheElement)
{
    xmlOn();
    // Font 3 becomes 12 through this map. Font 120 lies beyond its four entries and keeps its
    // value, of which the two-digit field shows the last digits, 20; hence 01 02 12 20 in the
    // record.
    transfer::FontMapB = {0, 1, 2, 12};
    label(123, "TF4 = 120");
    Command208(sink);
    EXPECT_EQ(sink.work[0].mid(28, 8), "01021220");
    EXPECT_TRUE(sink.xml.contains("<tlu_3_font>3</tlu_3_font>"));
    EXPECT_TRUE(sink.xml.contains("<tlu_4_font>120</tlu_4_font>"));
}

// Index 0 is ambiguous: it can mean the first format or no format. The three rows separate the
// cases: no label and index 0 gives nothing, label 4 with index 0 gives format 0, and no label
// with index 2 still gives format 2.
TEST_F(LabelDataTest, Command208FormatsNeedALabelOrANonZeroIndex)
{
    xmlOn();
    settings::setup().Sell_by_format[0] = "DDMM";
    label(1, "LABELN = 0, DFLAGS = '0000'");
    label(2, "LABELN = 4, DFLAGS = '0000'");
    label(3, "LABELN = 0, DFLAGS = '10'");
    Command208(sink);
    const QString xml = sink.xml;
    // Cuts out the part from this PLU's number to the end of its element, so a format found there
    // cannot belong to another row.
    const auto element = [&xml](int plu) {
        const qsizetype from = xml.indexOf(QStringLiteral("<plu_no>%1</plu_no>").arg(plu));
        return xml.mid(from, xml.indexOf("</article_specific_label>", from) - from);
    };
    EXPECT_FALSE(element(1).contains("_format>"));
    EXPECT_TRUE(element(2).contains("<sell_by_date_format>DDMM</sell_by_date_format>"));
    EXPECT_TRUE(element(3).contains("<sell_by_date_format>DD/MM/YY</sell_by_date_format>"));  // "10" is 0010: sell-by 2
    // The stored word '10' is padded on the left to four digits in the record.
    EXPECT_EQ(sink.work[2].mid(48, 4), "0010");
}

// A bad value costs the row one field, not its record: the record carries 00 and the element
// leaves the font out. The rows are in PLU order, so work[0] belongs to PLU 1.
TEST_F(LabelDataTest, Command208BadRowsAreLoggedAndTheRowsAfterThemStillGo)
{
    xmlOn();
    label(1, "TF1 = NULL");
    label(2, "TF2 = 70000");
    label(3, "DFLAGS = NULL");
    label(4, "DFLAGS = '0030'");  // sell-by index 6: no setting
    label(5);
    EXPECT_TRUE(Command208(sink));
    // Asserted rather than expected, because the checks below index into the list.
    ASSERT_EQ(sink.work.size(), 5);
    EXPECT_EQ(sink.work[0].mid(28, 2), "00");
    EXPECT_EQ(sink.work[1].mid(30, 2), "00");
    EXPECT_EQ(sink.xml.count("<article_specific_label mode"), 5);
    EXPECT_EQ(sink.xml.count("<tlu_1_font>"), 4);
    EXPECT_EQ(sink.xml.count("<tlu_2_font>"), 4);
    EXPECT_EQ(sink.xml.count("<sell_by_date_format>"), 3);  // not for 3 (index 0, no text) nor for 4
    EXPECT_TRUE(sink.xml.endsWith("</article_specific_labels>\r\n"));
    EXPECT_EQ(sink.deferred.value(4).size(), 2);
    const QString text = log();
    EXPECT_TRUE(text.contains("REPARTO 1 PLU 1: TF1 NON VALIDO, INVIATO 00"));
    EXPECT_TRUE(text.contains("REPARTO 1 PLU 2: TF2 NON VALIDO"));
    EXPECT_TRUE(text.contains("REPARTO 1 PLU 3: DFLAGS NULLO"));
    EXPECT_TRUE(text.contains("REPARTO 1 PLU 4: INDICE 6 DI sell_by_date_format"));
    // The problems go to the log alone; a message box would hold up the transfer.
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(LabelDataTest, Command208LeavesDeletedRowsToItsDeferredDeleteAndCarriesTheFilter)
{
    xmlOn();
    // FLAG 2 marks a deletion, and Command208 writes no record for it: the row is only removed by
    // the deferred statement.
    label(1, "FLAG = 2");
    common::SetFlagFilter(1);
    // Text added to the filter must turn up at the end of both deferred statements, so that a send
    // limited to some departments resets just those rows.
    common::FlagFilter += " AND CODREP IN(1)";
    EXPECT_TRUE(Command208(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_EQ(
        sink.deferred.value(4),
        (QStringList{AsSent("DELETE FROM ETIPLU WHERE FLAG = 2 AND Nz(FLAG, 1) <> 0 AND CODREP IN(1)", "ETIPLU", 0),
                     AsSent("UPDATE ETIPLU SET FLAG = 0 WHERE Nz(FLAG, 1) <> 2 AND Nz(FLAG, 1) < 100 AND Nz(FLAG, 1) <> 0 "
                                  "AND CODREP IN(1)", "ETIPLU", 0)}));
}

// Inherits the departments and format texts, but fills ETIREP, where one department can hold a
// deletion and a write at once.
class Command243Test : public LabelDataTest {
protected:
    void department(int flag, const QString& changes = {})
    {
        exec(QStringLiteral("INSERT INTO ETIREP (CODREP, LABELT, LABELN, LFLAG, TF1, TF2, TF3, TF4, INGFONT, ORGTEXT, "
                            "ADVTEXT, PCKTEXT, SELTEXT, USETEXT, DFLAGS, DSFLAG, SELOFF, USEOFF, FLAG) "
                            "VALUES (4, 2, 7, '0001', 1, 2, 3, 4, 6, 1, 2, 3, 4, 5, '0093', '5', 3, 10, %1)")
                 .arg(flag));
        // Matches on FLAG because the rows share department 4. A test that needs separate changes
        // must give its rows different flags.
        if (!changes.isEmpty())
            exec(QStringLiteral("UPDATE ETIREP SET %1 WHERE FLAG = %2").arg(changes).arg(flag));
    }
};

TEST_F(Command243Test, DeletionsThenWritesInTwoListsWithUnmappedFonts)
{
    xmlOn();
    // With this map fonts 2 and 3 would become 09. The expected record keeps 0102030406, which
    // shows that Command243 leaves fonts as stored, unlike Command208.
    transfer::FontMapB = {0, 9, 9, 9};
    department(2);
    department(1);
    common::SetFlagFilter(1);
    common::FlagFilter += " AND CODREP IN(1)";  // never applied here
    EXPECT_TRUE(Command243(sink));
    // The four digits after the command number are 0001 for a deletion and 0000 for a write. A
    // deletion stops after the label type, at 17 characters.
    EXPECT_EQ(sink.work,
              (QStringList{"0002430001000400"
                           "2",
                           "0002430000000400"
                           "2"
                           "07"
                           "0001"
                           "0102030406"
                           "0102030405"
                           "0093"
                           "0005"
                           "003"
                           "010"}));
    EXPECT_EQ(sink.work[1].size(), 57);
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.mid(0, 6),
              (QStringList{"<department_specific_labels>", "<department_specific_label mode=\"delete\">",
                           "<department_no>4</department_no>", "<label_template>ETI7.xml</label_template>",
                           "</department_specific_label>", "</department_specific_labels>"}));
    // Deletions and writes each get their own enclosing list, so the opening tag occurs twice.
    EXPECT_EQ(xml.count("<department_specific_labels>"), 2);
    EXPECT_TRUE(xml.contains("<tlu_1_font>1</tlu_1_font>"));
    EXPECT_FALSE(xml.contains("<barcode_no>"));  // the department has no EANSCO
    EXPECT_EQ(sink.deferred.value(11),
              (QStringList{AsSent("DELETE FROM ETIREP WHERE FLAG = 2", "ETIREP", 0),
                           AsSent("UPDATE ETIREP SET FLAG = 0 WHERE Nz(FLAG, 1) <> 2", "ETIREP", 0)}));
}

// Label number 0 is treated in two ways: a deletion still names template ETI0.xml, while a write
// omits the template. The write also sends the format at index 0, where Command208 would need a
// label number.
TEST_F(Command243Test, DeletionWithoutLabelNumberAndFormatsWithoutOne)
{
    xmlOn();
    settings::setup().Sell_by_format[0] = "DDMM";
    department(2, "LABELN = 0");
    department(1, "LABELN = 0, DFLAGS = '0000'");
    Command243(sink);
    EXPECT_TRUE(sink.xml.contains("<label_template>ETI0.xml</label_template>"));
    EXPECT_EQ(sink.xml.count("<label_template>"), 1);  // the write has no label number
    EXPECT_TRUE(sink.xml.contains("<sell_by_date_format>DDMM</sell_by_date_format>"));
}

TEST_F(Command243Test, NothingToSendStillQueuesAndXmlOffWritesNoXml)
{
    // An empty table counts as success, and the two statements are queued all the same.
    EXPECT_TRUE(Command243(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_EQ(sink.deferred.value(11).size(), 2);
    department(1);
    Command243(sink);
    EXPECT_EQ(sink.work.size(), 1);
    EXPECT_TRUE(sink.xml.isEmpty());
}

struct NibbleCase {
    const char* bits;
    const char* hex;
};

class NibbleTest : public ::testing::TestWithParam<NibbleCase> {};

// Leading zeros do not matter, so "101" and "0101" both give 5, while a digit other than 0 or 1
// gives an empty result.
TEST_P(NibbleTest, BitsReadAsADecimalNumber) { EXPECT_EQ(NibbleToHex(GetParam().bits), GetParam().hex); }

INSTANTIATE_TEST_SUITE_P(Cases, NibbleTest,
                         ::testing::Values(NibbleCase{"0101", "5"}, NibbleCase{"101", "5"}, NibbleCase{"2", ""},
                                           NibbleCase{"0000", "0"}, NibbleCase{"1111", "F"}));

TEST(LabelFlags, HexToNibbleTakesUpperCaseDigitsOnly)
{
    EXPECT_EQ(HexToNibble("0"), "0000");
    EXPECT_EQ(HexToNibble("F"), "1111");
    // QString() equals any empty string in this comparison, so the test does not tell null from
    // empty.
    EXPECT_EQ(HexToNibble("a"), QString());
    EXPECT_EQ(HexToNibble("10"), QString());
}

TEST(LabelFlags, HexWordOfSixteenBinaryDigits)
{
    // Each group of four bits gives one digit: 0000 0001 0010 0110 is 0126. Fifteen digits, or one
    // digit that is not a bit, give an empty result rather than a partial word.
    EXPECT_EQ(HexWordOf("0000000100100110"), "0126");
    EXPECT_EQ(HexWordOf("1111101011001111"), "FACF");
    EXPECT_EQ(HexWordOf("000000010010011"), QString());
    EXPECT_EQ(HexWordOf("0000000100100112"), QString());
}

TEST(LabelFlags, DateIndexesOfTheFlagWord)
{
    const DateFormatIndexes i = DecodeDateFlags(QStringLiteral("0093"));
    EXPECT_EQ(i.packing, 3);
    EXPECT_EQ(i.sellBy, 2);
    EXPECT_EQ(i.bestBefore, 2);
    EXPECT_EQ(DecodeDateFlags(basic::Variant::null()).sellBy, 0);
    // Three digits are enough: 1C0 is 1 1100 0000, whose top three bits make best-before 7.
    EXPECT_EQ(DecodeDateFlags(QStringLiteral("1C0")).bestBefore, 7);
    // A bad digit is four off bits in its own place: the digits after it keep their bits.
    for (const char* word : {"x093", "0x93"}) {
        const DateFormatIndexes bad = DecodeDateFlags(QString::fromLatin1(word));
        EXPECT_EQ((std::array{bad.packing, bad.sellBy, bad.bestBefore}), (std::array{3, 2, 2})) << word;
    }
    // The word is read as 0103: the low three bits give 3, the next three 0 and the three above
    // them 4.
    const DateFormatIndexes lost = DecodeDateFlags(QStringLiteral("01g3"));  // bits 9 to 12 lost
    EXPECT_EQ((std::array{lost.packing, lost.sellBy, lost.bestBefore}), (std::array{3, 0, 4}));
}

}  // namespace

namespace {

TEST_F(LabelDataTest, OlderSixteenCharacterFlagWordsArePackedToFourHexDigits)
{
    xmlOn();
    // The sixteen characters are bits: 0000 0000 1001 0011 packs to 0093, the sample word, so the
    // same format texts must come out.
    label(1, "DFLAGS = '0000000010010011', DSFLAG = '0000000000000101'");
    Command208(sink);
    EXPECT_EQ(sink.work[0].mid(48, 8), "00930005");
    EXPECT_TRUE(sink.xml.contains("<sell_by_date_format>DD/MM/YY</sell_by_date_format>"));
    EXPECT_TRUE(sink.xml.contains("<packing_date_format>DD.MM</packing_date_format>"));
    EXPECT_EQ(FlagWord(QStringLiteral("0000000010010012")).toString(), "0000000010010012");  // not bits: as stored
}

}  // namespace
