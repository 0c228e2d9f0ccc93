/*
 * Checks that received bytes are well-formed messages of this maker, frames bulk dumps with their
 * header and checksum, and builds the parameter change for one field. beginBulkDump must run
 * before the data bytes are written and endBulkDump after, since the checksum is taken over
 * whatever sits in the buffer at that point. buildParameterChange gets its value from
 * deviceValueAt, which scans the whole field table for every field that shares the target address
 * and combines their bits. Name fields skip that scan and send one character per position instead.
 */
#include "protocol/sysex.h"

#include <algorithm>

#include "tables/display_tables.h"

namespace qp::core {

bool isOneMakerSysEx(std::span<const uint8_t> m)
{
    // The size check guarantees that F0, 43 and F7 can all be present; the bare three bytes F0 43
    // F7 already pass.
    if (m.size() < 3 || m[0] != kSysExStart || m[1] != kManufacturerId || m.back() != kSysExEnd) return false;
    // The range excludes the opening F0 but includes the closing F7, so F7 is tested as well and
    // passes; a second F0 or any other byte above 0x7F in between fails.
    return std::all_of(m.begin() + 1, m.end() - 1, [](uint8_t b) { return b <= 0x7F; });
}

bool isMakerSysExSequence(std::span<const uint8_t> m)
{
    // Empty input would slip through the loop, so it is refused here.
    if (m.empty()) return false;
    for (auto start = m.begin(); start != m.end();) {
        // Each message is cut at the first F7 after its start and checked on its own; trailing
        // bytes with no F7 leave end at m.end() and fail.
        const auto end = std::find(start, m.end(), kSysExEnd);
        if (end == m.end() || !isOneMakerSysEx({start, end + 1})) return false;
        start = end + 1;
    }
    return true;
}

uint8_t bulkDumpChecksum(std::span<const uint8_t> bytes)
{
    uint8_t sum = 0;
    // Each byte is subtracted modulo 256 and the result keeps its low 7 bits; bytes 0x01 and 0x02
    // give 0xFD, so 0x7D, and 1 + 2 + 125 = 128. An empty span gives 0.
    for (uint8_t b : bytes) sum = static_cast<uint8_t>(sum - b);
    return sum & 0x7F;
}

void beginBulkDump(std::span<uint8_t> buffer, Address block)
{
    // Zeroing comes first, so a buffer too short for the header still comes back all zeros.
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    if (buffer.size() < kBulkDumpOverhead) return;
    // The count excludes the 11 framing bytes: a 411-byte performance buffer has 400 data bytes,
    // giving BH = 400 >> 7 = 3 and BL = 400 & 0x7F = 16, since 3 * 128 + 16 = 400.
    const auto count = buffer.size() - kBulkDumpOverhead;
    buffer[0] = kSysExStart;
    buffer[1] = kManufacturerId;
    buffer[2] = kBulkDumpKind;
    buffer[3] = kModelId;
    buffer[4] = static_cast<uint8_t>((count >> 7) & 0x7F);
    buffer[5] = static_cast<uint8_t>(count & 0x7F);
    buffer[6] = block.ah;
    buffer[7] = block.am;
    buffer[8] = block.al;
}

void endBulkDump(std::span<uint8_t> buffer)
{
    // A buffer shorter than the framing is left as beginBulkDump left it.
    if (buffer.size() < kBulkDumpOverhead) return;
    const auto last = buffer.size() - 1;
    // The range starts at BH (index 4) and stops just before the checksum slot; for 411 bytes,
    // last is 410, the checksum goes to 409, and indices 4 through 408 cover BH, BL, AH, AM, AL
    // and the 400 data bytes.
    buffer[last - 1] = bulkDumpChecksum(buffer.subspan(4, last - 1 - 4));
    buffer[last] = kSysExEnd;
}

uint8_t nameCharacter(std::span<const uint8_t> name, int position)
{
    // Negative positions and positions past the span both give a space.
    if (position < 0 || position >= static_cast<int>(name.size())) return ' ';
    // Every byte up to the position is searched for a terminator, so for "AB", 0, "C" position 3
    // reads as a space even though 'C' is stored there.
    for (int i = 0; i <= position; ++i)
        if (name[i] == 0) return ' ';
    const uint8_t c = name[position];
    return c >= 32 && c <= 127 ? c : ' ';
}

namespace {

// A negative condOffset never matches, so only fields sharing a selector within one record count
// as alternatives.
bool isAlternative(const FieldDesc& a, const FieldDesc& b)
{
    return a.condOffset >= 0 && a.condOffset == b.condOffset && a.record == b.record;
}

}  // namespace

int32_t deviceValueAt(const ParameterStore& store, const FieldDesc& field, Unit unit,
                      const tables::DisplayTables* tables)
{
    // Effect rows take their value from the tables, using the type currently chosen for the block
    // in codingParam and the row in unit.elem; without tables the value is 0.
    if (field.coding == Coding::EffectRow) {
        if (tables == nullptr) return 0;
        return tables->effectRowDeviceValue(field.codingParam, effectTypeOf(store.PfmEffect, field.codingParam),
                                            unit.elem, readField(store, field, unit));
    }
    const auto target = addressOf(store, field, unit, tables);
    if (!target) return 0;
    // Fields sharing an address always belong to one record of one part or voice; the
    // formant-sequence switch masks gather the operators of one voice.
    int32_t value = 0;
    // Only single-element fields of the same record are scanned, and each one is tried at every
    // operator of that record.
    for (const auto& other : fieldTable()) {
        if (other.record != field.record || other.count != 1) continue;
        for (int op = 0; op < operatorCount(other.record); ++op) {
            const Unit at{unit.index, op, 0};
            // The field being sent is always counted at its own operator, even when it is not on
            // the wire or its selector currently picks the other field.
            const bool self = &other == &field && op == unit.op;
            // Without this skip, the sibling that the selector currently picks would also add its
            // bits to the value.
            if (!self && isAlternative(other, field)) continue;
            if (!self && !isOnWire(store, other, at)) continue;
            if (addressOf(store, other, at, tables) != target) continue;
            // Contributions are ORed together, so fields sharing an address must occupy separate
            // bits.
            value |= contributionOf(store, other, at);
        }
    }
    return value;
}

std::optional<ParameterChange> buildParameterChange(const ParameterStore& store, const FieldDesc& field, Unit unit,
                                                    const tables::DisplayTables* tables)
{
    const auto address = addressOf(store, field, unit, tables);
    if (!address) return std::nullopt;
    if (field.coding == Coding::Name) {
        // The span length is the field's count, and DH is always 0 for a name character.
        const uint8_t* name = field.record == Record::Voice ? store.Voice[unit.index].Name : store.PfmCommon.Name;
        return makeParameterChange(*address, 0, nameCharacter({name, field.count}, unit.elem));
    }
    const int32_t value = deviceValueAt(store, field, unit, tables);
    bool pair = field.pair;
    // For effect rows, whether the value goes out as two bytes depends on the row's value kind,
    // not on the field's pair flag.
    if (field.coding == Coding::EffectRow) {
        const auto& type = tables->effectType(effectTypeOf(store.PfmEffect, field.codingParam), field.codingParam);
        pair = tables::isLongDelayKind(type.ParamKind[unit.elem]);
    }
    if (pair) {
        // The value is split into two 7-bit bytes: 300 goes out as DH 2 and DL 44, since 2 * 128 +
        // 44 = 300.
        return makeParameterChange(*address, static_cast<uint8_t>((value >> 7) & 0x7F),
                                   static_cast<uint8_t>(value & 0x7F));
    }
    // Only the low 7 bits are sent: a value of 130 would go out as DL 2.
    return makeParameterChange(*address, 0, static_cast<uint8_t>(value & 0x7F));
}

}  // namespace qp::core
