/*
 * Builds the performance, voice and system bulk-dump messages from the parameter store. For each
 * block, a plan made once from the field table lists every field instance that travels in dumps.
 * fillData walks that plan, asks where each instance lands in the data area and ORs its device
 * value into that slot. It then writes each slot as one or two 7-bit bytes between the header and
 * the end that beginBulkDump and endBulkDump write.
 */
#include "protocol/bulk_dump.h"

#include <vector>

#include "protocol/dump_plan.h"
#include "tables/display_tables.h"

namespace qp::core {
namespace {

DumpBlock blockOf(Area area)
{
    switch (area) {
        case Area::System:
            return DumpBlock::System;
        case Area::Performance:
        case Area::Part:
            return DumpBlock::Performance;
        case Area::VoiceCommon:
        case Area::Operator:
            return DumpBlock::Voice;
    }
    return DumpBlock::System;
}

std::vector<Placement> makePlan(DumpBlock block)
{
    std::vector<Placement> plan;
    for (const auto& f : fieldTable()) {
        // Fields marked Never or MessageOnly have no place in any dump.
        if (f.travel == Travel::Never || f.travel == Travel::MessageOnly || blockOf(f.area) != block) continue;
        // A voice plan holds unit index 0 only; fillData replaces the index with the voice being
        // built.
        const int units = block == DumpBlock::Voice ? 1 : unitCount(f.record);
        for (int index = 0; index < units; ++index)
            for (int op = 0; op < operatorCount(f.record); ++op)
                for (int elem = 0; elem < f.count; ++elem) plan.push_back({&f, Unit{index, op, elem}});
    }
    return plan;
}

const uint8_t* nameOf(const ParameterStore& store, const FieldDesc& f, Unit u)
{
    return f.record == Record::Voice ? store.Voice[u.index].Name : store.PfmCommon.Name;
}

// Every field's share of its dump byte, gathered into device values (packed fields OR'ed
// together) and then split into 7-bit bytes.
template <size_t N>
void fillData(std::array<uint8_t, N>& buffer, DumpBlock block, int voice, const ParameterStore& store,
              const tables::DisplayTables* tables)
{
    // kData is the number of data bytes, the whole buffer less the header and trailer overhead.
    constexpr int kData = static_cast<int>(N) - kBulkDumpOverhead;
    std::array<int32_t, kData> value{};
    std::array<uint8_t, kData> width{};
    for (const Placement& p : dumpPlan(block)) {
        const FieldDesc& f = *p.field;
        Unit u = p.unit;
        if (block == DumpBlock::Voice) u.index = voice;
        if (f.travel == Travel::ReceiveOnly || !isOnWire(store, f, u)) continue;
        const auto place = dumpPlaceOf(store, f, u, tables);
        // A place in another block, or one running past the data area, is skipped rather than
        // written out of range.
        if (!place || place->block != block || place->index < 0 || place->index + place->bytes > kData) continue;
        int32_t v;
        if (f.coding == Coding::Name) {
            v = nameCharacter({nameOf(store, f, u), f.count}, u.elem);
        } else if (f.coding == Coding::EffectRow) {
            // Effect rows need the tables. Voice and system builds pass null, so such fields are
            // skipped there.
            if (tables == nullptr) continue;
            v = tables->effectRowDeviceValue(f.codingParam, effectTypeOf(store.PfmEffect, f.codingParam), u.elem,
                                             readField(store, f, u));
        } else {
            v = contributionOf(store, f, u);
        }
        // Packed fields share one slot and each ORs in its own bits; width records whether the
        // slot is one byte or two.
        value[place->index] |= v;
        width[place->index] = static_cast<uint8_t>(place->bytes);
    }
    for (int d = 0; d < kData; ++d) {
        uint8_t* at = buffer.data() + kBulkDumpDataStart + d;
        if (width[d] == 2) {
            // A two-byte slot is split high then low. For example, 300 becomes 0x02, 0x2C, because
            // 300 = 2*128 + 44.
            at[0] = static_cast<uint8_t>((value[d] >> 7) & 0x7F);
            at[1] = static_cast<uint8_t>(value[d] & 0x7F);
        } else if (width[d] == 1) {
            at[0] = static_cast<uint8_t>(value[d] & 0x7F);
        }
    }
}

}  // namespace

std::span<const Placement> dumpPlan(DumpBlock block)
{
    // The plans are built once, on first use. The array order must match DumpBlock's numeric
    // values, because the block indexes the array.
    static const std::vector<Placement> plans[] = {makePlan(DumpBlock::Performance), makePlan(DumpBlock::Voice),
                                                   makePlan(DumpBlock::System)};
    return plans[static_cast<int>(block)];
}

PerformanceDumpBuffer BuildPerformanceDump(const ParameterStore& store, const tables::DisplayTables& tables,
                                           Address block)
{
    PerformanceDumpBuffer buffer;
    beginBulkDump(buffer, block);
    fillData(buffer, DumpBlock::Performance, 0, store, &tables);
    endBulkDump(buffer);
    return buffer;
}

VoiceDumpBuffer BuildVoiceDump(const ParameterStore& store, int voice, Address block)
{
    VoiceDumpBuffer buffer;
    beginBulkDump(buffer, block);
    // For a voice outside 0..kVoiceCount-1, the message gets only its header and end; no data is
    // filled here.
    if (voice >= 0 && voice < kVoiceCount) fillData(buffer, DumpBlock::Voice, voice, store, nullptr);
    endBulkDump(buffer);
    return buffer;
}

SystemDumpBuffer BuildSystemDump(const ParameterStore& store)
{
    SystemDumpBuffer buffer;
    beginBulkDump(buffer, kSystemBlock);
    fillData(buffer, DumpBlock::System, 0, store, nullptr);
    endBulkDump(buffer);
    return buffer;
}

}  // namespace qp::core
