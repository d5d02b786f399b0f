#include "platform/ui/ScriptedUi.h"
#include "support/ScriptedUiScope.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace talvero::ui;
using talvero::test::ScriptedUiTest;

namespace {
// A scripted service whose failures are collected, to test the failures themselves.
struct Collected {
    QStringList failures;
    // The handler captures this, so a Collected has to stay where it was built. failures is
    // declared first so that it exists before ui and outlives it.
    ScriptedUi ui{[this](const QString& m) { failures << m; }};
};

TEST_F(ScriptedUiTest, AnswersInOrderAndRecordsEveryBox)
{
    ui->answer(mb::Yes).answer(mb::Retry);
    EXPECT_EQ(
        MsgBox(QStringLiteral("Confermi?"), mb::YesNo | mb::Question | mb::DefaultButton2, QStringLiteral("Conferma")),
        mb::Yes);
    EXPECT_EQ(MsgBox(QStringLiteral("Riprovo?"), mb::AbortRetryIgnore | mb::Critical), mb::Retry);

    ASSERT_EQ(ui->boxes().size(), 2u);
    const RecordedBox& first = ui->boxes()[0];
    EXPECT_EQ(first.text, QStringLiteral("Confermi?"));
    EXPECT_EQ(first.buttons, mb::YesNo);
    EXPECT_EQ(first.icon, mb::Question);
    // The index counts from zero, so DefaultButton2 is recorded as 1.
    EXPECT_EQ(first.defaultIndex, 1);
    EXPECT_EQ(first.title, QStringLiteral("Conferma"));
    EXPECT_EQ(first.answer, mb::Yes);
    EXPECT_FALSE(first.unexpected);
    EXPECT_EQ(ui->boxes()[1].icon, mb::Critical);
}

TEST_F(ScriptedUiTest, RecordsFeedbackAndRunsQueuedWindows)
{
    Beep();
    {
        HourglassScope busy;
        EXPECT_TRUE(ui->hourglass());
        SetStatusText(3, QStringLiteral("Elabora comando "));
    }
    EXPECT_FALSE(ui->hourglass());
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_EQ(ui->statusText(3), QStringLiteral("Elabora comando "));
    EXPECT_EQ(ui->statusHistory(), QStringList{QStringLiteral("3: Elabora comando ")});

    // The queued function gets the window and its return value becomes the result of ShowModal;
    // the null window gives 1 here.
    ui->answerModal([](QWidget* w) { return w == nullptr ? 1 : 0; });
    EXPECT_EQ(ShowModal(nullptr), 1);
    EXPECT_EQ(ui->modalsShown(), 1);
}

TEST(ScriptedUi, UnexpectedBoxFailsTheTestAndGetsTheSafeAnswer)
{
    // The macro wants exactly one failure, the one for the unanswered box. The two inner checks
    // must therefore hold, or they would add failures of their own.
    EXPECT_NONFATAL_FAILURE(
        {
            talvero::test::ScriptedUiScope scope;
            EXPECT_EQ(MsgBox(QStringLiteral("Cancellare?"), mb::YesNo), mb::No);
            EXPECT_TRUE(scope->boxes().at(0).unexpected);
        },
        "unexpected message box: \"Cancellare?\"");
}

TEST(ScriptedUi, LeftOverAnswerFailsTheTest)
{
    // The left-over answer is noticed when the scope ends, so the scope has to live inside the
    // macro's statement.
    EXPECT_NONFATAL_FAILURE(
        {
            talvero::test::ScriptedUiScope scope;
            scope->answer(mb::OK);
        },
        "answer 1 queued but no box asked for it");
}

TEST(ScriptedUi, ReportsUnexpectedWindowsWrongAnswersAndLeftOvers)
{
    Collected c;
    c.ui.answer(mb::Yes);
    EXPECT_EQ(c.ui.MsgBox(QStringLiteral("Ok"), mb::OKOnly, {}), mb::Yes);  // not a button of the box
    EXPECT_EQ(c.ui.showModal(nullptr), 0);
    // An empty function will do, as no window comes up after this to call it.
    c.ui.answerModal({});
    EXPECT_FALSE(c.ui.verify());
    EXPECT_TRUE(c.ui.verify());  // reported once, then dropped
    ASSERT_EQ(c.failures.size(), 3);
    EXPECT_TRUE(c.failures[0].startsWith(QStringLiteral("answer 6 is not a button"))) << c.failures[0].toStdString();
    EXPECT_EQ(c.failures[1], QStringLiteral("unexpected modal window"));
    EXPECT_EQ(c.failures[2], QStringLiteral("1 modal window(s) queued but not shown"));
}

TEST(ScriptedUi, ScopeRestoresTheBatchService)
{
    UiService* before = &ui();
    {
        talvero::test::ScriptedUiScope scope;
        EXPECT_EQ(&ui(), &*scope);
    }
    EXPECT_EQ(&ui(), before);
}
}  // namespace

namespace {

TEST(ScriptedUi, InputBoxesTakeTheirOwnQueueAndAreRecorded)
{
    Collected c;
    // A queued nullopt plays the user cancelling: InputBox returns none and the box is recorded
    // with the answer Cancel.
    c.ui.answerInput(QStringLiteral("0042")).answerInput(std::nullopt);
    EXPECT_EQ(c.ui.InputBox(QStringLiteral("Codice?"), QStringLiteral(" UPDATE")), QStringLiteral("0042"));
    EXPECT_EQ(c.ui.InputBox(QStringLiteral("Codice?"), {}), std::nullopt);
    ASSERT_EQ(c.ui.boxes().size(), 2u);
    EXPECT_TRUE(c.ui.boxes()[0].input);
    EXPECT_EQ(c.ui.boxes()[0].title, QStringLiteral(" UPDATE"));
    EXPECT_EQ(c.ui.boxes()[1].answer, mb::Cancel);
    EXPECT_TRUE(c.failures.isEmpty());
    EXPECT_EQ(c.ui.InputBox(QStringLiteral("Ancora?"), {}), std::nullopt);  // nothing queued
    c.ui.answerInput(QStringLiteral("x"));
    EXPECT_FALSE(c.ui.verify());
    // One failure for the box that found the queue empty, one for the "x" that was never taken.
    EXPECT_EQ(c.failures.size(), 2);
}

}  // namespace
