// The start of TalveroClient on the demo shop: to the point where the main window is shown, and
// a whole short job (the date and time sent to both simulated networks), in this process; and the
// program as a shop starts it, a process of its own timed from its start to its main window shown,
// against a bare Qt window program (ratio, goal <= 2).
#include "BenchApp.h"
#include "BuildPaths.h"
#include "DemoCopy.h"
#include "ImportTiming.h"
#include "Rounds.h"
#include "db/Database.h"
#include "mainwin/StartUp.h"
#include "state/RunMode.h"

#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>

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

// The milliseconds from the program's start to its first window shown (the preloaded library
// ends it there), on the offscreen platform.
double toFirstWindow(const QString& program)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(EXIT_WHEN_SHOWN));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto start = bench::Clock::now();
    child.start(program, {});
    if (!child.waitForFinished(30000))
        child.kill();
    const double ms = bench::msSince(start);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fprintf(stderr, "%s did not reach its window\n", qPrintable(program));
    return ms;
}

void BM_ProgramToMainWindow(benchmark::State& state)
{
    bench::DemoCopy demo;
    bench::RoundMedians medians;
    for (auto _ : state)
        medians = bench::AlternatingRounds(
            21, [] { return toFirstWindow(QStringLiteral(TALVERO_CLIENT)); },
            [] { return toFirstWindow(QStringLiteral(BARE_WINDOW)); });
    state.counters["program_ms"] = medians.program;
    state.counters["floor_ms"] = medians.floor;
    state.counters["ratio"] = medians.ratio();
    std::printf("TalveroClient from its start to its main window: %.1f ms, a bare Qt window program %.1f ms, ratio "
                "%.2f (goal <= 2); medians of 21 rounds\n",
                medians.program, medians.floor, medians.ratio());
}

void BM_StartToMainWindow(benchmark::State& state) { startOnce(state, QString()); }
void BM_StartAndSendTimeJob(benchmark::State& state) { startOnce(state, QStringLiteral("/SENDTIME")); }

}  // namespace

BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartAndSendTimeJob)->Unit(benchmark::kMillisecond);
