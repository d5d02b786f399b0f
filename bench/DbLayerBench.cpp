// Inserting and reading 100,000 rows through the database layer against the same work done with
// raw SQLite calls, in the same run; the counter overhead_ratio is layer time / raw time.
#include "RawSqlite.h"
#include "db/Connection.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using talvero::basic::Variant;
using talvero::db::Connection;
using talvero::db::Recordset;

namespace {

constexpr int kRows = 100000;
using Clock = std::chrono::steady_clock;

using bench::nameOf;

double layerRun(Connection& c, double& checksum)
{
    const auto start = Clock::now();
    c.beginTrans();
    const QString insert = QStringLiteral("INSERT INTO LAYER (ID, NAME, QTY) VALUES (?, ?, ?)");
    for (int i = 0; i < kRows; ++i)
        c.execute(insert, {Variant(int32_t(i)), Variant(nameOf(i)), Variant(i * 0.5)});
    c.commitTrans();
    Recordset rs = c.openRecordset(QStringLiteral("SELECT ID, NAME, QTY FROM LAYER"));
    for (; !rs.eof(); rs.moveNext()) {
        checksum += rs[QStringLiteral("ID")].toLong() + rs[QStringLiteral("QTY")].toDouble();
        checksum += rs[QStringLiteral("NAME")].toString().size();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double rawRun(sqlite3* db, double& checksum)
{
    const auto start = Clock::now();
    bench::rawInsert(db, kRows);
    sqlite3_stmt* sel = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, NAME, QTY FROM RAW", -1, &sel, nullptr);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        checksum += sqlite3_column_int(sel, 0) + sqlite3_column_double(sel, 2);
        const QString name = bench::columnText(sel, 1);
        checksum += name.size();
    }
    sqlite3_finalize(sel);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void InsertAndRead100k(benchmark::State& state)
{
    double layerMs = 0, rawMs = 0, checksum = 0;
    bool layerFirst = false;  // alternated, so neither side always meets a warmer cache
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Connection c;
        c.openFile(dir.filePath(QStringLiteral("bench.db")));
        // Both tables have the same definition (widths, case rules), so only the layer differs.
        c.execute(QStringLiteral("CREATE TABLE LAYER (ID LONG, NAME TEXT(20), QTY DOUBLE)"));
        c.execute(QStringLiteral("CREATE TABLE RAW (ID LONG, NAME TEXT(20), QTY DOUBLE)"));
        state.ResumeTiming();
        if (layerFirst) {
            layerMs += layerRun(c, checksum);
            rawMs += rawRun(c.handle(), checksum);
        } else {
            rawMs += rawRun(c.handle(), checksum);
            layerMs += layerRun(c, checksum);
        }
        layerFirst = !layerFirst;
    }
    benchmark::DoNotOptimize(checksum);
    const double ratio = layerMs / rawMs;
    state.counters["raw_ms"] = rawMs / state.iterations();
    state.counters["layer_ms"] = layerMs / state.iterations();
    state.counters["overhead_ratio"] = ratio;
    std::printf("layer/raw overhead ratio: %.3f (raw %.1f ms, layer %.1f ms per run)\n", ratio,
                rawMs / state.iterations(), layerMs / state.iterations());
}

}  // namespace

BENCHMARK(InsertAndRead100k)->Unit(benchmark::kMillisecond)->Iterations(6);
