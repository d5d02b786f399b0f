#include "common/KeyCodes.h"
#include "common/MarkerFiles.h"
#include "common/ProcessWait.h"
#include "support/ScriptedUiScope.h"
#include "support/ProgramFolder.h"

#include "support/QtPrint.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace talvero;
using namespace talvero::common;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WriteBlankFile, WritesBlankCrLfAndReplaces)
{
    test::ProgramFolder folder;
    const QString ok = folder.file(QStringLiteral("SCALES.OK"));
    {
        QFile f(ok);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content that is longer");
    }
    WriteBlankFile(ok);
    EXPECT_EQ(bytesOf(ok), QByteArray(" \r\n"));
    WriteBlankFile(folder.file(QStringLiteral("manca/SCALES.ERR")));  // ignored
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("manca/SCALES.ERR"))));
}

TEST(IsNotFunctionKey, Codes)
{
    for (int16_t key : {9, 13, 27, 108, 112, 120, 127})
        EXPECT_FALSE(IsNotFunctionKey(key)) << key;
    for (int16_t key : {8, 32, 65, 111, 128})
        EXPECT_TRUE(IsNotFunctionKey(key)) << key;
}

TEST(WaitProcessEnd, ReturnsTheExitCodeWhileEventsRun)
{
    test::ScriptedUiScope ui;
    // The process ends once an event of the wait's loop has let it: the wait returns only if it
    // ran the loop.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        char byte;
        ::close(release[1]);
        ::_exit(::read(release[0], &byte, 1) == 0 ? 7 : 1);
    }
    ::close(release[0]);
    bool handled = false;
    QTimer::singleShot(0, [&] {
        handled = true;
        ::close(release[1]);
    });
    EXPECT_EQ(WaitProcessEnd(pid), 7);
    EXPECT_TRUE(handled);
}

TEST(WaitProcessEnd, NoSuchProcessGivesZero)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(3);
    ASSERT_EQ(WaitProcessEnd(pid), 3);
    EXPECT_EQ(WaitProcessEnd(pid), 0);  // already ended and reaped
    EXPECT_EQ(WaitProcessEnd(0), 0);
}

}  // namespace
