// The lot commands against a recording sink: 289, 270/301, 1301, 287/302, 1302, the lot XML and
// the lot update entry.
#include "commands/LotCommands.h"
#include "commands/LotValues.h"
#include "state/LotState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "records/TraceLayouts.h"
#include "lots/LotTables.h"

#include "support/QtPrint.h"

#include <gmock/gmock.h>

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::records;
using settings::setup;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Gives the matchers plain std::string elements, since HasSubstr works on those and not on
// QString.
std::vector<std::string> strings(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

// Builds the expected 200-character text area of a 270 or short 301 record. Columns not given
// become 20 blanks, but a text over 20 characters is not cut and would make the expectation too
// long.
QString texts(const QStringList& columns)
{
    QString out;
    for (int c = 0; c < 10; ++c)
        out += columns.value(c).leftJustified(20, QLatin1Char(' '));
    return out;
}

// The base state is traceability level 2 and a send of changed lots only. Tests that need another
// level or a full send set it themselves before running the command.
class LotCommands : public lots::test::LotTest {
protected:
    void SetUp() override
    {
        LotTest::SetUp();
        setup().LivelloTracciabilita = 2;
        lots::ChangedLotsOnly = 1;
    }
    // A lot of department `dept`, group 0; `more` sets further columns ("LIMIT1 = 2500, ...").
    void lot(int dept, int riga, int flag, const QString& more = {})
    {
        // RIGA is the lot's short code, and row 0 holds the column titles. The serial number is
        // dept * 1000 + riga, so lot 7 of department 3 gets 3007; short codes from 1000 up run
        // into the next department's range.
        exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, SERIALNUMBER) "
                            "VALUES (%1, 0, %2, %3, 0, 0, %4)")
                 .arg(dept)
                 .arg(riga)
                 .arg(flag)
                 .arg(dept * 1000 + riga));
        if (!more.isEmpty())
            exec(QStringLiteral("UPDATE RTRC SET %1 WHERE CODREP = %2 AND RIGA = %3").arg(more).arg(dept).arg(riga));
    }
    // Characters 1 to 5 of a record hold the command number, so "000289..." is found under 289.
    // This lets a test look at one command when several have written to the same sink.
    QStringList work(int command) const
    {
        QStringList out;
        for (const QString& line : sink.work)
            if (line.mid(1, 5).toInt() == command)
                out << line;
        return out;
    }
    // The same selection on the second network's records, where 1301 and 1302 are written.
    QStringList norva(int command) const
    {
        QStringList out;
        for (const QString& line : sink.norva)
            if (line.mid(1, 5).toInt() == command)
                out << line;
        return out;
    }
};

TEST_F(LotCommands, EveryLotLayoutIsLaidOutAsDeclared)
{
    // Checks the layouts apart from any data; on failure the message names the layout concerned.
    for (const RecordLayout* layout : {&Layout289Delete(), &Layout289Request(), &Layout270Lot(), &Layout301Short(),
                                       &Layout301Long(), &Layout1301(), &LayoutLotShortcode(false),
                                       &LayoutLotShortcode(true), &LayoutLotShortcodeDelete(false),
                                       &LayoutLotShortcodeDelete(true), &Layout1302Delete(), &Layout1302Limit()})
        EXPECT_EQ(layout->problems(), QString()) << layout->name().toStdString();
}

TEST_F(LotCommands, TextRecordsFollowTheScalesShortCodeCount)
{
    // "@R" in a lot text stands for the short code, so 'ITALIA @R' goes out as "ITALIA 7".
    lot(3, 7, 1, "RIGA1 = 'MANZO', RIGA2 = 'ITALIA @R'");
    ASSERT_TRUE(Command270QK(sink));
    EXPECT_THAT(work(289), ElementsAre("0002890001000300007"));
    EXPECT_THAT(work(270), ElementsAre("000270000000030007" + texts({"MANZO", "ITALIA 7"})));

    // The sink adds up what it receives, so it is emptied before a second run. The lot is sent
    // again because the queued resets were recorded and not executed: its FLAG is still 1.
    sink = {};
    setup().MaxShortcodeTova = 120;
    ASSERT_TRUE(Command270QK(sink));
    ASSERT_EQ(work(301).size(), 1);
    EXPECT_EQ(work(301).at(0).size(), 220);
    // The short code has four digits in 301, two in 270 and three in 289, which moves the start of
    // the texts from 18 to 20.
    EXPECT_EQ(work(301).at(0).mid(16, 4), "0007");
    EXPECT_EQ(work(301).at(0).mid(20), texts({"MANZO", "ITALIA 7"}));
    EXPECT_EQ(transfer::CurrentCommand, 301);
}

TEST_F(LotCommands, LongFormSlicesTheTextsUnderTheirTitles)
{
    // Setting TestiDirettiCompleti to 2 spreads a lot over two 200-character records. Lot 7 takes
    // numbers 2 * 7 - 1 = 13 and 2 * 7 = 14, and the second is sent even when blank.
    setup().MaxShortcodeTova = 120;
    setup().TestiDirettiCompleti = 2;
    lot(3, 0, 0, "RIGA1 = 'Razza: ', RIGA2 = '.'");  // a title keeps no trailing blank
    lot(3, 7, 1, "RIGA1 = ' FRISONA ', RIGA2 = 'NATO IN ITALIA'");
    ASSERT_TRUE(Command270QK(sink));
    const QStringList records = work(301);
    ASSERT_EQ(records.size(), 2);
    // Each title stands directly before its trimmed text, and character 210 separates the columns.
    // The title '.' leaves nothing in the output.
    EXPECT_EQ(records.at(0), "0003010000000300" "0013" + (QStringLiteral("Razza:FRISONA") + QChar(210) + "NATO IN ITALIA")
                                                         .leftJustified(200, QLatin1Char(' ')));
    EXPECT_EQ(records.at(1), "0003010000000300" "0014" + QString(200, QLatin1Char(' ')));
}

TEST_F(LotCommands, AnOverlongTextLeavesABlankSliceBeforeItAndIsCutOnTheLast)
{
    setup().MaxShortcodeTova = 120;
    setup().TestiDirettiCompleti = 2;
    // Title and text make 200 characters: one more than fits after the separator.
    const QString title(100, QLatin1Char('T')), text(100, QLatin1Char('X'));
    lot(3, 0, 0, QStringLiteral("RIGA1 = '%1'").arg(title));
    lot(3, 1, 1, QStringLiteral("RIGA1 = '%1', RIGA2 = '%2'").arg(text, QString(90, QLatin1Char('Y'))));
    ASSERT_TRUE(Command270QK(sink));
    const QStringList records = work(301);
    ASSERT_EQ(records.size(), 2);
    // The first column does not fit into the first slice with its separator, so that slice stays
    // blank and the second takes title and text, exactly 200 characters. The 90 Y of the next
    // column no longer fit and are dropped.
    EXPECT_EQ(records.at(0).mid(20), QString(200, QLatin1Char(' ')));
    EXPECT_EQ(records.at(1).mid(20), title + text);
}

// A "|" or a line break inside a lot text or description is the scale line break (character 210)
// before the field is padded: every record stays whole and keeps its length.
TEST_F(LotCommands, BarsAndLineBreaksInLotTextsStayInsideTheirRecord)
{
    // Character 28 ends a field in the 1301 record and character 210 breaks a line inside one, so
    // the two must not be confused.
    const QChar br(210), fs(28);
    const QString a = QStringLiteral("A") + br + "B", c = QStringLiteral("C") + br + "D";
    // The sample covers a bar, a CR LF pair and a single LF. The pair must become one character
    // 210, not two.
    lot(3, 7, 1, "RIGA1 = 'A|B', RIGA2 = 'C\r\nD', DESSHS = 'X|Y\nZ'");
    ASSERT_TRUE(Command270QK(sink));
    ASSERT_TRUE(Command287(sink));
    EXPECT_THAT(work(270), ElementsAre("000270000000030007" + texts({a, c})));
    ASSERT_EQ(work(287).size(), 1);
    EXPECT_EQ(work(287).at(0).mid(19, 20),
              (QStringLiteral("X") + br + "Y" + br + "Z").leftJustified(20, QLatin1Char(' ')));
    ASSERT_EQ(norva(1301).size(), 1);
    EXPECT_THAT(norva(1301).at(0).toStdString(),
                HasSubstr((QStringLiteral("7") + fs + fs + a + fs + c + fs).toStdString()));

    sink = {};
    setup().MaxShortcodeTova = 250;
    ASSERT_TRUE(Command270QK(sink));
    ASSERT_TRUE(Command287(sink));
    EXPECT_THAT(work(301), ElementsAre("00030100000003000007" + texts({a, c})));
    ASSERT_EQ(work(302).size(), 1);
    EXPECT_EQ(work(302).at(0).size(), 94);

    sink = {};
    setup().TestiDirettiCompleti = 2;
    ASSERT_TRUE(Command270QK(sink));
    ASSERT_EQ(work(301).size(), 2);
    // In the long form the same character also joins the columns, so breaks within a text and
    // between columns look alike. No titles are stored, so the texts stand alone.
    EXPECT_EQ(work(301).at(0).mid(20), (a + br + c).leftJustified(200, QLatin1Char(' ')));
}

// A status of 4 replaces the stored limit with 1, so 2500 goes out as 0000001. A NULL limit gives
// zeros, and the two-digit flag after it drops from 02 to 00.
TEST_F(LotCommands, WeightLimitOf1301)
{
    setup().LimitePeso = 1;
    struct Case {
        const char* more;
        const char* limit;
        const char* flag;
    };
    for (const Case& c : {Case{"LIMIT1 = 2500", "0002500", "02"}, Case{"LIMIT1 = 2500, STATUS = 4", "0000001", "02"},
                          Case{"LIMIT1 = NULL", "0000000", "00"}}) {
        // Each case inserts the same lot again, so both the old row and the records of the
        // previous case have to go first.
        exec("DELETE FROM RTRC");
        sink = {};
        lot(3, 7, 1, QString::fromLatin1(c.more));
        ASSERT_TRUE(Command270QK(sink));
        ASSERT_EQ(norva(1301).size(), 1) << c.more;
        EXPECT_EQ(norva(1301).at(0).left(55), QStringLiteral("0013010000000300" "0007" "0000" "01") + c.limit + "0000"
                                                  + c.flag + "000000" "000000" "000" "7")
            << c.more;
    }
}

TEST_F(LotCommands, Record1301CarriesTheRowAndEveryColumnText)
{
    setup().LivelloTracciabilita = 3;
    lot(3, 7, 1, "CODGM = 2, RIGA1 = 'A  ', RIGA3 = 'C'");
    ASSERT_TRUE(Command270QK(sink));
    const QChar fs(28);
    QString tail = QStringLiteral("7") + fs + fs + "A" + fs + fs + "C" + fs;
    // Each of the 30 columns ends with a separator whether it has text or not, so a reader can
    // count columns. Here 4 to 30 are empty, and the blanks after 'A' are trimmed.
    for (int n = 4; n <= 30; ++n)
        tail += fs;
    EXPECT_THAT(norva(1301), ElementsAre("0013010000000300" "0007" "0002" "01" "0000000" "0000" "00" "000000" "000000" "000" + tail));
}

TEST_F(LotCommands, AColumnDefinitionRowGoesOnlyJustBeforeALotOfItsDepartment)
{
    // The title row has FLAG 0 and would not be sent for its own sake; lot 7 pulls it in, and it
    // must arrive first.
    lot(3, 0, 0, "RIGA1 = 'RAZZA'");
    lot(3, 7, 1, "RIGA1 = 'FRISONA'");
    lot(4, 0, 0, "RIGA1 = 'SPECIE'");  // no lot of department 4 is sent
    ASSERT_TRUE(Command270QK(sink));
    EXPECT_THAT(work(270), ElementsAre("000270000000030000" + texts({"RAZZA"}), "000270000000030007" + texts({"FRISONA"})));
    ASSERT_EQ(norva(1301).size(), 2);
    EXPECT_EQ(norva(1301).at(0).mid(16, 4), "0000");
    EXPECT_EQ(norva(1301).at(1).mid(16, 4), "0007");

    sink = {};
    // With just title rows left, neither network gets a record.
    exec("DELETE FROM RTRC WHERE RIGA > 0");
    ASSERT_TRUE(Command270QK(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.norva.isEmpty());
}

TEST_F(LotCommands, LotsBeyondTheLimitGetOnlyTheir1301AndXml)
{
    xmlOn();
    setup().MaxShortcode = 999;
    setup().MaxShortcodeTova = 200;
    setup().TestiDirettiCompleti = 2;
    // Short code 115 is itself below 200, but in the two-slice form it would need numbers 229 and
    // 230. Not even the 289 goes out, while 1301 and the XML do not depend on this limit.
    lot(3, 115, 1, "RIGA1 = 'X'");
    ASSERT_TRUE(Command270QK(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_EQ(norva(1301).size(), 1);
    EXPECT_THAT(sink.xml.toStdString(), HasSubstr("<lot_id>115</lot_id>"));
}

TEST_F(LotCommands, ADeletedLotGetsIts289AndTheXmlDeletionAndIsClosedAfterTheTransfer)
{
    xmlOn();
    lot(3, 7, 2);
    ASSERT_TRUE(Command270QK(sink));
    // The deletion has 0001 after the command number and is the lot's one record here; no 270 or
    // 1301 follows.
    EXPECT_THAT(sink.work, ElementsAre("0002890001000300007"));
    EXPECT_TRUE(sink.norva.isEmpty());
    EXPECT_THAT(sink.xmlLines(),
                ElementsAre("<proof_of_origin_lots>", "<proof_of_origin_lot mode=\"delete\">",
                            "<proof_of_origin_type>CONFEZIONATO</proof_of_origin_type>", "<lot_id>07</lot_id>",
                            "</proof_of_origin_lot>", "</proof_of_origin_lots>"));
    // The row is kept with status 10 rather than removed, and that happens after the transfer.
    EXPECT_THAT(strings(sink.deferred.value(6)),
                ElementsAre(HasSubstr("UPDATE RTRC SET FLAG = 0, STATUS = 10 WHERE FLAG = 2 AND CODREP > 0")));
}

TEST_F(LotCommands, AShortCodeBeyondThreeDigitsGetsNo289)
{
    setup().MaxShortcode = 2000;
    setup().MaxShortcodeTova = 2000;
    // 1007 cannot be written in the three digits that 289 has for the short code, but fits the
    // four of 301.
    lot(3, 1007, 1, "RIGA1 = 'X'");
    ASSERT_TRUE(Command270QK(sink));
    EXPECT_TRUE(work(289).isEmpty());
    ASSERT_EQ(work(301).size(), 1);
    EXPECT_EQ(work(301).at(0).mid(16, 4), "1007");
}

TEST_F(LotCommands, TheLotsServerSendsOnlyStateChangesAndKeepsTheChangeFlag)
{
    // This global selects the server's behaviour and outlives the sink, so it is cleared below
    // before the later expectations.
    mainwin::BatchJob = QStringLiteral("UPDATELOTTI");
    xmlOn();
    lot(3, 1, 1);  // changed only: not the server's
    lot(3, 2, 1, "FLGUPD = 1, RIGA1 = 'A'");
    lot(3, 3, 0, "FLGUPD = 1");  // on the scales, state changed: its 289 only
    ASSERT_TRUE(Command270QK(sink));
    mainwin::BatchJob.clear();
    EXPECT_THAT(work(289), ElementsAre("0002890001000300002", "0002890001000300003"));
    EXPECT_THAT(work(270), ElementsAre("000270000000030002" + texts({"A"})));
    // FLAG = 1 has no reset here, so a changed lot is still due in the next normal transfer.
    EXPECT_THAT(strings(sink.deferred.value(6)), ElementsAre(HasSubstr("SET FLGUPD = 0 WHERE FLGUPD = 1 AND STATUS < 6")));
    EXPECT_THAT(sink.xml.toStdString(), ::testing::Not(HasSubstr("<texts>")));
}

TEST_F(LotCommands, OutsideTheServerEveryResetIsQueuedAndTheTitlesGoLast)
{
    xmlOn();
    lot(3, 0, 0, "RIGA1 = 'RAZZA'");
    lot(3, 2, 1, "FLGUPD = 1, RIGA1 = 'A'");
    ASSERT_TRUE(Command270QK(sink));
    EXPECT_THAT(strings(sink.deferred.value(6)), ElementsAre(HasSubstr("SET FLGUPD = 0"), HasSubstr("SET FLAG = 0 WHERE Nz(FLAG, 1) = 1")));
    const QStringList xml = sink.xmlLines();
    // The type definitions, then the lot, then the titles.
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(xml.first(), "<proof_of_origin_type_definitions>");
    EXPECT_EQ(xml.indexOf("<proof_of_origin_lots>") > xml.indexOf("</proof_of_origin_type_definitions>"), true);
    // The text itself is the fourth line after the opening tag, so a new line inside the text
    // element would shift this index.
    EXPECT_EQ(xml.at(xml.indexOf("<texts>") + 4), "<text_string>RAZZA</text_string>");
    EXPECT_EQ(xml.last(), "</texts>");
    EXPECT_THAT(xml, ::testing::Contains("<owerwrite_flag>0</owerwrite_flag>"));
}

TEST_F(LotCommands, PqcTwoGivesTwoLotElementsThePackedOneFirst)
{
    xmlOn();
    setup().PQC = 2;
    setup().Confezionato = QStringLiteral("CONF");
    setup().Macinato = QStringLiteral("MACI");
    // The flag strings hold two characters per column. NORM 'AA00AA' lets columns 1 and 3 into the
    // packed element, and MACI '0000AA' lets only column 3 into the minced one.
    lot(3, 7, 1, "PQCCOL = 1, NORM = 'AA00AA', MACI = '0000AA', RIGA1 = 'A', RIGA2 = 'B', RIGA3 = 'C'");
    ASSERT_TRUE(Command270QK(sink));
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.count("<proof_of_origin_lots>"), 2);
    const qsizetype conf = xml.indexOf("<proof_of_origin_type>CONF</proof_of_origin_type>");
    const qsizetype maci = xml.indexOf("<proof_of_origin_type>MACI</proof_of_origin_type>");
    EXPECT_TRUE(conf >= 0 && maci > conf);
    // Column 2 is blanked by the packed flags; column 3 is minced too: in both elements.
    EXPECT_EQ(xml.count("<field_no>1</field_no>"), 1);
    EXPECT_EQ(xml.count("<field_no>2</field_no>"), 0);
    EXPECT_EQ(xml.count("<field_no>3</field_no>"), 2);
}

TEST_F(LotCommands, LotShortCodeRecordsOf287And302)
{
    setup().LimitePeso = 1;
    lot(3, 7, 1, "DESSHS = 'ABCDE', RIGA1 = 'X', RIGA2 = 'Y'");
    ASSERT_TRUE(Command287(sink));
    // The description fills offsets 19 to 38, followed by ten two-digit text numbers, of which the
    // first two are 07. Two seven-digit fields end the record at 73 characters.
    const QString r287 = "0002870000000300007ABCDE               0707000000000000000000000000000000";
    EXPECT_EQ(r287.size(), 73);
    EXPECT_THAT(sink.work, ElementsAre(r287));

    sink = {};
    setup().MaxShortcodeTova = 250;
    ASSERT_TRUE(Command287(sink));
    // In 302 the text numbers are four digits wide, which adds 20 characters; the wider short code
    // adds one more, giving 94.
    ASSERT_EQ(sink.work.size(), 1);
    EXPECT_EQ(sink.work.at(0), "0003020000000300" "0007" + QStringLiteral("ABCDE").leftJustified(20, QLatin1Char(' ')) + "00070007"
                                   + QString(32, QLatin1Char('0')) + "0000000" "0000000");
    EXPECT_EQ(sink.work.at(0).size(), 94);
}

TEST_F(LotCommands, ANullDescriptionGoesAsBlanks)
{
    lot(3, 7, 1);
    // The second lot has a description, so a leftover or shifted value would show in the blank one
    // before it.
    lot(3, 8, 1, "DESSHS = 'DOPO'");
    ASSERT_TRUE(Command287(sink));
    ASSERT_EQ(sink.work.size(), 2);
    EXPECT_EQ(sink.work.at(0).mid(19, 20), QString(20, QLatin1Char(' ')));
}

TEST_F(LotCommands, AnExhaustedLotOnTheScalesGetsIts1302LimitAndXmlDeletion)
{
    xmlOn();
    setup().LimitePeso = 1;
    setup().PQC = 2;
    setup().Confezionato = QStringLiteral("CONF");
    setup().Macinato = QStringLiteral("MACI");
    // FLAG 0 with FLGUPD 1 is a lot already on the scales whose state alone has changed.
    lot(3, 7, 0, "FLGUPD = 1, STATUS = 4, LIMIT1 = 1");
    ASSERT_TRUE(Command287(sink));
    EXPECT_THAT(sink.norva, ElementsAre("001302000000030000070000010000001000002"));
    EXPECT_EQ(sink.work.at(0).mid(59, 7), "0000001");
    // With PQC at 2 the lot is deleted once for each of the two types, but inside a single list.
    EXPECT_EQ(sink.xmlLines().count("<lot_id>0007</lot_id>"), 2);
    EXPECT_EQ(sink.xmlLines().count("<proof_of_origin_lots>"), 1);

    sink = {};
    lots::ChangedLotsOnly = 0;  // a full send writes no limit record
    ASSERT_TRUE(Command287(sink));
    EXPECT_TRUE(sink.norva.isEmpty());
}

TEST_F(LotCommands, DirectTextReferencesAndTheirWrap)
{
    setup().TestiDirettiCompleti = 2;
    setup().MaxShortcodeTova = 250;
    lot(3, 5, 1);
    ASSERT_TRUE(Command287(sink));
    // Without titles or texts the references are still computed: lot 5 points to numbers 9 and 10.
    EXPECT_EQ(sink.work.at(0).mid(40, 40), "00090010" + QString(32, QLatin1Char('0')));

    sink = {};
    exec("DELETE FROM RTRC");
    setup().MaxShortcodeTova = 99;
    lot(3, 60, 1);
    ASSERT_TRUE(Command287(sink));
    // Lot 60 would point to 119 and 120. The 287 fields have two digits, so 19 and 20 remain.
    EXPECT_EQ(sink.work.at(0).mid(39, 4), "1920");
}

TEST_F(LotCommands, ADeletedLotLeavesBothNetworks)
{
    setup().LivelloTracciabilita = 3;
    lot(3, 7, 2, "CODGM = 1");
    ASSERT_TRUE(Command287(sink));
    EXPECT_THAT(sink.work, ElementsAre("0002870001000300007"));
    // Both records carry 0001 for deletion. The one on the second network also ends with the CODGM
    // value, 0001.
    EXPECT_THAT(sink.norva, ElementsAre("001302000100030000070001"));
}

// The lots belong to department 0, but the expected records name department 2, the one row with
// TRACC set. Clearing the others first makes sure that it is the one found.
class ReadRequest289 : public LotCommands {
protected:
    void SetUp() override
    {
        LotCommands::SetUp();
        exec("UPDATE REPARTI SET TRACC = 0");
        exec("INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (2, 'TRACC', -1)");
        for (int riga : {0, 1, 5, 12})
            lot(0, riga, 0);
    }
};

TEST_F(ReadRequest289, OneRecordPerLiveShortCodeUnderTheTraceDepartment)
{
    lot(0, 20, 0, "STATUS = 4");
    lot(0, 21, 0, "STATUS = 10");
    lot(0, 1234, 0);
    setup().MaxShortcodeTova = 2000;
    ASSERT_TRUE(Command289(sink));
    // Status 4 is still asked for, status 10 is not. Short code 1234 is left out although the
    // limit is 2000, since the record has three digits for it.
    EXPECT_THAT(sink.work, ElementsAre("0002890002000200000", "0002890002000200001", "0002890002000200005",
                                       "0002890002000200012", "0002890002000200020"));
    EXPECT_EQ(sink.norva, sink.work);
    EXPECT_EQ(transfer::CurrentCommand, 289);
}

TEST_F(ReadRequest289, NoTraceDepartmentNoRecord)
{
    exec("UPDATE REPARTI SET TRACC = 0");
    // Having no such department counts as success with nothing to send, unlike a failed read.
    ASSERT_TRUE(Command289(sink));
    EXPECT_TRUE(sink.work.isEmpty());
}

TEST_F(ReadRequest289, AFailedReadIsLoggedAndReportsFalse)
{
    // Dropping the table makes the query fail, which must give false rather than pass for an empty
    // list.
    exec("DROP TABLE RTRC");
    EXPECT_FALSE(Command289(sink));
    EXPECT_TRUE(sink.work.isEmpty());
}

TEST_F(LotCommands, UpdateLottiAtLevelZeroRunsTheUpkeepOnly)
{
    setup().LivelloTracciabilita = 0;
    setup().PrimaSogliaGiorni = 1;
    lots::ChangedLotsOnly = 0;
    // The validity date has long passed, so the upkeep moves the status from 0 to 4 although level
    // 0 sends nothing.
    lot(0, 7, 0, "DATA_VALID = #2001/01/01#, DATA_REPAC = #2030/01/01#");
    EXPECT_FALSE(UpdateLotti(0, sink));
    EXPECT_EQ(value("SELECT STATUS FROM RTRC"), "4");
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.deferred.isEmpty());
    // The entry sets the global back to 1, from the 0 given above, even when it returns false.
    EXPECT_EQ(lots::ChangedLotsOnly, 1);
}

TEST_F(LotCommands, UpdateLottiQueuesBothCommandsAndTheirResets)
{
    lot(3, 7, 1, "DESSHS = 'A'");
    EXPECT_TRUE(UpdateLotti(3, sink));
    EXPECT_EQ(work(270).size(), 1);
    EXPECT_EQ(work(287).size(), 1);
    // Both commands handle the lot, yet the reset is queued once.
    EXPECT_THAT(strings(sink.deferred.value(6)), ElementsAre(HasSubstr("SET FLAG = 0 WHERE Nz(FLAG, 1) = 1")));
}

TEST_F(LotCommands, AFailed287KeepsTheLotResetsOut)
{
    lot(3, 7, 1, "DESSHS = 'A'");
    lot(3, 8, 1, "DESSHS = 'B'");
    // 289 twice, then 1301 and 270 per lot; then 287's (empty) 1302 and its first record.
    sink.failWriteAt = 7;
    // The six writes of the first command succeed and the seventh falls in Command287. The result
    // is still true, but no reset is queued, so both lots keep FLAG = 1 and remain due.
    EXPECT_TRUE(UpdateLotti(3, sink));
    EXPECT_EQ(work(270).size(), 2);
    EXPECT_TRUE(sink.deferred.value(6).isEmpty());
}

}  // namespace
