/*
 * WirePacer keeps a running estimate of the bytes waiting in the driver, and OutputQueue holds
 * chunks and remembers whether the last chunk taken left a SysEx open. PacedWriter joins them:
 * callers push under its mutex, and a worker thread takes each front chunk once the pacer allows
 * it. The worker sends the chunk with the lock released, then records it with the pacer. Closing
 * and replacing both go through OutputQueue::clear, so a SysEx already partly out is followed by
 * an F7.
 */
#include "platform/midi/paced_output.h"

#include <algorithm>
#include <cerrno>

namespace qp::midi {

double WirePacer::inFlightAt(Clock::time_point now) const
{
    // The estimate falls linearly with the time since the last send; a negative time difference
    // counts as nothing drained.
    double drained = std::chrono::duration<double>(now - last_).count() * pacing_.bytesPerSecond;
    return std::max(0.0, inFlight_ - std::max(0.0, drained));
}

WirePacer::Clock::duration WirePacer::delayBefore(std::size_t bytes, Clock::time_point now) const
{
    // A chunk may start once the estimate is at most the burst minus its size. Example: burst
    // 2048, chunk 256 and 2000 in flight give an excess of 208 bytes, about 67 ms at 3125 bytes a
    // second. A chunk larger than the burst waits until the estimate reaches zero.
    double room = pacing_.burstBytes > bytes ? double(pacing_.burstBytes - bytes) : 0.0;
    double excess = inFlightAt(now) - room;
    if (excess <= 0) return Clock::duration::zero();
    auto wait = std::chrono::duration<double>(excess / pacing_.bytesPerSecond);
    // Rounded up, so the wait is never short by part of a clock tick.
    return std::chrono::ceil<Clock::duration>(wait);
}

void WirePacer::sent(std::size_t bytes, Clock::time_point now)
{
    inFlight_ = inFlightAt(now) + double(bytes);
    last_ = now;
}

void OutputQueue::pushShortMessage(Bytes bytes)
{
    chunks_.push_back({{bytes.begin(), bytes.end()}, false, true});
}

void OutputQueue::pushSysEx(Bytes buffer)
{
    for (Bytes message : splitSysEx(buffer)) {
        std::vector<Bytes> chunks = sysExChunks(message, chunkBytes_);
        for (std::size_t i = 0; i < chunks.size(); ++i)
            chunks_.push_back({{chunks[i].begin(), chunks[i].end()}, true, i + 1 == chunks.size()});
    }
}

OutputQueue::Chunk OutputQueue::take()
{
    Chunk chunk = std::move(chunks_.front());
    chunks_.pop_front();
    // Only the last chunk taken decides whether clear() must end a message; take() needs a
    // non-empty queue.
    midMessage_ = chunk.sysEx && !chunk.endsMessage;
    return chunk;
}

void OutputQueue::clear()
{
    chunks_.clear();
    // The F7 is queued after the clearing, so it leaves before anything pushed later.
    if (midMessage_) chunks_.push_back({{0xF7}, true, true});
    midMessage_ = false;
}

PacedWriter::PacedWriter(Send send, Pacing pacing)
    : send_(std::move(send)), queue_(pacing.chunkBytes), pacer_(pacing), thread_([this] { run(); })
{
}

PacedWriter::~PacedWriter()
{
    {
        // Clearing before closing_ is set leaves run() only the closing F7, if any, and then an
        // empty queue on which it returns.
        std::lock_guard lock(mutex_);
        queue_.clear();
        closing_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PacedWriter::pushShortMessage(Bytes bytes)
{
    {
        std::lock_guard lock(mutex_);
        queue_.pushShortMessage(bytes);
    }
    wake_.notify_all();
}

void PacedWriter::pushSysEx(Bytes buffer)
{
    {
        std::lock_guard lock(mutex_);
        queue_.pushSysEx(buffer);
    }
    wake_.notify_all();
}

void PacedWriter::replaceWaiting(const std::vector<std::vector<std::uint8_t>>& next)
{
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        for (const auto& message : next) queue_.pushShortMessage(message);
    }
    wake_.notify_all();
}

void PacedWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;  // closing, and the F7 that ends a cut-off SysEx is out
        // While closing only that F7 is left, and it goes at once.
        auto delay = closing_ ? WirePacer::Clock::duration::zero()
                              : pacer_.delayBefore(queue_.front().bytes.size(), WirePacer::Clock::now());
        if (delay > WirePacer::Clock::duration::zero()) {
            wake_.wait_for(lock, delay);  // a reset or close may change what comes next
            continue;
        }
        OutputQueue::Chunk chunk = queue_.take();
        // Unlocked while the driver is called, so pushes, resets and the destructor do not wait on
        // a slow send.
        lock.unlock();
        sendNow(chunk);
        lock.lock();
        // Counted once the send returns, even when the chunk was lost.
        pacer_.sent(chunk.bytes.size(), WirePacer::Clock::now());
    }
}

// A full driver only means waiting, up to a second; then, or on any other failure (the
// device went away), the chunk is lost, as nothing better can be done with it.
void PacedWriter::sendNow(const OutputQueue::Chunk& chunk)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (send_(chunk) != -EAGAIN) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace qp::midi
