#pragma once
// The sheets of the Performance page's page control, each adding its controls to the layout.
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

void partSheet(std::vector<ui::ControlSpec>& s);

}  // namespace qp::forms
