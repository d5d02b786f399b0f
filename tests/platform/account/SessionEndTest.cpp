#include "platform/account/SessionEnd.h"

#include "platform/drivers/DriverLibrary.h"
#include "platform/files/TransferLog.h"
#include "support/ProgramFolder.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// This build never logs off nor restarts: the end of work is one line of the transfer log.
TEST(SessionEnd, TheEndOfWorkIsOnRecordOnly)
{
    ProgramFolder folder;
    account::LogOffAndRestart()();
    files::CloseTransferLog();
    EXPECT_EQ(TransferLogTexts(), QStringList{QStringLiteral("FINE SESSIONE")});
}

// The terminal driver is looked for in the program folder under the driver libraries' names.
TEST(DriverLibraryInProgramFolder, MatchesTheNamesWithoutRegardToCase)
{
    for (const char* name : {"kd_io.dll", "libKD_IO.so", "KD_IO.SO"}) {
        ProgramFolder folder;
        EXPECT_FALSE(drivers::DriverLibraryInProgramFolder(QStringLiteral("KD_IO"))) << name;
        QFile(folder.file(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
        EXPECT_TRUE(drivers::DriverLibraryInProgramFolder(QStringLiteral("KD_IO"))) << name;
        QDir().mkpath(folder.file(QStringLiteral("sub")));
        EXPECT_FALSE(drivers::DriverLibraryInProgramFolder(QStringLiteral("sub"))) << name;
    }
}

}  // namespace
}  // namespace talvero::test
