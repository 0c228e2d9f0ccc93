#pragma once
// How the four parts share the sixteen MIDI channels: what each part's receive channel takes,
// when a part may not have a channel, and how far a range may reach. Pure arithmetic on the
// stored values.
#include <array>
#include <cstdint>

#include "protocol/parameter_store.h"

namespace qp::performance {

// Receive channel items: 0..15 channels 1..16, then these.
inline constexpr std::int32_t kRcvChPerformance = 16;  // "pfm", the performance channel
inline constexpr std::int32_t kRcvChOff = 17;          // "off"
inline constexpr int kMidiChannels = 16;

struct PartChannels {
    std::int32_t rcvCh = kRcvChOff;  // TPfmPart.RcvCh
    std::int32_t rcvChMax = 0;       // TPfmPart.RcvChMax, the end of a range (parts 1 and 2)
};
using AllPartChannels = std::array<PartChannels, core::kPartCount>;

AllPartChannels partChannelsOf(const core::ParameterStore& store);

// Whether parts 1 and 2 (0 and 1) receive on a range of channels; parts 3 and 4 take one.
constexpr bool hasChannelRange(int part) { return part == 0 || part == 1; }

// The channels part 0..3 takes: none when "off", one for "pfm", one for a channel of part 3 or
// 4, the length of the range (which may wrap past channel 16) for part 1 or 2. A stored channel
// outside the items counts as "off", a range end outside 0..15 as a range of one channel.
int channelUse(int part, PartChannels c);

// What the three parts other than `part` take together.
int channelUseOfOthers(const AllPartChannels& parts, int part);

// A part asking for a channel or "pfm" is refused while the others take exactly 16 channels
// (more, which only received or loaded data can hold, is let stand).
bool channelRefused(const AllPartChannels& parts, int part);

// The channels left for the range of part 0 or 1: 16 less what the other of the two and
// parts 3 and 4 take.
int rangeRoom(const AllPartChannels& parts, int part);

// The range end that part 0 or 1 on channel `channel` (0..15) gets for the chosen end 0..15
// with `room` channels left: within the room, wrapping past channel 16 where the room reaches
// there; with no room at all, the range shrinks to the channel itself.
int fittedRangeEnd(int channel, int chosenEnd, int room);

}  // namespace qp::performance
