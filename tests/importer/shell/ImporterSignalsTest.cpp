// An importer job stopped by a signal: the file ends at a commit with its result line, the busy
// marker goes, the job fails, and the next run stores the rest of the file.
#include "importer/shell/ImporterShop.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace talvero::test {
namespace {

// Register rows the job has committed, read on a connection of the test's own; -1 while the
// database cannot be read.
int committedRows(const QString& database)
{
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM RTRC_REG", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

TEST(StoppedImporterJob, EndsAtACommitAndTheNextRunStoresTheRest)
{
    constexpr int kLines = 40000;  // many write transactions
    QByteArray lines;
    for (int i = 0; i < kLines; ++i)
        lines += QStringLiteral("1,0,2026-12-20,3,0,%1,0,%2,,LOTTO %1%3\r\n")
                     .arg(1 + i % 20)
                     .arg(100 + i)
                     .arg(QString(29, u','))
                     .toLatin1();
    for (const int signal : {SIGTERM, SIGHUP}) {
        ShopDatabase shop;
        ShopAtGeneration(shop, kStepsAll, 42003);
        shop.connection().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, "
                                                 "FLGUPD, NORM) VALUES (3, 0, 0, 0, 0, 0, 0, '0101')"));
        shop.connection().close();
        WriteBytes(shop.file(QStringLiteral("qk.csv")), lines);
        const QStringList args{QStringLiteral("/QKLOTTI"), QStringLiteral("qk.csv")};
        const auto job = StartImporter(shop, args);
        // Stopped once its first records are committed.
        while (committedRows(shop.databaseFile()) <= 0 && !job->waitForFinished(50)) {
        }
        ::kill(static_cast<pid_t>(job->processId()), signal);
        ASSERT_TRUE(job->waitForFinished(-1));
        EXPECT_EQ(job->exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(job->exitCode(), 1) << signal;
        EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("$$EXEC")))) << signal;
        const QStringList log = FileLines(shop.file(QStringLiteral("IMPORT.LOG")));
        ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
        const int stored = committedRows(shop.databaseFile());
        EXPECT_GT(stored, 0);
        EXPECT_LT(stored, kLines);
        EXPECT_EQ(log[0], QStringLiteral("QKLOTTI qk.csv Record importati = %1 scartati = 0").arg(stored));
        EXPECT_EQ(log[1], QStringLiteral("Importazione interrotta da un segnale (%1): esito ERRORE").arg(signal));
        // The console line says it was stopped, with the records stored.
        EXPECT_EQ(QString::fromLocal8Bit(job->readAllStandardOutput()).trimmed(),
                  QStringLiteral("Importazione interrotta da un segnale: QKLOTTI qk.csv Record importati = %1 scartati = 0").arg(stored));

        const ImporterRun rest = RunImporter(shop, args);
        EXPECT_EQ(rest.exitCode, 0) << rest.out.toStdString();
        EXPECT_EQ(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))).value(0),
                  QStringLiteral("QKLOTTI qk.csv Record importati = %1 scartati = 0").arg(kLines - stored));
        EXPECT_EQ(committedRows(shop.databaseFile()), kLines);
    }
}

}  // namespace
}  // namespace talvero::test
