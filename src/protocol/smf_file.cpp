/*
 * Assembles format-0 MIDI files in memory. TrackWriter writes the header chunk and the fixed
 * opening meta events when it is constructed. It then appends SysEx events with their delta times,
 * and finish adds end-of-track and patches the track length, so finish must come last. The export
 * spaces five dumps at set tick intervals, and the conversion wraps one formant-sequence file as a
 * single event.
 */
#include "protocol/smf_file.h"

#include "protocol/text_codec.h"

#include <algorithm>


namespace qp::core {

namespace {
constexpr std::uint32_t kExportPause = 512;     // ticks between the dumps: half a bar of 4/4 at 96
constexpr std::uint32_t kExportTail = 128;      // from the system dump to the end of the track
constexpr std::uint32_t kConvertedLead = 128;   // before the sequence
constexpr std::uint32_t kConvertedTail = 2047;  // after it, so that a player waits for the memory

class TrackWriter {
public:
    explicit TrackWriter(const SmfTrackName& name)
    {
        // Header chunk of length 6, format 0, one track, 96 ticks per quarter, then the track tag
        // with a zero length that finish overwrites at bytes 18..21.
        append({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 0});
        // The meta length is fixed at 15, so every name, padded or not, fills exactly that many
        // bytes.
        append({0x00, 0xFF, 0x03, kSmfTrackNameLength});
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        append({0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});  // 4/4, 24 clocks, 8 32nds
        append({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});        // 500,000 us a quarter
        append({0x00, 0xFF, 0x59, 0x02, 0x00, 0x00});              // C major
    }

    // A SysEx event: the message without its F0, its length as a variable-length quantity of
    // `lengthWidth` bytes (0: as few as it needs).
    void sysEx(std::uint32_t delta, std::span<const std::uint8_t> message, int lengthWidth = 0)
    {
        quantity(delta, 0);
        bytes_.push_back(0xF0);
        // The event writes its own F0, so the message's first byte is dropped; an empty message
        // stays empty and gets length 0.
        const auto rest = message.empty() ? message : message.subspan(1);
        quantity(static_cast<std::uint32_t>(rest.size()), lengthWidth);
        bytes_.insert(bytes_.end(), rest.begin(), rest.end());
    }

    std::vector<std::uint8_t> finish(std::uint32_t delta)
    {
        quantity(delta, 0);
        append({0xFF, 0x2F, 0x00});
        // 22 bytes precede the track data: 14 for the header chunk and 8 for the track tag and its
        // length.
        const auto length = static_cast<std::uint32_t>(bytes_.size() - 22);
        for (int i = 0; i < 4; ++i) bytes_[18 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
        return std::move(bytes_);
    }

private:
    void append(std::initializer_list<std::uint8_t> b) { bytes_.insert(bytes_.end(), b); }

    void quantity(std::uint32_t v, int width)
    {
        // Counts the 7-bit groups needed, at most 4: 200 needs 2 and is written as 0x81 0x48. A
        // larger width pads with leading 0x80 bytes, so 5 at width 2 becomes 0x80 0x05.
        int n = 1;
        while (n < 4 && (v >> (7 * n)) != 0) ++n;
        if (width > n) n = width;
        for (int i = n - 1; i >= 0; --i) {
            const auto group = static_cast<std::uint8_t>((v >> (7 * i)) & 0x7F);
            bytes_.push_back(i > 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
        }
    }

    std::vector<std::uint8_t> bytes_;
};
}  // namespace

SmfTrackName exportTrackName(std::string_view name)
{
    SmfTrackName out{};
    std::size_t n = 0;
    for (const char c : utf8ToEightBit(name)) {
        if (n == out.size()) break;
        out[n++] = static_cast<std::uint8_t>(c);
    }
    // Only a shorter name gets the zero byte, so a name of 15 or more characters fills the field
    // with no terminator.
    if (n < out.size()) {
        out[n++] = 0;
        while (n < out.size()) out[n++] = ' ';
    }
    return out;
}

std::vector<std::uint8_t> buildExportSmf(const SmfTrackName& name, std::span<const std::uint8_t> performance,
                                         const std::array<std::span<const std::uint8_t>, 4>& voices,
                                         std::span<const std::uint8_t> system)
{
    TrackWriter w(name);
    w.sysEx(0, performance);
    for (const auto& v : voices) w.sysEx(kExportPause, v);
    w.sysEx(kExportPause, system);
    return w.finish(kExportTail);
}

std::vector<std::uint8_t> buildConvertedSmf(const FseqFile& file)
{
    SmfTrackName name;
    // Reads the file bytes directly, which needs the accepted header to reach at least byte 16.
    std::copy_n(file.bytes.begin() + 9, 8, name.begin());
    std::fill(name.begin() + 8, name.end(), ' ');
    TrackWriter w(name);
    w.sysEx(kConvertedLead, file.bytes, fseqLengthFieldWidth(file.header.sizeCode));
    return w.finish(kConvertedTail);
}

}  // namespace qp::core
