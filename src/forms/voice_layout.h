#pragma once
// The Voice page and the algorithm picker, as data. The page is built into the main window's
// Vc_TabSheet: the voice tabs frame it; within them the name and the common group stand on the
// left, the general group, the operator tabs and the operator groups on the right.
#include <string>
#include <vector>

#include "platform/ui/layout.h"

namespace qp::forms {

std::vector<ui::ControlSpec> voiceLayout();

// The font of the Voice page's controls: the page holds many of them.
constexpr int kVoicePageFontPixels = 10;

// The unvoiced frequency edit in its two presentations (within Vc_UOpOSCGrp): framed as an
// edit box, and flat, reading as a plain text that shows the voiced partner's frequency.
constexpr ui::Rect kUOpFreqCoarseEditNormal{128, 95, 38, 20};
constexpr ui::Rect kUOpFreqCoarseEditFlat{130, 97, 34, 16};

// The 23 factory EG shapes, as the preset list shows them.
std::vector<std::string> egShapeNames();
// Items of the operator lists of the formant and FM slots: "V:1" .. "V:8", "N:1" .. "N:8".
std::vector<std::string> slotOperatorItems();
// The ten formant and FM slots, in the order of their fields.
struct ControlSlot {
    std::string group;    // Vc_Formant1Grp .. Vc_Fm5Grp
    std::string caption;  // "Formant1" .. "FM5"
    std::string prefix;   // Vc_Frmt1 .. Vc_Fm5
};
std::vector<ControlSlot> controlSlots();

// The algorithm picker "Algorithm Select".
std::vector<ui::ControlSpec> algorithmSelectLayout();
constexpr int kAlgorithmSelectClientWidth = 667;
constexpr int kAlgorithmSelectClientHeight = 454;
constexpr int kAlgorithmThumbnailWidth = 150;
constexpr int kAlgorithmThumbnailHeight = 90;
constexpr int kAlgorithmRowPitch = 96;

}  // namespace qp::forms
