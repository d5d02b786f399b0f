// Merchandise groups, barcode layouts, tares and VAT rates (commands 210, 214, 215, 218).
#include "commands/TableBuilderTables.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"

#include "support/CaseName.h"
#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
const QChar kLineBreak(0xD2);  // the scales' line separator, code 210

class CodeTableTest : public TableBuilderTest {};

// A write reads 000215, 0000, department, code and an eight-digit weight. For the tare with FLAG 2
// the two copies differ: norva gets a short record with 0001 after the command number, work gets a
// full write whose weight is zero. Department 1 comes before department 2 although its row was
// inserted last.
TEST_F(CodeTableTest, TareRecordsAndTheDeletionsTwoCopies)
{
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 3, 150, 1)"));
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 4, 90, 2)"));
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 9, 20, 0)"));
    EXPECT_TRUE(Command215(sink));
    // Writes first (every tare not deleted, by department and code), then the deletions.
    EXPECT_EQ(sink.norva,
              (QStringList{"00021500000001000900000020", "00021500000002000300000150", "000215000100020004"}));
    EXPECT_EQ(sink.work,
              (QStringList{"00021500000001000900000020", "00021500000002000300000150", "00021500000002000400000000"}));
    // The builder itself leaves the rows alone and queues both statements in slot 9, the deletion
    // before the reset. In the other order the reset would turn FLAG 2 into 0 and the deletion
    // would find nothing. Nz makes a NULL flag count as 1, so it is reset as well.
    EXPECT_EQ(sink.deferred.value(9), (QStringList{AsSent("DELETE FROM TARA WHERE FLAG = 2", "TARA", 0),
                                                   AsSent("UPDATE TARA SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0", "TARA", 0)}));
}

TEST_F(CodeTableTest, TareGoldenRecords)
{
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 3, 150, 2)"));
    Command215(sink);
    EXPECT_EQ(sink.norva, QStringList{"000215000100020003"});
    EXPECT_EQ(sink.work, QStringList{"00021500000002000300000000"});
    // The deletion has only been queued in the sink, so the row is still in the table and can be
    // turned back into a write.
    exec(QStringLiteral("UPDATE TARA SET FLAG = 0"));
    // A fresh sink drops the deletion recorded above, which would otherwise stay in front of the
    // new record.
    sink = RecordingSink();
    Command215(sink);
    EXPECT_EQ(sink.work, QStringList{"00021500000002000300000150"});
}

TEST_F(CodeTableTest, TareXmlWritesThenDeletionsInOneGroup)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 3, 150, 0)"));
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 5, 10, 2)"));
    Command215(sink);
    // Both modes share one tares element. A deletion names only department and number, while a
    // write adds the weight and a name made from the number, here Tara 3.
    EXPECT_EQ(
        sink.xmlLines(),
        (QStringList{"<tares>", "<tare mode=\"write\">", "<department_no>1</department_no>", "<tare_no>3</tare_no>",
                     "<name>Tara 3</name>", "<tare_value>150</tare_value>", "</tare>", "<tare mode=\"delete\">",
                     "<department_no>1</department_no>", "<tare_no>5</tare_no>", "</tare>", "</tares>"}));
}

// Without rows not even the enclosing XML element is opened, although XML is on. The deferred
// statements do not depend on rows having been sent.
TEST_F(CodeTableTest, EmptyTablesWriteNothingButQueueTheirStatements)
{
    xmlOn();
    Command210(sink);
    Command215(sink);
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_EQ(sink.deferred.value(8), (QStringList{AsSent("DELETE FROM GMERCE WHERE FLAG = 2", "GMERCE", 0),
                                                   AsSent("UPDATE GMERCE SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0", "GMERCE", 0)}));
    EXPECT_EQ(sink.deferred.value(9).size(), 2);
}

// The group with FLAG 2 was inserted last and still goes first, in the records as in the XML. Here
// norva and work hold the same deletion record, unlike the tares.
TEST_F(CodeTableTest, GroupDeletionsComeFirstInFileAndXml)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 7, 'SALUMI', 2, 1)"));
    exec(QStringLiteral("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 5, 'VECCHIO', 0, 2)"));
    EXPECT_TRUE(Command210(sink));
    // A deletion has 0001 after the command number, then department 0001 and group 000005. A write
    // has 0000 there and adds the name padded to 20 characters, 6 of SALUMI and 14 blanks, and
    // CODCPR as 0002.
    const QStringList expected{"00021000010001000005",
                               QStringLiteral("0002100000000100") + "0007" + "SALUMI" + blanks(14) + "0002"};
    EXPECT_EQ(sink.work, expected);
    EXPECT_EQ(sink.norva, expected);
    EXPECT_EQ(sink.xmlLines(),
              (QStringList{"<article_groups>", "<article_group mode=\"delete\">", "<department_no>1</department_no>",
                           "<article_group_no>5</article_group_no>", "<name>VECCHIO</name>", "</article_group>",
                           "<article_group mode=\"write\">", "<department_no>1</department_no>",
                           "<article_group_no>7</article_group_no>", "<name>SALUMI</name>", "</article_group>",
                           "</article_groups>"}));
}

// The recording sink splits at bars, so a bar left in the name would show up as a fourth record.
// Bar and CR LF each become a single character 210, which leaves 17 blanks to fill the 20 of the
// name field.
TEST_F(CodeTableTest, GroupNameWithBarAndLineBreakStaysOneRecordAndLongNameIsWholeInXml)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 1, 'A|B', 0, 1)"));
    rawExec(QStringLiteral(
        "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 2, 'C' || char(13, 10) || 'D', 0, 1)"));
    rawExec(QStringLiteral(
        "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 3, 'ABCDEFGHIJKLMNOPQRSTUV', 0, 1)"));
    Command210(sink);
    ASSERT_EQ(sink.work.size(), 3);
    EXPECT_EQ(sink.work.at(0),
              QStringLiteral("0002100000000100") + "0001" + "A" + kLineBreak + "B" + blanks(17) + "0000");
    EXPECT_EQ(sink.work.at(1),
              QStringLiteral("0002100000000100") + "0002" + "C" + kLineBreak + "D" + blanks(17) + "0000");
    // The name has 22 letters. The record cuts it to its 20-character field, while the XML below
    // carries it whole.
    EXPECT_EQ(sink.work.at(2), QStringLiteral("0002100000000100") + "0003" + "ABCDEFGHIJKLMNOPQRST" + "0000");
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<name>ABCDEFGHIJKLMNOPQRSTUV</name>")));
}

// The layout's last character, C or c, stays in the record but is taken off in the XML, where
// 21PPPPPIIIIIC becomes 21PPPPPIIIII. The first row has FLAG 2 and the second none, yet both go
// out as writes.
TEST_F(CodeTableTest, BarcodeKeepsItsCheckMarkInTheRecordOnly)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (3, '5', '21PPPPPIIIIIC', 2)"));
    exec(QStringLiteral("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN) VALUES (3, '6', '22PPPPPIIIIIc')"));
    EXPECT_TRUE(Command214(sink));
    // FLAG plays no part: every layout is a write.
    EXPECT_EQ(sink.work,
              (QStringList{QStringLiteral("0002140000000300") + "05" + "0" + "21PPPPPIIIIIC",
                           QStringLiteral("0002140000000300") + "06" + "0" + "22PPPPPIIIIIc"}));
    EXPECT_EQ(sink.xmlLines(),
              (QStringList{"<barcodes>", "<barcode mode=\"write\">", "<barcode_no>5</barcode_no>",
                           "<barcode_type>0</barcode_type>", "<barcode_definition>21PPPPPIIIII</barcode_definition>",
                           "</barcode>", "<barcode mode=\"write\">", "<barcode_no>6</barcode_no>",
                           "<barcode_type>0</barcode_type>", "<barcode_definition>22PPPPPIIIII</barcode_definition>",
                           "</barcode>", "</barcodes>"}));
    // With FLAG ignored there is nothing to delete or reset, so this builder queues no statement.
    EXPECT_TRUE(sink.deferred.isEmpty());
}

TEST_F(CodeTableTest, EmptyBarcodeWithXmlOnEndsTheBuilder)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN) VALUES (3, '5', '')"));
    // The answer has to be scripted before the builder runs, because the box comes up inside the
    // call.
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command214(sink));
    EXPECT_EQ(ui->boxes().at(0).text,
              QStringLiteral("Command214_Error Nr.: 5 Chiamata di routine o argomento non validi"));
    // The error ends the builder before the record is written, so neither output holds a half-sent
    // layout.
    EXPECT_TRUE(sink.work.isEmpty());
}

// The field is the rate in hundredths, written with four digits: 4 gives 0400 and 10.5 gives 1050.
struct RateCase {
    const char* name;
    double rate;
    const char* field;
};

class VatRateTest : public TableBuilderTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(VatRateTest, RateGoesAsWholePartAndHundredths)
{
    // Seventeen significant digits are enough to carry a double through text unchanged, so the
    // builder reads the very value given in the case.
    exec(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA', %1)")
             .arg(GetParam().rate, 0, 'g', 17));
    EXPECT_TRUE(Command218(sink));
    EXPECT_EQ(sink.work, QStringList{QStringLiteral("000218000000000001") + QLatin1String(GetParam().field)});
    EXPECT_EQ(sink.norva, sink.work);
}

INSTANTIATE_TEST_SUITE_P(Rates, VatRateTest,
                         ::testing::Values(RateCase{"Whole22", 22, "2200"}, RateCase{"Half10", 10.5, "1050"},
                                           RateCase{"Single2205", 22.05, "2205"}, RateCase{"Round4999", 4.999, "0500"},
                                           RateCase{"Four", 4, "0400"}, RateCase{"CarryIntoWhole", 9.9999, "1000"}),
                         talvero::test::CaseName{});

}  // namespace
