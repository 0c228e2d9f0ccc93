#pragma once
// The three system-exclusive messages the editor exchanges with the synthesizer. Buffers built
// here hold 0 where the device number goes; SendSysEx fills it in on the way out.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "protocol/field_table.h"

namespace qp::core {

inline constexpr uint8_t kSysExStart = 0xF0;
inline constexpr uint8_t kSysExEnd = 0xF7;
inline constexpr uint8_t kManufacturerId = 0x43;
inline constexpr uint8_t kModelId = 0x5E;

// Byte 2 of each message kind, before the device number is added.
inline constexpr uint8_t kParameterChangeKind = 0x10;
inline constexpr uint8_t kBulkDumpRequestKind = 0x20;
inline constexpr uint8_t kBulkDumpKind = 0x00;

using ParameterChange = std::array<uint8_t, 10>;  // F0 43 1n 5E AH AM AL DH DL F7
using BulkDumpRequest = std::array<uint8_t, 8>;   // F0 43 2n 5E AH AM AL F7

// BulkDump: F0 43 0n 5E BH BL AH AM AL, the data bytes, CS, F7.
inline constexpr int kBulkDumpOverhead = 11;
inline constexpr int kBulkDumpDataStart = 9;
inline constexpr int kPerformanceDumpDataBytes = 400;
inline constexpr int kVoiceDumpDataBytes = 608;
inline constexpr int kSystemDumpDataBytes = 76;

constexpr ParameterChange makeParameterChange(Address a, uint8_t dh, uint8_t dl)
{
    return {kSysExStart, kManufacturerId, kParameterChangeKind, kModelId, a.ah, a.am, a.al, dh, dl, kSysExEnd};
}

constexpr BulkDumpRequest makeBulkDumpRequest(Address a)
{
    return {kSysExStart, kManufacturerId, kBulkDumpRequestKind, kModelId, a.ah, a.am, a.al, kSysExEnd};
}

// Whether the bytes are one whole message of this maker: F0 43 first, F7 last, and only 7-bit
// bytes between. Received dumps and files read from disk are refused otherwise.
bool isOneMakerSysEx(std::span<const uint8_t> message);
// Whether the bytes are one or more such messages back to back, with nothing before, between
// or after them: what a file of messages may hold before it goes to the synthesizer.
bool isMakerSysExSequence(std::span<const uint8_t> messages);

// The checksum over BH through the last data byte: together with them it sums to a multiple of 128.
uint8_t bulkDumpChecksum(std::span<const uint8_t> fromByteCountToLastData);

// Zeroes the whole buffer (data count + 11 bytes) and writes the header.
void beginBulkDump(std::span<uint8_t> buffer, Address block);
// Writes the checksum and F7 once the data bytes are in place.
void endBulkDump(std::span<uint8_t> buffer);

// The parameter change of one field as it stands in the store: every field packed into the
// same device byte is gathered, a name position goes out as its character or a space.
// Nothing for a field or effect row that is never sent on its own.
std::optional<ParameterChange> buildParameterChange(const ParameterStore& store, const FieldDesc& field, Unit unit,
                                                    const tables::DisplayTables* tables = nullptr);

// The device value (before splitting into 7-bit bytes) of the field's address: the sum of the
// shifted contributions of every field on the wire there. A selector that picks one of two
// fields for the address (bank, speed select, form) is overridden for `field` itself, so the
// value carries the field that is being sent.
int32_t deviceValueAt(const ParameterStore& store, const FieldDesc& field, Unit unit,
                      const tables::DisplayTables* tables = nullptr);

// The character sent for position 0..count-1 of a name field: the stored character up to the
// terminator, a space from the terminator on and for any character outside 32..127.
uint8_t nameCharacter(std::span<const uint8_t> name, int position);

}  // namespace qp::core
