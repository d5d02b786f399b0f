// Two ImpVarno96 on the same 4PLU-SEQ file of a copy of the demo shop: the second says that
// another import of the file is running and ends failed; the first imports the whole file.
#include "db/Connection.h"
#include "importer/shell/DemoPluSeq.h"
#include "platform/files/FileHold.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

namespace talvero::test {
namespace {

constexpr int kArticles = 300;

TEST(TwoImporters, TheSecondOnTheSameFileSaysSoAndTheFirstImportsItAll)
{
    DemoProgram demo;
    QFile file(WriteNewArticlesPluSeq(demo, kArticles));

    // The first import is held at its first write by this connection's write lock, then stopped
    // once it holds the file, so it is still running whatever the second one takes.
    db::Connection station;
    station.openFile(demo.file(QStringLiteral("talvero.db")));
    station.execute(QStringLiteral("BEGIN IMMEDIATE"));
    const auto first = StartImporterIn(demo, {QStringLiteral("4PLU-SEQ")});
    ASSERT_TRUE(WaitUntil([&] {
        return first->state() != QProcess::Running || !files::FileHold(demo.file(QStringLiteral("4PLU-SEQ"))).held();
    }));
    ASSERT_EQ(first->state(), QProcess::Running) << first->readAllStandardOutput().toStdString();
    ::kill(pid_t(first->processId()), SIGSTOP);
    station.execute(QStringLiteral("ROLLBACK"));

    const auto second = StartImporterIn(demo, {QStringLiteral("4PLU-SEQ")});
    second->waitForFinished(-1);
    const QString said = QString::fromLocal8Bit(second->readAllStandardOutput());
    ::kill(pid_t(first->processId()), SIGCONT);
    first->waitForFinished(-1);

    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(said, QStringLiteral("Errore: un'altra importazione del file 4PLU-SEQ è in corso\n"));
    EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardOutput().toStdString();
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
