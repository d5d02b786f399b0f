// One polling tick of the weighing window against the demo's simulated terminal: the driver call
// (the terminal reads kdsim.ini and logs the call) and the cut of the weight record. The window
// polls every 100 ms; the counter period_share is the tick's share of that period.
#include "DemoCopy.h"
#include "platform/drivers/KdIo.h"
#include "lotwindow/TerminalWeighing.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void BM_TerminalPollTick(benchmark::State& state)
{
    bench::DemoCopy demo;
    talvero::drivers::KdIoLibrary kd;
    talvero::lotwindow::TerminalWeighing weighing(kd, {});
    weighing.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        weighing.tick();
        benchmark::DoNotOptimize(weighing.text(talvero::lotwindow::field::Net));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["period_share"] = seconds / double(state.iterations()) / 0.1;
}
BENCHMARK(BM_TerminalPollTick);

}  // namespace
