/*
 * Checks the SQL statements that wait in numbered slots until the answers to a transfer are known.
 * PendingCmd_Add queues them, PendingCmd_MarkLine and PendingCmd_MarkKey add 100 to the FLAG of a
 * row whose change was refused, PendingCmd_Reset takes such marks off, and PendingCmd_Execute runs
 * the slots. The queue and PendingMode are global and the flags live in the test database, so a
 * test reads its results from both. The last test covers the per-department counts in PENDING.LOG.
 */
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"
#include "state/TransferState.h"
#include "transfer/PendingSql.h"
#include "transfer/TransferFixture.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::transfer;

namespace {

class PendingSqlTest : public test::TransferTest {
protected:
    // Starts with two articles of department 12: 34 is changed (FLAG 1) and 35 is deleted (FLAG
    // 2).
    PendingSqlTest()
    {
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (12, 34, 1)"));
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (12, 35, 2)"));
    }
    void markLine(int32_t slot, const QString& line)
    {
        // Character 6 is the error digit and character 9 the operation. In 0002071000001200000034
        // they are 1 and 0, followed by department 0012, scale 00 and article 000034. The slot is
        // passed by reference and comes back as 0.
        PendingCmd_MarkLine(slot, line.mid(6, 1), line.mid(9, 1), line);
        EXPECT_EQ(slot, 0);
    }
};

TEST_F(PendingSqlTest, AddJoinsStatementsWithOneSeparator)
{
    PendingCmd_Add(1, QStringLiteral("A"));
    PendingCmd_Add(1, QStringLiteral("B"));
    // The statement already ends with a separator, so joining D must not add a second one.
    PendingCmd_Add(2, QStringLiteral("C;"));
    PendingCmd_Add(2, QStringLiteral("D"));
    // Slot 0 takes no statement, and neither this call nor the one with 20 disturbs slots 1 and 2.
    PendingCmd_Add(0, QStringLiteral("X"));
    PendingCmd_Add(20, QStringLiteral("X"));
    EXPECT_EQ(PendingSql[1], "A;B");
    EXPECT_EQ(PendingSql[2], "C;D");
    EXPECT_TRUE(PendingSql[0].isEmpty());
}

struct MarkCase {
    const char* name;
    int32_t slot;
    const char* line;
    const char* plu;  // flags of PLU afterwards
    // Whether the statement queued before the answer is still in its slot afterwards.
    bool slotKept;
};

class MarkLineCases : public PendingSqlTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkLineCases, MarkOnlyRefusedChanges)
{
    const MarkCase& c = GetParam();
    // This statement is never run; it is there to show whether the answer empties the slot.
    PendingCmd_Add(c.slot, QStringLiteral("UPDATE X SET FLAG = 0"));
    markLine(c.slot, QString::fromLatin1(c.line));
    EXPECT_EQ(flags(QStringLiteral("PLU")), QString::fromLatin1(c.plu));
    EXPECT_EQ(PendingSql[static_cast<size_t>(c.slot)].isEmpty(), !c.slotKept);
}

// A refusal is the error character 1 or E here; 0, F and a small letter mark nothing, nor does a
// refused deletion or a line too short to hold the key. A mark adds 100, so 1 becomes 101 and 2
// becomes 102. Text after the key is ignored. A refusal for slot 5 marks no article and empties
// the slot instead, while an accepted answer leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkLineCases,
    ::testing::Values(MarkCase{"RefusedChange", 1, "0002071000001200000034", "12,34=101;12,35=2", true},
                      MarkCase{"RefusedWithLetter", 1, "000207E000001200000034", "12,34=101;12,35=2", true},
                      MarkCase{"RefusedRowWithFlag2", 1, "0002071000001200000035", "12,34=1;12,35=102", true},
                      MarkCase{"ErrorDigitF", 1, "000207F000001200000034", "12,34=1;12,35=2", true},
                      MarkCase{"Accepted", 1, "0002070000001200000034", "12,34=1;12,35=2", true},
                      MarkCase{"RefusedDeletion", 1, "0002071001001200000034", "12,34=1;12,35=2", true},
                      MarkCase{"LowerCaseLetter", 1, "000207a000001200000034", "12,34=1;12,35=2", true},
                      MarkCase{"ShortLine", 1, "0002071000", "12,34=1;12,35=2", true},
                      MarkCase{"TextInTheKeyIsNoSql", 1, "0002071000001200000034 OR 1=1", "12,34=101;12,35=2", true},
                      MarkCase{"DepartmentsDropTheSlot", 5, "0002061000001200000034", "12,34=1;12,35=2", false},
                      MarkCase{"AcceptedKeepsOtherSlot", 5, "0002060000001200000034", "12,34=1;12,35=2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendingSqlTest, NoMarkWhilePendingModeIsSet)
{
    // With this mode set, the line that marks article 34 in the cases above changes nothing.
    PendingMode = 1;
    markLine(1, QStringLiteral("0002071000001200000034"));
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=2");
}

TEST_F(PendingSqlTest, LotRowsTakeTheWidthOfTheirCommand)
{
    // Rows 7, 71 and 712 begin alike, so reading the lot row one character too short or too long
    // would mark the wrong one or none.
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, FLAG) VALUES (7, 12, 1)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, FLAG) VALUES (71, 12, 1)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, FLAG) VALUES (712, 12, 1)"));
    // prefix, command, error and operation digits, department, scale, lot row and what follows
    markLine(6,
             QStringLiteral("0"
                            "00270"
                            "1000"
                            "0012"
                            "00"
                            "71299"));  // 270: two characters
    // Four characters of 0712999 give 0712, which is row 712.
    markLine(6,
             QStringLiteral("0"
                            "01301"
                            "1000"
                            "0012"
                            "00"
                            "0712999"));  // 1301: four characters
    markLine(6,
             QStringLiteral("0"
                            "00299"
                            "1000"
                            "0012"
                            "00"
                            "07"));  // another command: nothing
    // The two marked rows are 71 and 712; row 7, named under command 299, keeps its FLAG.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RTRC WHERE FLAG = 101")).toLong(), 2);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT FLAG FROM RTRC WHERE RIGA = 7")).toLong(), 1);
}

TEST_F(PendingSqlTest, MarkKeyOfTheXmlAnswers)
{
    int32_t slot = 19;
    // Code 104 does not count as a refusal, yet the slot is still set back to 0. The caller's
    // variable is used up, so it is assigned anew before the next call.
    PendingCmd_MarkKey(slot, QStringLiteral("104"), QStringLiteral("12"), QStringLiteral("34"), QString());
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=2");
    slot = 19;
    PendingCmd_MarkKey(slot, QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("34"), QString());
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=101;12,35=2");
    slot = 1;
    PendingCmd_MarkKey(slot, QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("35"), QString());
    slot = 1;
    // Code 3 is a refusal, but no article has department 0, so article 35 keeps FLAG 2.
    PendingCmd_MarkKey(slot, QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("35"), QString());
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=101;12,35=2");
    // The row belongs to department 99 while the answer below names 12; it is marked all the same,
    // so a lot row is found by its number alone.
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, FLAG) VALUES (5, 99, 1)"));
    slot = 6;
    PendingCmd_MarkKey(slot, QStringLiteral("3"), QStringLiteral("12"), QString(), QStringLiteral("5"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT FLAG FROM RTRC")).toLong(), 101);
    // For slot 9 a refusal has no row to mark, so the waiting statement is dropped.
    PendingCmd_Add(9, QStringLiteral("UPDATE TARA SET FLAG = 0"));
    slot = 9;
    PendingCmd_MarkKey(slot, QStringLiteral("3"), QStringLiteral("12"), QString(), QString());
    EXPECT_TRUE(PendingSql[9].isEmpty());
}

TEST_F(PendingSqlTest, ResetBrings103BackTo1AndTakesTheMarksOff)
{
    // Taking 100 off would leave 3 here, but 103 goes back to 1. The 102 below simply becomes 2.
    exec(QStringLiteral("UPDATE PLU SET FLAG = 103 WHERE CODPLU = 34"));
    exec(QStringLiteral("UPDATE PLU SET FLAG = 102 WHERE CODPLU = 35"));
    PendingCmd_Add(3, QStringLiteral("X"));
    PendingCmd_Reset(1);
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=2");
    // The argument becomes the new PendingMode, and the waiting statements are discarded.
    EXPECT_EQ(PendingMode, 1);
    EXPECT_TRUE(PendingSql[3].isEmpty());
}

TEST_F(PendingSqlTest, AFailingStatementStopsTheQueueAndKeepsTheRest)
{
    PendingCmd_Add(1, QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE CODPLU = 34"));
    PendingCmd_Add(2, QStringLiteral("DELETE FROM PLU WHERE CODPLU = 35"));
    // This table does not exist, so slot 2 fails after its delete has already run.
    PendingCmd_Add(2, QStringLiteral("UPDATE NESSUNA SET FLAG = 0"));
    PendingCmd_Add(5, QStringLiteral("UPDATE REPARTI SET FLAG = 0"));
    // A marked row in another table shows that a stopped queue does not go on to remove the marks.
    exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (12, 36, 101)"));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(PendingCmd_Execute(true));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("PendingCmd_Execute() err=")));
    EXPECT_EQ(ui->boxes()[0].title, "DEBUG");
    // Slot 1 ran; slot 2 ran in one transaction, so its delete is undone; slot 5 waits.
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=0;12,35=2");
    EXPECT_TRUE(PendingSql[1].isEmpty());
    EXPECT_FALSE(PendingSql[2].isEmpty());
    EXPECT_FALSE(PendingSql[5].isEmpty());
    EXPECT_EQ(flags(QStringLiteral("INGREDIENTI")), "12,36=101");  // the marks stay
}

TEST_F(PendingSqlTest, PendingLogCountsChangedAndDeletedArticlesPerDepartment)
{
    clock::FixedClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
    // This is the only article of department 3, and with FLAG 0 it still counts under PluVar: the
    // expected line has 1 there.
    exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (3, 1, 0)"));
    exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (12, 34, 2)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, FLAG) VALUES (12, 34, 1)"));
    // Several rows of a department, a Null FLAG (a row still to send), a row without department
    // and a department no article holds (no line of its own).
    exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (3, 1, NULL)"));
    // With the Null row above, department 3 has one changed and two deleted rows in ETIPLU, the 1
    // and 2 expected below.
    exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (3, 2, 2)"));
    exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (3, 3, 2)"));
    exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (NULL, 4, 1)"));
    // Department 7 has no row in PLU, so this ingredient brings no line.
    exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (7, 1, 1)"));
    WriteToPendingLogFile(QStringLiteral("SENDVAR"));
    QStringList lines = files::ReadLines(shop.file(QStringLiteral("PENDING.LOG")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              "Date      ;Time    ;Operation ;CodRep;PluVar;PluDel;IngredientiVar;IngredientiDel;"
              "EtipluVar;EtipluDel;ShcodeVar;ShcodeDel;");
    // Digits sort before the letter D, so the heading moves to the end. Department 3 comes before
    // 12 because its padding has one more blank.
    lines.sort();  // departments come in the order the database returns them
    EXPECT_EQ(lines[0],
              "2026-03-07;09:05:04;SENDVAR   ;     3;     1;     0;             0;             0;"
              "        1;        2;        0;        0;");
    // Article 34 gives the changed count and 35 the deleted one; the ingredient with FLAG 2 and
    // the SHCODE row with FLAG 1 fill the other two.
    EXPECT_EQ(lines[1],
              "2026-03-07;09:05:04;SENDVAR   ;    12;     1;     1;             0;             1;"
              "        0;        0;        1;        0;");
    // The line at index 2 is now the heading; equal lengths keep the columns under their titles.
    EXPECT_EQ(lines[1].size(), lines[2].size());
}

}  // namespace
