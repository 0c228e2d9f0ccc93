#pragma once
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

}  // namespace qp::core
