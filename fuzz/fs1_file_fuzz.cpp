// Feeds arbitrary bytes to the check a Brannock Voicer file must pass before it is sent. The
// verdict is compared with a reading of its own: the bytes are taken only when they are
// messages F0 43 ... F7 back to back with nothing but 7-bit bytes inside.
#include <cstdint>
#include <span>

#include "protocol/sysex.h"

namespace {

// Walks the bytes as a small state machine: between messages only F0 may come; after F0 the
// maker 43; inside, 7-bit bytes until F7.
bool wholeMessagesOfThisMaker(std::span<const std::uint8_t> b)
{
    enum { Between, AfterStart, Inside } state = Between;
    for (const std::uint8_t x : b) {
        switch (state) {
            case Between:
                if (x != 0xF0) return false;
                state = AfterStart;
                break;
            case AfterStart:
                if (x != 0x43) return false;
                state = Inside;
                break;
            case Inside:
                if (x == 0xF7)
                    state = Between;
                else if (x > 0x7F)
                    return false;
                break;
        }
    }
    return state == Between && !b.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const bool taken = qp::core::isMakerSysExSequence(bytes);
    if (taken != wholeMessagesOfThisMaker(bytes)) __builtin_trap();
    // One whole message is a file of one message.
    if (qp::core::isOneMakerSysEx(bytes) && !taken) __builtin_trap();
    return 0;
}
