/*
 * Keeps the tail rows of each effect block (the rows at the end of its type, holding pan and
 * sends) in a mirror that does not depend on the effect type, so the values survive a change of
 * type. TailMirrorEntries fixes which mirror entries each block's tail holds, and firstTailRow
 * places them at the end of the type's row count. LoadEffectTailMirror fills the mirror from the
 * store. ChooseEffectType writes the mirror back into the new type's tail and resets the rows
 * before it. TailMirrorEntryOfRow maps a row of the stored type back to its entry.
 */
#include "protocol/effect_tail_mirror.h"

#include "protocol/field_table.h"
#include "tables/display_tables.h"

namespace qp::core {

namespace {
constexpr TailRow kReverbTail[] = {ReverbPan};
constexpr TailRow kVariationTail[] = {VarPan, SendVarRev};
constexpr TailRow kInsertionTail[] = {InsPan, SendInsRev, SendInsVar, InsDryLevel};

// The writable type field of a block; nullptr for any block number other than the three handled.
std::int32_t* typeOf(TPfmEffect& e, int block)
{
    switch (block) {
        case tables::ReverbBlock:
            return &e.ReverbType;
        case tables::VariationBlock:
            return &e.VariationType;
        case tables::InsertionBlock:
            return &e.InsertionType;
        default:
            return nullptr;
    }
}

// The first tail row of a type of `count` rows, or -1 when the count can't hold the tail.
int firstTailRow(int count, int tailRows)
{
    // Example: a type of 18 rows with the 4-row insertion tail starts its tail at row 14; a type
    // of 3 rows cannot hold it and gets -1. So does a count above kEffectRowCount.
    return count >= tailRows && count <= kEffectRowCount ? count - tailRows : -1;
}
}  // namespace

std::span<const TailRow> TailMirrorEntries(int block)
{
    switch (block) {
        case tables::ReverbBlock:
            return kReverbTail;
        case tables::VariationBlock:
            return kVariationTail;
        case tables::InsertionBlock:
            return kInsertionTail;
        default:
            return {};
    }
}

void LoadEffectTailMirror(EditorState& state, const tables::DisplayTables& tables)
{
    auto& e = state.Store.PfmEffect;
    for (int block = 0; block < tables::kEffectBlockCount; ++block) {
        const auto entries = TailMirrorEntries(block);
        const int n = static_cast<int>(entries.size());
        // A block whose stored type has too few or too many rows for its tail is skipped, so its
        // mirror entries keep their old values.
        const int first = firstTailRow(tables.effectType(effectTypeOf(e, block), block).RowCount, n);
        if (first < 0) continue;
        for (int k = 0; k < n; ++k)
            state.EffectTailMirror[entries[static_cast<std::size_t>(k)]] = effectRowsOf(e, block)[first + k];
    }
}

int TailMirrorEntryOfRow(const EditorState& state, const tables::DisplayTables& tables, int block, int row)
{
    const auto entries = TailMirrorEntries(block);
    const int n = static_cast<int>(entries.size());
    const int first = firstTailRow(tables.effectType(effectTypeOf(state.Store.PfmEffect, block), block).RowCount, n);
    // Example: an insertion type of 10 rows has its tail at rows 6..9, so row 6 gives InsPan and
    // row 9 InsDryLevel; row 5 or row 10 gives -1.
    if (first < 0 || row < first || row >= first + n) return -1;
    return entries[static_cast<std::size_t>(row - first)];
}

bool ChooseEffectType(EditorState& state, const tables::DisplayTables& tables, int block, int type)
{
    // The type number is range-checked before its table entry is looked up, so a bad number
    // returns false with the store untouched.
    if (type < 0 || type >= tables::effectTypeCountOf(block)) return false;
    const auto& info = tables.effectType(type, block);
    const auto entries = TailMirrorEntries(block);
    const int n = static_cast<int>(entries.size());
    const int first = firstTailRow(info.RowCount, n);
    if (first < 0) return false;
    auto& e = state.Store.PfmEffect;
    std::int32_t* rows = effectRowsOf(e, block);
    // The tail rows take the mirror first, then the type is stored, then rows 0..first-1 take the
    // type's defaults. Rows from the type's count on are not written at all.
    for (int k = 0; k < n; ++k) rows[first + k] = state.EffectTailMirror[entries[static_cast<std::size_t>(k)]];
    *typeOf(e, block) = type;
    for (int row = 0; row < first; ++row) rows[row] = info.ParamDefault[static_cast<std::size_t>(row)];
    return true;
}

}  // namespace qp::core
