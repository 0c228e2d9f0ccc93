#include "protocol/effect_tail_mirror.h"

#include "tables/display_tables.h"

namespace qp::core {

namespace {
// Copies the last rows of one block, in row order, into the mirror entries `to`.
template <std::size_t N>
void loadBlock(EditorState& state, const tables::DisplayTables& tables, int block, std::int32_t type,
               const std::int32_t (&rows)[kEffectRowCount], const TailRow (&to)[N])
{
    const int count = tables.effectType(type, block).RowCount;
    if (count < static_cast<int>(N) || count > kEffectRowCount) return;
    for (std::size_t k = 0; k < N; ++k) state.EffectTailMirror[to[k]] = rows[count - static_cast<int>(N) + static_cast<int>(k)];
}
}  // namespace

void LoadEffectTailMirror(EditorState& state, const tables::DisplayTables& tables)
{
    const auto& e = state.Store.PfmEffect;
    static constexpr TailRow reverb[] = {ReverbPan};
    static constexpr TailRow variation[] = {VarPan, SendVarRev};
    static constexpr TailRow insertion[] = {InsPan, SendInsRev, SendInsVar, InsDryLevel};
    loadBlock(state, tables, tables::ReverbBlock, e.ReverbType, e.ReverbPara, reverb);
    loadBlock(state, tables, tables::VariationBlock, e.VariationType, e.VariationPara, variation);
    loadBlock(state, tables, tables::InsertionBlock, e.InsertionType, e.InsertionPara, insertion);
}

}  // namespace qp::core
