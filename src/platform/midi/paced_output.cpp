#include "platform/midi/paced_output.h"

#include <algorithm>

namespace qp::midi {

double WirePacer::inFlightAt(Clock::time_point now) const
{
    double drained = std::chrono::duration<double>(now - last_).count() * pacing_.bytesPerSecond;
    return std::max(0.0, inFlight_ - std::max(0.0, drained));
}

WirePacer::Clock::duration WirePacer::delayBefore(std::size_t bytes, Clock::time_point now) const
{
    double room = pacing_.burstBytes > bytes ? double(pacing_.burstBytes - bytes) : 0.0;
    double excess = inFlightAt(now) - room;
    if (excess <= 0) return Clock::duration::zero();
    auto wait = std::chrono::duration<double>(excess / pacing_.bytesPerSecond);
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

void OutputQueue::pop()
{
    midMessage_ = chunks_.front().sysEx && !chunks_.front().endsMessage;
    chunks_.pop_front();
}

void OutputQueue::clear()
{
    chunks_.clear();
    if (midMessage_) chunks_.push_back({{0xF7}, true, true});
    midMessage_ = false;
}

}  // namespace qp::midi
