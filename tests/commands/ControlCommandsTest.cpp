/*
 * These tests run the builders that lock and unlock the scales, reset their memory and set their
 * date and time. They read no table rows: their input is the settings, a retention hook and the
 * clock, each set by the test before the call. The records, the XML and the current command number
 * are then checked. Hook and clock source outlive a single test, so they have to be put back.
 */
#include "commands/BuilderFixture.h"
#include "commands/Commands.h"
#include "platform/clock/FixedClock.h"
#include "state/TransferState.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

class ControlCommandsTest : public BuilderTest {
protected:
    void TearDown() override
    {
        // The tests install lambdas that hold a reference to a local counter. Left in place, the
        // hook would refer to a variable that no longer exists.
        SetApplRetention({});
        BuilderTest::TearDown();
    }
};

// The texts are padded to 20 characters, 16 and 4 blanks for the lock, 17 and 3 for the unlock. In
// XML the unlock is a deletion and carries no text.
TEST_F(ControlCommandsTest, LockAndUnlockDifferInColumn17AndTheText)
{
    xmlOn();
    EXPECT_TRUE(Command2351(sink, 0));
    EXPECT_TRUE(Command2350(sink));
    EXPECT_EQ(sink.work,
              (QStringList{"00023500000000001Bilance Bloccate    ", "00023500000000000Bilance Sbloccate   "}));
    EXPECT_EQ(
        sink.xmlLines(),
        (QStringList{"<keyboard_lockings>", "<keyboard_locking mode=\"write\">", "<lock_device_no>0</lock_device_no>",
                     "<lock_text>Bilance Bloccate</lock_text>", "</keyboard_locking>", "</keyboard_lockings>",
                     "<keyboard_lockings>", "<keyboard_locking mode=\"delete\">", "<lock_device_no>0</lock_device_no>",
                     "</keyboard_locking>", "</keyboard_lockings>"}));
    EXPECT_EQ(transfer::CurrentCommand, 235);
}

TEST_F(ControlCommandsTest, LockWithSkipTouchesNothing)
{
    xmlOn();
    // A number from another command is put in first, so that a builder which sets its own before
    // looking at the skip argument would be noticed.
    transfer::CurrentCommand = 207;
    EXPECT_TRUE(Command2351(sink, 1));
    EXPECT_EQ(sink.writeCalls, 0);
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_EQ(transfer::CurrentCommand, 207);
}

TEST_F(ControlCommandsTest, MemoryResetRunsTheRetentionThenWritesFourRecordsInOneCall)
{
    int retention = 0;
    SetApplRetention([&retention] { ++retention; });
    settings::setup().XmlScalesOn = 2;  // any value but 0 writes its XML
    EXPECT_TRUE(Command236(sink));
    EXPECT_EQ(retention, 1);
    EXPECT_EQ(sink.writeCalls, 1);
    // The four records differ in characters 7 and 8 only, which run 00, 04, 08, 0C in hexadecimal.
    // They reach the sink as one text joined by bars, hence the single write call.
    EXPECT_EQ(sink.work,
              (QStringList{"000236000000000000000000000", "000236040000000000000000000", "000236080000000000000000000",
                           "0002360C0000000000000000000"}));
    EXPECT_EQ(sink.xml, "<tafs><taf mode=\"deleteall\"><sequence_no>0</sequence_no></taf></tafs>");
}

// The setting holds back the records and the command number, but the retention still runs once.
TEST_F(ControlCommandsTest, MemoryResetWithNoCancellaBilanceOnlyRunsTheRetention)
{
    int retention = 0;
    SetApplRetention([&retention] { ++retention; });
    settings::setup().NoCancellaBilance = 1;
    transfer::CurrentCommand = 207;
    EXPECT_TRUE(Command236(sink));
    EXPECT_EQ(retention, 1);
    EXPECT_EQ(sink.writeCalls, 0);
    EXPECT_EQ(transfer::CurrentCommand, 207);
}

TEST_F(ControlCommandsTest, DateAndTimeComeFromOneReadingOfTheClock)
{
    xmlOn();
    clock::FixedClock at(QDateTime(QDate(2025, 1, 3), QTime(9, 5, 7)));
    EXPECT_TRUE(Command238(sink));
    // The last twelve digits are day, month and two-digit year, then hours, minutes and seconds:
    // 030125 and 090507.
    EXPECT_EQ(sink.work, QStringList{"0002380000000000030125090507"});
    EXPECT_EQ(sink.xmlLines(),
              (QStringList{"<date_times>", "<date_time mode=\"write\">",
                           "<date_time_value>2025-01-03T09:05:07</date_time_value>", "</date_time>", "</date_times>"}));
}

TEST_F(ControlCommandsTest, DateAndTimeAgreeWhenTheClockPassesMidnight)
{
    xmlOn();
    int reads = 0;
    // The first reading gives the last second of 3 January, later ones midnight of the 4th. A
    // builder that read the clock once for the date and again for the time would pair 3 January
    // with 00:00:00.
    const auto previous = clock::setSource([&reads] {
        return reads++ == 0 ? QDateTime(QDate(2025, 1, 3), QTime(23, 59, 59))
                            : QDateTime(QDate(2025, 1, 4), QTime(0, 0, 0));
    });
    Command238(sink);
    clock::setSource(previous);
    EXPECT_EQ(sink.work, QStringList{"0002380000000000030125235959"});
    EXPECT_TRUE(sink.xml.contains("<date_time_value>2025-01-03T23:59:59</date_time_value>"));
}

}  // namespace
