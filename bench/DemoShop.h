#pragma once
// The demo shop for a benchmark: the application object, a copy of the program folder, its
// settings loaded and its database open until the end of the benchmark.
#include "BenchApp.h"
#include "DemoCopy.h"
#include "db/Database.h"

#include <benchmark/benchmark.h>

namespace bench {

struct DemoShop {
    DemoCopy copy;
    bool open = false;  // false: the benchmark is skipped with the reason

    explicit DemoShop(benchmark::State& state)
    {
        EnsureApplication();
        open = DemoCopy::open();
        if (!open)
            state.SkipWithError("the demo shop's database does not open");
    }
    ~DemoShop() { talvero::db::DbConnection().close(); }
    DemoShop(const DemoShop&) = delete;
    DemoShop& operator=(const DemoShop&) = delete;
};

}  // namespace bench
