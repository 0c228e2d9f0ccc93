// The settings file is read before the first window appears: its loading time grows with the
// number of keys, and should grow in proportion to it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/os/ini_file.h"

static void BM_IniLoad(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() / ("qp_bench_ini_" + std::to_string(::getpid()) + ".INI");
    {
        std::ofstream f(path, std::ios::binary);
        f << "[MIDISetting]\n";
        for (int64_t i = 0; i < state.range(0); ++i) f << "Key" << i << "=Value " << i << "\n";
    }
    for (auto _ : state) {
        qp::os::IniFile ini(path);
        benchmark::DoNotOptimize(ini.load());
    }
    state.SetComplexityN(state.range(0));
    std::filesystem::remove(path);
}
BENCHMARK(BM_IniLoad)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

BENCHMARK_MAIN();
