#pragma once
#include <cstdint>

#include "platform/ui/control.h"

namespace qp::ui {

class Window;

// The pointing-hand cursor over the control and its children (those without a cursor of
// their own).
void setHandCursor(Control& control);
// The font of a control's text, in pixels.
void setFont(Control& control, int pixelSize, bool bold = false);
// The colour of a control's text, 0xRRGGBB.
void setTextColor(Control& control, std::uint32_t rgb);
// Places a top-level window so that its centre lies on the centre of `owner`.
void centreOver(Window& window, const Window& owner);

}  // namespace qp::ui
