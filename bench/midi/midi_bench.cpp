// The send path of a 32 KB SysEx buffer (a large formant-sequence or raw SysEx file), and
// the receive path that joins it back together.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/midi/midi_stream.h"
#include "platform/midi/paced_output.h"
#include "platform/midi/recording_backend.h"

using namespace qp::midi;

namespace {
std::vector<std::uint8_t> sysEx32K()
{
    std::vector<std::uint8_t> m(32768, 0x55);
    m.front() = 0xF0;
    m.back() = 0xF7;
    return m;
}
}  // namespace

// Queueing and chunking as an output does it, up to the driver call.
static void BM_OutputQueue32K(benchmark::State& state)
{
    auto message = sysEx32K();
    OutputQueue queue;
    for (auto _ : state) {
        queue.pushSysEx(message);
        while (!queue.empty()) benchmark::DoNotOptimize(queue.take());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(message.size()));
}
BENCHMARK(BM_OutputQueue32K);

// The whole send path through the writer thread to a driver that takes everything, with
// the wire's pacing lifted so that only the program's own cost is measured.
static void BM_PacedWriter32K(benchmark::State& state)
{
    auto message = sysEx32K();
    std::mutex mutex;
    std::condition_variable done;
    std::size_t received = 0;
    PacedWriter writer(
        [&](const OutputQueue::Chunk& c) {
            std::lock_guard lock(mutex);
            received += c.bytes.size();
            done.notify_all();
            return 0;
        },
        Pacing{1e15, std::size_t(1) << 40, 256});
    for (auto _ : state) {
        writer.pushSysEx(message);
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return received >= message.size(); });
        received = 0;
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(message.size()));
}
BENCHMARK(BM_PacedWriter32K)->UseRealTime();

static void BM_RecordingBackendSendSysEx32K(benchmark::State& state)
{
    auto message = sysEx32K();
    RecordingBackend midi;
    midi.addOutput("Out");
    auto out = midi.openOutput(0).port;
    for (auto _ : state) {
        out->sendSysEx(message);
        midi.clearLog();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(message.size()));
}
BENCHMARK(BM_RecordingBackendSendSysEx32K);

// Receiving: 32 KB arriving in the 256-byte pieces of the kernel's MIDI parser.
static void BM_Assemble32KFrom256BytePieces(benchmark::State& state)
{
    auto message = sysEx32K();
    SysExAssembler assembler;
    for (auto _ : state) {
        for (std::size_t at = 0; at < message.size(); at += 256)
            benchmark::DoNotOptimize(assembler.add(Bytes(message).subspan(at, 256)));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(message.size()));
}
BENCHMARK(BM_Assemble32KFrom256BytePieces);

BENCHMARK_MAIN();
