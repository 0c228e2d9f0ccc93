#include "platform/midi/paced_output.h"

#include <gtest/gtest.h>

using namespace qp::midi;
using namespace std::chrono;
using ByteVector = std::vector<std::uint8_t>;

TEST(WirePacer, A32KDumpBurstsToTheLimitThenFollowsTheWire)
{
    // 2,048 bytes may wait in the driver; the wire takes 3,125 bytes a second.
    WirePacer pacer(Pacing{3125, 2048, 256});
    WirePacer::Clock::time_point start{}, now = start;
    std::vector<double> waitsMs;
    for (int chunk = 0; chunk < 128; ++chunk) {
        auto wait = pacer.delayBefore(256, now);
        now += wait;
        waitsMs.push_back(duration<double, std::milli>(wait).count());
        // Never more than the limit in the driver, this chunk included.
        double inDriver = (chunk + 1) * 256.0 - duration<double>(now - start).count() * 3125;
        ASSERT_LE(inDriver, 2048.001) << "chunk " << chunk;
        pacer.sent(256, now);
    }
    for (int chunk = 0; chunk < 8; ++chunk) EXPECT_EQ(waitsMs[chunk], 0) << chunk;
    for (int chunk = 8; chunk < 128; ++chunk) EXPECT_NEAR(waitsMs[chunk], 81.92, 0.01) << chunk;
    // (32,768 - 2,048) bytes / 3,125 bytes a second
    EXPECT_NEAR(duration<double>(now - start).count(), 9.8304, 0.001);

    // After a second of quiet the driver is empty again.
    now += seconds(1);
    EXPECT_EQ(pacer.delayBefore(256, now), WirePacer::Clock::duration::zero());
}

TEST(OutputQueue, KeepsTheOrderAndCutsSysExIntoChunksOfItsMessage)
{
    OutputQueue queue(256);
    ByteVector dump(600, 0x11);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    queue.pushShortMessage(ByteVector{0x90, 0x3C, 0x64});
    queue.pushSysEx(dump);
    queue.pushShortMessage(ByteVector{0x90, 0x3C, 0x00});

    struct Seen {
        std::size_t size;
        bool sysEx, endsMessage;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    ByteVector sysExBytes;
    while (!queue.empty()) {
        const auto& c = queue.front();
        seen.push_back({c.bytes.size(), c.sysEx, c.endsMessage});
        if (c.sysEx) sysExBytes.insert(sysExBytes.end(), c.bytes.begin(), c.bytes.end());
        queue.pop();
    }
    EXPECT_EQ(seen, (std::vector<Seen>{{3, false, true}, {256, true, false}, {256, true, false}, {88, true, true},
                                       {3, false, true}}));
    EXPECT_EQ(sysExBytes, dump);
}

TEST(OutputQueue, ClearingEndsAMessageThatWasCutOffWithF7)
{
    ByteVector dump(600, 0x22);
    dump.front() = 0xF0;
    dump.back() = 0xF7;

    OutputQueue cutOff(256);
    cutOff.pushSysEx(dump);
    cutOff.pop();  // the first chunk is on the wire
    cutOff.clear();
    ASSERT_FALSE(cutOff.empty());
    EXPECT_EQ(cutOff.front().bytes, ByteVector{0xF7});
    cutOff.pop();
    EXPECT_TRUE(cutOff.empty());

    OutputQueue whole(256);
    whole.pushSysEx(ByteVector{0xF0, 0x43, 0xF7});
    whole.pushSysEx(dump);
    whole.pop();  // a whole message went out, the next has not begun
    whole.clear();
    EXPECT_TRUE(whole.empty());
}
