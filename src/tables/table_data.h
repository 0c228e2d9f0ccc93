#pragma once
// The constant data behind DisplayTables, for the tables' own code and tests only.

#include <array>
#include <cstdint>
#include <span>

#include "tables/display_tables.h"

namespace qp::tables::data {

// Value kinds: offset, bar maximum and large step of each kind.
struct ValueKindSpec {
    std::uint8_t offset;
    std::int32_t max;
    std::int32_t step;
};
extern const std::array<ValueKindSpec, kValueKindCount> kValueKinds;

// A kind whose texts are listed one a position, from `firstPosition` on.
struct ListedScale {
    int kind;
    int firstPosition;
    std::span<const char* const> texts;
};
extern const std::array<ListedScale, 10> kListedScales;

// The frequency texts of the frequency kinds, indexed by device value 0..60.
inline constexpr int kFrequencyTextCount = 61;
extern const std::array<const char*, kFrequencyTextCount> kFrequencyTexts;

// Effect types: each type of a block shows the rows of one layout, then the block's tail.
struct LayoutRow {
    const char* caption;
    std::uint8_t am;
    std::uint8_t al;
    std::int32_t kind;
};
struct EffectTypeSpec {
    const char* name;
    int layout;  // -1: the type shows the tail rows only
    int rows;    // the row count shown, tail rows included
    std::span<const std::int32_t> defaults;  // default positions of the layout rows
};
struct EffectBlockSpec {
    std::span<const EffectTypeSpec> types;
    std::span<const std::span<const LayoutRow>> layouts;
    std::span<const EffectRowSpec> tail;
};
extern const std::array<EffectBlockSpec, kEffectBlockCount> kEffectBlocks;

// Controller destinations: layout 0 belongs to insertion type 0, layout L + 1 to the
// insertion types of parameter layout L.
inline constexpr int kInsertionDestLayoutCount = 32;
extern const std::array<std::array<const char*, kInsertionDestCount>, kInsertionDestLayoutCount>
    kInsertionDestLayouts;
extern const std::array<const char*, kCtrlDestCount> kCtrlDestNames;

// Voice names bank by bank: [column][program index].
extern const std::array<std::array<const char*, kProgramCount>, kVoiceNameColumnCount> kVoiceNamesByColumn;
extern const std::array<std::array<const char*, kCoarseMax>, kFineCount> kFixedFreqTexts;
extern const std::array<std::array<std::int32_t, kCarrierOperatorCount>, kAlgorithmCount>
    kAlgorithmCarriers;
extern const std::array<FseqPresetRow, kFseqPresetCount> kFseqPresets;
extern const std::array<TEGShapePreset, kFactoryEGShapeCount> kFactoryEGShapes;

}  // namespace qp::tables::data
