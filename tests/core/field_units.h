#pragma once
// Every instance of a field: each part, controller set or voice, each operator, each effect
// row or name position.
#include "core/field_table.h"

namespace qp::core {

template <class Fn>
void forEachUnit(const FieldDesc& f, Fn fn) {
  for (int index = 0; index < unitCount(f.record); ++index)
    for (int op = 0; op < operatorCount(f.record); ++op)
      for (int elem = 0; elem < f.count; ++elem) fn(Unit{index, op, elem});
}

}  // namespace qp::core
