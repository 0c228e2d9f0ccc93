#pragma once
// Every instance of a field: each part, controller set or voice, each operator, each effect
// row or name position.
#include <string>

#include "protocol/field_table.h"

namespace qp::core {

template <class Fn>
void forEachUnit(const FieldDesc& f, Fn fn) {
  for (int index = 0; index < unitCount(f.record); ++index)
    for (int op = 0; op < operatorCount(f.record); ++op)
      for (int elem = 0; elem < f.count; ++elem) fn(Unit{index, op, elem});
}

// A value of the field other than `current`.
inline int32_t changedValue(const FieldDesc& f, int32_t current)
{
    if (f.coding == Coding::Name) return current == 'Z' ? 'Y' : 'Z';
    const int32_t v = current == f.max ? f.min : f.max;
    return v == current ? v + 1 : v;  // a field whose only position is 0
}

inline std::string describe(const FieldDesc& f, Unit u)
{
    return std::string(f.name) + " unit " + std::to_string(u.index) + " op " + std::to_string(u.op) + " elem " +
           std::to_string(u.elem);
}

}  // namespace qp::core
