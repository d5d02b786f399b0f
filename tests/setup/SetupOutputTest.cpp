// What talvero-setup prints while it prepares a folder: its progress on standard error, so that a
// job started after it (./run /SENDVAR) is the only thing a scheduler reads on standard output.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "BuildPaths.h"

namespace {

TEST(SetupOutput, TheProgressGoesToStandardErrorAndNothingToStandardOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* expected : {"Database alla versione", "è già pronta"}) {
        QProcess setup;
        setup.start(QStringLiteral(SETUP_PROGRAM), {QStringLiteral("--demo"), dir.filePath(QStringLiteral("demo"))});
        ASSERT_TRUE(setup.waitForFinished(120000));
        EXPECT_EQ(setup.exitCode(), 0);
        EXPECT_EQ(setup.readAllStandardOutput(), QByteArray()) << expected;
        EXPECT_TRUE(QString::fromLocal8Bit(setup.readAllStandardError()).contains(QString::fromUtf8(expected))) << expected;
    }
}

}  // namespace
