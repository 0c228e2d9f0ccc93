#pragma once
// Raw SysEx files read whole, and the formant-sequence `.syx` file: one formant-sequence bulk
// dump whose 41-byte header the editor reads and whose address and checksum it rewrites
// before the dump goes to the synthesizer or into a MIDI file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/parameter_store.h"

namespace qp::core {

// No real SysEx file comes near this; anything larger is refused rather than read.
inline constexpr std::size_t kSysExFileLimit = 1 << 20;
inline constexpr std::size_t kFseqHeaderSize = 41;

// The whole file, or nothing when it is not a regular file, can't be opened or read or is
// larger than the limit.
std::optional<std::vector<std::uint8_t>> readSysExFile(const std::filesystem::path& path);

// The header fields of a `.syx` file that the editor uses. Two-byte values are two 7-bit
// bytes, high first.
struct FseqHeader {
    std::string name;  // bytes 9 to 16 up to the first zero byte, as the synthesizer's characters
    std::int32_t loopStart = 0;
    std::int32_t loopEnd = 0;
    std::int32_t loopMode = 0;
    std::int32_t byte30 = 0;  // kept with the slot, read by nothing
    std::int32_t speedVel = 0;
    std::int32_t pitch = 0;
    std::int32_t levelVel = 0;
    std::int32_t startDelay = 0;
    std::int32_t sizeCode = 0;  // the further internal slots the sequence occupies
    std::int32_t endStep = 0;

    // The row of FseqSlotInfo this sequence leaves in its slot.
    std::array<std::int32_t, kFseqSlotColumnCount> slotRow() const;
};

// Nothing when the bytes are shorter than the header.
std::optional<FseqHeader> readFseqHeader(std::span<const std::uint8_t> syx);

// The bytes of the SysEx length field a MIDI file gives a sequence of this size code: 2 for
// codes 0 and 1, else 3.
int fseqLengthFieldWidth(int sizeCode);

// A `.syx` file read whole with its header. Nothing when the file can't be read, is not one
// SysEx message of this maker (F0 43 .. F7, 7-bit bytes between), is shorter than its header,
// or its length does not fit the length field its size code implies.
struct FseqFile {
    std::vector<std::uint8_t> bytes;
    FseqHeader header;
};
std::optional<FseqFile> readFseqFile(const std::filesystem::path& path);
std::optional<FseqFile> parseFseqFile(std::vector<std::uint8_t> bytes);

// Target 0 is the synthesizer's formant-sequence edit buffer (address 60 00 00), 1 to 6 the
// internal slot of that number (61 00 slot-1). Rewrites bytes 6 and 8 and the checksum at
// size - 2; byte 2 (the device number) stays. Any other target is taken as the edit buffer;
// a buffer too short for these bytes is left alone.
void retargetFseq(std::span<std::uint8_t> syx, int target);

// The texts of the internal slot list, slot 1 to 6.
std::string fseqFreeSlotText(int slot);                           // "01: Store OK !"
std::string fseqContinuationText(int slot);                       // "02: *********"
std::string fseqNamedSlotText(int slot, const std::string& name);  // "03: " and the name

enum class FseqWriteCheck {
    Ok,
    RunsPastLastSlot,   // slot index + size code beyond slot 6
    ContinuationTaken,  // a following slot is not free, or the size code is beyond 3
};
// Whether a sequence of size code `sizeCode` may be written starting at slot index `slot`
// (0 to 5) of the list `items`; the starting slot itself is checked before the file is read.
FseqWriteCheck checkFseqWrite(const std::array<std::string, kFseqSlotCount>& items, int slot, int sizeCode);
bool fseqSlotFree(const std::array<std::string, kFseqSlotCount>& items, int slot);

}  // namespace qp::core
