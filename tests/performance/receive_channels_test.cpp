// How the parts share the sixteen channels: the use of each part, the refusal, and the range
// end fitted into the room that is left.
#include "performance/receive_channels.h"

#include <gtest/gtest.h>

using namespace qp::performance;

namespace {
constexpr PartChannels kOff{kRcvChOff, 0};
PartChannels on(int channel, int end = 0) { return {channel, end}; }
}  // namespace

TEST(ReceiveChannels, ChannelUseOfEachPart)
{
    struct Case {
        int part;
        PartChannels c;
        int use;
    };
    const Case cases[] = {
        {0, kOff, 0},
        {0, on(kRcvChPerformance, 9), 1},
        {0, on(2, 8), 7},    // 3 to 9
        {1, on(4, 4), 1},
        {1, on(1, 0), 16},   // 2 to 16, then 1: wraps over all sixteen
        {0, on(9, 1), 9},    // 10 to 16, 1 and 2
        {2, on(5, 0), 1},    // parts 3 and 4 take one channel whatever the end says
        {3, on(kRcvChPerformance), 1},
        // Values from documents or dumps outside the items: an unknown channel takes none, an
        // unknown end leaves one channel.
        {0, on(40, 3), 0},
        {1, on(-1, 3), 0},
        {0, on(3, 16), 1},
        {1, on(3, -2), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "part " << c.part << " " << c.c.rcvCh << ".." << c.c.rcvChMax);
        EXPECT_EQ(channelUse(c.part, c.c), c.use);
    }
}

TEST(ReceiveChannels, AChannelIsRefusedOnlyWhileTheOthersTakeExactlySixteen)
{
    struct Case {
        const char* what;
        AllPartChannels parts;
        int asking;
        bool refused;
    };
    const Case cases[] = {
        {"part 2 on 1..16", {kOff, on(0, 15), kOff, kOff}, 0, true},
        {"part 1 on 1..15, part 2 on 16", {on(0, 14), on(15, 15), kOff, kOff}, 2, true},
        {"part 1 off with an old end, part 2 on 1..12", {on(kRcvChOff, 5), on(0, 11), kOff, kOff}, 2, false},
        {"fifteen taken", {kOff, on(0, 14), kOff, kOff}, 0, false},
        // Only loaded data can take more; the choice then stands.
        {"seventeen taken", {kOff, on(1, 0), on(3), kOff}, 0, false},
        // The asking part's own range does not count.
        {"own range", {on(0, 15), on(kRcvChOff), kOff, kOff}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(channelRefused(c.parts, c.asking), c.refused);
    }
    EXPECT_EQ(rangeRoom({on(9, 9), on(0, 11), kOff, kOff}, 0), 4);
    EXPECT_EQ(rangeRoom({on(0), on(1, 0), kOff, kOff}, 0), 0);
    EXPECT_EQ(rangeRoom({on(0), on(3, 3), on(7), on(kRcvChPerformance)}, 1), 13);
}

TEST(ReceiveChannels, ARangeEndStaysWithinTheRoom)
{
    struct Case {
        int channel, chosen, room, end;  // channels 0..15 for "01".."16"
    };
    const Case cases[] = {
        // Part 1 on "10" with 4 channels left: "10".."13".
        {9, 15, 4, 12},
        {9, 1, 4, 9},  // a wrapped end has no room: the range shrinks to its channel
        {9, 11, 4, 11},
        // On "05" with 15 left: the room wraps to "03".
        {4, 15, 15, 15},
        {4, 3, 15, 2},
        {4, 2, 15, 2},
        {4, 0, 15, 0},
        // All sixteen left: anything stands.
        {0, 15, 16, 15},
        {8, 7, 16, 7},
        // No room at all, or less (loaded data): only the channel itself.
        {0, 4, 0, 0},
        {6, 2, -3, 6},
        {6, 9, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "channel " << c.channel << " end " << c.chosen << " room " << c.room);
        EXPECT_EQ(fittedRangeEnd(c.channel, c.chosen, c.room), c.end);
    }
}
