// The start of TalveroClient on the demo shop: to the point where the main window is shown, and
// a whole short job (the date and time sent to both simulated networks).
#include "BenchApp.h"
#include "DemoCopy.h"
#include "db/Database.h"
#include "mainwin/StartUp.h"
#include "state/RunMode.h"

#include <benchmark/benchmark.h>

namespace {

void startOnce(benchmark::State& state, const QString& commandLine)
{
    bench::EnsureApplication();
    bench::DemoCopy demo;
    for (auto _ : state) {
        talvero::mainwin::ResetRunMode();
        benchmark::DoNotOptimize(talvero::mainwin::RunStartUp(commandLine));
        talvero::db::DbConnection().close();
    }
}

void BM_StartToMainWindow(benchmark::State& state) { startOnce(state, QString()); }
void BM_StartAndSendTimeJob(benchmark::State& state) { startOnce(state, QStringLiteral("/SENDTIME")); }

}  // namespace

BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartAndSendTimeJob)->Unit(benchmark::kMillisecond);
