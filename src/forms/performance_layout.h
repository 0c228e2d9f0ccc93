#pragma once
// The Performance page, as data: the common strip across the top and the page control of
// its three sheets below. Everything is built into the main window's Pfm_TabSheet.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

std::vector<ui::ControlSpec> performanceStripLayout();
std::vector<ui::ControlSpec> performanceSheetsLayout();

// The "FSEQ , Control & System" sheet: the source columns of a controller row, left to right,
// and the twelve controller assignments, as their controls are named; the font of its groups.
inline constexpr int kCtrlSourceCount = 14;
inline constexpr std::array<const char*, kCtrlSourceCount> kCtrlSourceNames = {
    "KN1", "KN2", "KN3", "KN4", "MC1", "MC2", "MC3", "MC4", "FC", "BC", "MW", "CAT", "PAT", "PB"};
inline constexpr int kAssignCount = 12;
inline constexpr std::array<const char*, kAssignCount> kAssignNames = {"KN1", "KN2", "KN3", "KN4", "MC1", "MC2",
                                                                       "MC3", "MC4", "FC",  "BC",  "Frm", "FM"};
inline constexpr int kFseqControlSystemFontPixels = 11;

// The pan texts of positions 1..127: "L63" .. "L 1", " C", "R 1" .. "R63"; with the random
// position 0 first ("Rnd") for a part's pan.
std::vector<std::string> panTexts(bool withRandom);

}  // namespace qp::forms
