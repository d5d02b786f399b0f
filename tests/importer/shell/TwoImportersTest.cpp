// Two ImpVarno96 on the same 4PLU-SEQ file of a copy of the demo shop: the second says that
// another import of the file is running and ends failed; the first imports the whole file.
#include "db/Connection.h"
#include "importer/shell/NativeArticleFiles.h"
#include "mainwin/DemoProgram.h"
#include "platform/files/FileHold.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <QProcess>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

namespace talvero::test {
namespace {

constexpr int kArticles = 300;

TEST(TwoImporters, TheSecondOnTheSameFileSaysSoAndTheFirstImportsItAll)
{
    DemoProgram demo;
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QStringList lines;
    for (int plu = 9001; plu < 9001 + kArticles; ++plu)
        lines << PluSeqLine(1, plu, "01", Article01{}.data())
              << PluSeqLine(1, plu, "02", Prices02{.price1 = QStringLiteral("00004321")}.data());
    QFile file(demo.file(QStringLiteral("4PLU-SEQ")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();

    // The first import is held at its first write by this connection's write lock, then stopped
    // once it holds the file, so it is still running whatever the second one takes.
    db::Connection station;
    station.openFile(demo.file(QStringLiteral("talvero.db")));
    station.execute(QStringLiteral("BEGIN IMMEDIATE"));
    QProcess first;
    first.setProcessEnvironment(demo.environment());
    first.setWorkingDirectory(demo.path());
    first.start(QStringLiteral(IMPVARNO96), {QStringLiteral("4PLU-SEQ")});
    ASSERT_TRUE(first.waitForStarted(-1));
    ASSERT_TRUE(WaitUntil([&] {
        return first.state() != QProcess::Running || !files::FileHold(demo.file(QStringLiteral("4PLU-SEQ"))).held();
    }));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardOutput().toStdString();
    ::kill(pid_t(first.processId()), SIGSTOP);
    station.execute(QStringLiteral("ROLLBACK"));

    QProcess second;
    second.setProcessEnvironment(demo.environment());
    second.setWorkingDirectory(demo.path());
    second.start(QStringLiteral(IMPVARNO96), {QStringLiteral("4PLU-SEQ")});
    second.waitForFinished(-1);
    const QString said = QString::fromLocal8Bit(second.readAllStandardOutput());
    ::kill(pid_t(first.processId()), SIGCONT);
    first.waitForFinished(-1);

    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(said, QStringLiteral("Errore: un'altra importazione del file 4PLU-SEQ è in corso\n"));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 1 AND CODPLU > 9000 AND PREZZO1E = 43.21"))
                  .toLong(),
              kArticles);
    QFile backup(demo.file(QStringLiteral("4PLU-SEQ.old")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), file.readAll());
}

}  // namespace
}  // namespace talvero::test
