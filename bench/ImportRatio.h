#pragma once
// An import by the dispatcher timed against the raw floor of the rows it leaves (RawEndState.h):
// both start from the same copy of the shop, the import must leave the expected rows, the ratio
// and the time a record are printed.
#include "ImportTiming.h"
#include "RawEndState.h"
#include "db/Sql.h"

#include <QString>

namespace bench {

// The articles priced 12.50, as the benchmarks' files price them.
inline long PricedArticles()
{
    return talvero::db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM PLU WHERE PREZZO1E = 12.5"),
                                    QStringLiteral("N"))
        ->toLong();
}

// An import of `count` new articles from the file of the kind (the shop's articles deleted first)
// against the raw floor.
inline void RunNewArticles(benchmark::State& state, const DemoCopy& copy, int16_t kind, const QString& path,
                           int count, const char* what)
{
    RunRawRatio(state, copy,
                {.start = [] { talvero::db::Execute(QStringLiteral("DELETE FROM PLU")); },
                 .import = [&] { return TimedImport(path, kind); },
                 .complete = [count] { return PricedArticles() == count; }},
                what, count);
}

}  // namespace bench
