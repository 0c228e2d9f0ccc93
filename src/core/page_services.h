#pragma once
// What the editor core asks of the Performance and Voice pages. Each page implements its
// interface and registers itself with the main window; until it does, every call does nothing.

namespace qp::core {

class PerformancePageServices {
public:
    virtual ~PerformancePageServices() = default;
    virtual void RefreshPerformancePages() {}
    virtual void RefreshPerformancePart() {}
    virtual void RefreshFseqControllersSystem() {}
    // The part mute button of part 0..3 was clicked (its down state is already set).
    virtual void PartMuteClick(int /*part*/) {}
    virtual void Pfm_Fseq_FseqIntChange() {}
};

class VoicePageServices {
public:
    virtual ~VoicePageServices() = default;
    virtual void RefreshVoicePage(int /*voice*/) {}
    // The mute button of operator 0..7 of the shown voice was clicked; voiced or unvoiced.
    virtual void OpMuteClick(bool /*voiced*/, int /*op*/) {}
};

}  // namespace qp::core
