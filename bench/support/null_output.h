#pragma once
// A MIDI output that takes the bytes and drops them, so that a benchmark measures only the
// editor's own work.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/midi/midi.h"

namespace qp::bench {

class NullOutput : public midi::MidiOutput {
public:
    const std::string& name() const override { return name_; }
    bool sendShortMessage(std::uint8_t, std::uint8_t, std::uint8_t) override { return true; }
    void sendSysEx(std::span<const std::uint8_t> bytes) override { benchmark::DoNotOptimize(bytes.data()); }
    void reset() override {}

private:
    std::string name_ = "null";
};

}  // namespace qp::bench
