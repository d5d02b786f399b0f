// The lot window's reads over a department of n live lots of 30 column texts (up to 999, the
// most MaxShortcode allows): a row chosen (LoadColonne + LoadData, which each keystroke in the
// row field runs) and the list query, against the same rows read raw from SQLite in the same run.
// Then the window's list shown (offscreen) with 999 live lots over a history of closed lots of the
// same department: goal under 100 ms with 50,000 closed lots.
#include "DemoShop.h"
#include "db/Connection.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "lots/LotEntry.h"
#include "lots/LotList.h"
#include "lots/LotLoading.h"
#include "lotwindow/forms/KV40.h"

#include <algorithm>
#include <vector>

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRowLoads = 300, kListReads = 20;

void exec(sqlite3* db, const QString& sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

QString columnList(const char* prefix)
{
    QStringList names;
    for (int n = 1; n <= 30; ++n)
        names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
    return names.join(u',');
}

// Row 0 titling the 30 columns and lots 1..n of department 3, each with 30 texts; `closed` lots of
// the same short codes before them, closed (STATUS 10).
void fill(sqlite3* db, int lots, int closed = 0)
{
    exec(db, QStringLiteral("DELETE FROM RTRC"));
    exec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                            "INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, DESSHS, RIGA1, RIGA2) "
                            "SELECT 1 + i % %2, 3, 0, i, 10, 1, 'LOTTO CHIUSO ' || i, 'testo ' || i, 'IT' FROM n")
                 .arg(closed)
                 .arg(lots));
    QStringList titles, texts;
    for (int n = 1; n <= 30; ++n) {
        titles << QStringLiteral("'TITOLO %1'").arg(n);
        texts << QStringLiteral("'testo %1 del lotto ' || i").arg(n);
    }
    exec(db, QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, %1) VALUES (0, 3, 0, 0, 0, 0, %2)")
                 .arg(columnList("RIGA"), titles.join(u',')));
    exec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                            "INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, DESSHS, %2) "
                            "SELECT i, 3, 0, 1000000 + i, 0, i % 3, 'LOTTO ' || i, %3 FROM n")
                 .arg(lots)
                 .arg(columnList("RIGA"), texts.join(u',')));
}

// Microseconds per raw read of the statement, prepared once, every column of every row taken as
// text.
double rawMicros(sqlite3* db, const QString& sql, int reads, const std::function<void(sqlite3_stmt*, int)>& bind)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr);
    const auto start = Clock::now();
    for (int i = 0; i < reads; ++i) {
        bind(stmt, i);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        sqlite3_reset(stmt);
    }
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / reads;
    sqlite3_finalize(stmt);
    return micros;
}

template <typename Work>
double micros(int times, Work work)
{
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i)
        work(i);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / times;
}

// The lot window on department 3, group 0, of the shop filled as `fill` does; false when the shop
// did not open.
bool openDepartment(const bench::DemoShop& shop, int lots, int closed = 0)
{
    using namespace talvero;
    if (!shop.open)
        return false;
    settings::setup().MaxShortcode = 999;
    reports::RepartoLotti = QStringLiteral("3");
    reports::GruppoLotti = QStringLiteral("0");
    fill(db::DbConnection().handle(), lots, closed);
    return true;
}

void LotWindowReads(benchmark::State& state)
{
    using namespace talvero;
    const int lots = static_cast<int>(state.range(0));
    bench::DemoShop shop(state);
    if (!openDepartment(shop, lots))
        return;
    sqlite3* db = db::DbConnection().handle();
    const auto row = [lots](int i) { return int16_t(1 + (i * 7919) % lots); };
    double rowRatio = 0, listRatio = 0;
    for (auto _ : state) {
        lots::LotEntry entry;
        entry.department = QStringLiteral("3");
        const double load = micros(kRowLoads, [&](int i) {
            entry.row = QString::number(row(i));
            lots::LoadColonne(entry, row(i));
            lots::LoadData(entry, row(i), 0);
        });
        const double rawLoad = rawMicros(db, QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0 AND CODREP = 3 AND CODGM = 0"),
                                         kRowLoads, [](sqlite3_stmt*, int) {})
                               + rawMicros(db, QStringLiteral("SELECT * FROM RTRC WHERE RIGA = ? AND STATUS < 10 AND CODREP = 3 AND CODGM = 0"),
                                           kRowLoads, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, 1, row(i)); });
        const double list = micros(kListReads, [](int) { benchmark::DoNotOptimize(lots::LotListRows(QStringLiteral("3"), QStringLiteral("0"))); });
        const double rawList = rawMicros(db, QStringLiteral("SELECT * FROM RTRC WHERE STATUS < 10 AND CODREP = 3 AND CODGM = 0 ORDER BY RIGA"),
                                         kListReads, [](sqlite3_stmt*, int) {});
        rowRatio = load / rawLoad;
        listRatio = list / rawList;
        std::printf("lots %d: row loaded %.0f us (raw %.0f us, ratio %.2f); list read %.2f ms (raw %.2f ms, ratio %.2f)\n",
                    lots, load, rawLoad, rowRatio, list / 1000, rawList / 1000, listRatio);
        std::fflush(stdout);
    }
    state.counters["row_ratio"] = rowRatio;
    state.counters["list_ratio"] = listRatio;
}

// The lot window's list of 999 live lots shown over `closed` lots of history: ShowDataInListView, as
// the window's opening and every save run it; the median of several showings.
void LotListShown(benchmark::State& state)
{
    using namespace talvero;
    const int closed = static_cast<int>(state.range(0));
    bench::DemoShop shop(state);
    if (!openDepartment(shop, 999, closed))
        return;
    std::vector<double> shown;
    for (auto _ : state) {
        lotwindow::KV40 window;
        window.show();
        for (int i = 0; i < 7; ++i) {
            const auto start = Clock::now();
            window.ShowDataInListView(true);
            shown.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::sort(shown.begin(), shown.end());
    const double median = shown[shown.size() / 2];
    state.counters["shown_ms"] = median;
    std::printf("list of 999 live lots over %d closed ones shown in %.1f ms (goal < 100 ms)\n", closed, median);
    std::fflush(stdout);
}

}  // namespace

BENCHMARK(LotListShown)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LotWindowReads)->Arg(100)->Arg(300)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);
