#include "performance/receive_channels.h"

namespace qp::performance {

AllPartChannels partChannelsOf(const core::ParameterStore& store)
{
    AllPartChannels parts;
    for (int p = 0; p < core::kPartCount; ++p) parts[p] = {store.PfmPart[p].RcvCh, store.PfmPart[p].RcvChMax};
    return parts;
}

int channelUse(int part, PartChannels c)
{
    if (c.rcvCh < 0 || c.rcvCh >= kRcvChOff) return 0;
    if (c.rcvCh == kRcvChPerformance || !hasChannelRange(part)) return 1;
    if (c.rcvChMax < 0 || c.rcvChMax >= kMidiChannels) return 1;
    return c.rcvChMax >= c.rcvCh ? c.rcvChMax - c.rcvCh + 1 : c.rcvChMax - c.rcvCh + kMidiChannels + 1;
}

int channelUseOfOthers(const AllPartChannels& parts, int part)
{
    int use = 0;
    for (int k = 0; k < core::kPartCount; ++k)
        if (k != part) use += channelUse(k, parts[k]);
    return use;
}

bool channelRefused(const AllPartChannels& parts, int part)
{
    return channelUseOfOthers(parts, part) == kMidiChannels;
}

int rangeRoom(const AllPartChannels& parts, int part) { return kMidiChannels - channelUseOfOthers(parts, part); }

int fittedRangeEnd(int channel, int chosenEnd, int room)
{
    // Other parts already take every channel: nothing but the part's own channel is left.
    if (room <= 0) return channel;
    const int last = channel + room - 1;  // the room's last channel, counted on past 16
    if (last < kMidiChannels) {
        if (chosenEnd > last) return last;
        if (chosenEnd < channel) return channel;  // a wrapped range has no room
        return chosenEnd;
    }
    // The room wraps: any end from the channel on stands, a wrapped one as far as the room goes.
    if (chosenEnd >= channel) return chosenEnd;
    return chosenEnd <= last - kMidiChannels ? chosenEnd : last - kMidiChannels;
}

}  // namespace qp::performance
