#pragma once
// The text of an operator's frequency edit, from the positions its coarse and fine bars show.

#include <string>

#include "tables/display_tables.h"

namespace qp::voice {

enum class FreqRule {
    Ratio,  // a voiced operator in "ratio": a multiple of the played note
    Fixed,  // a voiced operator in "fixed", and every unvoiced operator: Hz from the table
};

// Ratio: coarse 0 gives 0.500 + fine x 0.005, coarse c gives c x (1 + fine / 100), with three
// decimals below 10 and two from 10 up. Fixed: "0.000" for coarse 0, else the synthesizer's
// own text for fine and coarse; a coarse above 21 (a mode whose bars were not yet adapted)
// reads as 21, so nothing is ever looked up outside the table.
std::string OperatorFreqText(const tables::DisplayTables& tables, FreqRule mode, int coarse, int fine);

}  // namespace qp::voice
