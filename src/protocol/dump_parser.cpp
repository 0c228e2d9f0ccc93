// Received bulk dumps into the store. A message is taken only when it is, byte for byte, a
// well-formed dump of the block that was asked for; the synthesizer's other messages and
// anything damaged on the way leave the store as it was.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "protocol/bulk_dump.h"
#include "protocol/dump_plan.h"
#include "protocol/effect_tail_mirror.h"
#include "tables/display_tables.h"

namespace qp::core {
namespace {

struct Expected {
    DumpBlock block;
    int voice;
    int count;
    Address address;
};

std::optional<Expected> expectedFor(int requestedBlock)
{
    if (requestedBlock >= 0 && requestedBlock < kVoiceCount)
        return Expected{DumpBlock::Voice, requestedBlock, kVoiceDumpDataBytes, voiceEditBuffer(requestedBlock)};
    if (requestedBlock == kRequestPerformance)
        return Expected{DumpBlock::Performance, 0, kPerformanceDumpDataBytes, kPerformanceEditBuffer};
    if (requestedBlock == kRequestSystem) return Expected{DumpBlock::System, 0, kSystemDumpDataBytes, kSystemBlock};
    return std::nullopt;
}

DumpVerdict check(std::optional<Expected> expected, std::span<const uint8_t> m)
{
    if (m.size() < 4 || m[0] != kSysExStart || m[1] != kManufacturerId || (m[2] & 0xF0) != kBulkDumpKind ||
        m[3] != kModelId)
        return DumpVerdict::NotABulkDump;
    if (!expected) return DumpVerdict::NoBlockRequested;
    if (m.size() < kBulkDumpDataStart) return DumpVerdict::Incomplete;
    if (m[4] * 128 + m[5] != expected->count) return DumpVerdict::WrongCount;
    if (Address{m[6], m[7], m[8]} != expected->address) return DumpVerdict::WrongAddress;
    const size_t length = static_cast<size_t>(expected->count) + kBulkDumpOverhead;
    if (m.size() != length || m[length - 1] != kSysExEnd) return DumpVerdict::Incomplete;
    if (!isOneMakerSysEx(m)) return DumpVerdict::NotABulkDump;
    if (bulkDumpChecksum(m.subspan(4, length - 6)) != m[length - 2]) return DumpVerdict::BadChecksum;
    return DumpVerdict::Taken;
}

int32_t decodeValue(const FieldDesc& f, int32_t device)
{
    switch (f.coding) {
        case Coding::Offset:
            return device - f.codingParam;
        case Coding::Invert:
            return f.codingParam - device;
        case Coding::Channel:
            return device == 0x10 ? 16 : device == 0x7F ? 17 : device;
        case Coding::Assign:
            return device <= 31 ? device - 1 : device - 2;
        default:
            return device;
    }
}

// Fields the pages use to pick a row of a table or a picture (voice names, formant-sequence
// presets and slots, effect types, algorithm and equalizer pictures): their values are brought
// into the field's range. Effect rows are kept within their value kinds by the tables.
const FieldDesc* const* tableIndexFields(size_t& count)
{
    static const FieldDesc* const kIndexes[] = {
        &fieldOf(&TPfmPart::BankNum),         &fieldOf(&TPfmPart::PrgNum),        &fieldOf(&TPfmFseq::FseqInt),
        &fieldOf(&TPfmFseq::FseqPre),         &fieldOf(&TPfmEffect::ReverbType),  &fieldOf(&TPfmEffect::VariationType),
        &fieldOf(&TPfmEffect::InsertionType), &fieldOf(&TPfmEffect::EQ_LowShape), &fieldOf(&TPfmEffect::EQ_HighShape),
        &fieldOf(&TVcCommon::Algorithm)};
    count = std::size(kIndexes);
    return kIndexes;
}

bool indexesATable(const FieldDesc& f)
{
    size_t n = 0;
    const auto* fields = tableIndexFields(n);
    return std::find(fields, fields + n, &f) != fields + n;
}

// The largest received byte a field takes; above it the field keeps its value.
int32_t largestTaken(const FieldDesc& f)
{
    static const FieldDesc* const rcvChMax = &fieldOf(&TPfmPart::RcvChMax);
    static const FieldDesc* const portaSw = &fieldOf(&TPfmPart::PortaSw);
    static const FieldDesc* const portaMode = &fieldOf(&TPfmPart::PortaMode);
    if (&f == rcvChMax) return 15;
    if (&f == portaSw || &f == portaMode) return 3;  // the byte of both
    return 0x3FFF;
}


void copyName(uint8_t* name, int fieldBytes, std::span<const uint8_t> data, int characters)
{
    std::memset(name, 0, static_cast<size_t>(fieldBytes));
    std::copy_n(data.begin(), characters, name);
}

void parseBlock(EditorState& state, const tables::DisplayTables& tables, DumpBlock block, int voice,
                std::span<const uint8_t> data)
{
    ParameterStore& s = state.Store;
    static const FieldDesc* const filterSw = &fieldOf(&TPfmPart::FilterSw);
    if (block == DumpBlock::Performance) {
        copyName(s.PfmCommon.Name, 13, data, 12);
        // The speed pair says by its value whether it is a percentage or a MIDI clock division.
        s.PfmFseq.SpeedSelect = data[24] != 0 || data[25] >= 100 ? 1 : 0;
    } else if (block == DumpBlock::Voice) {
        copyName(s.Voice[voice].Name, 11, data, 10);
    }
    for (const Placement& p : dumpPlan(block)) {
        const FieldDesc& f = *p.field;
        Unit u = p.unit;
        if (block == DumpBlock::Voice) u.index = voice;
        if (f.coding == Coding::Name || !isOnWire(s, f, u)) continue;
        const auto place = dumpPlaceOf(s, f, u, &tables);
        if (!place || place->index < 0 || place->index + place->bytes > static_cast<int>(data.size())) continue;
        int32_t raw = data[place->index];
        if (place->bytes == 2) raw = raw * 128 + data[place->index + 1];

        if (f.coding == Coding::EffectRow) {
            const int b = f.codingParam;
            const int32_t position = tables.effectRowPosition(b, effectTypeOf(s.PfmEffect, b), u.elem, raw);
            writeField(s, f, u, position);
            continue;
        }
        if (raw > largestTaken(f)) continue;
        int32_t value;
        if (f.mode == AddressMode::SwitchMask && u.op == kOperatorCount - 1) {
            value = raw;  // operator 8 has its byte to itself
        } else {
            value = decodeValue(f, (raw >> shiftOf(f, u)) & ((1 << f.bits) - 1));
        }
        // At once: the effect rows that follow are read by the type just taken.
        if (indexesATable(f)) value = std::clamp(value, f.min, f.max);
        writeField(s, f, u, value);
        if (&f == filterSw) s.Voice[u.index].Common.FilterPartSw = value;
    }
}

}  // namespace

DumpVerdict ParseBulkDump(EditorState& state, const tables::DisplayTables& tables, int requestedBlock,
                          std::span<const uint8_t> message)
{
    const auto expected = expectedFor(requestedBlock);
    const DumpVerdict verdict = check(expected, message);
    if (verdict != DumpVerdict::Taken) return verdict;
    parseBlock(state, tables, expected->block, expected->voice,
               message.subspan(kBulkDumpDataStart, static_cast<size_t>(expected->count)));
    // Received tail rows are remembered for the next effect-type change.
    if (expected->block == DumpBlock::Performance) LoadEffectTailMirror(state, tables);
    return verdict;
}

void clampTableIndexes(ParameterStore& s)
{
    size_t n = 0;
    const auto* fields = tableIndexFields(n);
    for (size_t i = 0; i < n; ++i) {
        const FieldDesc& f = *fields[i];
        // Part and voice records come four times; the others once.
        const int instances = f.record == Record::PfmPart || f.record == Record::VcCommon ? 4 : 1;
        for (int index = 0; index < instances; ++index) {
            const Unit u{index};
            writeField(s, f, u, std::clamp(readField(s, f, u), f.min, f.max));
        }
    }
}

}  // namespace qp::core
