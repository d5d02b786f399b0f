/*
 * Checks the customer and promotional text tables through their controllers, with a fake view in
 * place of a window and a real test database behind them. Typed values go from the view into the
 * controller, a save turns them into rows, and the test reads the rows back with plain SQL. For
 * customer texts the path goes on: the stored row becomes a command 212 record in the sink, and
 * the simulated scale takes that record and later returns it. The row must be saved before the
 * command runs, and the record written before it is read back.
 */
#include "ScaleMemory.h"
#include "SimConfig.h"
#include "TextNetwork.h"

#include "commands/Commands.h"
#include "commands/TableBuilderTables.h"
#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "masters/texts/TextTables.h"

#include <QTemporaryDir>

using namespace talvero;
using masters::MasterController;
using masters::SaveOutcome;

namespace {

class TextTables : public commands::test::TableBuilderTest {
protected:
    // Follows the order of a user at the window: the code is typed and left first, so that any
    // lookup on leaving happens before the text arrives. The text sits at index 2, not 1, which is
    // why the views here are built with {0, 2}.
    void enter(MasterController& c, test::FakeMasterView& view, const QString& code, const QString& text)
    {
        view.setFieldText(0, code);
        c.fieldChanged(0);
        c.keyLeft();
        view.setFieldText(2, text);
        c.fieldChanged(2);
    }
};

TEST_F(TextTables, ACustomerTextSavedHereGoesOutAsCommand212)
{
    test::FakeMasterView view({0, 2});
    MasterController company(texts::CustomerTextsTable(), view);
    company.load();
    enter(company, view, QStringLiteral("5"), QStringLiteral("Macelleria"));
    ASSERT_EQ(company.save(), SaveOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODCOM, DESCOM FROM COMPANY")),
              (QList<QStringList>{{QStringLiteral("5"), QStringLiteral("Macelleria")}}));
    EXPECT_TRUE(commands::Command212(sink));
    // The expected record is a 16-character head, the code padded to two digits and the text
    // padded with blanks to 70, so 88 characters in all: code 5 goes out as "05".
    EXPECT_EQ(sink.work,
              QStringList{QStringLiteral("0002120000000000") + QStringLiteral("05")
                          + QStringLiteral("Macelleria").leftJustified(70, QLatin1Char(' '))});
    // The simulated scale network keeps it and gives it back to the read request of 212.
    QTemporaryDir network;
    scalesim::SimConfig config;
    scalesim::ScaleMemory memory(network.path());
    // The answer to a write is the head and the code without the text, 18 characters.
    EXPECT_EQ(scalesim::AnswerTextRecords(sink.work, config, memory),
              QStringList{QStringLiteral("000212000000000005")});
    // Uses the same memory object as the write above, so the text comes from what the scale kept.
    // The read request differs from the write in its head, and the answer repeats that head.
    EXPECT_EQ(scalesim::AnswerTextRecords({QStringLiteral("0002120007000000")}, config, memory),
              QStringList{QStringLiteral("0002120007000000") + QStringLiteral("05")
                          + QStringLiteral("Macelleria").leftJustified(70, QLatin1Char(' '))});
    // Sixteen texts at most: 16 is refused on leaving the code field.
    const int focusedBefore = view.keyFocused;
    // The reply is set before the step that opens the box.
    ui->answer(ui::mb::OK);
    view.setFieldText(0, QStringLiteral("16"));
    company.keyLeft();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Massimo 16 testi"));
    EXPECT_EQ(view.keyFocused, focusedBefore + 1);
}

TEST_F(TextTables, PromoCodesAreTextsAndTheirErrorsCarryNoExtraBlank)
{
    // Codes are compared as text here: this row's '5' must stay apart from the '05' typed below.
    exec(QStringLiteral("INSERT INTO PROMO (CODPRO, DESPRO) VALUES ('5', 'Cinque')"));
    test::FakeMasterView view({0, 2});
    MasterController promo(texts::PromoTextsTable(), view);
    promo.load();
    enter(promo, view, QStringLiteral("05"), QStringLiteral("Zero cinque"));
    // Still the insert caption, since leaving the field with "05" did not match the row '5'.
    EXPECT_EQ(view.saveCaption, QStringLiteral("&Inserisci"));
    ASSERT_EQ(promo.save(), SaveOutcome::Done);
    promo.listClicked(QStringLiteral("05"));
    ui->answer(ui::mb::Yes);
    promo.remove();
    // Deleting "05" leaves "5" behind; a numeric comparison would have removed both.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODPRO FROM PROMO")), (QList<QStringList>{{QStringLiteral("5")}}));
    // A refused insert (a unique index on the text) shows the plain error number.
    exec(QStringLiteral("CREATE UNIQUE INDEX ONE_DESPRO ON PROMO (DESPRO)"));
    // The text 'Cinque' already belongs to row '5', so the new code 7 gets as far as the insert
    // and the index refuses it.
    enter(promo, view, QStringLiteral("7"), QStringLiteral("Cinque"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(promo.save(), SaveOutcome::Failed);
    EXPECT_TRUE(ui->boxes().back().text.startsWith(QStringLiteral("SaveData_Error Nr.: -2147217900 ")));
    settings::setup().CartellaRapporti = QStringLiteral("C:\\R");
    promo.print();
    EXPECT_EQ(view.printed,
              QStringList(
                  {QStringLiteral("Lista Codici Testi Promozionali"), QString(), QStringLiteral("C:\\R\\promo.RPT")}));
}

}  // namespace
