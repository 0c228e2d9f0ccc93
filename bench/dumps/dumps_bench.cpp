// Building and parsing each bulk dump: send-all builds six of them in a row, and a received
// dump is parsed on the user-interface thread between two timer ticks.
#include <benchmark/benchmark.h>

#include "protocol/bulk_dump.h"
#include "protocol/store_init.h"
#include "tables/display_tables.h"

namespace {

using namespace qp;

struct Fixture {
    tables::DisplayTables tables;
    core::EditorState state;
    Fixture()
    {
        tables::InitDisplayTables(tables);
        core::InitAllData(state, tables);
    }
};

Fixture& fixture()
{
    // A function-local static builds the tables and the store once, on the first call made before
    // any timed loop, so that setup never counts in a measurement and every benchmark here shares
    // it.
    static Fixture f;
    return f;
}

void BM_BuildPerformanceDump(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(core::BuildPerformanceDump(f.state.Store, f.tables));
}
BENCHMARK(BM_BuildPerformanceDump);

void BM_BuildVoiceDump(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(core::BuildVoiceDump(f.state.Store, 2));
}
BENCHMARK(BM_BuildVoiceDump);

void BM_BuildSystemDump(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(core::BuildSystemDump(f.state.Store));
}
BENCHMARK(BM_BuildSystemDump);

template <class Build>
void parse(benchmark::State& state, int requested, Build build)
{
    auto& f = fixture();
    // The dump is built once, outside the loop, so only parsing is timed.
    const auto dump = build(f);
    // Parsing writes into this copy, so the fixture's store that the build benchmarks read is left
    // unchanged.
    core::EditorState target = f.state;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::ParseBulkDump(target, f.tables, requested, dump));
        // Forces the parse's writes into the target to be kept, not optimized away as unused.
        benchmark::ClobberMemory();
    }
}

void BM_ParsePerformanceDump(benchmark::State& state)
{
    parse(state, core::kRequestPerformance, [](Fixture& f) { return core::BuildPerformanceDump(f.state.Store, f.tables); });
}
BENCHMARK(BM_ParsePerformanceDump);

void BM_ParseVoiceDump(benchmark::State& state)
{
    // The requested block must match the dump: the dump is built for voice 2 and parsed as request
    // 2.
    parse(state, 2, [](Fixture& f) { return core::BuildVoiceDump(f.state.Store, 2); });
}
BENCHMARK(BM_ParseVoiceDump);

void BM_ParseSystemDump(benchmark::State& state)
{
    parse(state, core::kRequestSystem, [](Fixture& f) { return core::BuildSystemDump(f.state.Store); });
}
BENCHMARK(BM_ParseSystemDump);

}  // namespace

BENCHMARK_MAIN();
