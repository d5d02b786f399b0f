// The grouped operator analysis (OPESISAT) over a period of 5,000 and of 20,000 receipt lines on
// the demo shop; the counter growth_ratio is the 20,000 time / the 5,000 time (4 when linear).
#include "DemoCopy.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "reports/OperatorAnalysis.h"
#include "settings/LoadSaveSetup.h"
#include "state/ReportRange.h"
#include "state/Setup.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

// `lines` sale lines of one day: four to a receipt, eight departments, 200 articles, six
// operators; every tenth line repeats its receipt's department and article.
void fillDay(int lines)
{
    sqlite3* db = talvero::db::DbConnection().handle();
    sqlite3_exec(db, "DELETE FROM SCONTRINO", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, ORANR, OPERATORE, REPARTO, PLU, PESOPEZZO, TRANSAZIONE, "
                       "TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE, IMPORTO_NETTO, MARGINE, COSTOPLU, TIPOPREZZO) VALUES "
                       "(?, '2026-12-26 00:00:00', '1899-12-30 10:00:00', 1000, ?, ?, ?, 2, 0, 0, 1, 0, ?, ?, ?, 0, 1)",
                       -1, &insert, nullptr);
    for (int i = 0; i < lines; ++i) {
        const int article = i % 10 == 9 ? (i - 1) : i;
        sqlite3_bind_int(insert, 1, 1 + i / 4);
        sqlite3_bind_int(insert, 2, 1 + i % 6);
        sqlite3_bind_int(insert, 3, 1 + article % 8);
        sqlite3_bind_int(insert, 4, 1 + article % 200);
        sqlite3_bind_int(insert, 5, 100 + i % 900);
        sqlite3_bind_int(insert, 6, 100 + i % 900);
        sqlite3_bind_int(insert, 7, i % 50);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

double timedBuild(int lines)
{
    fillDay(lines);
    const auto start = Clock::now();
    if (!talvero::reports::AnaOpeTot({}))
        throw talvero::basic::BasicError(0, QStringLiteral("the grouped analysis failed"));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void GroupedOperatorAnalysis5kAnd20k(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    bench::DemoCopy demo;
    if (!demo.open()) {
        state.SkipWithError("the demo shop's database does not open");
        return;
    }
    talvero::reports::DataInizio = talvero::reports::DataFine = QDate(2026, 12, 26);
    double small = 0, large = 0;
    for (auto _ : state) {
        small += timedBuild(5000);
        large += timedBuild(20000);
    }
    state.counters["ms_5000"] = small / double(state.iterations());
    state.counters["ms_20000"] = large / double(state.iterations());
    state.counters["growth_ratio"] = large / small;
    talvero::db::DbConnection().close();
}

}  // namespace

BENCHMARK(GroupedOperatorAnalysis5kAnd20k)->Unit(benchmark::kMillisecond)->Iterations(1);
