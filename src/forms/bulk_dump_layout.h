#pragma once
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

// The transfer progress window.
std::vector<ui::ControlSpec> bulkDumpLayout();
constexpr int kBulkDumpClientWidth = 265;
constexpr int kBulkDumpClientHeight = 64;
constexpr int kBulkDumpProgressMax = 270;

}  // namespace qp::forms
