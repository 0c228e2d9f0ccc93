#pragma once
// Builds ValueTextTable: the text of every position 0..127 of every value kind.

#include <string>
#include <vector>

namespace qp::tables {

// [position * kValueKindCount + kind]; entries no rule fills stay empty.
std::vector<std::string> buildValueTexts();

// (tenths / 10) with one decimal: 13650 -> "1365.0".
std::string tenthsText(int tenths);

}  // namespace qp::tables
