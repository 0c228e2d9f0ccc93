#pragma once
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

// The dialog "Store" that picks a number of the synthesizer's internal memory.
std::vector<ui::ControlSpec> storeNumLayout();
constexpr int kStoreNumClientWidth = 203;
constexpr int kStoreNumClientHeight = 74;

}  // namespace qp::forms
