#pragma once
// A part's filter switch, as both pages set it: the Performance page's part sheet and the
// Voice page's filter page edit the same switch.
#include <cstdint>

namespace qp::core {

class TMainForm;

// Switches the filter of part 0..3 (and of the voice of that part) off (0) or on (1): writes
// both copies of the switch, re-divides the note reserves when it goes on (sending the four
// reserves), recomputes every part's reserve limit, then sends the switch itself and marks the
// data modified. A reserve that the new limit lowers is sent only by the reserve bar of the
// part the part sheet shows, whichever page is on screen. Enables or disables no control.
// Anything but 0 or 1, or another part, does nothing.
void SwitchPartFilter(TMainForm& form, int part, std::int32_t on);

}  // namespace qp::core
