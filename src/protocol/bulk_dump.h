#pragma once
// The performance, voice and system bulk dumps: built from the parameter store, and taken
// apart into it when the synthesizer answers a request. Both directions are driven by the
// field table, so a field's dump byte is always the one its parameter change lands on.

#include <array>
#include <cstdint>
#include <span>

#include "protocol/parameter_store.h"
#include "protocol/sysex.h"

namespace qp::tables {
class DisplayTables;
}

namespace qp::core {

inline constexpr int kPerformanceDumpSize = kPerformanceDumpDataBytes + kBulkDumpOverhead;  // 411
inline constexpr int kVoiceDumpSize = kVoiceDumpDataBytes + kBulkDumpOverhead;              // 619
inline constexpr int kSystemDumpSize = kSystemDumpDataBytes + kBulkDumpOverhead;            // 87

using PerformanceDumpBuffer = std::array<uint8_t, kPerformanceDumpSize>;
using VoiceDumpBuffer = std::array<uint8_t, kVoiceDumpSize>;
using SystemDumpBuffer = std::array<uint8_t, kSystemDumpSize>;

// Block addresses: the edit buffers, and the numbered places (0..127) of internal memory.
inline constexpr Address kPerformanceEditBuffer{0x10, 0x00, 0x00};
inline constexpr Address kSystemBlock{0x00, 0x00, 0x00};
constexpr Address voiceEditBuffer(int voice)
{
    return {static_cast<uint8_t>(0x40 + voice), 0x00, 0x00};
}
constexpr Address performanceMemory(int number)
{
    return {0x11, 0x00, static_cast<uint8_t>(number)};
}
constexpr Address voiceMemory(int number)
{
    return {0x51, 0x00, static_cast<uint8_t>(number)};
}
inline constexpr int kMemoryPlaces = 128;

// The whole message, device number 0, checksum and F7 included. The tables give the effect
// rows of the current types.
PerformanceDumpBuffer BuildPerformanceDump(const ParameterStore& store, const tables::DisplayTables& tables,
                                           Address block = kPerformanceEditBuffer);
// The voice of part voice + 1 (0..3).
VoiceDumpBuffer BuildVoiceDump(const ParameterStore& store, int voice, Address block);
inline VoiceDumpBuffer BuildVoiceDump(const ParameterStore& store, int voice)
{
    return BuildVoiceDump(store, voice, voiceEditBuffer(voice));
}
// FseqMemory describes the synthesizer and always goes out as 0.
SystemDumpBuffer BuildSystemDump(const ParameterStore& store);

// Values of RequestedBlock: the voice of part 1..4 is 0..3.
inline constexpr int kRequestPerformance = 4;
inline constexpr int kRequestSystem = 9;

enum class DumpVerdict {
    Taken,
    NotABulkDump,      // empty, not ours, not a dump, or a byte over 7Fh inside
    NoBlockRequested,  // RequestedBlock names no block
    WrongCount,
    WrongAddress,
    Incomplete,  // shorter or longer than its count says, or not ending in F7
    BadChecksum,
};

// Takes one received message into the state when it is exactly the dump of the requested block
// (0..3 voice, 4 performance, 9 system); anything else leaves the state untouched. Values that
// later serve as table indexes are kept within their tables. Refreshes nothing and marks
// nothing modified: the transfer that asked for the block does that.
// Brings every value that the pages use to pick a row of a table or a picture (voice bank and
// program, formant-sequence slot and preset, effect types, equalizer shapes, algorithm) into its
// field's range. Received dumps and loaded documents both go through it.
void clampTableIndexes(ParameterStore& store);

DumpVerdict ParseBulkDump(EditorState& state, const tables::DisplayTables& tables, int requestedBlock,
                          std::span<const uint8_t> message);

}  // namespace qp::core
