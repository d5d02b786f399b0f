// The schema upgrade on generated databases: an old shop at version 30000 with its traceability
// history (n batches, three sale rows each) taken to today, and a fresh shop set up from the base
// database, against replaying the schema that set-up makes; the demo shop's set-up against
// replaying a dump of the database it leaves.
#include "Rounds.h"
#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "platform/basic/BasicError.h"
#include "setup/ProgramSetup.h"
#include "state/ProgramVersion.h"
#include "state/Setup.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/Ladder.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <sys/resource.h>
#include "BuildPaths.h"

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

// How the generated history looks: every batch alike but for its number and day, or texts, origins,
// flags and dates that vary from batch to batch and sale to sale (the checksums and groups of the
// numbering then differ as in a shop's own history).
enum class History { Plain, Varied };

// n batches of the old layout (RIGA is the batch's short code) and three sale rows of each.
void fillHistory(int batches, History history = History::Plain)
{
    db::Connection& c = db::DbConnection();
    c.beginTrans();
    const QString flags = QStringLiteral("AA") + QString(18, QLatin1Char('0'));  // NORM and MACI are TEXT(20) here
    static const char* const kOrigins[] = {"IT", "FR", "DE", "ES", "IE", "PL", "AT"};
    static const char* const kKinds[] = {"Classe", "Vitello", "Scottona", "Manzo", "Bue"};
    const bool varied = history == History::Varied;
    for (int lot = 1; lot <= batches; ++lot) {
        const auto dayOf = [&](int n, int year) {
            return QStringLiteral("%1/%2/%3")
                .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                .arg(year);
        };
        const QString day = dayOf(lot, varied ? 2005 + lot % 8 : 2009);
        const QString origin = QLatin1String(varied ? kOrigins[lot % 7] : "IT");
        const QString norm = varied ? QStringLiteral("AA") + QString(lot % 9 * 2, QLatin1Char('A')).leftJustified(18, QLatin1Char('0'))
                                    : flags;
        c.execute(QStringLiteral(
                      "INSERT INTO RTRC (RIGA,RIGA1,RIGA2,FLAG,NORM,MACI,DATA_CARICO,IDKEY,PESOET,PESORL,PERSFRIDO,"
                      "PESOCL,INSMAN) VALUES (?,?,?,0,?,?,?,?,?,0,0,?,0)"),
                  {Variant(int32_t(lot)), Variant(QStringLiteral("MANZO %1").arg(lot)), Variant(origin), Variant(norm),
                   Variant(flags), Variant(day), Variant(varied ? QStringLiteral("K%1").arg(lot % 997) : QStringLiteral("K1")),
                   Variant(int32_t(varied ? 100000 + lot % 50000 : 0)), Variant(int32_t(varied ? lot % 2000 : 0))});
        for (int sale = 0; sale < 3; ++sale) {
            const QString sold = varied ? QStringLiteral("20%1-%2-%3 %4:00:00")
                                              .arg(5 + (lot + sale) % 8, 2, 10, QLatin1Char('0'))
                                              .arg((lot + sale) % 12 + 1, 2, 10, QLatin1Char('0'))
                                              .arg((lot * 3 + sale) % 28 + 1, 2, 10, QLatin1Char('0'))
                                              .arg(8 + sale * 3, 2, 10, QLatin1Char('0'))
                                        : QStringLiteral("2009-03-02 00:00:00");
            c.execute(
                QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,DESSHORT,COL1,COL2,TST1,TST2,LIMIT1,LIMIT2,"
                               "DATA_CARICO,IDKEY,INSMAN,PQCCOL,TOTALEPESO,TIPOTRAN) VALUES (?,?,?,"
                               "?,?,?,'Razza','Origine',750,9,?,?,0,1,?,1)"),
                {Variant(int32_t(lot * 3 + sale)), Variant(sold), Variant(int32_t(lot)),
                 Variant(QLatin1String(varied ? kKinds[(lot + sale) % 5] : "Classe")),
                 Variant(QStringLiteral("MANZO %1").arg(lot)), Variant(origin),
                 Variant(varied && sale == 2 ? dayOf(lot + 1, 2005 + lot % 8) : day),
                 Variant(varied ? QStringLiteral("K%1").arg(lot % 997) : QStringLiteral("K1")),
                 Variant(int32_t(varied ? 200 + (lot * 7 + sale) % 4000 : 500))});
        }
    }
    c.commitTrans();
}

void upgradeOldShop(benchmark::State& state, History history)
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
            fillHistory(batches, history);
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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // the benchmark process's peak so far: run one size alone to read it
    state.counters["peak_mib"] = double(usage.ru_maxrss) / 1024;
    std::printf("upgrade 30000 -> %s with %d batches, %d sale rows%s: %.2f s (%.1f us per batch); peak resident %.0f MiB\n",
                qPrintable(talvero::mainwin::VersioneProgramma()), batches, batches * 3,
                history == History::Varied ? " of varied texts and dates" : "", seconds / state.iterations(),
                seconds / state.iterations() / batches * 1e6, double(usage.ru_maxrss) / 1024);
}

void OldShopUpgrade(benchmark::State& state) { upgradeOldShop(state, History::Plain); }
void OldShopUpgradeVaried(benchmark::State& state) { upgradeOldShop(state, History::Varied); }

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

// A dump of `file` as the sqlite3 shell writes one: in one transaction each table's definition and
// its rows (one INSERT each, the values quoted), then the indexes, triggers and views.
QByteArray dumpOf(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto texts = [db](const QByteArray& sql) {
        QList<QByteArray> out;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return out;
    };
    QByteArray dump = "PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n";
    for (const QByteArray& table :
         texts("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")) {
        const QByteArray name = "\"" + QByteArray(table).replace("\"", "\"\"") + "\"";
        dump += texts("SELECT sql FROM sqlite_master WHERE name = '" + QByteArray(table).replace("'", "''") + "'")
                    .value(0)
            + ";\n";
        QList<QByteArray> quoted;
        for (const QByteArray& column : texts("SELECT name FROM pragma_table_info('" + QByteArray(table).replace("'", "''") + "')"))
            quoted << "quote(\"" + QByteArray(column).replace("\"", "\"\"") + "\")";
        for (const QByteArray& row : texts("SELECT " + quoted.join("||','||") + " FROM " + name))
            dump += "INSERT INTO " + name + " VALUES(" + row + ");\n";
    }
    for (const QByteArray& sql : texts("SELECT sql FROM sqlite_master WHERE type IN ('index','trigger','view') AND sql IS "
                                       "NOT NULL ORDER BY rowid"))
        dump += sql + ";\n";
    sqlite3_close(db);
    return dump + "COMMIT;\n";
}

// The demo shop's set-up (talvero-setup --demo): the program folder, its database made, upgraded and
// filled with the demo's rows, the simulated networks and the report files; against replaying a
// dump of the database it leaves into a new file (what the sqlite3 shell does with it).
void DemoShopSetUp(benchmark::State& state)
{
    const QString tools = QFileInfo(QStringLiteral(SCALESIM_PROGRAM)).absolutePath();
    QByteArray dump;
    const auto program = [&] {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("negozio"));
        const auto start = Clock::now();
        const talvero::setup::SetupOutcome outcome = talvero::setup::PrepareProgramFolder(folder, tools);
        const double seconds = secondsSince(start);
        if (!outcome.ok)
            state.SkipWithError(qPrintable(outcome.message));
        else if (dump.isEmpty())
            dump = dumpOf(QDir(folder).filePath(QStringLiteral("talvero.db")));
        return seconds;
    };
    const auto replay = [&] {
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        const auto start = Clock::now();
        sqlite3_open(dir.filePath(QStringLiteral("replay.db")).toUtf8().constData(), &db);
        const int rc = sqlite3_exec(db, dump.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (rc != SQLITE_OK)
            state.SkipWithError("the dump does not replay");
        return secondsSince(start);
    };
    bench::RoundMedians medians;
    for (auto _ : state)
        medians = bench::AlternatingRounds(5, program, replay);
    state.counters["seconds"] = medians.program;
    state.counters["replay_ratio"] = medians.ratio();
    std::printf("demo shop set-up: %.3f s; replaying the dump of its database (%lld bytes) %.3f s; ratio %.2f "
                "(goal <= 4); medians of 5 rounds\n",
                medians.program, static_cast<long long>(dump.size()), medians.floor, medians.ratio());
}

}  // namespace

BENCHMARK(DemoShopSetUp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FreshShopSetUp)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OldShopUpgrade)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OldShopUpgradeVaried)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
