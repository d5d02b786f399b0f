/*
 * Pins the message service that works without a user: a box gets a fixed answer that depends on
 * its buttons and leaves a line in LOG.APP in the program folder. The table checks the answers on
 * a BatchUi directly, while the log tests call the free functions MsgBox and InputBox. A
 * FixedClock sets the time in the log, so its lines can be compared byte for byte.
 */
#include "platform/clock/FixedClock.h"
#include "platform/ui/BatchUi.h"
#include "support/CaseName.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero::ui;

namespace {
struct AnswerCase {
    const char* name;
    int buttonsAndIcon;
    int answer;
};

class BatchUiAnswers : public ::testing::TestWithParam<AnswerCase> {
protected:
    // Not named in the test body, but boxes are logged, and this gives the log a folder of its
    // own.
    talvero::test::ProgramFolder folder;
};

TEST_P(BatchUiAnswers, AnswersTheButtonThatStopsTheWork)
{
    EXPECT_EQ(BatchUi().MsgBox(QStringLiteral("Testo"), GetParam().buttonsAndIcon, QStringLiteral("Titolo")),
              GetParam().answer);
}

// Icon and default button do not sway the answer: with DefaultButton2 the second button would be
// Retry, yet Abort comes back. YesNoCancel gives No, not Cancel.
INSTANTIATE_TEST_SUITE_P(Cases, BatchUiAnswers,
                         ::testing::Values(AnswerCase{"OKOnly", mb::OKOnly, mb::OK},
                                           AnswerCase{"OKOnlyWithIcon", mb::OKOnly | mb::Exclamation, mb::OK},
                                           AnswerCase{"OKCancel", mb::OKCancel, mb::Cancel},
                                           AnswerCase{"AbortRetryIgnore",
                                                      mb::AbortRetryIgnore | mb::Critical | mb::DefaultButton2,
                                                      mb::Abort},
                                           AnswerCase{"YesNoCancel", mb::YesNoCancel | mb::Question, mb::No},
                                           AnswerCase{"YesNo", mb::YesNo | mb::Question, mb::No},
                                           AnswerCase{"RetryCancel", mb::RetryCancel, mb::Cancel}),
                         talvero::test::CaseName{});

TEST(BatchUi, IsTheDefaultServiceAndLogsEveryBoxToLogApp)
{
    talvero::test::ProgramFolder folder;
    talvero::clock::FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    // The cast gives null for a service of another type, so this fails if BatchUi is not the one
    // in place.
    EXPECT_NE(dynamic_cast<BatchUi*>(&ui()), nullptr);

    EXPECT_EQ(MsgBox(QStringLiteral("Errore durante il colloquio con le bilance"), mb::Exclamation,
                     QStringLiteral("Messaggio di Servizio")),
              mb::OK);
    // 07:05:09 plus 61 seconds is 07:06:10, which shows that the time is read for each box.
    clock.advanceSeconds(61);
    EXPECT_EQ(MsgBox(QStringLiteral("Riga 1\r\nRiga 2 è"), mb::YesNo), mb::No);
    // A lone CR becomes one blank in the log, just as the CR LF of the box before does.
    EXPECT_EQ(MsgBox(QStringLiteral("OpenData Error: 5\rdatabase is locked")), mb::OK);

    QFile log(folder.file(QStringLiteral("LOG.APP")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(),
              QByteArray("20-12-2026 07:05:09 Errore durante il colloquio con le bilance\r\n"
                         // A box of several lines is one entry, one line of the log.
                         "20-12-2026 07:06:10 Riga 1 Riga 2 \xE8\r\n"
                         "20-12-2026 07:06:10 OpenData Error: 5 database is locked\r\n"));
}

TEST(BatchUi, AnUnwritableLogDoesNotStopTheBox)
{
    talvero::test::ProgramFolder folder;
    // Names a folder that was never made, so the log has nowhere to go; the answer must come all
    // the same.
    qputenv("TALVERO_HOME", folder.file(QStringLiteral("manca")).toLocal8Bit());
    EXPECT_EQ(BatchUi().MsgBox(QStringLiteral("x"), mb::RetryCancel, {}), mb::Cancel);
}
}  // namespace

namespace {

TEST(BatchUi, AnInputBoxIsLoggedAndCancelled)
{
    talvero::test::ProgramFolder folder;
    talvero::clock::FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    // The second argument does not appear in the log, and the double blanks round 0042 stay as
    // they are.
    EXPECT_EQ(InputBox(QStringLiteral("Inserire il codice  0042  per conferma:"), QStringLiteral(" UPDATE")),
              std::nullopt);
    QFile log(folder.file(QStringLiteral("LOG.APP")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("20-12-2026 07:05:09 Inserire il codice  0042  per conferma:\r\n"));
}

}  // namespace
