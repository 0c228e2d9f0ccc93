#pragma once
// What the pages show, read from their controls in the main window: the page, the sheet, and
// the part, voice and operator tabs. A page that is not built yet shows its first tab.
#include "platform/ui/window.h"

namespace qp::core {

// The part (0..3) of Pfm_PartTab.
int shownPart(const ui::Window& w);
// The voice (0..3) of Vc_VoiceTab.
int shownVoice(const ui::Window& w);
// The operator tab (0..7 voiced operators, 8..15 unvoiced operators) of Vc_OperatorTab.
int shownOperatorTab(const ui::Window& w);
// The Performance page with its PartParameter sheet.
bool partSheetShown(const ui::Window& w);
bool voicePageShown(const ui::Window& w);

}  // namespace qp::core
