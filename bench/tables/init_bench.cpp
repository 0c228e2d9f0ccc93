// The tables are built while the main window is constructed, so their build is start-up time.
#include <benchmark/benchmark.h>

#include "tables/display_tables.h"

static void BM_InitDisplayTables(benchmark::State& state)
{
    for (auto _ : state) {
        qp::tables::DisplayTables tables;
        qp::tables::InitDisplayTables(tables);
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_InitDisplayTables);

BENCHMARK_MAIN();
