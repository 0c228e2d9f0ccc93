/*
 * Byte-level helpers over spans: splitSysEx marks message boundaries, sysExChunks cuts those
 * messages smaller, SysExAssembler rebuilds whole messages from received pieces and keeps its
 * unfinished message between calls, and the last two functions turn short messages into wire bytes
 * and back. Every returned span views the caller's buffer, so it is only valid while that buffer
 * lives.
 */
#include "platform/midi/midi_stream.h"

#include <algorithm>

#include "platform/midi/midi.h"

namespace qp::midi {

std::vector<Bytes> splitSysEx(Bytes buffer)
{
    std::vector<Bytes> messages;
    std::size_t start = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // An F0 after some bytes closes the previous piece even without an F7. For example, F0 41
        // F0 42 F7 gives the pieces F0 41 and F0 42 F7.
        if (buffer[i] == 0xF0 && i > start) {
            messages.push_back(buffer.subspan(start, i - start));
            start = i;
        } else if (buffer[i] == 0xF7) {
            messages.push_back(buffer.subspan(start, i + 1 - start));
            start = i + 1;
        }
    }
    // A trailing run without an F7 becomes a piece of its own; an empty buffer gives no pieces.
    if (start < buffer.size()) messages.push_back(buffer.subspan(start));
    return messages;
}

std::vector<Bytes> sysExChunks(Bytes buffer, std::size_t chunkSize)
{
    // A chunk size of 0 is treated as 1, so the inner loop always advances.
    chunkSize = std::max<std::size_t>(chunkSize, 1);
    std::vector<Bytes> chunks;
    for (Bytes message : splitSysEx(buffer)) {
        for (std::size_t at = 0; at < message.size(); at += chunkSize)
            chunks.push_back(message.subspan(at, std::min(chunkSize, message.size() - at)));
    }
    return chunks;
}

std::vector<std::vector<std::uint8_t>> SysExAssembler::add(Bytes piece)
{
    std::vector<std::vector<std::uint8_t>> complete;
    for (std::uint8_t b : piece) {
        if (b == 0xF0) {
            message_.assign(1, b);
            inMessage_ = true;
        } else if (!inMessage_ || b >= 0xF8) {
            continue;
        } else if (b == 0xF7) {
            message_.push_back(b);
            complete.push_back(std::move(message_));
            message_.clear();
            inMessage_ = false;
        } else if (b >= 0x80 || message_.size() + 1 >= maxLength_) {  // no room left for the F7
            message_.clear();
            inMessage_ = false;
        } else {
            message_.push_back(b);
        }
    }
    return complete;
}

std::vector<std::uint8_t> shortMessageBytes(std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    std::size_t length = shortMessageLength(status);
    // For a one-byte status such as F8, the data arguments are neither checked nor sent.
    if (length == 0 || (length > 1 && data1 > 0x7F) || (length > 2 && data2 > 0x7F)) return {};
    std::vector<std::uint8_t> bytes{status, data1, data2};
    bytes.resize(length);
    return bytes;
}

std::vector<std::uint32_t> shortMessagesIn(Bytes bytes)
{
    std::vector<std::uint32_t> messages;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t length = shortMessageLength(bytes[i]);
        // Data bytes with no status before them, F0 and F7 are stepped over one at a time.
        if (length == 0) {
            ++i;
            continue;
        }
        // Fewer bytes remain than the message needs. For example, a trailing 90 3C yields nothing
        // and ends the scan.
        if (i + length > bytes.size()) break;
        std::uint8_t data[2] = {0, 0};
        for (std::size_t k = 1; k < length; ++k) data[k - 1] = bytes[i + k];
        messages.push_back(packShortMessage(bytes[i], data[0], data[1]));
        i += length;
    }
    return messages;
}

}  // namespace qp::midi
