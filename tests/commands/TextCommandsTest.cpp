// Receipt, customer, advertising, date and description texts (commands 211, 212, 213, 219, 220, 229).
#include "commands/TableBuilderTables.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"

#include "support/QtPrint.h"

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
QString ch(int code) { return QString(QChar(code)); }  // codes 128..255 are the same in Latin-1 and the records
// A bar, or a CR LF pair, becomes this single character in the records.
const QString kLineBreak = ch(210);

// Settings start fresh here, so a test that expects XML has to call xmlOn() itself.
class TextCommandTest : public TableBuilderTest {};

// Department 3 is inserted first but sent last, because the records go in department order. Header
// and footer differ in the last digit before the text, 0 or 1, and the text is filled with blanks
// to 140 characters. The lone LF in the header becomes a blank, unlike the CR LF pair.
TEST_F(TextCommandTest, ReceiptHeaderAndFooterInOneCallWithLineBreaksAndMarkup)
{
    // RIGA1 CR LF RIGA2 | RIGA3, a lone LF, and the marker 212 twice in the footer.
    rawExec(QStringLiteral(
        "INSERT INTO TESTOSCO (CODREP, HEADER, FOOTER) VALUES "
        "(3, 'RIGA1' || char(13, 10) || 'RIGA2|RIGA3' || char(10) || 'X', 'A' || char(212) || 'B' || char(212))"));
    exec(QStringLiteral("INSERT INTO TESTOSCO (CODREP, HEADER, FOOTER) VALUES (1, 'H', 'F')"));
    EXPECT_TRUE(Command211(sink));
    EXPECT_EQ(sink.writeCalls, 2);  // one call per department
    const QString header3 = "RIGA1" + kLineBreak + "RIGA2" + kLineBreak + "RIGA3 X";
    // The first marker 212 turns into two characters, code 5 and "2". The one that ends the text
    // stays as it is, so four stored characters become five.
    const QString footer3 = "A" + ch(5) + "2" + "B" + ch(212);
    EXPECT_EQ(sink.work,
              (QStringList{QStringLiteral("00021100000001000") + "H" + blanks(139),
                           QStringLiteral("00021100000001001") + "F" + blanks(139),
                           QStringLiteral("00021100000003000") + header3 + blanks(140 - header3.size()),
                           QStringLiteral("00021100000003001") + footer3 + blanks(140 - footer3.size())}));
    EXPECT_EQ(sink.norva, sink.work);
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// The stored text has exactly 140 characters. Marker 211 becomes code 5 and "1", which makes 141,
// so the last X is dropped and 138 of the 139 remain. The cut has to come after the markup is
// replaced, or the record would be one character too long.
TEST_F(TextCommandTest, ReceiptTextGrownByItsMarkupIsCutTo140)
{
    exec(QStringLiteral("INSERT INTO TESTOSCO (CODREP, HEADER, FOOTER) VALUES (1, '%1', '')")
             .arg(ch(211) + QString(139, 'X')));
    Command211(sink);
    EXPECT_EQ(sink.work.at(0), QStringLiteral("00021100000001000") + ch(5) + "1" + QString(138, 'X'));
}

// The text field is 70 wide: "MACELLERIA" takes 10 and leaves 60 blanks. The bar is replaced one
// for one, so "VIA ROMA", the break and "TORINO" take 15 and leave 55.
TEST_F(TextCommandTest, CustomerTextWithBarIsOneRecord)
{
    exec(QStringLiteral("INSERT INTO COMPANY (CODCOM, DESCOM) VALUES ('4', 'MACELLERIA')"));
    exec(QStringLiteral("INSERT INTO COMPANY (CODCOM, DESCOM) VALUES ('5', 'VIA ROMA|TORINO')"));
    EXPECT_TRUE(Command212(sink));
    EXPECT_EQ(sink.work,
              (QStringList{QStringLiteral("000212000000000004MACELLERIA") + blanks(60),
                           QStringLiteral("000212000000000005VIA ROMA") + kLineBreak + "TORINO" + blanks(55)}));
}

// A NULL text gives a record with 0001 after the command number and no text, while an empty text
// is still a write, with 100 blanks. Rows with FLAG 0 are sent too, so the command does not wait
// for a change mark.
TEST_F(TextCommandTest, AdvertisingLineNullDeletesOverLongIsCutAndLaterDepartmentsGo)
{
    xmlOn();
    rawExec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (1, 'A', '%1', 0)")
                .arg(QString(120, 'P')));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (2, 'B', NULL, 2)"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (3, 'C', 'OFFERTA|OGGI', 0)"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (4, 'D', '', 0)"));
    EXPECT_TRUE(Command213(sink));
    EXPECT_EQ(sink.work,
              (QStringList{QStringLiteral("0002130000000100") + QString(100, 'P'), "0002130001000200",
                           QStringLiteral("0002130000000300OFFERTA") + kLineBreak + "OGGI" + blanks(88),
                           QStringLiteral("0002130000000400") + blanks(100)}));
    // The cut to 100 characters applies to the record alone: the XML carries all 120. The NULL
    // text, a deletion in the records, is here a write with an empty string.
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.mid(0, 6),
              (QStringList{"<texts>", "<text mode=\"write\">", "<text_no>1</text_no>", "<text_type>1</text_type>",
                           "<text_string>" + QString(120, 'P') + "</text_string>", "</text>"}));
    EXPECT_EQ(xml.mid(6, 5),
              (QStringList{"<text mode=\"write\">", "<text_no>2</text_no>", "<text_type>1</text_type>",
                           "<text_string></text_string>", "</text>"}));
    // Index 14 is the third text's string, after the opening line, two elements of five lines and
    // three lines of its own. The bar becomes a character reference here, not character 210.
    EXPECT_EQ(xml.at(14), QStringLiteral("<text_string>OFFERTA&#xA;OGGI</text_string>"));
    EXPECT_EQ(xml.last(), QStringLiteral("</texts>"));
}

// Code 7 was inserted last and goes first. Its deletion record ends after the code, whereas its
// XML element still holds the description. The written text is filled to 30 characters.
TEST_F(TextCommandTest, DateTextsByCodeDeletionsKeepTheirTextInXml)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE, FLAG) VALUES (9, 'CONFEZIONATO IL', 1)"));
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE, FLAG) VALUES (7, 'SCADENZA', 2)"));
    EXPECT_TRUE(Command219(sink));
    EXPECT_EQ(sink.work,
              (QStringList{"000219000100000007", QStringLiteral("000219000000000009CONFEZIONATO IL") + blanks(15)}));
    EXPECT_EQ(sink.xmlLines().mid(0, 6),
              (QStringList{"<texts>", "<text mode=\"delete\">", "<text_no>7</text_no>", "<text_type>2</text_type>",
                           "<text_string>SCADENZA</text_string>", "</text>"}));
    // The row is not deleted while the command runs: the statement waits in the sink under key 13.
    EXPECT_EQ(sink.deferred.value(13), QStringList{AsSent("DELETE FROM DATETXT WHERE FLAG = 2", "DATETXT", 0)});
}

TEST_F(TextCommandTest, NullDateTextEndsTheBuilderWithTheGroupOpenAndNothingQueued)
{
    xmlOn();
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE, FLAG) VALUES (1, NULL, 1)"));
    // The answer is queued beforehand because the builder opens its message box while it runs.
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command219(sink));
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Command219_Error Nr.: 94 Utilizzo non valido di Null"));
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("DEBUG"));
    EXPECT_FALSE(sink.xml.contains(QStringLiteral("</texts>")));
    // With no statement queued, the table keeps its rows and marks as they were.
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// The rows are inserted in reverse to show the sorting by department. Texts fill 60 characters:
// "GUSTO", the break and "QUALITA" take 13, leaving 47. XML is switched on to show that this
// command adds none.
TEST_F(TextCommandTest, AdvertisingLabelTexts)
{
    exec(QStringLiteral("INSERT INTO MERCHANDIZING (CODREP, DESMER) VALUES (2, 'PROVA')"));
    exec(QStringLiteral("INSERT INTO MERCHANDIZING (CODREP, DESMER) VALUES (1, 'GUSTO|QUALITA')"));
    xmlOn();
    EXPECT_TRUE(Command220(sink));
    EXPECT_EQ(sink.work,
              (QStringList{QStringLiteral("000220000000000001GUSTO") + kLineBreak + "QUALITA" + blanks(47),
                           QStringLiteral("000220000000000002PROVA") + blanks(55)}));
    EXPECT_TRUE(sink.xml.isEmpty());
}

// CR LF shrinks to one character, so "PRIMA", the break and "SECONDA" take 13 of 100 and 87 blanks
// follow. The deletion of code 3 goes ahead of the write of code 12, without its text.
TEST_F(TextCommandTest, DescriptionTextsWithLineBreaksAndDeletions)
{
    rawExec(QStringLiteral(
        "INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (1, 12, 'PRIMA' || char(13, 10) || 'SECONDA', 1)"));
    exec(QStringLiteral("INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (1, 3, 'VIA', 2)"));
    EXPECT_TRUE(Command229(sink));
    EXPECT_EQ(sink.work,
              (QStringList{"00022900010001000003",
                           QStringLiteral("00022900000001000012PRIMA") + kLineBreak + "SECONDA" + blanks(87)}));
    EXPECT_EQ(sink.deferred.value(18), QStringList{AsSent("DELETE * FROM TDESC WHERE FLAG = 2", "TDESC", 0)});
}

}  // namespace
