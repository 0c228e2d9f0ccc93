// Feeds arbitrary bytes to the reassembly of received SysEx, cut into pieces where the input
// says, as a driver hands them over. The messages must not depend on where the cuts fall, and
// must be exactly those a reading of its own finds: from each F0 to the next F7 with only
// 7-bit bytes between (real-time bytes dropped), no longer than the limit.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/midi/midi_stream.h"

namespace {

using Message = std::vector<std::uint8_t>;

std::vector<Message> expectedMessages(std::span<const std::uint8_t> stream, std::size_t maxLength)
{
    std::vector<Message> out;
    for (std::size_t start = 0; start < stream.size(); ++start) {
        if (stream[start] != 0xF0) continue;
        Message m{0xF0};
        for (std::size_t i = start + 1; i < stream.size(); ++i) {
            const std::uint8_t b = stream[i];
            if (b >= 0xF8) continue;  // real time, may come anywhere
            if (b == 0xF7) {
                m.push_back(b);
                if (m.size() <= maxLength) out.push_back(m);
                break;
            }
            if (b >= 0x80) break;  // F0 or another status: this one is abandoned
            m.push_back(b);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    // Byte 0: the length limit (small ones reach the cut-off), byte 1: where the pieces end.
    const std::size_t maxLength = data[0] < 0xF0 ? 2 + data[0] : std::size_t{1} << 20;
    const std::uint8_t cuts = data[1];
    const std::span<const std::uint8_t> stream(data + 2, size - 2);

    qp::midi::SysExAssembler whole(maxLength);
    const auto inOne = whole.add(stream);

    qp::midi::SysExAssembler pieces(maxLength);
    std::vector<Message> inPieces;
    std::size_t at = 0;
    for (unsigned k = 0; at < stream.size(); ++k) {
        const std::size_t length = 1 + ((cuts >> (k % 8)) & 1 ? k % 7 : (k * 13) % 29);
        const auto piece = stream.subspan(at, std::min(length, stream.size() - at));
        for (auto& m : pieces.add(piece)) inPieces.push_back(std::move(m));
        at += piece.size();
    }
    if (inPieces != inOne) __builtin_trap();
    if (inOne != expectedMessages(stream, maxLength)) __builtin_trap();
    return 0;
}
