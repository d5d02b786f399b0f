/*
 * Gives the interpreter hand-built answers for many tables and compares the rows they leave. Most
 * of the checks run from one list of cases: prepare rows, interpret lines as a read, query,
 * compare. The tests after it cover what a row comparison can't show: log texts, message boxes,
 * the emptying of a table at the first good row, and the reading going on after a failed insert.
 * Two rules recur: reading the same key twice leaves one row, and a local row still to send is not
 * overwritten.
 */
#include "answers/AnswerFixture.h"

#include "common/AnsiText.h"
#include "state/ReceiveState.h"

#include <gmock/gmock.h>

namespace talvero::answers::test {
namespace {

using Rows = QList<QStringList>;

// Builds the 16 characters that open an answer line: a zero, the number on five digits, 0007, the
// department on four and the scale on two. For example, head(215, "0001") gives 0002150007000100.
// The table's own fields start at character 17, so department and scale must be passed at exactly
// these widths.
QString head(int code, const QString& department = QStringLiteral("0000"), const QString& scale = QStringLiteral("00"))
{
    return QStringLiteral("0") + QString::number(code).rightJustified(5, QLatin1Char('0')) + QStringLiteral("0007")
        + department + scale;
}

// Cuts a longer text as well as padding a shorter one, so the result has exactly the given width
// and the fields after it stay in place.
QString pad(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }

// One answer and the rows it should leave. Two lines in a case arrive in the same file, which is
// how a second read of the same key and a text split over two records are tested.
struct StoreCase {
    const char* name;
    // Where the case is about replacing, keeping or removing, these give the row that is already
    // there: a tare of 20 becomes 15 when the answer says 00000015, and disappears when it says
    // 00000000.
    QStringList before;  // statements run first
    QStringList lines;
    // Chooses the columns that carry the point of the case. Where it counts rows, the answer
    // should leave nothing or must not leave doubles.
    QString query;
    // Compared as text, with "<null>" for a null column. An empty string is a different result:
    // the serial settings leave "" in their three text columns although 93 characters arrive for
    // them.
    Rows expected;
};

// In these tables FLAG tells whether a row is in step with the scales. 0 means it is, and the
// answer may replace it. Ingredients with 2, label data with null, a department label with 1 and a
// picture key with 2 are still to send, so both their values and their mark must survive. Most
// answers store 0 themselves; the trace columns store 1.
class Stores : public AnswerTest, public ::testing::WithParamInterface<StoreCase> {};

// Nothing here looks at the log, so a case that expects no row doesn't tell a refused line from
// one skipped on purpose.
TEST_P(Stores, TheRowsOfTheAnswer)
{
    for (const QString& sql : GetParam().before)
        exec(sql);
    // Command 0 makes this a read. Under a send such as 207 the interpreter ignores some of these
    // numbers, the registry among them, and would store nothing.
    answer(GetParam().lines, 0);
    // Numbers lose their leading zeros: 0012 is stored as 12, and VAT 2205, in hundredths, as
    // 22.05. Flag words such as 00F0 or 01C8 are kept as text with their zeros. Whether padding
    // goes depends on the table: a department's name is trimmed, while the names of goods groups
    // and operators keep their 20 characters.
    EXPECT_EQ(rows(GetParam().query), GetParam().expected);
}

// Double blanks inside the text and the blanks at its end are both expected back unchanged;
// receipt texts are not trimmed.
const QString k140a = pad(QStringLiteral("INTESTAZIONE  NEGOZIO"), 140);
const QString k140b = pad(QStringLiteral("GRAZIE E ARRIVEDERCI "), 140);
// 436 characters are 109 keys of four, which is why the case expects key numbers 1 to 109.
const QString kKeys436 = QString(436, QLatin1Char('7'));

// Ingredients are trimmed only after joining: two blanks, 447 letters and a blank, then "BB" with
// two blanks, make 450 characters with the inner blank kept. The registry takes as many four-digit
// groups as its count says, here 03, and names a department missing from REPARTI by its number. An
// advertising line changes an existing department but creates none, so 0009 leaves no row. In the
// keyboard read twice, the second text "DDDDEEEEFF" gives two keys; the incomplete "FF" is dropped
// and the first read's third key is gone.
INSTANTIATE_TEST_SUITE_P(
    , Stores,
    ::testing::Values(
        StoreCase{"DepartmentTrimmed",
                  {},
                  {head(206) + "0003" + pad("SALUMERIA", 20) + "0012" + "05"},
                  "SELECT CODREP, DESREP, REPPRI, EANSCO, FLAG FROM REPARTI",
                  {{"3", "SALUMERIA", "12", "5", "0"}}},
        StoreCase{"GroupMainGroupNotRead",
                  {},
                  {head(210, "0002") + "0011" + pad("FORMAGGI", 20) + "0002"},
                  "SELECT CODREP, CODGM, DESGM, CODCPR FROM GMERCE",
                  {{"2", "11", pad("FORMAGGI", 20), "0"}}},
        StoreCase{"TareOfWeightZeroRemovesIt",
                  {"INSERT INTO TARA (CODREP, CODTARA, TARAW) VALUES (1, 4, 20)"},
                  {head(215, "0001") + "04" + "00000000"},
                  "SELECT COUNT(*) FROM TARA",
                  {{"0"}}},
        StoreCase{"TareReplaced",
                  {"INSERT INTO TARA (CODREP, CODTARA, TARAW) VALUES (1, 4, 20)"},
                  {head(215, "0001") + "04" + "00000015"},
                  "SELECT CODREP, CODTARA, TARAW, FLAG FROM TARA",
                  {{"1", "4", "15", "0"}}},
        StoreCase{"VatWhole",
                  {},
                  {head(218) + "01" + "2200"},
                  "SELECT CODIVA, DESIVA, PERIVA FROM IVA",
                  {{"1", "IVA", "22"}}},
        StoreCase{"VatWithHundredths",
                  {},
                  {head(218) + "02" + "2205"},
                  "SELECT CODIVA, ROUND(PERIVA, 2) FROM IVA",
                  {{"2", "22.05"}}},
        StoreCase{"BarcodeWithoutPattern",
                  {},
                  {head(214, "0001", "01") + "02" + "1" + QString(13, ' ')},
                  "SELECT COUNT(*) FROM CODICIEAN",
                  {{"0"}}},
        StoreCase{"Barcode",
                  {},
                  {head(214, "0001", "01") + "02" + "1" + "20PPPPPWWWWWC"},
                  "SELECT CODREP, CODEAN, DESEAN, FLAG FROM CODICIEAN",
                  {{"1", "02", "20PPPPPWWWWWC", "0"}}},
        StoreCase{"ReceiptTexts",
                  {},
                  {head(211, "0003") + "0" + k140a, head(211, "0003") + "1" + k140b},
                  "SELECT CODREP, HEADER, FOOTER FROM TESTOSCO",
                  {{"3", k140a, k140b}}},
        StoreCase{"AdvertisingLineOfADepartment",
                  {"INSERT INTO REPARTI (CODREP, DESREP) VALUES (4, 'PANE')"},
                  {head(213, "0004", "01") + pad("  PANE FRESCO", 100), head(213, "0009", "01") + pad("ALTRO", 100)},
                  "SELECT CODREP, DESSCO1 FROM REPARTI",
                  {{"4", "PANE FRESCO"}}},
        StoreCase{"TraceColumnsFromZero",
                  {},
                  {head(269, "0001") + "000123" + pad("0;1;2", 20)},
                  "SELECT COUNT(*) FROM PLUTRC",
                  {{"0"}}},
        StoreCase{"TraceColumns",
                  {},
                  {head(269, "0001") + "000123" + pad("3;4", 20)},
                  "SELECT CODREP, CODPLU, TRCDIR, FLAG FROM PLUTRC",
                  {{"1", "123", pad("3;4", 20), "1"}}},
        StoreCase{"IngredientsJoinedKeepTheBlankAtTheJoin",
                  {},
                  {head(209, "0001") + "000123" + "0" + "  " + QString(447, 'A') + " ",
                   head(209, "0001") + "000123" + "1" + "BB  "},
                  "SELECT LENGTH(LISTA), SUBSTR(LISTA, 447), FLAG FROM INGREDIENTI",
                  {{"450", "A BB", "0"}}},
        StoreCase{"IngredientsEmptySecondPartOnlyTrims",
                  {},
                  {head(209, "0001") + "000123" + "0" + "SALE" + common::AnsiChar(210) + "PEPE   ",
                   head(209, "0001") + "000123" + "1"},
                  "SELECT LISTA FROM INGREDIENTI",
                  {{"SALE|PEPE"}}},
        // A text still to send keeps its value and its mark, both parts of the answer left; one in
        // step takes the answer's.
        StoreCase{"IngredientsStillToSendAreKept",
                  {"INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 123, 'MIO', 2)"},
                  {head(209, "0001") + "000123" + "0" + "SALE   ", head(209, "0001") + "000123" + "1" + "PEPE"},
                  "SELECT LISTA, FLAG FROM INGREDIENTI",
                  {{"MIO", "2"}}},
        StoreCase{"IngredientsInStepTakeTheAnswers",
                  {"INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 123, 'MIO', 0)"},
                  {head(209, "0001") + "000123" + "0" + "SALE   ", head(209, "0001") + "000123" + "1" + "PEPE"},
                  "SELECT LISTA, FLAG FROM INGREDIENTI",
                  {{"SALE   PEPE", "0"}}},
        StoreCase{"Registry",
                  {"INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA')",
                   "INSERT INTO REPARTI (CODREP, DESREP) VALUES (2, 'PANE')"},
                  {head(200, "0000", "02") + "02" + "00" + "03" + QString("000100020015").leftJustified(64, '0') + "1"
                   + "00" + "4" + pad("XW 1.0", 11) + "1"},
                  "SELECT B.CODBIL, B.DESBIL, B.CODTIP, B.DESTIP, B.DESNET, B.DESCIR, R.CODREP, R.DESREP, R.CONTAT "
                  "FROM BILANCE B, BILREP R "
                  "WHERE B.CODBIL = R.CODBIL ORDER BY R.CODREP",
                  {{"2", "BILANCIA 02", "W6", "TIPO W6", "Network", "Rete TOVA", "1", "MACELLERIA", "1"},
                   {"2", "BILANCIA 02", "W6", "TIPO W6", "Network", "Rete TOVA", "2", "PANE", "1"},
                   {"2", "BILANCIA 02", "W6", "TIPO W6", "Network", "Rete TOVA", "15", "REPARTO NR.0015", "1"}}},
        StoreCase{"RegistryWithBlankFirmware",
                  {},
                  {head(200, "0000", "02") + "02" + "00" + "00" + QString(64, '0') + "1004" + QString(11, ' ') + "1"},
                  "SELECT COUNT(*) FROM BILANCE",
                  {{"0"}}},
        StoreCase{
            "ScaleConfigurationReadTwice",
            {},
            {head(201, "0001", "02") + "0100" + "001" + "1" + "002" + "003" + "0004" + "05" + "06" + "007" + "00A1",
             head(201, "0001", "02") + "0200" + "001" + "1" + "002" + "003" + "0004" + "05" + "06" + "007" + "00B1"},
            "SELECT CODREP, CODBIL, NPLU, CNFFLG FROM SCALECONF",
            {{"1", "2", "200", "00B1"}}},
        StoreCase{"OperatorWithApostrophe",
                  {},
                  {head(204) + "007" + pad("D'ANGELO", 20)},
                  "SELECT CODOPE, DESOPE, FLAG FROM OPER",
                  {{"7", pad("D'ANGELO", 20), "0"}}},
        StoreCase{"SerialSettingsStoreNoStrings",
                  {},
                  {head(239, "0001", "01") + "1" + "002" + "00F0" + "010" + "020" + QString(93, 'X')},
                  "SELECT COMPORT, METHOD, PRFLAG, TIMEOUT, WAITTIME, INSTRING, HPSTRING, CNSTRING FROM BILANCE_COM",
                  {{"1", "2", "00F0", "10", "20", "", "", ""}}},
        StoreCase{"LabelDataFlagWordsAsText",
                  {},
                  {head(208, "0001") + "000123" + "03" + "0002" + QString(20, '0') + "01C8" + "0003" + "0000"
                   + QString(70, '0')},
                  "SELECT CODREP, CODPLU, LABELN, LFLAG, DFLAGS, DSFLAG, FLAG FROM ETIPLU",
                  {{"1", "123", "3", "0002", "01C8", "0003", "0"}}},
        StoreCase{"LabelDataStillToSendIsKept",
                  {"INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, FLAG) VALUES (1, 123, 9, NULL)"},
                  {head(208, "0001") + "000123" + "03" + "0002" + QString(20, '0') + "01C8" + "0003" + "0000"
                   + QString(70, '0')},
                  "SELECT CODREP, CODPLU, LABELN, LFLAG, FLAG FROM ETIPLU",
                  {{"1", "123", "9", "<null>", "<null>"}}},
        StoreCase{"DepartmentLabelReplacedByItsType",
                  {"INSERT INTO ETIREP (CODREP, LABELT, LABELN, FLAG) VALUES (1, 2, 5, 0)",
                   "INSERT INTO ETIREP (CODREP, LABELT, LABELN, FLAG) VALUES (1, 3, 7, 0)"},
                  {head(243, "0001") + "2" + "07" + "0001" + QString(22, '0') + "0000" + "0000" + "010" + "020"},
                  "SELECT CODREP, LABELT, LABELN, LFLAG FROM ETIREP ORDER BY LABELT",
                  {{"1", "2", "7", "0001"}, {"1", "3", "7", "<null>"}}},
        StoreCase{"DepartmentLabelStillToSendIsKept",
                  {"INSERT INTO ETIREP (CODREP, LABELT, LABELN, FLAG) VALUES (1, 2, 5, 1)"},
                  {head(243, "0001") + "2" + "07" + "0001" + QString(22, '0') + "0000" + "0000" + "010" + "020"},
                  "SELECT CODREP, LABELT, LABELN, FLAG FROM ETIREP",
                  {{"1", "2", "5", "1"}}},
        StoreCase{"LabelSettingsKeepTheRestOfTheLine",
                  {},
                  {head(242) + "07" + "12345 "},
                  "SELECT ETINUM, ETIDATA FROM ETIW6PAR",
                  {{"7", "12345 "}}},
        StoreCase{"FixedKeyReplaced",
                  {"INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODPLU1) VALUES (1, 2, 5, 9)"},
                  {head(216, "0001", "02") + "005" + "0001" + "000123" + "0000" + "000000"},
                  "SELECT CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, TIPOFUNZIONE FROM FISSI2",
                  {{"1", "2", "5", "1", "123", "0"}}},
        StoreCase{
            "PictureKeysReadTwiceAreNotDoubled",
            {},
            {head(217, "0001", "02") + "005" + "0001" + "000123", head(217, "0001", "02") + "005" + "0001" + "000124"},
            "SELECT CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU FROM PKEY",
            {{"1", "2", "5", "1", "124"}}},
        StoreCase{"PictureKeyDeletedHereIsKept",
                  {"INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, CATEG, FLAG) VALUES (1, 2, 5, 1, 99, 0, 2)"},
                  {head(217, "0001", "02") + "005" + "0001" + "000123"},
                  "SELECT CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG FROM PKEY",
                  {{"1", "2", "5", "1", "99", "2"}}},
        StoreCase{"KeyboardWithAllKeys",
                  {},
                  {head(233, "0001", "02") + "001002003004005" + QString(64, '0') + "F1F2" + kKeys436},
                  "SELECT (SELECT COUNT(*) FROM RKEY), COUNT(*), MIN(KEYNUM), MAX(KEYNUM) FROM RKEYDEF",
                  {{"1", "109", "1", "109"}}},
        StoreCase{"KeyboardReadTwiceKeepsTheSecond",
                  {},
                  {head(261, "0001", "02") + "001002003004005" + pad("0001MACELLERIA", 64) + "F1F2" + "AAAABBBBCCCC",
                   head(261, "0001", "02") + "001002003004005" + pad("0001MACELLERIA", 64) + "F1F2" + "DDDDEEEEFF"},
                  "SELECT R.CODDEP, D.KEYNUM, D.KEYTXT FROM RKEY R, RKEYDEF D ORDER BY D.KEYNUM",
                  {{pad("0001MACELLERIA", 64), "1", "DDDD"}, {pad("0001MACELLERIA", 64), "2", "EEEE"}}}),
    talvero::test::CaseName{});

class ReceiveLogTest : public AnswerTest {};

// Both lines are read in one answer, so their log texts must appear in file order between the
// framing lines.
TEST_F(ReceiveLogTest, LabelFormatAndEuroPhaseLines)
{
    // In the second line the scale, 02, is in characters 15 and 16, and the phase is the 3 at
    // character 28, after eight and three zeros.
    answer({head(230) + "07" + "DATI", QStringLiteral("0002740007000002") + "00000000" + "000" + "3000" + "00"}, 0);
    EXPECT_THAT(log(),
                ::testing::ElementsAre("INIZIO TRANSAZIONE", "ETICHETTA W6: ETICHETTA 07 COPIATA LETTURA COMPLETA ",
                                       "FASE EURO:BILANCIA 02 EURO FASE 3", "FINE TRANSAZIONE"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ETINUM, ETIDATA FROM ETIW6")), (Rows{{"7", "DATI"}}));
}

// Storing a keyboard replaces the row of the same department and scale. The length therefore has
// to be checked before the old row goes; otherwise the refused text would leave no keyboard at
// all.
TEST_F(ReceiveLogTest, TooLongTextLeavesTheKeyboardAsItWas)
{
    // A database whose keyboard department field is still 16 characters wide.
    exec(QStringLiteral("ALTER TABLE RKEY ALTER COLUMN CODDEP TEXT(16)"));
    exec(QStringLiteral("INSERT INTO RKEY (CODREP, BILANCIA, CODDEP) VALUES (1, 2, 'OLD')"));
    // The department field brings 64 characters, four times what the narrowed column holds.
    const QString line = head(233, "0001", "02") + "001002003004005" + QString(64, '0') + "F1F2" + "AAAA";
    answer({line}, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, BILANCIA, CODDEP FROM RKEY")), (Rows{{"1", "2", "OLD"}}));
    EXPECT_THAT(log(), ::testing::Contains(QStringLiteral("RIGA NON VALIDA (CODDEP troppo lungo): ") + line));
}

// A table is emptied late, at the first row that can be stored, so an answer with nothing usable
// in it does not cost the data already there.
TEST_F(ReceiveLogTest, TableNamedByTheRequestIsEmptiedByItsFirstGoodRowOnly)
{
    exec(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (9, 'OLD', 4)"));
    // The list stays set across both answers below. The refused line must not use it up, or the
    // old row would still be there after the good one.
    transfer::ReceiveTablesToEmpty = QStringList{QStringLiteral("IVA")};
    // "0A" is not a number, so this row is refused and code 9 has to remain.
    answer({head(218) + "0A" + "2200"}, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIVA FROM IVA")), (Rows{{"9"}}));
    answer({head(218) + "01" + "2200"}, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIVA FROM IVA")), (Rows{{"1"}}));
}

// A bad department costs only itself: the scale's row and the groups before and after it are
// stored.
TEST_F(ReceiveLogTest, RegistryKeepsTheScaleAndItsGoodDepartmentsAndShowsABoxForEachBadOne)
{
    // Four departments: 0001, one of letters, 0015, one of blanks.
    const QString departments = QStringLiteral("000100A10015    ").leftJustified(64, QLatin1Char('0'));
    // The boxes open while the answer is being interpreted, so their replies must be queued
    // beforehand, one for each of the two bad groups.
    for (int i = 0; i < 2; ++i)
        ui->answer(ui::mb::OK);
    answer({head(200, "0000", "02") + "02" + "00" + "04" + departments + "1" + "00" + "4" + pad("XW 1.0", 11) + "1"},
           0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODBIL, DESBIL FROM BILANCE")), (Rows{{"2", "BILANCIA 02"}}));
    // 0015 comes after the group with letters, so its row proves that the loop went on past the
    // error.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODBIL, CODREP, DESREP FROM BILREP ORDER BY CODREP")),
              (Rows{{"2", "1", "REPARTO NR.0001"}, {"2", "15", "REPARTO NR.0015"}}));
    ASSERT_EQ(ui->boxes().size(), 2u);
    for (const auto& box : ui->boxes()) {
        EXPECT_EQ(box.text, QStringLiteral("13 Tipo non corrispondente"));
        EXPECT_EQ(box.buttons, ui::mb::OKOnly);
        EXPECT_EQ(box.icon, 0);
    }
}

// The field has room for 64 characters, which is sixteen groups of four. A count of 18 reaches two
// groups beyond it, 17 and 18, and each of them gives a box instead of a row.
TEST_F(ReceiveLogTest, RegistryCountAboveSixteenStoresTheSixteenAndABoxForEachGroupPastThem)
{
    for (int i = 0; i < 2; ++i)
        ui->answer(ui::mb::OK);
    QString departments;
    // Numbered from 0001 to 0016, so the smallest and largest stored values show that both ends of
    // the field were read.
    for (int d = 1; d <= 16; ++d)
        departments += QString::number(d).rightJustified(4, QLatin1Char('0'));
    answer({head(200, "0000", "02") + "02" + "00" + "18" + departments + "1" + "00" + "4" + pad("XW 1.0", 11) + "1"},
           0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), MIN(CODREP), MAX(CODREP) FROM BILREP")), (Rows{{"16", "1", "16"}}));
    EXPECT_EQ(ui->boxes().size(), 2u);
}

// A database error in one line is shown to the user and does not end the interpretation of the
// file.
TEST_F(ReceiveLogTest, FailedSerialSettingsInsertShowsItsErrorAndTheReadGoesOn)
{
    exec(QStringLiteral("DROP TABLE BILANCE_COM"));
    // The table exists but lacks the columns the insert names, so the statement itself fails.
    exec(QStringLiteral("CREATE TABLE BILANCE_COM (CODREP LONG)"));
    ui->answer(ui::mb::OK);
    // The VAT line follows the failing one in the same file; its row in IVA is the proof that
    // reading continued.
    answer(
        {head(239, "0001", "01") + "1" + "002" + "00F0" + "010" + "020" + QString(93, 'X'), head(218) + "01" + "2200"},
        0);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].icon, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM IVA")), (Rows{{"1"}}));
}

}  // namespace
}  // namespace talvero::answers::test
