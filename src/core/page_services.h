#pragma once
// What the editor core asks of the Performance and Voice pages. Each page implements its
// interface and registers itself with the main window; until it does, every call does nothing.
#include <cstdint>
#include <span>

#include "protocol/parameter_store.h"

namespace qp::core {

class PerformancePageServices {
public:
    virtual ~PerformancePageServices() = default;
    virtual void RefreshPerformancePages() {}
    virtual void RefreshPerformancePart() {}
    virtual void RefreshFseqControllersSystem() {}
    // The part mute button of part 0..3 was clicked (its down state is already set).
    virtual void PartMuteClick(int /*part*/) {}
    // Reads the selection from TMainForm::FseqIntItemIndex.
    virtual void Pfm_Fseq_FseqIntChange() {}
    // The internal formant-sequence list shows TMainForm::FseqIntItems and selects
    // FseqIntItemIndex (which fires nothing); the core calls it whenever it changed them. A
    // user's choice in the list writes FseqIntItemIndex before Pfm_Fseq_FseqIntChange runs.
    virtual void ShowFseqIntItems() {}
    // The test button: a sequence's playing values (as a FseqSlotInfo row) on the sheet, shown
    // as a chosen internal sequence shows its row but without writing the two velocity edits.
    // The caller holds UpdatingControls; nothing is stored or sent.
    virtual void ShowFseqTestValues(std::span<const std::int32_t, kFseqSlotColumnCount> /*row*/) {}
};

class VoicePageServices {
public:
    virtual ~VoicePageServices() = default;
    virtual void RefreshVoicePage(int /*voice*/) {}
    // The mute button of operator 0..7 of the shown voice was clicked; voiced or unvoiced.
    virtual void OpMuteClick(bool /*voiced*/, int /*op*/) {}
};

}  // namespace qp::core
