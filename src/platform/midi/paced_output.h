#pragma once
// The queue behind an output: messages in the order they were sent, SysEx cut into chunks,
// and the pacing that keeps the driver's buffer from overflowing at the wire's speed.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/midi/midi_stream.h"

namespace qp::midi {

struct Pacing {
    double bytesPerSecond = 3125;  // 31,250 baud, ten bits a byte
    std::size_t burstBytes = 2048;  // allowed in flight: half the usual 4 KB kernel buffer
    std::size_t chunkBytes = 256;
};

// Estimates how many bytes still wait in the driver, draining at the wire's speed, and
// says how long to wait before a chunk so that the estimate stays within the burst.
class WirePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit WirePacer(Pacing pacing = {}) : pacing_(pacing) {}

    Clock::duration delayBefore(std::size_t bytes, Clock::time_point now) const;
    void sent(std::size_t bytes, Clock::time_point now);

private:
    double inFlightAt(Clock::time_point now) const;

    Pacing pacing_;
    double inFlight_ = 0;
    Clock::time_point last_{};
};

class OutputQueue {
public:
    struct Chunk {
        std::vector<std::uint8_t> bytes;
        bool sysEx = false;
        bool endsMessage = true;  // the last chunk of its message
    };

    explicit OutputQueue(std::size_t chunkBytes = Pacing{}.chunkBytes) : chunkBytes_(chunkBytes) {}

    void pushShortMessage(Bytes bytes);
    void pushSysEx(Bytes buffer);

    bool empty() const { return chunks_.empty(); }
    const Chunk& front() const { return chunks_.front(); }
    Chunk take();  // removes the front chunk: it goes on the wire

    // Drops everything queued. When a SysEx message was cut off after some of its chunks
    // went out, an F7 is queued so that the receiver ends that message.
    void clear();

private:
    std::size_t chunkBytes_;
    std::deque<Chunk> chunks_;
    bool midMessage_ = false;
};

// Feeds an output queue to the driver from a thread of its own, paced, so that a long SysEx
// never holds up the editor; everything leaves in the order it was pushed.
class PacedWriter {
public:
    // Puts one chunk on the driver: 0 when done, -EAGAIN to be asked again shortly (the
    // driver is full), any other negative code when the chunk cannot go out and is lost.
    using Send = std::function<int(const OutputQueue::Chunk& chunk)>;

    explicit PacedWriter(Send send, Pacing pacing = {});
    // Drops what still waits (ending a cut-off SysEx) and stops.
    ~PacedWriter();
    PacedWriter(const PacedWriter&) = delete;
    PacedWriter& operator=(const PacedWriter&) = delete;

    void pushShortMessage(Bytes bytes);
    void pushSysEx(Bytes buffer);
    // Drops what still waits, then queues `next` (e.g. the messages of a reset).
    void replaceWaiting(const std::vector<std::vector<std::uint8_t>>& next);

private:
    void run();
    void sendNow(const OutputQueue::Chunk& chunk);

    Send send_;
    std::mutex mutex_;
    std::condition_variable wake_;
    OutputQueue queue_;
    WirePacer pacer_;
    bool closing_ = false;
    std::thread thread_;  // last: starts when everything above is ready
};

}  // namespace qp::midi
