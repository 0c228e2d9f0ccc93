#pragma once
// What the page benchmarks share.
#include <benchmark/benchmark.h>

#include <string>

#include "core/main_form.h"
#include "platform/midi/midi.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/controls.h"

namespace qp::bench {

// A MIDI output that takes the bytes and drops them, so that a benchmark measures only the
// editor's own work.
class NullOutput : public midi::MidiOutput {
public:
    const std::string& name() const override { return name_; }
    bool sendShortMessage(std::uint8_t, std::uint8_t, std::uint8_t) override { return true; }
    void sendSysEx(std::span<const std::uint8_t> bytes) override { benchmark::DoNotOptimize(bytes.data()); }
    void reset() override {}

private:
    std::string name_ = "null";
};

// The editor with one page, its bytes going nowhere.
template <class Page>
struct Editor {
    midi::RecordingBackend midi;
    NullOutput out;
    core::TMainForm form{midi, os::programFolder()};
    Page page{form};
    Editor() { form.Proto.setOutput(&out); }
};

// Moves the bar between two positions, so that every step is a real change that is sent.
inline void moveToAndFro(benchmark::State& state, ui::ScrollBar& bar, int from)
{
    int position = 0;
    for (auto _ : state) {
        position ^= 1;
        bar.setPosition(from + position);
    }
}

}  // namespace qp::bench
