#pragma once
// An import by the dispatcher timed against a plain loop writing the same rows: both start from
// the same cleared shop, the import must leave the expected rows, the ratio is printed.
#include "ImportTiming.h"
#include "db/Sql.h"
#include "db/StepBatch.h"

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

// The plain loop of a benchmark: row(i) for i from 1 to count, in write transactions of 2,000 with
// a savepoint a row, as the importer stores its records (ms).
inline double PlainBatchedRows(int count, const std::function<void(int)>& row)
{
    const auto start = Clock::now();
    talvero::db::StepBatch batch(2000);
    for (int i = 1; i <= count; ++i)
        batch.step([&] { row(i); });
    batch.commit();
    return msSince(start);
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

// The article row of a new article as the importers write it: the given columns, the others the
// defaults of a new article (prices 0 but PREZZO1E 12.50, the later prices Null, FLAG 1).
inline talvero::db::SqlRow NewArticleRow(int department, int plu, const QString& description)
{
    talvero::db::SqlRow row(QStringLiteral("PLU"));
    row.number(QStringLiteral("CODREP"), department)
        .number(QStringLiteral("CODPLU"), plu)
        .text(QStringLiteral("DESPLU"), description, 100)
        .number(QStringLiteral("CODGM"), 0)
        .text(QStringLiteral("SAN"), QString())
        .number(QStringLiteral("CODTARA"), 0)
        .number(QStringLiteral("CODIVA2"), 0)
        .number(QStringLiteral("PERIVA2"), 0)
        .number(QStringLiteral("PREFIS"), 0)
        .number(QStringLiteral("PREZZO1E"), 12.5)
        .number(QStringLiteral("PREZZO2E"), 0.0)
        .null(QStringLiteral("PREZZO3E"))
        .null(QStringLiteral("PREZZO4E"))
        .number(QStringLiteral("PREZZO5E"), 0.0)
        .number(QStringLiteral("FLAG"), 1)
        .number(QStringLiteral("MAC"), 0);
    return row;
}

// An import of `count` new articles from the file of the kind against the plain loop of row(i),
// both from a shop without articles.
inline void RunNewArticles(benchmark::State& state, int16_t kind, const QString& path, int count,
                           const std::function<void(int)>& row, const char* what)
{
    RunImportRatio(state,
                   {.clear = [] { talvero::db::Execute(QStringLiteral("DELETE FROM PLU")); },
                    .import = [&] { return TimedImport(path, kind, 31008); },
                    .complete = [count] { return PricedArticles() == count; },
                    .plain = [&] { return PlainBatchedRows(count, row); }},
                   what, "the same rows inserted through db/Sql.h");
}

}  // namespace bench
