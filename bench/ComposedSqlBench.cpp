// Statements composed with their values in the text, as the procedures write them, against the
// same work with raw SQLite calls (prepared once, values bound) on the same plain table: 50,000
// INSERTs in one transaction, then 50,000 SELECTs by key. The counters give layer / raw.
#include "RawSqlite.h"
#include "db/Connection.h"
#include "db/Sql.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using talvero::db::Connection;
using talvero::db::Recordset;
using talvero::db::Sql;

namespace {

constexpr int kRows = 50000;
using Clock = std::chrono::steady_clock;

using bench::nameOf;
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Times {
    double insertMs = 0;
    double selectMs = 0;
};

Times layerRun(Connection& c, double& checksum)
{
    Times t;
    auto start = Clock::now();
    c.beginTrans();
    for (int i = 0; i < kRows; ++i)
        c.execute(Sql("INSERT INTO LAYER (ID, NAME, QTY) VALUES (%1, '%2', %3)")
                      .number(i)
                      .text(nameOf(i), 20)
                      .number(i * 0.5));
    c.commitTrans();
    t.insertMs = msSince(start);
    start = Clock::now();
    for (int i = 0; i < kRows; ++i) {
        Recordset rs = c.openRecordset(Sql("SELECT ID, NAME, QTY FROM LAYER WHERE ID = %1").number(i));
        checksum += rs[QStringLiteral("QTY")].toDouble() + rs[QStringLiteral("NAME")].toString().size();
    }
    t.selectMs = msSince(start);
    return t;
}

Times rawRun(sqlite3* db, double& checksum)
{
    Times t;
    auto start = Clock::now();
    bench::rawInsert(db, kRows);
    t.insertMs = msSince(start);
    start = Clock::now();
    sqlite3_stmt* sel = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, NAME, QTY FROM RAW WHERE ID = ?", -1, &sel, nullptr);
    for (int i = 0; i < kRows; ++i) {
        sqlite3_bind_int(sel, 1, i);
        if (sqlite3_step(sel) == SQLITE_ROW) {
            const QString name = bench::columnText(sel, 1);
            checksum += sqlite3_column_double(sel, 2) + name.size();
        }
        sqlite3_reset(sel);
    }
    sqlite3_finalize(sel);
    t.selectMs = msSince(start);
    return t;
}

void ComposedInsertAndSelect50k(benchmark::State& state)
{
    Times layer, raw;
    double checksum = 0;
    bool layerFirst = false;  // alternated, so neither side always meets a warmer cache
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Connection c;
        c.openFile(dir.filePath(QStringLiteral("bench.db")));
        // Both tables have the same definition (widths, case rules, typed columns), so only the
        // way the statements reach SQLite differs.
        for (const char* table : {"LAYER", "RAW"}) {
            c.execute(QStringLiteral("CREATE TABLE %1 (ID LONG, NAME TEXT(20), QTY DOUBLE)").arg(QLatin1String(table)));
            c.execute(QStringLiteral("CREATE UNIQUE INDEX PK ON %1 (ID)").arg(QLatin1String(table)));
        }
        state.ResumeTiming();
        const auto add = [](Times& sum, const Times& one) {
            sum.insertMs += one.insertMs;
            sum.selectMs += one.selectMs;
        };
        if (layerFirst) {
            add(layer, layerRun(c, checksum));
            add(raw, rawRun(c.handle(), checksum));
        } else {
            add(raw, rawRun(c.handle(), checksum));
            add(layer, layerRun(c, checksum));
        }
        layerFirst = !layerFirst;
    }
    benchmark::DoNotOptimize(checksum);
    const double n = state.iterations();
    state.counters["insert_ratio"] = layer.insertMs / raw.insertMs;
    state.counters["select_ratio"] = layer.selectMs / raw.selectMs;
    std::printf("composed INSERT x%d: layer %.1f ms, raw %.1f ms, ratio %.2f (goal <= 2)\n", kRows, layer.insertMs / n,
                raw.insertMs / n, layer.insertMs / raw.insertMs);
    std::printf("composed SELECT by key x%d: layer %.1f ms, raw %.1f ms, ratio %.2f (goal <= 1.3)\n", kRows,
                layer.selectMs / n, raw.selectMs / n, layer.selectMs / raw.selectMs);
}

}  // namespace

BENCHMARK(ComposedInsertAndSelect50k)->Unit(benchmark::kMillisecond)->Iterations(2);
