// A send while another program writes the shop or sends too, as child processes on a copy of the
// demo shop: nothing the other wrote is set in step unsent, and two sends keep their command
// files to themselves. The second program starts after each delay of a small table; whatever the
// interleaving, the outcome checked is the same.
#include "db/ChangeLog.h"
#include "importer/shell/NativeArticleFiles.h"
#include "mainwin/DemoProgram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace talvero::test {
namespace {

constexpr int kArticles = 300;  // new articles of department 1, from 100 on
constexpr int kFirst = 100;

// The records the simulated text network holds for department 1, by article number.
QHash<int, QString> storedArticles(const QString& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/scalesim.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QHash<int, QString> records;
    if (sqlite3_prepare_v2(db, "SELECT CHIAVE, RECORD FROM MEMORIA WHERE REPARTO = '0001'", -1, &statement, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            records[key.right(6).toInt()] +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))) + QLatin1Char('\n');
        }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return records;
}

QString price(int plu, int base) { return QStringLiteral("%1").arg(base + plu, 8, 10, QLatin1Char('0')); }

// Waits the delay: it orders nothing, it only moves the second start against the first.
void pause(int milliseconds)
{
    const QDeadlineTimer until(milliseconds);
    while (!until.hasExpired())
        QThread::msleep(5);
}

class ConcurrentSends : public ::testing::TestWithParam<int> {
protected:
    ConcurrentSends()
    {
        QFile ini(demo.file(QStringLiteral("Impvarno.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[TALVERO]\r\nDSN=talvero\r\n");
    }
    // A 4PLU-SEQ file of the new articles: each with its kind-01 line when `create`, and its prices.
    void writeImport(int priceBase, bool create)
    {
        QFile file(demo.file(QStringLiteral("4PLU-SEQ")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int plu = kFirst; plu < kFirst + kArticles; ++plu) {
            if (create)
                file.write((PluSeqLine(1, plu, "01", Article01{}.data()) + QStringLiteral("\r\n")).toLatin1());
            file.write((PluSeqLine(1, plu, "02", Prices02{.price1 = price(plu, priceBase)}.data()) + QStringLiteral("\r\n"))
                           .toLatin1());
        }
    }
    std::unique_ptr<QProcess> startImport()
    {
        auto importer = std::make_unique<QProcess>();
        importer->setProcessEnvironment(demo.environment());
        importer->setWorkingDirectory(demo.path());
        importer->start(QStringLiteral(IMPVARNO96), {QStringLiteral("4PLU-SEQ")});
        importer->waitForStarted();
        return importer;
    }
    static int finished(QProcess& process)
    {
        process.waitForFinished(-1);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // Every new article in step, its price on the scales the database's.
    void expectTheScalesHoldTheDatabasesPrices()
    {
        EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 1 AND CODPLU >= %1 AND "
                                             "(FLAG IS NULL OR FLAG <> 0)")
                                  .arg(kFirst))
                      .toLong(),
                  0);
        const QHash<int, QString> held = storedArticles(demo.file(QStringLiteral("RETE104")));
        int stale = 0;
        for (int plu = kFirst; plu < kFirst + kArticles; ++plu) {
            const long cents = std::lround(
                demo.scalar(QStringLiteral("SELECT PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = %1").arg(plu))
                    .toDouble()
                * 100);
            if (!held.value(plu).contains(price(static_cast<int>(cents), 0)))
                ++stale;
        }
        EXPECT_EQ(stale, 0) << "articles whose price on the scales is not the database's";
    }
    DemoProgram demo;
};

// An import of new prices started while "/SENDVAR" sends the articles: after both and one more
// send, every article's new price is on the scales.
TEST_P(ConcurrentSends, AnImportDuringASendLosesNoPrice)
{
    writeImport(1000, true);
    auto first = startImport();
    ASSERT_EQ(finished(*first), 0);
    writeImport(7000, false);
    auto send = demo.start({QStringLiteral("/SENDVAR")});
    pause(GetParam());
    auto import = startImport();
    EXPECT_EQ(finished(*import), 0) << import->readAllStandardOutput().toStdString();
    EXPECT_EQ(finished(*send), 0) << send->readAllStandardError().toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 1 AND CODPLU >= %1 AND "
                                         "PREZZO1E * 100 >= 7000")
                              .arg(kFirst))
                  .toLong(),
              kArticles);
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);
    expectTheScalesHoldTheDatabasesPrices();
}

// Two "/SENDVAR" started together on the demo's set-up (no shared lock): each keeps its command
// files; what the first sends the second finds in step, and every change is on the scales.
TEST_P(ConcurrentSends, TwoSendsTogetherLoseNoChange)
{
    writeImport(3000, true);
    auto import = startImport();
    ASSERT_EQ(finished(*import), 0);
    auto first = demo.start({QStringLiteral("/SENDVAR")});
    pause(GetParam());
    auto second = demo.start({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(finished(*first), 0) << first->readAllStandardError().toStdString();
    EXPECT_EQ(finished(*second), 0) << second->readAllStandardError().toStdString();
    expectTheScalesHoldTheDatabasesPrices();
}

// Kind 01 lines replace their articles' rows: three imports of one file and a send leave the
// change log no more keys than its tables hold rows.
class ImportsAndASend : public ConcurrentSends {};

TEST_F(ImportsAndASend, TheChangeLogKeepsNoKeyOfARowThatIsGone)
{
    writeImport(3000, true);
    for (int run = 0; run < 3; ++run) {
        auto import = startImport();
        ASSERT_EQ(finished(*import), 0) << import->readAllStandardOutput().toStdString();
    }
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);
    QStringList rows;
    for (const QString& table : db::ChangeLogTables())
        if (demo.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table))
                .toLong())
            rows << QStringLiteral("(SELECT COUNT(*) FROM %1)").arg(table);
    const long keys = demo.scalar(QStringLiteral("SELECT COUNT(*) FROM talvero$changelog")).toLong();
    EXPECT_GE(keys, kArticles);
    EXPECT_LE(keys, demo.scalar(QStringLiteral("SELECT ") + rows.join(QStringLiteral(" + "))).toLong());
    expectTheScalesHoldTheDatabasesPrices();
}

INSTANTIATE_TEST_SUITE_P(Delays, ConcurrentSends, ::testing::Values(0, 100, 300, 600),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return QStringLiteral("After%1ms").arg(info.param).toStdString();
                         });

}  // namespace
}  // namespace talvero::test
