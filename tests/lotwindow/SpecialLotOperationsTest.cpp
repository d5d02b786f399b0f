/*
 * Checks the confirmation asked before a lot is deleted: the fixed fraction 0.0415 makes the code
 * 0042 in each prompt, and only that exact text passes.
 */
#include "lotwindow/SpecialLotOperations.h"

#include "platform/draw/ConfirmationCode.h"
#include "support/ScriptedUiScope.h"

#include <gtest/gtest.h>

namespace talvero::lotwindow {
namespace {

TEST(ChiediCodiceConferma, PromptOfCarriageReturnsAndTheCodeTypedExactly)
{
    test::ScriptedUiScope ui;
    const auto previous = draw::setFractionSource([] { return 0.0415; });
    // One answer per call: the exact code, the code with a trailing blank, a cancelled box.
    ui->answerInput(QString("0042")).answerInput(QString("0042 ")).answerInput(std::nullopt);
    EXPECT_TRUE(ChiediCodiceConferma(DeletionMessage("12")));
    EXPECT_FALSE(ChiediCodiceConferma(DeletionMessage("12")));
    EXPECT_FALSE(ChiediCodiceConferma(DeletionMessage("12")));
    // Put back before the ASSERT, which could leave the test early.
    draw::setFractionSource(previous);
    ASSERT_EQ(ui->boxes().size(), 3u);
    EXPECT_EQ(ui->boxes()[0].text,
              "ATTENZIONE:\r\rIL LOTTO 12 SARA' CANCELLATO!!!\rInserire il codice  0042  per conferma:");
    EXPECT_EQ(ui->boxes()[0].title, "ATTENZIONE");
}

}  // namespace
}  // namespace talvero::lotwindow
