#pragma once
// The fields each bulk dump carries, shared by the dump builders and the parser.

#include <span>

#include "protocol/field_table.h"

namespace qp::core {

struct Placement {
    const FieldDesc* field;
    Unit unit;  // for the voice dump, voice 0: the caller sets the voice
};

// In field-table order, so a selector (bank, speed select, form, effect type) comes before the
// fields it selects. Fields never on the wire and the voice's copy of the filter switch are left
// out; FseqMemory is in, for the parser.
std::span<const Placement> dumpPlan(DumpBlock block);

}  // namespace qp::core
