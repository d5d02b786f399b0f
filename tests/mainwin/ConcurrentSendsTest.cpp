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
#include "BuildPaths.h"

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

// The prices in cents the simulated XML network holds for department 1, by article number.
QHash<int, long> xmlPrices(const QString& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/scalesim.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QHash<int, long> prices;
    if (sqlite3_prepare_v2(db, "SELECT CHIAVE, FIGLI FROM MEMORIAXML WHERE ELEMENTO = 'article' AND REPARTO = '1'", -1,
                           &statement, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            const QString children = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
            const qsizetype from = children.indexOf(QStringLiteral("<price1>")) + 8;
            prices[key.section(QLatin1Char('/'), 1).toInt()] =
                children.mid(from, children.indexOf(QStringLiteral("</price1>")) - from).toLong();
        }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return prices;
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
    // The new articles in step (FLAG 0) whose price is not the database's on one of the two
    // networks: changes set in step behind an OK that never reached the scales.
    int inStepButNotOnTheScales()
    {
        const QHash<int, QString> text = storedArticles(demo.file(QStringLiteral("RETE104")));
        const QHash<int, long> xml = xmlPrices(demo.file(QStringLiteral("RETE106")));
        int missing = 0;
        for (int plu = kFirst; plu < kFirst + kArticles; ++plu) {
            const basic::Variant cents = demo.scalar(
                QStringLiteral("SELECT ROUND(PREZZO1E * 100) FROM PLU WHERE CODREP = 1 AND CODPLU = %1 AND FLAG = 0")
                    .arg(plu));
            if (cents.isNull())
                continue;
            const long c = std::lround(cents.toDouble());
            if (!text.value(plu).contains(price(static_cast<int>(c), 0)) || xml.value(plu, -1) != c)
                ++missing;
        }
        return missing;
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

// The wait for another send's work folder, as TALVERO.INI gives it, and the second start's delay.
struct WaitCase {
    const char* minutes;  // "abc" is no number: the default wait
    int delay;
};
constexpr WaitCase kWaits[] = {{"0", 0}, {"0", 100}, {"0", 300}, {"abc", 0}, {"abc", 300}};

class ConcurrentSendsWaits : public ConcurrentSends {};

// Two "/SENDVAR" at once, the one that does not get the work folder failing at once (0) or
// waiting for it: one of them says OK, neither says OK with a change missing on a network, the
// one that failed said why; a send after them puts every change on both networks.
TEST_P(ConcurrentSendsWaits, NoOkWithAChangeMissing)
{
    const WaitCase c = kWaits[GetParam()];
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("AttesaBloccoMinuti"), QString::fromLatin1(c.minutes));
    writeImport(5000, true);
    auto import = startImport();
    ASSERT_EQ(finished(*import), 0);
    auto first = demo.start({QStringLiteral("/SENDVAR")});
    pause(c.delay);
    auto second = demo.start({QStringLiteral("/SENDVAR")});
    int good = 0;
    for (QProcess* send : {first.get(), second.get()}) {
        const int code = finished(*send);
        const QString err = QString::fromLocal8Bit(send->readAllStandardError());
        if (code == 0)
            ++good;
        else
            EXPECT_TRUE(err.contains(QStringLiteral("Invio in corso da un'altra postazione, riprovare"))) << err.toStdString();
    }
    EXPECT_GE(good, 1);
    EXPECT_EQ(inStepButNotOnTheScales(), 0);
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);
    expectTheScalesHoldTheDatabasesPrices();
    EXPECT_EQ(inStepButNotOnTheScales(), 0);
    if (QByteArray(c.minutes) == "abc") {
        EXPECT_TRUE(demo.logTexts().join(QLatin1Char('\n')).contains(QStringLiteral("AttesaBloccoMinuti=abc")));
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, ConcurrentSendsWaits, ::testing::Range(0, int(std::size(kWaits))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const WaitCase c = kWaits[info.param];
                             return QStringLiteral("Wait%1After%2ms")
                                 .arg(QString::fromLatin1(c.minutes))
                                 .arg(c.delay)
                                 .toStdString();
                         });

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
