#pragma once
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

// The main window: its menu and the page control with the Performance and Voice pages.
// The pages' own controls are added by their own layouts.
std::vector<ui::MenuSpec> mainMenuLayout();
std::vector<ui::ControlSpec> mainFormLayout();

constexpr int kMainClientWidth = 941;
constexpr int kMainClientHeight = 637;

}  // namespace qp::forms
