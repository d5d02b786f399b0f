/*
 * Checks the LOG.APP line writer and the diagnostic copy on files in a program folder made anew
 * for each test. The copy is switched by the global server_log value, so the fixture puts the
 * setup back to its defaults before and after a test. Each copy test sets server_log first, calls
 * the copy, then looks beside the source file.
 */
#include "answers/TransferLogs.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/ProgramFolder.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"
#include "support/SimulatedNetwork.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class TransferLogsTest : public ::testing::Test {
protected:
    TransferLogsTest() { settings::setup() = settings::Setup{}; }
    ~TransferLogsTest() override { settings::setup() = settings::Setup{}; }
    ProgramFolder folder;
};

TEST_F(TransferLogsTest, LogLineIsStampedAndKeepsTheTextAsItStands)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    // An empty text still gives a line: stamp, one blank, CR LF. Day, hour, minute and second are
    // two digits wide, as in 07:05:09.
    answers::WriteLogApp(QString());
    answers::WriteLogApp(QStringLiteral("\r\nRete Ethernet "));
    QFile log(files::ProgramFile(QStringLiteral("LOG.APP")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("20-12-2026 07:05:09 \r\n20-12-2026 07:05:09 \r\nRete Ethernet \r\n"));
}

TEST_F(TransferLogsTest, DiagnosticCopyOnlyFromServerLogTwo)
{
    const QString file = folder.file(QStringLiteral("CMD.TXT"));
    const QString copy = file + QStringLiteral(".UPDATELOTTI");
    WriteTextLines(file, {QStringLiteral("first")});
    for (int16_t level : {0, 1}) {
        settings::setup().server_log = level;
        answers::CopyForUpdateLotti(file);
        EXPECT_FALSE(QFile::exists(copy)) << level;
    }
    settings::setup().server_log = 2;
    answers::CopyForUpdateLotti(file);
    // The source changes between the copies, so a copy that left the earlier file alone would
    // still read "first".
    WriteTextLines(file, {QStringLiteral("second")});
    answers::CopyForUpdateLotti(file);  // replaces the earlier copy
    EXPECT_EQ(ReadTextLines(copy), QStringList{QStringLiteral("second")});
}

TEST_F(TransferLogsTest, MissingFileReachesTheCaller)
{
    settings::setup().server_log = 2;
    try {
        // RCMD.TXT is not created here; error 53 must come out of the call instead of being
        // swallowed.
        answers::CopyForUpdateLotti(folder.file(QStringLiteral("RCMD.TXT")));
        FAIL() << "no error";
    } catch (const basic::BasicError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

}  // namespace
}  // namespace talvero::test
