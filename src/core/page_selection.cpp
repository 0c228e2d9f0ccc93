/*
 * Reads what the main window shows from its tab and page controls, found by name: the part, voice
 * and operator tab indices, and whether the Performance part sheet or the Voice page is up.
 */
#include "core/page_selection.h"

#include <algorithm>

#include "protocol/parameter_store.h"

namespace qp::core {

namespace {
int tabOf(const ui::Window& w, const char* name, int count)
{
    auto* tab = dynamic_cast<ui::TabControl*>(w.find(name));
    // No such control reads as 0; otherwise the index is clamped to 0..count-1, so -1 with a count
    // of 4 gives 0.
    return tab ? std::clamp(tab->tabIndex(), 0, count - 1) : 0;
}

bool pageShows(const ui::Window& w, const char* pageControl, const char* sheet)
{
    auto* pages = dynamic_cast<ui::PageControl*>(w.find(pageControl));
    auto* active = pages ? pages->activePage() : nullptr;
    return active && active->name() == sheet;
}
}  // namespace

int shownPart(const ui::Window& w) { return tabOf(w, "Pfm_PartTab", kPartCount); }
int shownVoice(const ui::Window& w) { return tabOf(w, "Vc_VoiceTab", kVoiceCount); }
int shownOperatorTab(const ui::Window& w) { return tabOf(w, "Vc_OperatorTab", 2 * kOperatorCount); }

bool partSheetShown(const ui::Window& w)
{
    return pageShows(w, "RO1V_PageControl", "Pfm_TabSheet") && pageShows(w, "Pfm_PageControl", "Pfm_Part_TabSheet");
}

bool voicePageShown(const ui::Window& w) { return pageShows(w, "RO1V_PageControl", "Vc_TabSheet"); }

}  // namespace qp::core
