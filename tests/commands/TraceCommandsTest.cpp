// The traceability table builders against a recording sink: records, order, XML and resets.
#include "common/FlagFilter.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "lots/LotTables.h"
#include "commands/CommandBuilder.h"
#include "commands/TraceCommands.h"
#include "records/TraceLayouts.h"

#include "support/QtPrint.h"
#include "support/SimulatedNetwork.h"

#include <gmock/gmock.h>

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::records;
using settings::setup;
using ::testing::ElementsAre;

namespace {

// The helpers insert rows straight into the tables, with the change mark as their last argument: 0
// is in step, 1 is changed and 2 is to be deleted.
class TraceCommands : public lots::test::LotTest {
protected:
    // The code goes into the SQL unquoted, so a caller can pass "NULL" to store a Null.
    void shcode(int dept, int plu, const QString& code, int flag)
    {
        exec(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (%1, %2, %3, %4)")
                 .arg(dept)
                 .arg(plu)
                 .arg(code)
                 .arg(flag));
    }
    // The text is also placed in the SQL as it stands: a string needs its own single quotes, as in
    // "'PRIMO'".
    void cell(int dept, int row, int column, const QString& text, int flag)
    {
        exec(QStringLiteral("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (%1, %2, %3, %4, %5)")
                 .arg(dept)
                 .arg(row)
                 .arg(column)
                 .arg(text)
                 .arg(flag));
    }
    // Fills columns 0 to 9 with the letters A to J, so a record shows at once whether its cells
    // are in column order.
    void textRow(int dept, int row, int flag)
    {
        for (int c = 0; c < 10; ++c)
            cell(dept, row, c, QStringLiteral("'%1'").arg(QChar(u'A' + c)), flag);
    }
};

// A layout without faults reports an empty string. The layout's name is printed on failure, since
// the loop would not otherwise tell which one it was.
TEST_F(TraceCommands, EveryLayoutIsLaidOutAsDeclared)
{
    for (const records::RecordLayout* layout : AllTraceLayouts())
        EXPECT_EQ(layout->problems(), QString()) << layout->name().toStdString();
}

// The two copies differ in the three digits after the article. With the setting at 120, code 5 is
// sent as 135 to the working folder and as 005 to the other copy. A zero or Null code is not
// shifted and stays 000 in both. The row marked 2 goes first, as a record with code 000.
TEST_F(TraceCommands, ShortCodeAssignmentGoesNumberedForTheWorkingFolderAndAsStoredForNorva)
{
    setup().MaxShortcodeTova = 120;
    common::SetFlagFilter(1);
    shcode(1, 42, "5", 1);
    shcode(1, 43, "0", 1);
    shcode(1, 44, "NULL", 1);
    shcode(1, 45, "7", 0);  // in step: not within the filter
    shcode(2, 9, "12", 2);
    EXPECT_TRUE(Command288(sink));
    EXPECT_THAT(sink.work,
                ElementsAre("00028800000002000000090000000", "00028800000001000000421350000",
                            "00028800000001000000430000000", "00028800000001000000440000000"));
    EXPECT_THAT(sink.norva,
                ElementsAre("00028800000002000000090000000", "00028800000001000000420050000",
                            "00028800000001000000430000000", "00028800000001000000440000000"));
    // The order matters: the UPDATE also matches rows marked 2, so if it ran first they would be
    // set to 0 and the DELETE would find nothing. Nz makes a Null mark count as 1, that is, as
    // changed.
    EXPECT_THAT(sink.deferred[3],
                ElementsAre(AsSent("DELETE FROM SHCODE WHERE FLAG = 2 AND Nz(FLAG, 1) <> 0", "SHCODE", 0),
                            AsSent("UPDATE SHCODE SET FLAG = 0 WHERE Nz(FLAG, 1) < 100 AND Nz(FLAG, 1) <> 0", "SHCODE", 0)));
    EXPECT_EQ(sink.xml, QString());
}

// Code 900 would become 1030, which does not fit three digits, so the row is missing from the
// working folder but still goes to the other copy as 900. Code 101 becomes 231 and fits in both.
TEST_F(TraceCommands, ShortCodeThatWouldBeCutIsNotSentToThatCopyAndStaysMarked)
{
    setup().MaxShortcodeTova = 120;
    shcode(1, 42, "900", 1);  // 1030 for the working folder
    shcode(1, 43, "101", 1);
    EXPECT_TRUE(Command288(sink));
    EXPECT_THAT(sink.work, ElementsAre("00028800000001000000432310000"));
    EXPECT_THAT(sink.norva, ElementsAre("00028800000001000000429000000", "00028800000001000000431010000"));
    // The mark rises from 1 to 101. The queued reset takes marks below 100, so it will pass over
    // this row and leave it to be sent again.
    EXPECT_EQ(value("SELECT FLAG FROM SHCODE WHERE CODPLU = 42"), "101");
    // This row was sent, yet its mark is still 1, because the reset is queued in the sink and has
    // not run.
    EXPECT_EQ(value("SELECT FLAG FROM SHCODE WHERE CODPLU = 43"), "1");
}

// With PQC at 2, code 102 takes the Confezionato text and code 101 the Macinato text. Another
// code, here 7, gives a delete element with an empty type and no use_trace_type line.
TEST_F(TraceCommands, ShortCodeAssignmentXmlFollowsTheProofOfOriginTypes)
{
    xmlOn();
    setup().PQC = 2;
    // The character reference must reach the XML unchanged. Escaping it again would turn its
    // ampersand into another reference.
    setup().Confezionato = "CONF&#200;";
    setup().Macinato = "MACINATO";
    shcode(1, 1, "102", 1);
    shcode(1, 2, "101", 1);
    shcode(1, 3, "7", 1);
    shcode(1, 4, "5", 2);  // deletions have no element
    EXPECT_TRUE(Command288(sink));
    const QString w = "<article_proof_of_origin_assignment mode = \"write\">";
    const QString d = "<article_proof_of_origin_assignment mode = \"delete\">";
    const QString e = "</article_proof_of_origin_assignment>";
    EXPECT_THAT(sink.xmlLines(),
                ElementsAre("<article_proof_of_origin_assignments>", w, "<department_no>1</department_no>",
                            "<plu_no>1</plu_no>", "<proof_of_origin_type>CONF&#200;</proof_of_origin_type>",
                            "<use_trace_type>1</use_trace_type>", e, w, "<department_no>1</department_no>",
                            "<plu_no>2</plu_no>", "<proof_of_origin_type>MACINATO</proof_of_origin_type>",
                            "<use_trace_type>1</use_trace_type>", e, d, "<department_no>1</department_no>",
                            "<plu_no>3</plu_no>", "<proof_of_origin_type></proof_of_origin_type>", e,
                            "</article_proof_of_origin_assignments>"));
    // The sink is emptied so that the indexes below count from the second run's opening line. The
    // table still holds the same rows, as the resets were never run.
    sink.xml.clear();
    setup().PQC = 1;
    EXPECT_TRUE(Command288(sink));
    // Indexes 4 and 10 are the types of the first two articles. With PQC at 1 both codes give this
    // fixed word, not the two configured texts.
    EXPECT_EQ(sink.xmlLines().at(4), "<proof_of_origin_type>CONFEZIONATO</proof_of_origin_type>");
    EXPECT_EQ(sink.xmlLines().at(10), "<proof_of_origin_type>CONFEZIONATO</proof_of_origin_type>");
}

// An empty table is a success. Not even the opening XML line is written, but both resets are
// queued all the same.
TEST_F(TraceCommands, NoShortCodeRowQueuesTheResetsAndWritesNothing)
{
    xmlOn();
    EXPECT_TRUE(Command288(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_EQ(sink.deferred[3].size(), 2);
}

// Department 1's row goes although its mark is 0, and department 2's stays behind although it is
// marked.
TEST_F(TraceCommands, SendAllShortCodesOfARestrictedUserKeepsToTheUsersDepartments)
{
    settings::RepartiUtente = {"1"};
    common::SetFlagFilter(0);  // the send-all entry: every row, but only the user's
    shcode(1, 42, "5", 0);
    shcode(2, 42, "5", 1);
    EXPECT_TRUE(Command288(sink));
    EXPECT_THAT(sink.work, ElementsAre("00028800000001000000420050000"));
    // The resets carry the same department list as the selection. Without it they would clear
    // department 2's mark for a row that was not sent.
    EXPECT_THAT(sink.deferred[3],
                ElementsAre(AsSent("DELETE FROM SHCODE WHERE FLAG = 2 AND CODREP IN (1)", "SHCODE", 0),
                            AsSent("UPDATE SHCODE SET FLAG = 0 WHERE Nz(FLAG, 1) < 100 AND CODREP IN (1)", "SHCODE", 0)));
}

// Deletions lead even though department 2 sorts after department 1, and they end after the article
// number. In a write the stored "0102" is set to the right of a twenty-character field filled with
// zeros, and a Null gives twenty zeros. The row marked 0 is left out.
TEST_F(TraceCommands, TraceabilityTypesGoAsDeletionsThenWrites)
{
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '0102', 1)");
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 43, NULL, 1)");
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (2, 7, '01', 2)");
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (2, 8, '01', 0)");
    EXPECT_TRUE(Command269(sink));
    EXPECT_THAT(sink.work,
                ElementsAre("0002690001000200000007", "000269000000010000004200000000000000000102",
                            "000269000000010000004300000000000000000000"));
    EXPECT_EQ(sink.norva, sink.work);
    EXPECT_THAT(sink.deferred[14], ElementsAre(AsSent("DELETE FROM PLUTRC WHERE Nz(FLAG, 1) = 2", "PLUTRC", 0),
                                               AsSent("UPDATE PLUTRC SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0", "PLUTRC", 0)));
}

// With EAN128 at 1 the articles come from SHCODE, not PLUTRC. Article 42 is taken for its code 101
// despite its deletion mark, and article 43 with code 7 is not.
TEST_F(TraceCommands, ScannerModeGivesEveryArticleOfCode101TheMincedColumnsOfTheGeneralLot)
{
    setup().EAN128 = 1;
    shcode(1, 42, "101", 2);
    shcode(1, 43, "7", 1);
    EXPECT_TRUE(Command269(sink));  // no live lot on row 1: twenty "0"
    EXPECT_THAT(sink.work, ElementsAre("000269000000010000004200000000000000000000"));
    exec("INSERT INTO RTRC (RIGA, STATUS, CODREP, CODGM, MACI) VALUES (1, 0, 0, 0, NULL)");
    // Records pile up in the sink, so each run starts from an empty list to be compared alone.
    sink.work.clear();
    EXPECT_TRUE(Command269(sink));  // a Null MACI is no stop: twenty "0" as well
    EXPECT_THAT(sink.work, ElementsAre("000269000000010000004200000000000000000000"));
    // The record takes the first twenty characters of this value, so the AA at its far end does
    // not appear.
    exec("UPDATE RTRC SET MACI = 'AA00AA0000000000000000000000000000000000000000000000000000AA'");
    sink.work.clear();
    EXPECT_TRUE(Command269(sink));
    EXPECT_THAT(sink.work, ElementsAre("0002690000000100000042AA00AA00000000000000"));
    // This mode queues no reset, so the marks in SHCODE are left as they are.
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// After the twenty-character description come ten columns of two digits and two limits of seven.
// COL1 = 7 gives "07" followed by 18 zeros, and LIMIT1 = 2500 gives "0002500" followed by seven
// zeros. A Null description becomes blanks, and Null numbers become zeros. Department 6 is not
// sent because the call names department 5.
TEST_F(TraceCommands, DepartmentShortCodesGoWithTheirColumnsAndLimits)
{
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (5, 12, 'ABC', 7, 2500, 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (5, 13, NULL, 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (5, 11, 'X', 2)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (6, 11, 'X', 1)");
    EXPECT_TRUE(Command287Rep(sink, 5));
    EXPECT_THAT(sink.work,
                ElementsAre("0002870001000500011",
                            "0002870000000500012ABC" + QString(17, ' ') + "07" + QString(18, '0') + "00025000000000",
                            "0002870000000500013" + QString(20, ' ') + QString(20, '0') + QString(14, '0')));
    EXPECT_THAT(sink.deferred[12],
                ElementsAre(AsSent("DELETE FROM SHCODEREP WHERE CODREP = 5 AND Nz(FLAG, 1) = 2", "SHCODEREP", 0),
                            AsSent("UPDATE SHCODEREP SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND CODREP = 5", "SHCODEREP", 0)));
}

// A "|" or a line break in a department short code's description or a direct text is the scale
// line break (character 210): the record stays whole.
TEST_F(TraceCommands, BarsAndLineBreaksInDescriptionsAndDirectTextsStayInsideTheirRecord)
{
    // CR LF counts as one break, so the description is five characters long and is filled to 20.
    // The 34 zeros behind it are the empty columns and limits, 20 and 14 digits.
    const QChar br(210);
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (5, 12, 'A|B\r\nC', 1)");
    EXPECT_TRUE(Command287Rep(sink, 5));
    EXPECT_THAT(sink.work,
                ElementsAre("0002870000000500012" + (QStringLiteral("A") + br + "B" + br + "C").leftJustified(20)
                            + QString(34, '0')));
    // A whole new sink also drops the statements queued by the first call.
    sink = {};
    cell(4, 5, 0, "'X|Y'", 1);
    cell(4, 5, 1, "'Z\nW'", 1);
    EXPECT_TRUE(C270_2002(sink, 4));
    // The width 180 covers the second cell and the eight cells that have no row, 20 characters
    // each.
    EXPECT_THAT(sink.work,
                ElementsAre("000270000000040005" + (QStringLiteral("X") + br + "Y").leftJustified(20)
                            + (QStringLiteral("Z") + br + "W").leftJustified(180)));
}

// Three rows fail for different reasons: the code 1000 is too large, the column value 100 has
// three digits for a field of two, and the limit has eight digits for a field of seven. The
// command still returns true and sends the row that fits.
TEST_F(TraceCommands, DepartmentShortCodeThatDoesNotFitIsKeptOutOfTheReset)
{
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (5, 1000, 'A', 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL3, FLAG) VALUES (6, 2, 'B', 100, 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, LIMIT2, FLAG) VALUES (6, 3, 'C', 12345678, 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (6, 4, 'D', 1)");
    EXPECT_TRUE(Command287Rep(sink, 0));
    ASSERT_EQ(sink.work.size(), 1);
    EXPECT_TRUE(sink.work.first().startsWith("0002870000000600004D"));
    // Each row held back is named by department and code in the reset, so it keeps its mark while
    // the row that was sent loses it.
    EXPECT_EQ(sink.deferred[12].at(1),
              AsSent("UPDATE SHCODEREP SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND NOT (CODREP = 5 AND CODSHS = 1000)"
                     " AND NOT (CODREP = 6 AND CODSHS = 2) AND NOT (CODREP = 6 AND CODSHS = 3)",
                     "SHCODEREP", 0));
    // The second call would append to the same list, and index 1 would still be the first call's
    // statement.
    sink.deferred.clear();
    EXPECT_TRUE(Command287Rep(sink, 5));
    // A call for department 5 excludes its own misfit and does not mention those of department 6.
    EXPECT_EQ(sink.deferred[12].at(1),
              AsSent("UPDATE SHCODEREP SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND CODREP = 5 AND NOT (CODREP = 5 AND CODSHS = 1000)",
                     "SHCODEREP", 0));
}

// Writes are sorted by row first and by department second: 4/1, 6/1, 4/2, 6/2. The deletion of 3/7
// goes before them.
TEST_F(TraceCommands, DirectTextRowsGoRowByRowAcrossDepartments)
{
    textRow(6, 2, 1);
    textRow(4, 1, 1);
    textRow(6, 1, 1);
    textRow(4, 2, 1);
    textRow(4, 3, 0);  // in step: not sent
    for (int c = 0; c < 10; ++c)
        cell(3, 7, c, "'OLD'", 2);
    EXPECT_TRUE(C270_2002(sink, 0));
    ASSERT_EQ(sink.work.size(), 5);
    // A deleted row has no operation code of its own here. It is sent like a write whose 200
    // characters are blanks, and the stored "OLD" does not go out.
    EXPECT_EQ(sink.work.at(0), "000270000000030007" + QString(200, ' '));
    QString texts;
    for (int c = 0; c < 10; ++c)
        texts += QString(QChar(u'A' + c)).leftJustified(20);
    EXPECT_EQ(sink.work.at(1), "000270000000040001" + texts);
    // The head takes 18 characters (command 6, operation 4, department 4, row 4), and ten cells of
    // 20 make up the other 200.
    EXPECT_EQ(sink.work.at(1).size(), 218);
    EXPECT_TRUE(sink.work.at(2).startsWith("000270000000060001"));
    EXPECT_TRUE(sink.work.at(3).startsWith("000270000000040002"));
    EXPECT_TRUE(sink.work.at(4).startsWith("000270000000060002"));
    EXPECT_THAT(sink.deferred[15], ElementsAre(AsSent("DELETE FROM TXTDIR WHERE Nz(FLAG, 1) = 2", "TXTDIR", 0),
                                               AsSent("UPDATE TXTDIR SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0", "TXTDIR", 0)));
}

// Unchanged cells are not read in to complete the row: the nine "VECCHIO" texts are missing from
// the record, and blanks stand in their places.
TEST_F(TraceCommands, DirectTextRowWithOnlyItsFirstCellChangedCarriesBlanksForTheRest)
{
    cell(4, 5, 0, "'PRIMO'", 1);
    for (int c = 1; c < 10; ++c)
        cell(4, 5, c, "'VECCHIO'", 0);
    cell(4, 6, 1, "'SENZA COLONNA 0'", 1);  // its column 0 is not changed: the row does not go
    EXPECT_TRUE(C270_2002(sink, 4));
    EXPECT_THAT(sink.work, ElementsAre("000270000000040005" + QString("PRIMO").leftJustified(200)));
    EXPECT_THAT(
        sink.deferred[15],
        ElementsAre(AsSent("DELETE FROM TXTDIR WHERE CODREP = 4 AND Nz(FLAG, 1) = 2", "TXTDIR", 0),
                    AsSent("UPDATE TXTDIR SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND CODREP = 4", "TXTDIR", 0)));
}

// Department 0 asks for all departments, which for this user comes down to department 1. The other
// two commands find rows of department 2 alone, so the single record is the text row of department
// 1.
TEST_F(TraceCommands, AllDepartmentsOfARestrictedUserAreTheUsersOnly)
{
    settings::RepartiUtente = {"1"};
    textRow(1, 1, 1);
    textRow(2, 1, 1);
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (2, 4, 'D', 1)");
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (2, 42, '01', 1)");
    EXPECT_TRUE(C270_2002(sink, 0));
    EXPECT_TRUE(Command287Rep(sink, 0));
    EXPECT_TRUE(Command269(sink));
    ASSERT_EQ(sink.work.size(), 1);
    EXPECT_TRUE(sink.work.first().startsWith("000270000000010001"));
    EXPECT_THAT(sink.deferred[15],
                ElementsAre(AsSent("DELETE FROM TXTDIR WHERE Nz(FLAG, 1) = 2 AND CODREP IN (1)", "TXTDIR", 0),
                            AsSent("UPDATE TXTDIR SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND CODREP IN (1)", "TXTDIR", 0)));
    // Both commands queue their resets although they sent nothing, so the department list is what
    // protects the marks of department 2.
    EXPECT_EQ(sink.deferred[12].at(1), AsSent("UPDATE SHCODEREP SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND CODREP IN (1)", "SHCODEREP", 0));
    EXPECT_EQ(sink.deferred[14].at(1), AsSent("UPDATE PLUTRC SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0 AND CODREP IN (1)", "PLUTRC", 0));
}

// Dropping the table makes the query fail. The error is reported in a box, for which the answer is
// queued first, and no reset is queued, so no mark can be cleared for rows that were not sent.
TEST_F(TraceCommands, DirectTextErrorShowsItsBoxAndQueuesNothing)
{
    exec("DROP TABLE TXTDIR");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(C270_2002(sink, 0));
    EXPECT_TRUE(sink.deferred.isEmpty());
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes().front().text.startsWith("C270_2002 Error: "));
    EXPECT_TRUE(ui->boxes().front().text.contains('\r'));
    EXPECT_EQ(ui->boxes().front().title, "DEBUG");
    EXPECT_EQ(ui->boxes().front().icon, ui::mb::Critical);
}

// These two commands report a failure in the transfer log, not through a box text checked here.
// Each table is dropped just before its command runs, so the log lines follow the order of the
// calls. The comparison stops at "ERRORE " because the rest depends on the error.
TEST_F(TraceCommands, SilentStopsLeaveALogLineAndQueueNothing)
{
    exec("DROP TABLE SHCODEREP");
    EXPECT_FALSE(Command287Rep(sink, 0));
    exec("DROP TABLE SHCODE");
    EXPECT_FALSE(Command288(sink));
    EXPECT_TRUE(sink.deferred.isEmpty());
    const QStringList log = talvero::test::TransferLogTexts();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log.at(0).startsWith("COMANDO 287: ELABORAZIONE INTERROTTA, ERRORE ")) << log.at(0).toStdString();
    EXPECT_TRUE(log.at(1).startsWith("COMANDO 288: ELABORAZIONE INTERROTTA, ERRORE "));
}

}  // namespace
