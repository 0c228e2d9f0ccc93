#pragma once
#include <string>
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

constexpr int kKeyboardClientWidth = 672;
constexpr int kKeyboardClientHeight = 198;
// The drawn keyboard lies in the top 101 pixel rows of this image, which takes the
// window's mouse and wheel events everywhere but on the controls.
constexpr int kKeyboardImageHeight = 179;

// The 94 controller names of both controller rows, "01:MW" to "95:Effect5" without 32; the
// system's controller assignments list the same.
constexpr int kControllerItemCount = 94;
std::vector<std::string> controllerItems();

// The on-screen keyboard window: its controls, its channel up-down bound to the channel
// edit, and its status bar.
void buildMidiKeyboard(ui::Window& window);

}  // namespace qp::forms
