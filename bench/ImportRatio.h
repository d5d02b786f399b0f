#pragma once
// An import by the dispatcher timed against a plain loop writing the same rows: both start from
// the same cleared shop, the import must leave the expected rows, the ratio is printed.
#include "ImportTiming.h"
#include "db/Sql.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace bench {

// The articles priced 12.50, as both benchmarks' files price them.
inline long PricedArticles()
{
    return talvero::db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM PLU WHERE PREZZO1E = 12.5"),
                                    QStringLiteral("N"))
        ->toLong();
}

struct ImportRatio {
    std::function<void()> clear;  // the shop as both start from it
    std::function<double()> import;  // ms
    std::function<bool()> complete;  // the import wrote what it should
    std::function<double()> plain;  // ms
};

// "<what>: <import> ms, <plainWhat> <plain> ms, ratio <r> (goal <= 3)".
inline void RunImportRatio(benchmark::State& state, const ImportRatio& r, const char* what, const char* plainWhat)
{
    double imported = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        r.clear();
        state.ResumeTiming();
        imported += r.import();
        state.PauseTiming();
        if (!r.complete())
            state.SkipWithError("the import did not write every row");
        r.clear();
        state.ResumeTiming();
        plain += r.plain();
    }
    const double n = state.iterations();
    state.counters["import_ms"] = imported / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = imported / plain;
    std::printf("%s: %.0f ms, %s %.0f ms, ratio %.2f (goal <= 3)\n", what, imported / n, plainWhat, plain / n,
                imported / plain);
}

}  // namespace bench
