#pragma once
// Which operator controls are enabled or shown: decided from what the controls show (form,
// frequency mode, formant-sequence switch), the mute and the algorithm. The result is plain
// data; the page applies it to its controls. A refresh decides every row it fills; a
// handler decides only the rows that it changes, and leaves the others as they stand, so a
// handler's result may differ from what a later refresh gives the same operator.

#include <bitset>
#include <cstdint>

namespace qp::voice {

// Spectral forms of a voiced operator, as the form list orders them.
enum OperatorForm : int { FormSine = 0, FormAll1, FormAll2, FormOdd1, FormOdd2, FormRes1, FormRes2, FormFrmt };
// Frequency modes: voiced ("ratio", "fixed") and unvoiced ("normal", "LinkF0", "LinkFF").
enum VoicedFreqMode : int { ModeRatio = 0, ModeFixed = 1 };
enum UnvoicedFreqMode : int { ModeNormal = 0, ModeLinkF0 = 1, ModeLinkFF = 2 };

// A row is a value's label, bar and edit box; the others are single controls or sets.
enum class OpRow : std::uint8_t {
    // voiced oscillator
    VFseqSw,  // radio group
    VFseqTrk,
    VFreqMode,  // radio group
    VKeySync,   // radio group
    VFreqScaling,
    VTranspose,
    VBandWidth,
    VResonance,
    VSkirt,
    VOutputLvl,
    VOPAtt,  // and its "dB"
    // unvoiced oscillator
    UFseqSw,        // radio group
    UFseqTrkShown,  // the "FseqTrack = n" label: shown, not enabled
    UFreqText,      // the coarse and fine labels, "Hz" and the frequency edit
    UFreqBars,      // the coarse and fine bars
    UFreqScaling,
    UOutputLvl,
    // shared by both kinds
    FrqEG,  // the four frequency-EG rows
    SnsFreqVel,
    SnsFreqBias,
    SnsWidthBias,
    FreqMod,
    PitchMod,
    PitchModShown,
    Count
};
inline constexpr int kOpRowCount = static_cast<int>(OpRow::Count);

// How the unvoiced frequency edit looks: an edit box, or plain text on the button face
// (LinkFF shows the voiced partner's frequency there).
enum class FreqEditLook : std::uint8_t { Normal, Flat };

enum class StateEvent : std::uint8_t {
    Refresh,       // the operator is shown
    FormChange,    // the voiced form handler, after the mode handler it may run
    ModeChange,    // a frequency-mode handler
    SwitchChange,  // a formant-sequence switch handler
    MuteChange,    // the operator's own mute button, with its tab shown
};

struct OperatorShown {
    bool voiced = true;
    int form = FormSine;    // voiced: the item the form list shows (-1 none)
    int mode = ModeRatio;   // the item the frequency-mode group shows
    bool switchOn = false;  // the formant-sequence switch as stored (a mute shows it off)
    bool muted = false;
    bool carrier = true;  // voiced: its attenuation may be set in the voice's algorithm
};

struct OperatorControlStates {
    std::bitset<kOpRowCount> decided;  // rows the event sets
    std::bitset<kOpRowCount> on;       // their state: enabled, or shown for the *Shown rows
    bool lookDecided = false;
    FreqEditLook look = FreqEditLook::Normal;

    bool decides(OpRow r) const { return decided.test(static_cast<std::size_t>(r)); }
    bool isOn(OpRow r) const { return on.test(static_cast<std::size_t>(r)); }
    void set(OpRow r, bool state)
    {
        decided.set(static_cast<std::size_t>(r));
        on.set(static_cast<std::size_t>(r), state);
    }
};

OperatorControlStates OperatorStates(StateEvent event, const OperatorShown& shown);

// The unvoiced frequency-mode group offers "LinkFF" only while the voiced partner's form is
// "frmt"; a stored mode beyond the items shows the last item, the store keeps its value.
int UnvoicedModeItemCount(int partnerForm);
int UnvoicedShownMode(int storedMode, int partnerForm);

}  // namespace qp::voice
