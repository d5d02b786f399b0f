#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"

#include <benchmark/benchmark.h>

using namespace talvero::basic;

// Command builders format and read one value per field of every article row.

static void BM_FormatPrice(benchmark::State& state)
{
    const QString pattern = QStringLiteral("#,##0.00;(#,##0.00)");
    double price = 1234.567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format(price, pattern));
        price += 0.01;
    }
}
BENCHMARK(BM_FormatPrice);

static void BM_FormatDate(benchmark::State& state)
{
    const QString pattern = QStringLiteral("yyyy-mm-dd hh:nn:ss");
    const QDateTime when(QDate(2024, 3, 7), QTime(18, 5, 3));
    for (auto _ : state)
        benchmark::DoNotOptimize(Format(when, pattern));
}
BENCHMARK(BM_FormatDate);

static void BM_CStrSingle(benchmark::State& state)
{
    float v = 22.950819f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CStr(v));
        v += 0.5f;
    }
}
BENCHMARK(BM_CStrSingle);

static void BM_CDblText(benchmark::State& state)
{
    const Variant text(QStringLiteral("1.234,50"));
    for (auto _ : state)
        benchmark::DoNotOptimize(CDbl(text));
}
BENCHMARK(BM_CDblText);

static void BM_Val(benchmark::State& state)
{
    const Variant text(QStringLiteral("  000123 45abc"));
    for (auto _ : state)
        benchmark::DoNotOptimize(Val(text));
}
BENCHMARK(BM_Val);
