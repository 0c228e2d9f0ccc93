/*
 * Resets the parameter store and its side state to defaults drawn from the field table. Each Init
 * function picks a record and unit, and applyDefaults writes every matching field's default
 * through defaultOf and writeField. InitAllData runs the performance, then the voices, then the
 * system. InitPerformance in turn covers the common block, each part, the effects, and the
 * formant-sequence and controller-set blocks. Defaults that depend on the display tables are
 * skipped when no tables are passed, leaving those slots as they were.
 */
#include "protocol/store_init.h"

#include "protocol/effect_tail_mirror.h"

#include <climits>
#include <cstring>

#include "tables/display_tables.h"

namespace qp::core {
namespace {

// Columns 0..5 pick Pitch, StartDelay, LoopMode, LoopStart, LoopEnd or EndStep of a preset row;
// any other column yields 0.
int32_t presetColumn(const tables::FseqPresetRow& r, int column)
{
    const int32_t values[] = {r.Pitch, r.StartDelay, r.LoopMode, r.LoopStart, r.LoopEnd, r.EndStep};
    return column >= 0 && column < 6 ? values[column] : 0;
}

// Writes the defaults of a record's fields whose slot lies in first..last; fields without a
// slot number (the controller-set bytes) belong to the whole record only.
void applyDefaults(ParameterStore& store, Record record, Unit unit, const tables::DisplayTables* tables, int first = 0,
                   int last = INT_MAX)
{
    // Only a call with the default range counts as whole, so fields without a slot are written
    // only then.
    const bool whole = first == 0 && last == INT_MAX;
    for (const auto& f : fieldTable()) {
        if (f.record != record) continue;
        if (f.slot < 0 ? !whole : (f.slot < first || f.slot > last)) continue;
        // A field whose count is above 1 is an array, and each element gets its own default
        // through elem.
        for (int e = 0; e < f.count; ++e) {
            const Unit at{unit.index, unit.op, e};
            if (const auto v = defaultOf(f, at, tables)) writeField(store, f, at, *v);
        }
    }
}

void applyPartDefaults(ParameterStore& store, int part, int first, int last)
{
    applyDefaults(store, Record::PfmPart, Unit{part}, nullptr, first, last);
}

void writeName(uint8_t* name, const char* text)
{
    // Copies the text together with its terminator, so the text plus its zero must fit the name
    // array.
    std::memcpy(name, text, std::strlen(text) + 1);  // the bytes after the terminator stay
}

// Slot numbers of TPfmPart fields counted in declaration order: RcvCh is 2, FilterSw 15,
// ReserveNote 38.
constexpr int kPartRcvCh = 2, kPartRcvChMax = 3, kPartFilterSw = 15, kPartReserveNote = 38, kPartReserveNoteMax = 39;

}  // namespace

std::optional<int32_t> defaultOf(const FieldDesc& f, Unit u, const tables::DisplayTables* tables)
{
    switch (f.defaultRule) {
        case DefaultRule::Value:
            return f.def;
        case DefaultRule::FirstOther: {
            // Operator records count instances by operator and other records by unit index;
            // instance 0 gets def and every other instance gets defAlt.
            const int instance = operatorCount(f.record) > 1 ? u.op : u.index;
            return instance == 0 ? f.def : f.defAlt;
        }
        case DefaultRule::FirstFive:
            return u.index < 5 ? f.def : f.defAlt;
        case DefaultRule::OperatorIndex:
            return u.op;
        case DefaultRule::FseqPresetColumn:
            // With no tables the default is unknown, so applyDefaults leaves the slot untouched.
            if (tables == nullptr) return std::nullopt;
            return presetColumn(tables->fseqPreset(0), f.def);
        case DefaultRule::EffectTypeRow:
            // A row index outside 0..17 has no default.
            if (tables == nullptr || u.elem < 0 || u.elem >= kEffectRowCount) return std::nullopt;
            return tables->effectType(f.def, f.codingParam).ParamDefault[u.elem];
        case DefaultRule::NotSet:
            return std::nullopt;
    }
    return std::nullopt;
}

void InitAllData(EditorState& state, const tables::DisplayTables& tables)
{
    InitPerformance(state, tables);
    InitAllVoices(state);
    InitSystem(state);
}

void InitPerformance(EditorState& state, const tables::DisplayTables& tables)
{
    InitPerformanceCommon(state);
    for (int p = 0; p < kPartCount; ++p) {
        state.PartMute[p] = 0;
        state.Store.PfmPart[p].BankNum = 0;
        state.Store.PfmPart[p].PrgNum = 0;
        InitPart(state, p);
    }
    // Set after the loop, so only the first part ends with bank 1.
    state.Store.PfmPart[0].BankNum = 1;
    InitEffects(state, tables);
    InitFseqAndCtrlSets(state, tables);
}

void InitPerformanceCommon(EditorState& state)
{
    writeName(state.Store.PfmCommon.Name, kInitPerformanceName);
    applyDefaults(state.Store, Record::PfmCommon, Unit{}, nullptr);
}

void InitPart(EditorState& state, int part)
{
    if (part < 0 || part >= kPartCount) return;
    auto& store = state.Store;
    // The receive-channel, filter-switch and reserve slots are re-defaulted for all four parts and
    // the remaining slots only for this part, with the calls running in ascending slot order.
    for (int q = 0; q < kPartCount; ++q) applyPartDefaults(store, q, kPartRcvCh, kPartRcvChMax);
    applyPartDefaults(store, part, 4, 14);
    for (int q = 0; q < kPartCount; ++q) applyPartDefaults(store, q, kPartFilterSw, kPartFilterSw);
    applyPartDefaults(store, part, 16, 37);
    for (int q = 0; q < kPartCount; ++q) applyPartDefaults(store, q, kPartReserveNote, kPartReserveNoteMax);
    applyPartDefaults(store, part, 40, 49);
}

void InitEffects(EditorState& state, const tables::DisplayTables& tables)
{
    // Every row of the three initial types, those past a type's row count included.
    applyDefaults(state.Store, Record::PfmEffect, Unit{}, &tables);
    // The mirror holds the initial types' fixed last rows.
    LoadEffectTailMirror(state, tables);
}

void ResetFseqSlotInfo(EditorState& state, const tables::DisplayTables& tables)
{
    const auto& r = tables.fseqPreset(0);
    for (auto& row : state.FseqSlotInfo) {
        row[SlotLoopStart] = r.LoopStart;
        row[SlotLoopEnd] = r.LoopEnd;
        row[SlotLoopMode] = r.LoopMode;
        row[SlotHeaderByte30] = 0;
        row[SlotSpeedVel] = 0;
        row[SlotPitch] = r.Pitch;
        row[SlotLevelVel] = 64;
        row[SlotStartDelay] = r.StartDelay;
        row[SlotEndStep] = r.EndStep;
    }
}

void InitFseqAndCtrlSets(EditorState& state, const tables::DisplayTables& tables)
{
    auto& store = state.Store;
    applyDefaults(store, Record::PfmFseq, Unit{}, &tables);
    ResetFseqSlotInfo(state, tables);
    for (int k = 0; k < kCtrlSetCount; ++k) applyDefaults(store, Record::CtrlSet, Unit{k}, nullptr);
    struct Preset {
        uint8_t TCtrlSet::*source;
        int32_t dest, depth;
    };
    // Source switch, destination and depth for controller sets 0 to 4 in that order; sets 5 to 7
    // keep only their field defaults.
    const Preset presets[] = {{&TCtrlSet::MW, 39, 78},
                              {&TCtrlSet::KN1, 21, 96},
                              {&TCtrlSet::KN2, 22, 73},
                              {&TCtrlSet::KN3, 15, 80},
                              {&TCtrlSet::KN4, 16, 80}};
    for (int k = 0; k < 5; ++k) {
        auto& set = store.CtrlSet[k];
        set.*presets[k].source = 1;
        set.Dest = presets[k].dest;
        set.Depth = presets[k].depth;
    }
}

void InitSystem(EditorState& state)
{
    applyDefaults(state.Store, Record::SysParam, Unit{}, nullptr);
}

void InitAllVoices(EditorState& state)
{
    for (int v = 0; v < kVoiceCount; ++v) InitVoice(state, v);
}

void InitVoice(EditorState& state, int voice)
{
    // An out-of-range voice is ignored here, as it is in InitPart and InitVoiceCommon.
    if (voice < 0 || voice >= kVoiceCount) return;
    InitVoiceCommon(state, voice);
    for (int k = 0; k < kOperatorCount; ++k) {
        InitVoicedOp(state, voice, k);
        InitUnvoicedOp(state, voice, k);
    }
}

void InitVoiceCommon(EditorState& state, int voice)
{
    if (voice < 0 || voice >= kVoiceCount) return;
    writeName(state.Store.Voice[voice].Name, kInitVoiceName);
    applyDefaults(state.Store, Record::VcCommon, Unit{voice}, nullptr);
    // Initialising any voice lifts every operator mute of all four voices.
    std::memset(state.VoicedOpMute, 0, sizeof state.VoicedOpMute);
    std::memset(state.UnvoicedOpMute, 0, sizeof state.UnvoicedOpMute);
}

void InitVoicedOp(EditorState& state, int voice, int op)
{
    // Passes no tables, so any table-derived default of this record is skipped.
    applyDefaults(state.Store, Record::VcVoicedOp, Unit{voice, op}, nullptr);
}

void InitUnvoicedOp(EditorState& state, int voice, int op)
{
    applyDefaults(state.Store, Record::VcUnvoicedOp, Unit{voice, op}, nullptr);
}

}  // namespace qp::core
