// A selection formula of n terms joined by OR, parsed at 5,000 and 20,000 terms: the statement's
// text is put together once, so four times the terms should cost about four times the time.
#include "reports/SelectionFormula.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

QString orChain(int terms)
{
    QStringList parts;
    for (int i = 0; i < terms; ++i)
        parts << QStringLiteral("{RPSHS.SHCODE} = %1").arg(i);
    return parts.join(QStringLiteral(" OR "));
}

double parseMs(const QString& formula)
{
    const auto known = [](const QString& table, const QString& column) -> std::optional<QString> {
        return table + u'.' + column;
    };
    const auto start = Clock::now();
    benchmark::DoNotOptimize(talvero::reports::ParseSelectionFormula(formula, known));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void OrChain5kAnd20k(benchmark::State& state)
{
    const QString small = orChain(5000), large = orChain(20000);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += parseMs(small);
        largeMs += parseMs(large);
    }
    state.counters["ms_5000"] = smallMs / double(state.iterations());
    state.counters["ms_20000"] = largeMs / double(state.iterations());
    state.counters["growth_ratio"] = largeMs / smallMs;
}
BENCHMARK(OrChain5kAnd20k)->Unit(benchmark::kMillisecond);

}  // namespace
