#pragma once
// What the editor core asks of the Performance and Voice pages. The pages implement it and
// register themselves with the main window; until they do, every call does nothing.

namespace qp::core {

class PageServices {
public:
    virtual ~PageServices() = default;

    // Performance page.
    virtual void RefreshPerformancePages() {}
    virtual void RefreshPerformancePart() {}
    virtual void RefreshFseqControllersSystem() {}
    // The part mute button of part 0..3 clicked (its down state already set).
    virtual void PartMuteClick(int /*part*/) {}
    virtual void Pfm_Fseq_FseqIntChange() {}

    // Voice page.
    virtual void RefreshVoicePage(int /*voice*/) {}
    // The mute button of operator 0..7 of the shown voice clicked; voiced or unvoiced.
    virtual void OpMuteClick(bool /*voiced*/, int /*op*/) {}
};

}  // namespace qp::core
