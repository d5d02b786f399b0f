// The weighing window on the simulated terminal, alone and opened by the lot window's F9.
#include "lotwindow/forms/WHINTER.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "platform/drivers/KdIo.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"
#include "support/SimulatedTerminal.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;
using lotwindow::WHINTER;
namespace f = lotwindow::field;

// The members are built in the order they stand: the base's shop folder first, then the simulated
// terminal in that folder, then the driver library object. They go away in reverse, so kd is
// destroyed while the terminal still exists.
class WHINTERRoad : public KV40Test {
protected:
    WHINTERRoad()
    {
        columns(3);
        lot(3, 5, 21, 0, 0, "MEZZENA", "L5");
        settings::setup().SorgentePeso = 1;
        // F9 in the lot window reaches the real weighing window through this hook; the test that
        // opens the window by F9 twice depends on it too.
        dialogs.onWeighing = lotwindow::OpenWeighingWindow;
    }
    ScriptedLotWindowDialogs dialogs;
    SimulatedTerminal terminal{shop.path()};
    drivers::KdIoLibrary kd;
};

TEST_F(WHINTERRoad, F9WeighsOnTheTerminalAndTheLotWindowTakesTheGrams)
{
    // The handler is registered before the key that opens the window. F9 returns to the test only
    // when the weighing window has closed, so the checks after it already see the accepted weight.
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<WHINTER&>(window);
        EXPECT_EQ(w.windowTitle(), "Misurazione peso");
        EXPECT_EQ(w.Label2[f::Driver]->text(), "Presente");
        EXPECT_EQ(w.Label2[f::Identity]->text(), "KV40-000271");
        EXPECT_FALSE(w.Label2[15]->isVisible());  // opened by the lot window: no "PESO LIBERO"
        QTest::qWait(250);  // the polling shows the weight
        // The terminal's net is shown right-aligned with three decimals, and the lot window takes
        // the same weight in whole grams: 1.234 here becomes 1234 there.
        EXPECT_EQ(w.Label2[f::Net]->text(), "    1.234");
        EXPECT_TRUE(w.Command1[6]->isEnabled());
        SaveScreen(w, "WHINTER");
        QTest::keyClick(Focused(), Qt::Key_F7);
    });
    drive("3", [&](KV40& w) {
        ASSERT_TRUE(w.Command1[8]->isEnabled());
        QTest::keyClick(w.Msk1, Qt::Key_F9);
        EXPECT_EQ(w.LabelPesoRL->text(), "1234");
        EXPECT_EQ(w.entry().alibi, "701");
        Click(*w.Command1[4]);
    });
    // One accept call, on scale 1's session, and the authentication number the terminal then holds
    // is the 701 the entry keeps as its alibi.
    EXPECT_EQ(terminal.calls("40 "), QStringList{"40 KdAccept"});
    EXPECT_EQ(terminal.value("Terminale", "Autenticazione"), "701");
}

// A weighing window that cannot open (here a driver without KdGetInterface, in the program folder
// the terminal is then served from) says why and leaves no weight: not the 1234 g of the weighing
// before it, which F1 would store as weighed.
TEST_F(WHINTERRoad, AWindowThatCannotOpenLeavesNoWeight)
{
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<WHINTER&>(window);
        // F7 is refused while the button is disabled, so the script waits until the polling has
        // enabled it rather than for a fixed time.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Command1[6]->isEnabled(); }));
        QTest::keyClick(Focused(), Qt::Key_F7);
    });
    // The second F9 opens no window for the handler above to serve; it ends in this message box,
    // so the answer has to be in place before drive runs.
    road.answer(mb::OK, "Impossibile aprire la finestra di pesatura");
    drive("3", [&](KV40& w) {
        QTest::keyClick(w.Msk1, Qt::Key_F9);
        ASSERT_EQ(w.LabelPesoRL->text(), "1234");
        {
            ProgramFolder other;
            // The broken terminal lives only in this block, in a folder of its own, so the shop's
            // own driver file stays as it was. The first F9 has to come before it, because the
            // test needs a 1234 that could wrongly remain.
            SimulatedTerminal broken(other.path(), SimulatedTerminal::Driver::WithoutInterface);
            QTest::keyClick(w.Msk1, Qt::Key_F9);
        }
        EXPECT_EQ(w.LabelPesoRL->text(), "");
        EXPECT_EQ(w.LabelPesoCalcolato->text(), "0");
        EXPECT_EQ(w.entry().alibi, "");
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes.last(), "Errore|Impossibile aprire la finestra di pesatura:\r"
                                 "La libreria del driver KD_IO non contiene la funzione KD_IO_31");
    EXPECT_EQ(road.icons.last(), mb::Critical);
}

TEST_F(WHINTERRoad, NoDriverFileNoWeighing)
{
    // The file goes before drive opens the lot window, which then shows its weighing button
    // disabled.
    QFile::remove(shop.file("libKD_IO.so"));
    drive("3", [&](KV40& w) {
        EXPECT_FALSE(w.Command1[8]->isEnabled());
        Click(*w.Command1[4]);
    });
}

TEST_F(WHINTERRoad, AMovingWeightIsNotAcceptedByF7)
{
    // With this state the window shows DINAMICO and leaves its accept button disabled. F7 must
    // then do nothing, which the test proves by the window still being visible and, at the end, by
    // the absence of an accept call.
    terminal.set("Bilancia1", "Stato", "1");
    WHINTER w(kd, nullptr);
    road.exec(w, [&](QWidget&) {
        QTest::qWait(250);
        EXPECT_EQ(w.Label2[f::Status]->text(), "DINAMICO");
        EXPECT_FALSE(w.Command1[6]->isEnabled());
        QTest::keyClick(Focused(), Qt::Key_F7);
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(Focused(), Qt::Key_F9);  // change of scale: to 2
        EXPECT_EQ(w.Label2[f::Scale]->text(), "2");
        QTest::keyClick(Focused(), Qt::Key_F8);
    });
    // Leaving by F8 gives empty grams, which is not the same answer as the "0" that F7 gives when
    // the driver is absent.
    EXPECT_EQ(w.answer().grams, "");
    EXPECT_TRUE(terminal.calls("40 ").isEmpty());
}

TEST_F(WHINTERRoad, AbsentDriverShowsNotAvailable)
{
    // Both values are set before the window is built. The empty net appears as dashes, yet F7
    // still closes the window here, with "0" grams and no alibi.
    terminal.set("Terminale", "Presente", "0").set("Bilancia1", "Netto", "");
    WHINTER w(kd, nullptr);
    road.exec(w, [&](QWidget&) {
        QTest::qWait(250);
        EXPECT_EQ(w.Label2[f::Driver]->text(), "Non presente");
        EXPECT_EQ(w.Label2[f::Version]->text(), "N/A");
        EXPECT_EQ(w.Label2[f::Net]->text(), "-------");
        EXPECT_EQ(w.Label2[15]->text(), "PESO LIBERO");  // not opened by the lot window
        EXPECT_TRUE(w.Label2[15]->isVisible());
        SaveScreen(w, "WHINTER-driver-assente");
        QTest::keyClick(Focused(), Qt::Key_F7);
    });
    EXPECT_EQ(w.answer().grams, "0");
    EXPECT_EQ(w.answer().alibi, "");
}

}  // namespace
}  // namespace talvero::test
