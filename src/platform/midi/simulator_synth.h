#pragma once
// An RO1V in software, as device bytes: the system block, the performance edit buffer, the four
// voice edit buffers, internal performance and voice memory and the formant-sequence memory.
// It takes the editor's messages one at a time and says what it answers, so the editor can be
// run end to end without hardware. It knows the synthesizer's addressing rule on its own and
// shares no code with the editor's dump code, so it checks that code instead of repeating it.
// No Qt here: SimulatorBackend puts it behind the MIDI layer.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qp::midi {

class SimulatedRO1V {
public:
    static constexpr int kSystemBytes = 76;
    static constexpr int kPerformanceBytes = 400;
    static constexpr int kVoiceBytes = 608;
    static constexpr int kVoiceBuffers = 4;
    static constexpr int kMemoryPlaces = 128;
    static constexpr int kFseqSlots = 6;

    // One internal formant-sequence slot: the data bytes of the dump written there, or empty;
    // a sequence longer than one slot marks the slots after it as its continuation.
    struct FseqSlot {
        std::vector<std::uint8_t> data;
        bool continuation = false;
    };

    // Starts with the factory image: valid in every byte, named "Sim ...".
    SimulatedRO1V();

    // Takes one complete message (F0 .. F7) and returns the messages it answers with: a bulk
    // dump for a dump request, nothing otherwise. Parameter changes and bulk dumps are applied;
    // what it cannot apply is recorded in refused(). Any device number is accepted; an answer
    // carries the device number of its request.
    std::vector<std::vector<std::uint8_t>> receive(std::span<const std::uint8_t> message);

    // The bulk dump of the block at AH AM AL as the synthesizer sends it; empty when it has no
    // such block.
    std::vector<std::uint8_t> dump(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t device = 0) const;

    // Applies every bulk dump of a .syx image; false when the image held no message or one of
    // them was refused.
    bool loadImage(std::span<const std::uint8_t> syx);

    std::span<std::uint8_t> system() { return system_; }
    std::span<std::uint8_t> performance() { return performance_; }
    std::span<std::uint8_t> voice(int v) { return voices_.at(static_cast<std::size_t>(v)); }
    std::span<std::uint8_t> performanceMemory(int m) { return performanceMemory_.at(static_cast<std::size_t>(m)); }
    std::span<std::uint8_t> voiceMemory(int m) { return voiceMemory_.at(static_cast<std::size_t>(m)); }
    std::span<const std::uint8_t> system() const { return system_; }
    std::span<const std::uint8_t> performance() const { return performance_; }
    std::span<const std::uint8_t> voice(int v) const { return voices_.at(static_cast<std::size_t>(v)); }
    std::span<const std::uint8_t> performanceMemory(int m) const
    {
        return performanceMemory_.at(static_cast<std::size_t>(m));
    }
    std::span<const std::uint8_t> voiceMemory(int m) const { return voiceMemory_.at(static_cast<std::size_t>(m)); }
    const std::vector<std::uint8_t>& fseqEditBuffer() const { return fseqEditBuffer_; }
    const FseqSlot& fseqSlot(int i) const { return fseqSlots_.at(static_cast<std::size_t>(i)); }

    // Every message received that was neither a request it answered nor applied.
    const std::vector<std::vector<std::uint8_t>>& refused() const { return refused_; }

private:
    using Performance = std::array<std::uint8_t, kPerformanceBytes>;
    using Voice = std::array<std::uint8_t, kVoiceBytes>;

    bool applyParameterChange(std::span<const std::uint8_t> m);
    bool applyBulkDump(std::span<const std::uint8_t> m);
    bool applyFseqDump(std::uint8_t ah, std::uint8_t al, std::span<const std::uint8_t> data);
    std::span<std::uint8_t> blockAt(std::uint8_t ah, std::uint8_t am, std::uint8_t al);

    std::array<std::uint8_t, kSystemBytes> system_{};
    Performance performance_{};
    std::array<Voice, kVoiceBuffers> voices_{};
    std::vector<Performance> performanceMemory_;
    std::vector<Voice> voiceMemory_;
    std::vector<std::uint8_t> fseqEditBuffer_;
    std::array<FseqSlot, kFseqSlots> fseqSlots_{};
    std::vector<std::vector<std::uint8_t>> refused_;
};

// The factory contents of each block (simulator_image.cpp).
std::array<std::uint8_t, SimulatedRO1V::kSystemBytes> simulatorFactorySystem();
std::array<std::uint8_t, SimulatedRO1V::kPerformanceBytes> simulatorFactoryPerformance(const char (&name)[13]);
std::array<std::uint8_t, SimulatedRO1V::kVoiceBytes> simulatorFactoryVoice(const char (&name)[11], int variant);

}  // namespace qp::midi
