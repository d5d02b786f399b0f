#include "platform/drivers/KdIo.h"

#include "platform/basic/BasicError.h"
#include "platform/drivers/DriverLibrary.h"
#include "support/ProgramFolder.h"
#include "support/SimulatedNetwork.h"
#include "support/SimulatedTerminal.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvero::drivers {
namespace {

TEST(KdAnswerText, CutAtTheFirstZeroByteOrWhole)
{
    char buffer[kKdAnswerSize];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    EXPECT_EQ(KdAnswerText(buffer, kKdAnswerSize).size(), kKdAnswerSize);
    buffer[2] = 0;
    EXPECT_EQ(KdAnswerText(buffer, kKdAnswerSize), "xx");
    buffer[0] = '\xe8';
    EXPECT_EQ(KdAnswerText(buffer, kKdAnswerSize), QStringLiteral("\u00e8x"));
}

class SimulatedKdIo : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::SimulatedTerminal terminal{folder.path()};
    KdIoLibrary kd;
};

TEST_F(SimulatedKdIo, AnswersFromItsSettingsAndLogsEachCall)
{
    EXPECT_EQ(kd.memTrace(), 1);
    EXPECT_EQ(kd.getVersion(), "KD_IO simulato 1.0");
    EXPECT_EQ(kd.getInterface(), "COM1 9600");
    EXPECT_EQ(kd.getIdentity("010"), "KV40-000271");
    EXPECT_EQ(kd.getActiveScales(), "1231");
    EXPECT_EQ(kd.getWeight(), "0 1     1.234     1.234     1.234          ");
    EXPECT_EQ(kd.tare(" 5 kg"), "TB");
    EXPECT_EQ(terminal.calls(), (QStringList{"MEMTRACE", "3 KdGetVersion", "31 KdGetInterface",
                                             "50 KdGetIdentity \"010\"", "27 KdGetActiveScales", "32 KdGetWeight",
                                             "28 KdTare \" 5 kg\""}));
}

TEST_F(SimulatedKdIo, ReadsItsSettingsAtEachCall)
{
    EXPECT_EQ(kd.getWeight().left(1), "0");
    terminal.set("Bilancia1", "Stato", "1").set("Bilancia1", "Netto", "-0.350").set("Terminale", "Presente", "0");
    EXPECT_EQ(kd.getWeight(), "1 1     1.234    -0.350     1.234          ");
    EXPECT_EQ(kd.memTrace(), 0);
}

TEST_F(SimulatedKdIo, SelectionChangesTheCurrentScaleUnlessRefused)
{
    terminal.set("Terminale", "Rifiuti", "3").set("Bilancia2", "Netto", "98.120");
    EXPECT_EQ(kd.selectScale(3), "NB");
    EXPECT_EQ(kd.getActiveScales(), "1231");
    EXPECT_EQ(kd.selectScale(2), "SB");
    EXPECT_EQ(kd.getActiveScales(), "1232");
    EXPECT_EQ(kd.getWeight().mid(14, 9), "   98.120");
    EXPECT_EQ(kd.selectScale(4), "NB");
}

TEST_F(SimulatedKdIo, EachAcceptGivesTheNextAuthenticationNumber)
{
    kd.accept();
    EXPECT_EQ(kd.authentication(), 701);
    EXPECT_EQ(kd.authentication(), 701);
    kd.accept();
    EXPECT_EQ(kd.authentication(), 702);
    EXPECT_EQ(terminal.calls("40 "), (QStringList{"40 KdAccept", "40 KdAccept"}));
}

TEST(KdIoLibrary, MissingFileOrRoutineFailsThatCall)
{
    test::ProgramFolder folder;
    KdIoLibrary kd;
    try {
        kd.memTrace();
        ADD_FAILURE() << "no driver file";
    } catch (const basic::BasicError& e) {
        EXPECT_EQ(e.number(), err::LibraryNotLoaded);
    }
    // A library under the terminal's name that lacks the routines.
    QFile::copy(QDir(test::BuiltToolsFolder()).filePath("libPelnix.so"), folder.file("libKD_IO.so"));
    try {
        kd.getWeight();
        ADD_FAILURE() << "no routine";
    } catch (const basic::BasicError& e) {
        EXPECT_EQ(e.number(), err::EntryNotFound);
        EXPECT_TRUE(e.description().contains("KD_IO_32"));
    }
}

}  // namespace
}  // namespace talvero::drivers
