#pragma once
// Standard MIDI Files of format 0 with one track whose only events, besides the track name,
// time signature, tempo and key signature, are SysEx messages for the synthesizer.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "protocol/fseq_file.h"

namespace qp::core {

inline constexpr std::size_t kExportSmfSize = 3063;
inline constexpr std::size_t kSmfTrackNameLength = 15;

using SmfTrackName = std::array<std::uint8_t, kSmfTrackNameLength>;

// The export's track name from the performance name as shown (UTF-8): its first 15
// characters in the 8-bit code page (a character outside it becomes '?'), and when shorter
// one zero byte and then spaces.
SmfTrackName exportTrackName(std::string_view name);

// The export: the performance dump, the voice dumps of parts 1 to 4 and the system dump, each a
// whole message from F0 to F7, half a bar apart.
std::vector<std::uint8_t> buildExportSmf(const SmfTrackName& name, std::span<const std::uint8_t> performance,
                                         const std::array<std::span<const std::uint8_t>, 4>& voices,
                                         std::span<const std::uint8_t> system);

// The conversion of a formant-sequence `.syx` file, already retargeted, as one SysEx event.
// The track name is the sequence name (header bytes 9 to 16) and seven spaces; the SysEx
// length takes the field width of the size code (header byte 36). The file is one that
// parseFseqFile accepted: it holds its header and its length fits that field.
std::vector<std::uint8_t> buildConvertedSmf(const FseqFile& file);

}  // namespace qp::core
