#pragma once
// Byte-stream work shared by the backends: cutting outgoing SysEx into whole messages and
// into chunks small enough for the driver, and joining received pieces back together.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qp::midi {

using Bytes = std::span<const std::uint8_t>;

// The messages of a SysEx buffer, in order. A message starts at F0 (or at the buffer's
// first byte) and runs through the next F7, or up to the next F0, or to the buffer's end;
// so a buffer of three messages gives three pieces and no byte is left out.
std::vector<Bytes> splitSysEx(Bytes buffer);

// The messages of splitSysEx() cut into chunks of at most `chunkSize` bytes; a chunk never
// holds bytes of two messages, and the chunks joined give the buffer back.
std::vector<Bytes> sysExChunks(Bytes buffer, std::size_t chunkSize);

// Joins SysEx that arrives in pieces into whole messages, F0 through F7. A new F0 or a
// status byte before the F7 abandons the unfinished message (so does growing longer than
// `maxLength` bytes, F0 and F7 included); real-time bytes inside a message are skipped; bytes outside a message are
// ignored.
class SysExAssembler {
public:
    explicit SysExAssembler(std::size_t maxLength = 1 << 20) : maxLength_(maxLength) {}

    // Takes the next piece; returns the messages it completed.
    std::vector<std::vector<std::uint8_t>> add(Bytes piece);

private:
    std::size_t maxLength_;
    std::vector<std::uint8_t> message_;
    bool inMessage_ = false;
};

// The wire bytes of a short message: as many as its status calls for, or none when the
// status does not start a short message or one of those data bytes is over 7F.
std::vector<std::uint8_t> shortMessageBytes(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

// The short messages in a run of bytes without running status, packed as
// packShortMessage() does; a message cut off at the end is dropped.
std::vector<std::uint32_t> shortMessagesIn(Bytes bytes);

}  // namespace qp::midi
