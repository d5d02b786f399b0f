// The retention before the memory clear on the demo shop with n short-code sale rows (two thirds
// of them old enough to be condensed) and as many receipt lines (half of them old enough to go):
// the time at 200 000 rows against the time at 20 000, a ratio near 10 being linear.
#include "DemoCopy.h"
#include "db/Database.h"
#include "platform/clock/FixedClock.h"
#include "reports/SalesRetention.h"
#include "state/Setup.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace db = talvero::db;

namespace {

using Clock = std::chrono::steady_clock;

void run(sqlite3* handle, const char* sql) { sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }

// 50 open lots; n sales over the 150 days before 20/12/2024, spread over the lots, departments and
// two transaction types; n receipt lines over the 180 days before it.
void seed(int rows)
{
    sqlite3* handle = db::DbConnection().handle();
    run(handle, "BEGIN");
    for (int lot = 1; lot <= 50; ++lot)
        run(handle, QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, DATA_CARICO) "
                                   "VALUES (%1, 1, 0, %1, 1, 0, '2024-06-01 00:00:00')")
                        .arg(lot)
                        .toUtf8()
                        .constData());
    sqlite3_stmt* sale = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO SHORTCODE (SCONTRINO, DATA, DATANR, ORA, REPARTO, BILANCIA, TIPOTRAN, PLU, LOTTO, "
                       "TOTALEPESO, SERIALNUMBER, IDKEY, DESSHORT) VALUES (?, ?, 0, '1899-12-30 10:00:00', ?, 1, ?, 10, ?, "
                       "500, ?, 'IT', 'MANZO')",
                       -1, &sale, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, PLU, TOTALEPESO) "
                       "VALUES (?, ?, '1899-12-30 10:00:00', 1, 1, 10, 500)",
                       -1, &line, nullptr);
    const QDate today(2024, 12, 20);
    for (int i = 0; i < rows; ++i) {
        const QByteArray saleDay = today.addDays(-(i % 150)).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        const int lot = i % 50 + 1;
        sqlite3_bind_int(sale, 1, i + 1);
        sqlite3_bind_text(sale, 2, saleDay.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(sale, 3, i % 3 + 1);
        sqlite3_bind_int(sale, 4, i % 7 == 0 ? 100 : 0);
        sqlite3_bind_int(sale, 5, lot);
        sqlite3_bind_int(sale, 6, lot);
        sqlite3_step(sale);
        sqlite3_reset(sale);
        const QByteArray lineDay = today.addDays(-(i % 180)).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        sqlite3_bind_int(line, 1, i + 1);
        sqlite3_bind_text(line, 2, lineDay.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(sale);
    sqlite3_finalize(line);
    run(handle, "COMMIT");
}

// One retention over a fresh copy of the demo shop with `rows` rows; seconds, or -1 when it left
// no old detail row condensed.
double retentionOver(int rows)
{
    bench::DemoCopy demo;
    auto& s = talvero::settings::setup();
    s = talvero::settings::Setup{};
    s.DSN = QStringLiteral("talvero");
    s.Retention = 90;
    s.Retention_lotti = 730;
    s.Retention_lottiAnalitico = 90;
    db::DbConnection().close();
    db::DbConnection().setConnectionString({});
    db::DbConnection().open(QStringLiteral("DSN=talvero;UID=Admin;PWD=;"));
    db::DbCommand().setActiveConnection(&db::DbConnection());
    seed(rows);
    talvero::clock::FixedClock now{QDateTime(QDate(2024, 12, 20), QTime(19, 30))};
    const auto start = Clock::now();
    talvero::reports::ApplRetention();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const QString left = QStringLiteral("SELECT COUNT(*) FROM SHORTCODE WHERE PLU > 0 AND DATA < '2024-09-21'");
    const QString summaries = QStringLiteral("SELECT COUNT(*) FROM SHORTCODE WHERE PLU = 0");
    const auto count = [](const QString& sql) { return db::DbConnection().openRecordset(sql).field(0).toLong(); };
    if (count(left) != 0 || count(summaries) == 0)
        seconds = -1;
    db::DbConnection().close();
    db::DbConnection().setConnectionString({});
    db::DbCommand().setActiveConnection(nullptr);
    return seconds;
}

void BM_RetentionScaling(benchmark::State& state)
{
    double small = 0, large = 0;
    for (auto _ : state) {
        const double a = retentionOver(20000), b = retentionOver(200000);
        if (a < 0 || b < 0) {
            state.SkipWithError("the retention condensed nothing");
            return;
        }
        small += a;
        large += b;
    }
    const double n = state.iterations();
    state.counters["seconds_20k"] = small / n;
    state.counters["seconds_200k"] = large / n;
    state.counters["ratio"] = large / small;
    std::printf("retention: 20 000 rows %.3f s, 200 000 rows %.3f s, ratio %.1f (10 is linear)\n", small / n,
                large / n, large / small);
}

}  // namespace

BENCHMARK(BM_RetentionScaling)->Unit(benchmark::kMillisecond)->Iterations(1);
