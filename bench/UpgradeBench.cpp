// The schema upgrade on generated databases: an old shop at version 30000 with its traceability
// history (n batches, three sale rows each) taken to today, and a fresh shop set up from the base
// database, against replaying the schema that set-up makes.
#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "platform/basic/BasicError.h"
#include "state/ProgramVersion.h"
#include "state/Setup.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/Ladder.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace db = talvero::db;
namespace upgrade = talvero::db::upgrade;
using talvero::basic::Variant;

namespace {

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A program folder (TALVERO.INI, odbc.ini, talvero.db) that the program-wide connection opens.
class Shop final {
public:
    Shop()
    {
        qputenv("TALVERO_HOME", dir_.path().toLocal8Bit());
        talvero::settings::setup() = talvero::settings::Setup{};
        talvero::settings::setup().DSN = QStringLiteral("talvero");
    }
    ~Shop()
    {
        db::DbConnection().close();
        db::DbConnection().setConnectionString({});
        db::DbCommand().setActiveConnection(nullptr);
    }
    QString database() const { return dir_.filePath(QStringLiteral("talvero.db")); }
    void create() { db::CreateProgramFolder(dir_.path()); }
    void open()
    {
        db::DbConnection().close();
        db::DbConnection().setConnectionString({});
        db::DbConnection().open(QStringLiteral("DSN=talvero;UID=Admin;PWD=;"));
        db::DbCommand().setActiveConnection(&db::DbConnection());
    }
    void close()
    {
        db::DbConnection().close();
        db::DbConnection().setConnectionString({});
    }

private:
    QTemporaryDir dir_;
};

// A shop database at schema version 30000, made once: the base database taken through the
// initial block and the ladder steps up to 30000.
QString version30000()
{
    static QTemporaryDir keep;
    static const QString file = [] {
        Shop shop;
        shop.create();
        shop.open();
        upgrade::UpgradeRun run;
        upgrade::RunInitialBlock(run);
        QList<upgrade::LadderStep> below;
        for (const upgrade::LadderStep& step : upgrade::LadderSteps())
            if (step.value <= 30000)
                below.append(step);
        upgrade::RunLadder(
            run, [] { return db::GetVersion(); }, below);
        db::DbConnection().execute(QStringLiteral("DELETE FROM WINVERSION"));
        db::DbConnection().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (30000)"));
        // A shop of an earlier program: its value triggers made, no mark of a set-up under way
        // (which would take it through a new shop's set-up).
        db::DbConnection().beginTrans();
        db::DbConnection().holdValueTriggers();
        db::DbConnection().releaseValueTriggers();
        db::DbConnection().commitTrans();
        shop.close();
        const QString copy = keep.filePath(QStringLiteral("v30000.db"));
        QFile::copy(shop.database(), copy);
        return copy;
    }();
    return file;
}

// n batches of the old layout (RIGA is the batch's short code) and three sale rows of each.
void fillHistory(int batches)
{
    db::Connection& c = db::DbConnection();
    c.beginTrans();
    const QString flags = QStringLiteral("AA") + QString(18, QLatin1Char('0'));  // NORM and MACI are TEXT(20) here
    for (int lot = 1; lot <= batches; ++lot) {
        const QString day = QStringLiteral("%1/%2/2009")
                                .arg(lot % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(lot % 12 + 1, 2, 10, QLatin1Char('0'));
        c.execute(QStringLiteral(
                      "INSERT INTO RTRC (RIGA,RIGA1,RIGA2,FLAG,NORM,MACI,DATA_CARICO,IDKEY,PESOET,PESORL,PERSFRIDO,"
                      "PESOCL,INSMAN) VALUES (?,?,'IT',0,?,?,?,'K1',0,0,0,0,0)"),
                  {Variant(int32_t(lot)), Variant(QStringLiteral("MANZO %1").arg(lot)), Variant(flags), Variant(flags),
                   Variant(day)});
        for (int sale = 0; sale < 3; ++sale)
            c.execute(
                QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,DESSHORT,COL1,COL2,TST1,TST2,LIMIT1,LIMIT2,"
                               "DATA_CARICO,IDKEY,INSMAN,PQCCOL,TOTALEPESO,TIPOTRAN) VALUES (?,'2009-03-02 00:00:00',?,"
                               "'Classe',?,'IT','Razza','Origine',750,9,?,'K1',0,1,500,1)"),
                {Variant(int32_t(lot * 3 + sale)), Variant(int32_t(lot)), Variant(QStringLiteral("MANZO %1").arg(lot)),
                 Variant(day)});
    }
    c.commitTrans();
}

void OldShopUpgrade(benchmark::State& state)
{
    const int batches = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString old = version30000();
        Shop shop;
        shop.create();
        QFile::remove(shop.database());
        QFile::copy(old, shop.database());
        QFile::setPermissions(shop.database(), QFile::ReadOwner | QFile::WriteOwner);
        shop.open();
        try {
            fillHistory(batches);
        } catch (const talvero::basic::BasicError& e) {
            state.SkipWithError(qPrintable(e.description()));
            break;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        upgrade::UpgradeDatabase();
        seconds += secondsSince(start);
        state.PauseTiming();
        if (db::GetVersion() != talvero::mainwin::VersioneProgramma().toInt())
            state.SkipWithError("the upgrade did not reach the program's version");
        shop.close();
        state.ResumeTiming();
    }
    state.counters["seconds"] = seconds / state.iterations();
    state.counters["us_per_batch"] = seconds / state.iterations() / batches * 1e6;
    std::printf("upgrade 30000 -> %s with %d batches, %d sale rows: %.2f s (%.1f us per batch)\n",
                qPrintable(talvero::mainwin::VersioneProgramma()), batches, batches * 3, seconds / state.iterations(),
                seconds / state.iterations() / batches * 1e6);
}

// The schema a fresh set-up makes, replayed in one transaction on a new file.
double replaySchema(const QString& from, const QString& to)
{
    sqlite3* source = nullptr;
    sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    QStringList statements;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        source,
        "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
        "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 WHEN 'view' THEN 2 ELSE 3 END, rowid",
        -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        statements << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(source);
    sqlite3* target = nullptr;
    const auto start = Clock::now();
    sqlite3_open(to.toUtf8().constData(), &target);
    sqlite3_exec(target, "BEGIN", nullptr, nullptr, nullptr);
    for (const QString& sql : statements)
        sqlite3_exec(target, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(target, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(target);
    return secondsSince(start);
}

void FreshShopSetUp(benchmark::State& state)
{
    double setUp = 0, replay = 0;
    for (auto _ : state) {
        Shop shop;
        const auto start = Clock::now();
        shop.create();
        shop.open();
        upgrade::UpgradeDatabase();
        setUp += secondsSince(start);
        shop.close();
        state.PauseTiming();
        QTemporaryDir dir;
        replay += replaySchema(shop.database(), dir.filePath(QStringLiteral("replay.db")));
        state.ResumeTiming();
    }
    const double n = state.iterations();
    state.counters["seconds"] = setUp / n;
    state.counters["replay_ratio"] = setUp / replay;
    std::printf("fresh shop set-up: %.2f s; replaying its schema %.3f s; ratio %.2f (goal <= 4)\n", setUp / n,
                replay / n, setUp / replay);
}

}  // namespace

BENCHMARK(FreshShopSetUp)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OldShopUpgrade)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
