#pragma once
// The Performance page, as data: the common strip across the top and the page control of
// its three sheets below. Everything is built into the main window's Pfm_TabSheet.
#include <string>
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

std::vector<ui::ControlSpec> performanceStripLayout();
std::vector<ui::ControlSpec> performanceSheetsLayout();

// The pan texts of positions 1..127: "L63" .. "L 1", " C", "R 1" .. "R63"; with the random
// position 0 first ("Rnd") for a part's pan.
std::vector<std::string> panTexts(bool withRandom);

}  // namespace qp::forms
