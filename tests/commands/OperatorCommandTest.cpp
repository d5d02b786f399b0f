// The builder frame, shown on the operators (command 204).
#include "commands/BuilderFixture.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "state/TransferState.h"

#include "support/QtPrint.h"

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

// Runs the builder of command 204 against a recording sink and compares the text records, the XML
// group and the queued statements with exact expectations. SetUp leaves two operators, 5 to write
// and 7 to delete, so one run passes through both branches of the builder. The tests then change
// the rows, the XML switch or the sink to tell apart a complete build, one broken off by a Null
// with a box, and one stopped by a refused write without a box.
class Command204Test : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (5, 'MARIO', 0)"));
        exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (7, 'LUIGI', 2)"));
    }
};

TEST_F(Command204Test, DeletionsFirstThenEveryOtherOperatorAndTheDeferredDelete)
{
    EXPECT_TRUE(Command204(sink));
    // After 000204 comes 0001 for a delete or 0000 for a write; the code ends at character 19 and
    // the name is padded to 20, so MARIO takes 15 spaces. Operator 5 goes out although its FLAG is
    // 0.
    const QStringList expected{QStringLiteral("0002040001000000007"),
                               QStringLiteral("0002040000000000005MARIO") + QString(15, QLatin1Char(' '))};
    EXPECT_EQ(sink.work, expected);
    EXPECT_EQ(sink.norva, expected);  // mask 4095: both copies
    EXPECT_EQ(sink.deferred.value(10), QStringList{AsSent("DELETE FROM OPER WHERE FLAG = 2", "OPER", 0)});
    EXPECT_EQ(transfer::CurrentCommand, 204);
    EXPECT_EQ(transfer::CurrentCommandText, QStringLiteral("204"));
    EXPECT_TRUE(sink.xml.isEmpty());  // RX5 off
}

TEST_F(Command204Test, XmlGroupHoldsOneElementPerRowInSendOrder)
{
    xmlOn();
    // The XML carries the "|" as a line feed reference, the record as one other character: 4 + 1 +
    // 5 characters, then 10 spaces to fill 20.
    exec(QStringLiteral("UPDATE OPER SET DESOPE = 'ANNA|MARIA' WHERE CODOPE = 5"));
    Command204(sink);
    EXPECT_EQ(
        sink.xmlLines(),
        (QStringList{"<operators>", "<operator mode=\"delete\">", "<operator_no>7</operator_no>", "<name>LUIGI</name>",
                     "</operator>", "<operator mode=\"write\">", "<operator_no>5</operator_no>",
                     "<name>ANNA&#xA;MARIA</name>", "</operator>", "</operators>"}));
    // The "|" of the name cannot reach the record: it would end it.
    EXPECT_EQ(sink.work.at(1),
              QStringLiteral("0002040000000000005ANNA") + QChar(0xD2) + QStringLiteral("MARIA")
                  + QString(10, QLatin1Char(' ')));
}

TEST_F(Command204Test, EmptyTableWritesNothingButQueuesItsStatement)
{
    exec(QStringLiteral("DELETE FROM OPER"));
    xmlOn();
    EXPECT_TRUE(Command204(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.xml.isEmpty());
    // The delete is queued whether or not a row was found, while the XML group needs at least one.
    EXPECT_EQ(sink.deferred.value(10).size(), 1);
}

TEST_F(Command204Test, LongNameIsCutInTheRecordAndWholeInTheXmlAndLongCodeKeepsItsFirstDigits)
{
    xmlOn();
    exec(QStringLiteral("DELETE FROM OPER"));
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (1234, 'ABCDEFGHIJKLMNOPQRST', 1)"));
    rawExec(
        QStringLiteral("UPDATE OPER SET DESOPE = DESOPE || 'UV'"));  // past the column's width, as an old file may hold
    Command204(sink);
    EXPECT_EQ(sink.work, QStringList{QStringLiteral("0002040000000000123ABCDEFGHIJKLMNOPQRST")});
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<name>ABCDEFGHIJKLMNOPQRSTUV</name>")));
}

TEST_F(Command204Test, NullNameEndsTheBuilderWithItsBoxLeavingTheGroupOpenAndNothingQueued)
{
    xmlOn();
    exec(QStringLiteral("UPDATE OPER SET DESOPE = NULL WHERE CODOPE = 5"));
    ui->answer(ui::mb::OK);
    // Operator 7 is written before the Null of operator 5 is met. With nothing queued, its row
    // stays in OPER with FLAG 2 for a later send.
    EXPECT_FALSE(Command204(sink));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Command204_Error Nr.: 94 Utilizzo non valido di Null"));
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Messaggio di Servizio"));
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Exclamation);
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_EQ(sink.work, QStringList{QStringLiteral("0002040001000000007")});  // the deletion already written stays
    EXPECT_FALSE(sink.xml.contains(QStringLiteral("</operators>")));
    EXPECT_TRUE(sink.deferred.isEmpty());
}

TEST_F(Command204Test, RefusedWriteStopsTheBuilderWithoutBoxAndQueuesNothing)
{
    // The very first write is refused, so the builder returns before it reaches its queued delete.
    sink.failWriteAt = 0;
    EXPECT_FALSE(Command204(sink));
    EXPECT_TRUE(sink.deferred.isEmpty());
    EXPECT_TRUE(ui->boxes().empty());
}

}  // namespace
