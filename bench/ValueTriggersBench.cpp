// A one-row UPDATE by rowid on SHORTCODE and RTRC of the demo shop, with n rows, against the
// same UPDATE on a plain table of the same columns without the value triggers (CREATE TABLE AS),
// in the same run. Each table is updated once in a whole-number column and once in a text column,
// prepared once with bound values (as the layer's statement cache runs them) and as a text
// prepared each time; the updates run inside one transaction, so the disk is not measured.
#include "DemoShop.h"
#include "db/Connection.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kUpdatesPreparedOnce = 20000, kUpdatesPreparedEach = 500;

struct Target {
    const char* table;
    const char* whole;  // a whole-number column
    const char* text;   // a text column
};
constexpr Target kTargets[] = {{"SHORTCODE", "TOTALEPESO", "DESSHORT"}, {"RTRC", "FLAG", "RIGA1"}};

void exec(sqlite3* db, const QString& sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

// rows 1..n; SHORTCODE's unique key takes SCONTRINO from the row number.
void fill(sqlite3* db, const Target& t, int rows)
{
    exec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                            "INSERT INTO %2 (%3, %4, %5) SELECT i, i, 'riga ' || i FROM n")
                 .arg(rows)
                 .arg(QLatin1String(t.table), QLatin1String(t.table == QLatin1String("RTRC") ? "RIGA" : "SCONTRINO"),
                      QLatin1String(t.whole), QLatin1String(t.text)));
}

// Microseconds per UPDATE of `column` on `table`, rowids spread over the n rows.
double updateMicros(sqlite3* db, const QString& table, const char* column, int rows, bool preparedOnce)
{
    const QString sql = QStringLiteral("UPDATE \"%1\" SET %2=? WHERE rowid=?").arg(table, QLatin1String(column));
    const QByteArray text = sql.toUtf8();
    const int updates = preparedOnce ? kUpdatesPreparedOnce : kUpdatesPreparedEach;
    const bool whole = QLatin1String(column) == QLatin1String("TOTALEPESO") || QLatin1String(column) == QLatin1String("FLAG");
    exec(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* stmt = nullptr;
    const auto start = Clock::now();
    for (int i = 0; i < updates; ++i) {
        if (!preparedOnce || !stmt)
            sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr);
        if (whole)
            sqlite3_bind_int(stmt, 1, i % 7);
        else
            sqlite3_bind_text(stmt, 1, "scritta", -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 2, 1 + (static_cast<sqlite3_int64>(i) * 7919) % rows);
        sqlite3_step(stmt);
        if (preparedOnce)
            sqlite3_reset(stmt);
        else {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
    }
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / updates;
    sqlite3_finalize(stmt);
    exec(db, QStringLiteral("COMMIT"));
    return micros;
}

void OneRowUpdateValueTriggers(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    sqlite3* db = talvero::db::DbConnection().handle();
    for (const Target& t : kTargets) {
        fill(db, t, rows);
        exec(db, QStringLiteral("CREATE TABLE \"plain$%1\" AS SELECT * FROM %1").arg(QLatin1String(t.table)));
    }
    double worst = 0;
    for (auto _ : state) {
        for (const Target& t : kTargets)
            for (const char* column : {t.whole, t.text})
                for (const bool once : {true, false}) {
                    const QString table = QLatin1String(t.table);
                    const double layered = updateMicros(db, table, column, rows, once);
                    const double plain = updateMicros(db, QStringLiteral("plain$") + table, column, rows, once);
                    worst = std::max(worst, layered / plain);
                    std::printf("one-row UPDATE %s.%s, %d rows, %s: %.2f us; plain table %.2f us; ratio %.2f\n",
                                t.table, column, rows, once ? "prepared once" : "prepared each time", layered, plain,
                                layered / plain);
                    std::fflush(stdout);
                }
    }
    state.counters["worst_ratio"] = worst;
}

}  // namespace

BENCHMARK(OneRowUpdateValueTriggers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
