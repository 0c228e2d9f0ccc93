#pragma once
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

constexpr int kAboutClientWidth = 266;
constexpr int kAboutClientHeight = 115;
constexpr int kProgramPictureSize = 46;

// The about box: the program's picture, its name and version, and a notice line.
void buildAbout(ui::Window& window);

}  // namespace qp::forms
