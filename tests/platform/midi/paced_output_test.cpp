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
        auto c = queue.take();
        seen.push_back({c.bytes.size(), c.sysEx, c.endsMessage});
        if (c.sysEx) sysExBytes.insert(sysExBytes.end(), c.bytes.begin(), c.bytes.end());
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
    cutOff.take();  // the first chunk is on the wire
    cutOff.clear();
    ASSERT_FALSE(cutOff.empty());
    EXPECT_EQ(cutOff.take().bytes, ByteVector{0xF7});
    EXPECT_TRUE(cutOff.empty());

    OutputQueue whole(256);
    whole.pushSysEx(ByteVector{0xF0, 0x43, 0xF7});
    whole.pushSysEx(dump);
    whole.take();  // a whole message went out, the next has not begun
    whole.clear();
    EXPECT_TRUE(whole.empty());
}

namespace {
// Stands in for the driver: records each chunk with the time it came.
struct FakeDriver {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<OutputQueue::Chunk> chunks;
    std::vector<WirePacer::Clock::time_point> times;
    int busyAnswers = 0;  // answer -EAGAIN this many times first

    PacedWriter::Send send()
    {
        return [this](const OutputQueue::Chunk& c) {
            std::lock_guard lock(mutex);
            if (busyAnswers > 0) {
                --busyAnswers;
                return -EAGAIN;
            }
            chunks.push_back(c);
            times.push_back(WirePacer::Clock::now());
            changed.notify_all();
            return 0;
        };
    }

    bool waitFor(std::size_t count)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, seconds(10), [&] { return chunks.size() >= count; });
    }
};

ByteVector sysExOf(std::size_t length, std::uint8_t fill)
{
    ByteVector m(length, fill);
    m.front() = 0xF0;
    m.back() = 0xF7;
    return m;
}
}  // namespace

TEST(PacedWriter, SendsEverythingWholeInOrderWithoutOverrunningTheDriver)
{
    FakeDriver driver;
    driver.busyAnswers = 3;  // a full driver is waited for, not skipped
    ByteVector big = sysExOf(32768, 0x01);
    ByteVector three = sysExOf(10, 0x02);
    for (int i = 0; i < 2; ++i) three.insert(three.end(), three.begin(), three.begin() + 10);
    {
        PacedWriter writer(driver.send(), Pacing{1'000'000, 2048, 256});
        writer.pushShortMessage(ByteVector{0x90, 0x3C, 0x64});
        writer.pushSysEx(big);
        writer.pushSysEx(three);
        writer.pushShortMessage(ByteVector{0x80, 0x3C, 0x00});
        ASSERT_TRUE(driver.waitFor(1 + 128 + 3 + 1));
    }
    std::vector<ByteVector> messages;  // chunks joined back into messages
    bool open = false;
    for (const auto& c : driver.chunks) {
        EXPECT_LE(c.bytes.size(), 256u);
        if (!open) messages.emplace_back();
        messages.back().insert(messages.back().end(), c.bytes.begin(), c.bytes.end());
        open = c.sysEx && !c.endsMessage;
    }
    ByteVector one(three.begin(), three.begin() + 10);
    EXPECT_EQ(messages, (std::vector<ByteVector>{{0x90, 0x3C, 0x64}, big, one, one, one, {0x80, 0x3C, 0x00}}));

    // However late the driver took them, no chunk came before the wire had room for it.
    std::size_t total = 0;
    for (std::size_t i = 0; i < driver.chunks.size(); ++i) {
        total += driver.chunks[i].bytes.size();
        double drained = duration<double>(driver.times[i] - driver.times[0]).count() * 1'000'000;
        EXPECT_LE(double(total) - drained, 2048 + 3.0 + 1.0) << "chunk " << i;
    }
}

TEST(PacedWriter, AResetEndsTheCutOffSysExBeforeItsOwnMessages)
{
    FakeDriver driver;
    PacedWriter writer(driver.send(), Pacing{100, 512, 256});  // the third chunk would wait 2.56 s
    writer.pushSysEx(sysExOf(2000, 0x03));
    ASSERT_TRUE(driver.waitFor(2));
    writer.replaceWaiting({{0xB0, 123, 0}});
    ASSERT_TRUE(driver.waitFor(4));
    ASSERT_EQ(driver.chunks.size(), 4u);
    EXPECT_EQ(driver.chunks[2].bytes, ByteVector{0xF7});
    EXPECT_EQ(driver.chunks[3].bytes, (ByteVector{0xB0, 123, 0}));
}

TEST(PacedWriter, ClosingMidMessageSendsTheClosingF7AtOnce)
{
    FakeDriver driver;
    {
        PacedWriter writer(driver.send(), Pacing{1, 512, 256});  // the third chunk would wait minutes
        writer.pushSysEx(sysExOf(2000, 0x04));
        ASSERT_TRUE(driver.waitFor(2));
    }
    ASSERT_EQ(driver.chunks.size(), 3u);
    EXPECT_EQ(driver.chunks[2].bytes, ByteVector{0xF7});
}
