// The weighing window's work on the simulated terminal: what it shows, what its commands send
// and what it leaves for the lot window.
#include "lotwindow/TerminalWeighing.h"

#include "platform/basic/BasicError.h"
#include "platform/drivers/KdIo.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"
#include "support/SimulatedTerminal.h"

#include <gtest/gtest.h>

namespace talvero::lotwindow {
namespace {

// Runs the window's logic without a window, against a simulated terminal. Tests set the terminal's
// values first, since the window shows only what load() and tick() have read.
class TerminalWeighingTest : public testing::Test {
protected:
    // Gives a window that has loaded and polled once. The calls made on the way are forgotten, so
    // a test's terminal.calls() holds only what its own commands sent.
    TerminalWeighing loaded()
    {
        TerminalWeighing w(kd, [this](const QString& prompt, const QString& title) {
            asked << prompt + QLatin1Char('|') + title;
            // Read when the box is asked, so a test can change it after loaded(). Left unset, it
            // stands for a cancelled box.
            return typed;
        });
        w.load();
        w.tick();
        terminal.forgetCalls();
        return w;
    }

    test::ProgramFolder folder;
    // Built on the folder's path, so it has to be declared after folder.
    test::SimulatedTerminal terminal{folder.path()};
    drivers::KdIoLibrary kd;
    QStringList asked;
    QString typed;
};

TEST_F(TerminalWeighingTest, LoadAndTickShowTheTerminal)
{
    terminal.set("Terminale", "Identita", "  ");
    const TerminalWeighing w = loaded();
    EXPECT_EQ(w.text(field::Driver), "Presente");
    EXPECT_EQ(w.text(field::Version), "KD_IO simulato 1.0");
    EXPECT_EQ(w.text(field::Interface), "COM1 9600");
    EXPECT_EQ(w.text(field::Identity), "P.C.");
    EXPECT_EQ(w.text(field::Scale), "1");
    EXPECT_EQ(w.text(field::Status), "STABILE");
    EXPECT_EQ(w.text(field::Net), "    1.234");
    EXPECT_EQ(w.text(field::Hires), "-------");
    EXPECT_EQ(w.text(field::LastUnit), "kg");
    EXPECT_TRUE(w.acceptEnabled());
}

TEST_F(TerminalWeighingTest, AbsentDriverStillAsksTheScalesAndPolls)
{
    // Status 1 differs from the STABILE shown by default, so DINAMICO below proves that the
    // terminal was polled although the driver reports itself absent.
    terminal.set("Terminale", "Presente", "0").set("Bilancia1", "Stato", "1");
    const TerminalWeighing w = loaded();
    EXPECT_EQ(w.text(field::Driver), "Non presente");
    for (int f : {field::Version, field::Interface, field::Identity})
        EXPECT_EQ(w.text(f), "N/A");
    EXPECT_EQ(w.text(field::Scale), "1");
    EXPECT_EQ(w.text(field::Status), "DINAMICO");
    EXPECT_FALSE(w.acceptEnabled());
}

TEST_F(TerminalWeighingTest, NoDriverFileKeepsTheWindowFromOpening)
{
    // Not passed to anything: its construction alone makes load() throw, so it must come first.
    test::ProgramFolder empty;
    TerminalWeighing w(kd, {});
    EXPECT_THROW(w.load(), basic::BasicError);
}

TEST_F(TerminalWeighingTest, AcceptTakesTheNetInGramsWithTheTerminalsNumber)
{
    TerminalWeighing w = loaded();
    EXPECT_TRUE(w.run(WeighCommand::Accept));
    // The net shown is 1.234 kg, which is 1.234 x 1000 = 1234 grams.
    EXPECT_EQ(w.answer().grams, "1234");
    EXPECT_EQ(w.answer().alibi, "701");
    // The weighing is accepted first, then its authentication number is fetched.
    EXPECT_EQ(terminal.calls(), (QStringList{"40 KdAccept", "WI__GET_AUTHENTIFICATION"}));
    // Exit, even after an accept, hands back nothing.
    EXPECT_TRUE(w.run(WeighCommand::Exit));
    EXPECT_EQ(w.answer().grams, "");
    EXPECT_EQ(w.answer().alibi, "");
}

// A net that is no weight (an exponent, a number longer than the field, out of any range) is
// refused with a box the operator sees; nothing is accepted and the window stays open.
TEST_F(TerminalWeighingTest, ANetThatIsNoWeightIsRefusedWithABox)
{
    test::ScriptedUiScope ui;
    // Each text is nine characters long and fills the net field, so it is refused for its content
    // and not for its length.
    for (const char* net : {"2.147E+09", "188881E99", "1.0E+0300", "+1234.567"}) {
        terminal.set("Bilancia1", "Netto", net);
        ui->answer(ui::mb::OK);
        TerminalWeighing w = loaded();
        EXPECT_EQ(w.text(field::Net), "-------") << net;
        // False means the window stays open; the empty call list below shows that KdAccept was not
        // sent.
        EXPECT_FALSE(w.run(WeighCommand::Accept)) << net;
        EXPECT_EQ(w.answer().grams, "") << net;
        EXPECT_EQ(terminal.calls(), QStringList()) << net;
    }
    ASSERT_EQ(ui->boxes().size(), 4u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Il terminale ha inviato un peso netto non valido: il peso non è stato "
                                                  "accettato. Ripetere la pesata."));
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Misurazione peso"));
}

TEST_F(TerminalWeighingTest, NoPositiveNetAcceptsNothing)
{
    // Unlike a spoiled net, these close the window without a box. The grams are still handed back,
    // -0.350 kg as -350, but without an authentication number.
    for (const auto& [net, taken] : {std::pair{"", "0"}, std::pair{"-0.350", "-350"}, std::pair{"0.000", "0"}}) {
        // Set again on each pass, because the pass before left its own net in the terminal.
        terminal.set("Bilancia1", "Netto", "1.234");
        TerminalWeighing w = loaded();
        ASSERT_TRUE(w.run(WeighCommand::Accept));  // a weighing before, with its number
        ASSERT_FALSE(w.answer().alibi.isEmpty());
        terminal.set("Bilancia1", "Netto", net);
        // Accept works on the last reading, so the new net has to be polled first.
        w.tick();
        // Drops the KdAccept of the first weighing; otherwise the empty list below could not show
        // that the second sent nothing.
        terminal.forgetCalls();
        EXPECT_TRUE(w.run(WeighCommand::Accept));
        EXPECT_EQ(w.answer().grams, taken) << net;
        EXPECT_EQ(w.answer().alibi, "") << net;
        EXPECT_EQ(terminal.calls(), QStringList()) << net;
    }
}

TEST_F(TerminalWeighingTest, TaresSendTheirTextsEvenWhenTheBoxIsCancelled)
{
    terminal.set("Bilancia1", "RispostaTara", "t+");
    TerminalWeighing w = loaded();
    // Nothing is typed yet, so the preset tare goes out as blanks and kg, without a number.
    for (auto c : {WeighCommand::Tare, WeighCommand::ClearTare, WeighCommand::PresetTare})
        EXPECT_FALSE(w.run(c));
    typed = "3";
    w.run(WeighCommand::PieceTare);
    EXPECT_EQ(terminal.calls(),
              (QStringList{"28 KdTare \"\"", "28 KdTare \" \"", "28 KdTare \"  kg\"", "28 KdTare \" 00.000 3\""}));
    // Two boxes for four commands: Tare and ClearTare ask nothing.
    EXPECT_EQ(asked, (QStringList{"Digitare tara|Impostazione tara peso", "Digitare tara|Impostazione tara pezzi"}));
    EXPECT_EQ(w.text(field::Command), "TARA FUORI POSITIVO");
}

TEST_F(TerminalWeighingTest, ChangeOfScaleTriesTheOthersFirstAndTheCurrentLast)
{
    // Scale 2 is current and all three refuse, so the whole round is seen: 3, then 1 after
    // wrapping round, then 2 itself.
    terminal.set("Terminale", "Bilancia", "2").set("Terminale", "Rifiuti", "1,2,3");
    TerminalWeighing w = loaded();
    w.run(WeighCommand::ChangeScale);
    EXPECT_EQ(terminal.calls(), (QStringList{"29 KdSelectScale 3", "29 KdSelectScale 1", "29 KdSelectScale 2"}));
    // Names the last scale tried. No scale was selected, so the active scales are not asked for
    // again.
    EXPECT_EQ(w.text(field::Command), "BILANCIA NON DISPONIBILE 2");
    EXPECT_EQ(w.text(field::Scale), "2");
    terminal.set("Terminale", "Rifiuti", "3").forgetCalls();
    w.run(WeighCommand::ChangeScale);
    // Scale 3 refuses and 1 accepts, which ends the round before 2 is tried. The active scales are
    // then read, and Scale shows 1.
    EXPECT_EQ(terminal.calls(), (QStringList{"29 KdSelectScale 3", "29 KdSelectScale 1", "27 KdGetActiveScales"}));
    EXPECT_EQ(w.text(field::Command), "COMANDO ESEGUITO");
    EXPECT_EQ(w.text(field::Scale), "1");
}

}  // namespace
}  // namespace talvero::lotwindow
