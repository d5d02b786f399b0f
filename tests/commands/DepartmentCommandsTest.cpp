/*
 * These tests cover the builders for departments, roving groups and mark-ups, and the helper that
 * reduces a text to its digits. Each test fills a table, runs one builder and compares records,
 * XML and deferred statements. The builders differ in how they order deletions, how they report an
 * error and whether a failed run still queues its deletion, so a rule seen in one must not be
 * carried over to another.
 */
#include "commands/BuilderFixture.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "records/RecordFields.h"

#include "support/QtPrint.h"

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::records;
using namespace talvero::commands::test;

namespace {

const QString S = QString(QChar(0xD2));
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

using DepartmentCommandsTest = BuilderTest;

// The deletion of department 2 stays between the two writes and is not moved to the front. After
// the 20-character name come REPPRI with four digits and EANSCO with two, so '3' and '12' end the
// third record as 000312.
TEST_F(DepartmentCommandsTest, Command206DecidesPerRowInTheOrderOfTheTable)
{
    xmlOn();
    exec("INSERT INTO REPARTI (CODREP, DESREP, REPPRI, EANSCO, FLAG) VALUES (1, 'CARNE', '1', '3', 1)");
    exec("INSERT INTO REPARTI (CODREP, DESREP, REPPRI, EANSCO, FLAG) VALUES (2, 'PESCE', '2', NULL, 2)");
    exec("INSERT INTO REPARTI (CODREP, DESREP, REPPRI, EANSCO, FLAG) VALUES (3, 'PANE|DOLCI', '3', '12', 0)");
    EXPECT_TRUE(Command206(sink));
    EXPECT_EQ(sink.work,
              (QStringList{"00020600000000000001CARNE" + blanks(15) + "000103", "00020600010000000002",
                           "00020600000000000003PANE" + S + "DOLCI" + blanks(10) + "000312"}));
    EXPECT_EQ(sink.xmlLines().mid(0, 6),
              (QStringList{"<departments>", "<department mode=\"write\">", "<department_no>1</department_no>",
                           "<name>CARNE</name>", "</department>", "<department mode=\"delete\">"}));
    EXPECT_EQ(sink.xmlLines().last(), "</departments>");
    EXPECT_EQ(sink.deferred.value(5),
              (QStringList{AsSent("DELETE FROM REPARTI WHERE FLAG = 2", "REPARTI", 0),
                           AsSent("UPDATE REPARTI SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0", "REPARTI", 0)}));
}

TEST_F(DepartmentCommandsTest, Command206SendsADepartmentWithoutStateAsAWrite)
{
    exec("INSERT INTO REPARTI (CODREP, DESREP, REPPRI, EANSCO, FLAG) VALUES (9, 'NUOVO', '9', NULL, NULL)");
    EXPECT_TRUE(Command206(sink));
    // The NULL flag counts as a write, and the NULL EANSCO is sent as 00 after the 0009 of REPPRI.
    EXPECT_EQ(sink.work, QStringList{"00020600000000000009NUOVO" + blanks(15) + "000900"});
}

TEST_F(DepartmentCommandsTest, Command206OnAnEmptyTableStillQueuesBothStatements)
{
    xmlOn();
    exec("DELETE FROM REPARTI");
    // An empty table is a success, not an error: nothing is sent, and both statements are still
    // queued.
    EXPECT_TRUE(Command206(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_EQ(sink.deferred.value(5).size(), 2);
}

TEST_F(DepartmentCommandsTest, Command206NullNameShowsItsBoxAndQueuesNothing)
{
    exec("DELETE FROM REPARTI");
    exec("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (1, NULL, 0)");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command206(sink));
    EXPECT_EQ(ui->boxes().at(0).text, "Command206_Error Nr.: 94 Utilizzo non valido di Null");
    EXPECT_EQ(ui->beeps(), 1);
    // A failed run must not queue its deletion, or rows marked with FLAG 2 would be removed
    // without having been sent.
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// The record carries CDGROUP, while CODBIL, here 3 and 4, does not appear in it. A flag other than
// 0 marks a deletion, as the 5 shows, and such rows go before the writes.
TEST_F(DepartmentCommandsTest, Command205SendsDeletedGroupsFirstWithNoScaleAnywhere)
{
    exec("INSERT INTO ROVING VALUES (3, 1, 'BANCO', 0)");
    exec("INSERT INTO ROVING VALUES (4, 2, 'VECCHIO', 5)");
    EXPECT_TRUE(Command205(sink));
    EXPECT_EQ(sink.work, (QStringList{"000205000100000002", "000205000000000001BANCO" + blanks(15)}));
    EXPECT_EQ(sink.deferred.value(16), QStringList{"DELETE FROM ROVING WHERE Nz(FLAG, 0) <> 0"});
}

// This box has no command name in its text and comes without a beep, unlike the one of Command206
// for the same NULL error.
TEST_F(DepartmentCommandsTest, Command205ErrorBoxIsNumberAndDescription)
{
    exec("INSERT INTO ROVING VALUES (3, 1, NULL, 0)");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command205(sink));
    EXPECT_EQ(ui->boxes().at(0).text, "94 Utilizzo non valido di Null");
    EXPECT_EQ(ui->boxes().at(0).title, "Errore");
    EXPECT_EQ(ui->boxes().at(0).icon, ui::mb::Critical);
    EXPECT_EQ(ui->beeps(), 0);
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// Deletions go first, then the writes by CODMRK, although row 2 was inserted before row 1. The
// sign comes from MYSIGN and the value keeps four digits: -10 gives -0010 and 12345 is cut to
// 1234. A record of command 262 closes the list.
TEST_F(DepartmentCommandsTest, Command221SendsMarkUpsAndItsClosingRecord)
{
    exec("INSERT INTO MARKDSC VALUES (2, 'SCONTO', 'SCONTO 10', '-', -10, 0)");
    exec("INSERT INTO MARKDSC VALUES (1, 'RICARICO', 'RIC', '+', 12345, 0)");
    exec("INSERT INTO MARKDSC VALUES (3, 'X', 'X', '+', 1, 1)");
    EXPECT_TRUE(Command221(sink));
    EXPECT_EQ(sink.work,
              (QStringList{"00022100010000003", "00022100000000001RICARICO" + blanks(12) + "RIC" + blanks(17) + "+1234",
                           "00022100000000002SCONTO" + blanks(14) + "SCONTO 10" + blanks(11) + "-0010",
                           "00026200000000000001"}));
    EXPECT_EQ(sink.deferred.value(17), QStringList{"DELETE * FROM MARKDSC WHERE Nz(FLAG, 0) <> 0"});
}

TEST_F(DepartmentCommandsTest, Command221WithoutRowsStillClosesAndAnErrorIsSilentButKeepsTheDeletion)
{
    EXPECT_TRUE(Command221(sink));
    EXPECT_EQ(sink.work, QStringList{"00026200000000000001"});
    sink = RecordingSink();
    exec("INSERT INTO MARKDSC VALUES (1, 'A', 'B', '+', NULL, 0)");
    // No box answer is scripted, because this builder reports the error through its result alone.
    // Its deletion is queued even so, the opposite of Command205 and Command206.
    EXPECT_FALSE(Command221(sink));
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_EQ(sink.deferred.value(17).size(), 1);
}

struct DigitsCase {
    const char* name;
    double value;
    const char* digits;
};

class DigitsOnlyTest : public ::testing::TestWithParam<DigitsCase> {};

// The value first becomes text and then loses all that is not a digit, so sign and decimal
// separator vanish without any scaling: 2.5 gives 25 and -10 gives 10.
TEST_P(DigitsOnlyTest, KeepsTheDigitsOfTheValueText)
{
    EXPECT_EQ(DigitsOnly(basic::Variant(GetParam().value).toString()), QString::fromLatin1(GetParam().digits));
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitsOnlyTest,
                         ::testing::Values(DigitsCase{"Whole", 15, "15"}, DigitsCase{"Fraction", 2.5, "25"},
                                           DigitsCase{"Negative", -10, "10"}, DigitsCase{"Zero", 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DigitsOnly, EmptyTextGivesEmptyText) { EXPECT_EQ(DigitsOnly(QString()), QString()); }

}  // namespace
