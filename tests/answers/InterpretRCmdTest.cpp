/*
 * Checks how an answer file is framed in the log, counted on the status panel and handed line by
 * line to a handler. The current command matters as much as the number in the line: 0 stands for a
 * read and 207 for a send, and the same text can be stored, ignored or reported as unknown
 * depending on it. The dispatch cases compare just what lies between the two framing lines,
 * together with the link error flag.
 */
#include "answers/AnswerFixture.h"

#include "answers/InterpretRCmd.h"
#include "state/AnswerState.h"
#include "state/TransferState.h"

#include <gmock/gmock.h>

namespace talvero::answers::test {
namespace {

using ::testing::ElementsAre;

class InterpretRCmdTest : public AnswerTest {};

TEST_F(InterpretRCmdTest, EmptyAnswerGivesTheTwoFramingLinesAndClearsTheStatusPanel)
{
    EXPECT_TRUE(answer({}, 207));
    EXPECT_THAT(log(), ElementsAre("INIZIO TRANSAZIONE", "FINE TRANSAZIONE"));
    EXPECT_EQ(ui->statusText(3), QString());
}

// The opening line is written before the file is opened, so a failed read leaves two lines: the
// opening and the error. The closing line marks an answer that was read through.
TEST_F(InterpretRCmdTest, MissingAnswerFileFailsAndSaysSoWithoutTheClosingLine)
{
    transfer::CurrentCommand = 207;
    EXPECT_FALSE(InterpretRCmd(shop.file(QStringLiteral("NOWHERE.TXT"))));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("INIZIO TRANSAZIONE"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("ERRORE LETTURA RISPOSTA BILANCE: "))) << lines[1].toStdString();
}

TEST_F(InterpretRCmdTest, ProgressTextShowsTheCodeAndTheLineCountAcrossFiles)
{
    // The interpreter adds to this counter and does not start it again for a new file: from 14,
    // the first one-line answer shows 15 and the second ends at 16.
    AnswerLineCount = 14;
    answer({QStringLiteral("0002070000000101000123")}, 207);
    EXPECT_TRUE(ui->statusHistory().contains(
        QStringLiteral("3: Elaborazione risposta bilance in corso - 00207 15 - Attendere prego")));
    answer({QStringLiteral("0002070000000101000124")}, 207);
    EXPECT_EQ(AnswerLineCount, 16);
}

struct DispatchCase {
    const char* name;
    int16_t current;
    QString line;
    QStringList logged;  // between the framing lines
    int16_t linkError;
};

class Dispatch : public AnswerTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, ChoosesTheTableByTheCurrentCommand)
{
    const DispatchCase& c = GetParam();
    answer({c.line}, c.current);
    QStringList lines = log();
    ASSERT_GE(lines.size(), 2);
    // Drops the opening and closing lines; an ignored answer leaves an empty list here.
    EXPECT_EQ(lines.mid(1, lines.size() - 2), c.logged);
    EXPECT_EQ(transfer::LinkErrorFlag, c.linkError);
}

const QString kIpLost = QStringLiteral("Bilancia IP 10.0.0.7 errore di COLLEGAMENTO");

// Number 239 is ignored while sending, yet 221 is unknown while receiving. A lost link is logged
// under both commands but raises the flag only under 207, and its wording is matched with upper
// and lower case distinct. The evening close takes its department, 0003, from characters 11 to 14
// of the line.
INSTANTIATE_TEST_SUITE_P(
    , Dispatch,
    ::testing::Values(
        DispatchCase{"EmptyLine", 207, "", {"COMANDO NON RICONOSCIUTO :"}, 0},
        DispatchCase{
            "NetworkStateWhenReceiving", 0, "0000510000000000", {"COMANDO NON RICONOSCIUTO :0000510000000000"}, 0},
        DispatchCase{"MarkUpsWhenReceiving", 0, "0002210000000001", {"COMANDO NON RICONOSCIUTO :0002210000000001"}, 0},
        DispatchCase{"RegistryWhenSendingIsIgnored", 207, "000200000000000001", {}, 0},
        DispatchCase{"SerialSettingsWhenSendingAreIgnored", 207, "000239000000000001", {}, 0},
        DispatchCase{"AdvertisingTextsWhenReceivingAreIgnored", 0, "00022000070001000112", {}, 0},
        DispatchCase{"LostLinkWhenSending", 207, kIpLost, {kIpLost}, 1},
        DispatchCase{"LostLinkWhenReceiving", 0, kIpLost, {kIpLost}, 0},
        DispatchCase{"LinkLineInCapitals",
                     207,
                     "BILANCIA IP 10.0.0.7 Errore di collegamento",
                     {"COMANDO NON RICONOSCIUTO :BILANCIA IP 10.0.0.7 Errore di collegamento"},
                     0},
        DispatchCase{"TraceTextsWhenReceiving", 0, "0002700007000100", {"TRC. TESTI: RICEZIONE NON ABILITATA"}, 0},
        DispatchCase{"EveningClose", 809, "0008090001000300", {"CHIUSURA SERALE:REPARTO 0003   NEGATIVA"}, 0},
        // Bytes of the answer reach the log escaped: NUL and control characters stay on the line.
        DispatchCase{"ControlBytesEscaped",
                     207,
                     QStringLiteral("0009") + QChar(0) + QStringLiteral("\x01\t\x1b[2J"),
                     {"COMANDO NON RICONOSCIUTO :0009\\x00\\x01\\x09\\x1B[2J"},
                     0}),
    talvero::test::CaseName{});

TEST_F(InterpretRCmdTest, SalesHandlerOverrideTakesItsNumberOnlyWhileInstalled)
{
    QStringList seen;
    // The handler holds a reference to the local list, so it has to be uninstalled before the test
    // returns. Installing an empty one does that.
    SetSalesAnswerHandler(400, [&](const QString& line) { seen << line; });
    answer({QStringLiteral("0004000007000100000123")}, 400);
    SetSalesAnswerHandler(400, {});
    answer({QStringLiteral("0004000007000100000124")}, 400);
    EXPECT_THAT(seen, ElementsAre("0004000007000100000123"));
    // Then the program's own handler stores it.
    EXPECT_FALSE(log().contains(QStringLiteral("COMANDO NON RICONOSCIUTO :0004000007000100000124")));
}

}  // namespace
}  // namespace talvero::answers::test
