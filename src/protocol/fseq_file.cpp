/*
 * Reads a formant-sequence `.syx` file through the regular-file reader, keeps it only if it is one
 * SysEx message of this maker with a full header and a length its size code allows, and takes the
 * header fields from fixed byte positions. retargetFseq then rewrites the address bytes and has
 * endBulkDump recompute the checksum. The slot-list texts built here are the strings fseqSlotFree
 * compares against, so checkFseqWrite judges a slot free by its exact text.
 */
#include "protocol/fseq_file.h"

#include "protocol/text_codec.h"

#include "protocol/file_bytes.h"
#include "protocol/sysex.h"

namespace qp::core {

namespace {
constexpr std::size_t kNameFirst = 9, kNameLength = 8;
constexpr std::size_t kSizeCodeByte = 36;

// Two 7-bit bytes, high first: 01 05 gives 1 * 128 + 5 = 133.
std::int32_t twoBytes(std::span<const std::uint8_t> b, std::size_t at) { return b[at] * 128 + b[at + 1]; }

// For slots 1 to 6 the single leading zero makes two digits, e.g. slot 3 gives "03: ".
std::string slotNumber(int slot) { return "0" + std::to_string(slot) + ": "; }
}  // namespace

std::optional<std::vector<std::uint8_t>> readSysExFile(const std::filesystem::path& path)
{
    auto file = readRegularFile(path, kSysExFileLimit);
    if (file.status != FileRead::Ok) return std::nullopt;
    return std::move(file.bytes);
}

std::array<std::int32_t, kFseqSlotColumnCount> FseqHeader::slotRow() const
{
    std::array<std::int32_t, kFseqSlotColumnCount> row{};
    row[SlotLoopStart] = loopStart;
    row[SlotLoopEnd] = loopEnd;
    row[SlotLoopMode] = loopMode;
    row[SlotHeaderByte30] = byte30;
    row[SlotSpeedVel] = speedVel;
    row[SlotPitch] = pitch;
    row[SlotLevelVel] = levelVel;
    row[SlotStartDelay] = startDelay;
    row[SlotEndStep] = endStep;
    return row;
}

std::optional<FseqHeader> readFseqHeader(std::span<const std::uint8_t> syx)
{
    if (syx.size() < kFseqHeaderSize) return std::nullopt;
    FseqHeader h;
    h.name = eightBitToUtf8(syx.subspan(kNameFirst, kNameLength));
    h.loopStart = twoBytes(syx, 25);
    h.loopEnd = twoBytes(syx, 27);
    h.loopMode = syx[29];
    h.byte30 = syx[30];
    h.speedVel = syx[31];
    h.pitch = syx[32];
    h.levelVel = syx[34];
    h.startDelay = syx[35];
    h.sizeCode = syx[kSizeCodeByte];
    h.endStep = twoBytes(syx, 39);
    return h;
}

int fseqLengthFieldWidth(int sizeCode) { return sizeCode < 2 ? 2 : 3; }

std::optional<FseqFile> parseFseqFile(std::vector<std::uint8_t> bytes)
{
    // Sent and copied as they stand, so the bytes must be one message.
    if (!isOneMakerSysEx(bytes)) return std::nullopt;
    auto header = readFseqHeader(bytes);
    if (!header) return std::nullopt;
    // The MIDI file carries the length (size - 1) in 7 bits per byte of its fixed-width field.
    const std::size_t maxLength = (std::size_t{1} << (7 * fseqLengthFieldWidth(header->sizeCode))) - 1;
    // Size code 0 or 1 gives a 2-byte field of 14 bits, so maxLength is 16383 and the file may be
    // at most 16384 bytes long.
    if (bytes.size() - 1 > maxLength) return std::nullopt;
    return FseqFile{std::move(bytes), std::move(*header)};
}

std::optional<FseqFile> readFseqFile(const std::filesystem::path& path)
{
    auto bytes = readSysExFile(path);
    if (!bytes) return std::nullopt;
    return parseFseqFile(std::move(*bytes));
}

void retargetFseq(std::span<std::uint8_t> syx, int target)
{
    // Bytes 4 to 8 hold the byte count and address; the checksum and F7 follow the data.
    if (syx.size() < kBulkDumpOverhead) return;
    // Only 1 to 6 selects an internal slot, e.g. target 3 gives 61 00 02; 0 and every other value
    // go to the edit buffer.
    const bool slot = target >= 1 && target <= kFseqSlotCount;
    syx[6] = slot ? 0x61 : 0x60;
    syx[8] = static_cast<std::uint8_t>(slot ? target - 1 : 0);
    // Runs after the address bytes are written so that the checksum covers them.
    endBulkDump(syx);
}

std::string fseqFreeSlotText(int slot) { return slotNumber(slot) + "Store OK !"; }
std::string fseqContinuationText(int slot) { return slotNumber(slot) + "*********"; }
std::string fseqNamedSlotText(int slot, const std::string& name) { return slotNumber(slot) + name; }

bool fseqSlotFree(const std::array<std::string, kFseqSlotCount>& items, int slot)
{
    // Compared whole: a name of non-ASCII characters may take as many bytes as the free text.
    return slot >= 0 && slot < kFseqSlotCount && items[static_cast<std::size_t>(slot)] == fseqFreeSlotText(slot + 1);
}

FseqWriteCheck checkFseqWrite(const std::array<std::string, kFseqSlotCount>& items, int slot, int sizeCode)
{
    // Slot index 4 with size code 2 would need indexes 5 and 6, so 6 > 5 refuses it.
    if (slot + sizeCode > kFseqSlotCount - 1) return FseqWriteCheck::RunsPastLastSlot;
    // A code above 3 is refused even when it would fit, e.g. slot 0 with code 4.
    if (sizeCode > 3) return FseqWriteCheck::ContinuationTaken;
    // Only the sizeCode slots after the starting one must show the free text.
    for (int k = slot + 1; k <= slot + sizeCode; ++k)
        if (!fseqSlotFree(items, k)) return FseqWriteCheck::ContinuationTaken;
    return FseqWriteCheck::Ok;
}

}  // namespace qp::core
