#pragma once
#include <span>

#include "protocol/parameter_store.h"

namespace qp::tables {
class DisplayTables;
}

namespace qp::core {

// EffectTailMirror from the tail rows of the stored effect types, for when a whole store
// arrives from a document: the mirror must describe the new store, or a later change of
// effect type would write the old document's values into the new type's tail rows. A block
// whose stored type number does not exist keeps its entries.
void LoadEffectTailMirror(EditorState& state, const tables::DisplayTables& tables);

// The mirror entries of a block's tail rows, in row order (the type's last row last): reverb
// {ReverbPan}, variation {VarPan, SendVarRev}, insertion {InsPan, SendInsRev, SendInsVar,
// InsDryLevel}. Empty for a bad block.
std::span<const TailRow> TailMirrorEntries(int block);

// The mirror entry that row 0..17 of the block's stored type keeps, or -1 when the row is no
// tail row of that type.
int TailMirrorEntryOfRow(const EditorState& state, const tables::DisplayTables& tables, int block, int row);

// Type `type` chosen for block 0..2: the type is stored, its tail rows take the mirror's
// values and the rows before them the type's defaults; rows past its count keep what they
// hold. A type number the block does not have changes nothing (false).
bool ChooseEffectType(EditorState& state, const tables::DisplayTables& tables, int block, int type);

}  // namespace qp::core
