#pragma once
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

// The MIDI setup dialog "MIDI Interface Setup".
std::vector<ui::ControlSpec> midiSetupLayout();
constexpr int kMidiSetupClientWidth = 382;
constexpr int kMidiSetupClientHeight = 141;

}  // namespace qp::forms
