#include "voice/operator_states.h"

#include <algorithm>

namespace qp::voice {

namespace {

using enum OpRow;

void setAll(OperatorControlStates& s, std::initializer_list<OpRow> rows, bool state)
{
    for (OpRow r : rows) s.set(r, state);
}

// The switch and level controls of a muted operator show "off" and 0 and take no input; its
// track follows the switch as the synthesizer has it (off while muted).
void muteRows(OperatorControlStates& s, const OperatorShown& o)
{
    const bool trackOn = o.switchOn && !o.muted;
    if (o.voiced) {
        setAll(s, {VFseqSw, VOutputLvl}, !o.muted);
        s.set(VFseqTrk, trackOn);
    } else {
        setAll(s, {UFseqSw, UOutputLvl}, !o.muted);
        s.set(UFseqTrkShown, trackOn);
    }
}

// Voiced form handler: the mode it leaves ("fixed" for "frmt", "ratio" otherwise) with the
// rows that belong to the form.
void voicedForm(OperatorControlStates& s, int form)
{
    const bool frmt = form == FormFrmt;
    const bool resonance = form == FormRes1 || form == FormRes2;
    s.set(VFreqMode, !frmt);
    s.set(VKeySync, !frmt);
    setAll(s, {VFreqScaling, VTranspose, VBandWidth, SnsFreqVel, SnsFreqBias, SnsWidthBias, FreqMod}, frmt);
    s.set(VResonance, resonance);
    s.set(PitchMod, true);
    s.set(VSkirt, form != FormSine);
}

// Voiced mode handler: only the rows whose meaning the mode changes.
void voicedMode(OperatorControlStates& s, const OperatorShown& o)
{
    const bool fixed = o.mode == ModeFixed;
    setAll(s, {SnsFreqVel, SnsFreqBias, FreqMod}, fixed);
    s.set(PitchMod, !fixed);
    s.set(VFreqScaling, fixed || o.form == FormFrmt);
}

void voicedRefresh(OperatorControlStates& s, const OperatorShown& o)
{
    setAll(s,
           {VFseqSw, VFseqTrk, VFreqMode, VKeySync, VFreqScaling, VTranspose, VResonance, VBandWidth, VSkirt,
            VOutputLvl, VOPAtt, FrqEG, SnsFreqVel, SnsFreqBias, SnsWidthBias, FreqMod, PitchMod, PitchModShown},
           true);
    if (!o.switchOn) s.set(VFseqTrk, false);
    const bool fixed = o.mode == ModeFixed;
    switch (o.form) {
    case FormRes1:
    case FormRes2:
        setAll(s, {VTranspose, VBandWidth, FreqMod}, false);
        if (fixed) s.set(PitchMod, false);
        break;
    case FormFrmt: setAll(s, {VFreqMode, VResonance, VKeySync}, false); break;
    case FormSine:
    case FormAll1:
    case FormAll2:
    case FormOdd1:
    case FormOdd2:
        setAll(s, {VTranspose, VBandWidth, VResonance, FreqMod}, false);
        if (fixed) {
            s.set(PitchMod, false);
            s.set(FreqMod, true);
        }
        break;
    default: break;  // a form the list does not show: no form rule
    }
    if (o.mode == ModeRatio) setAll(s, {VFreqScaling, SnsFreqVel, SnsFreqBias, SnsWidthBias}, false);
    if (o.form == FormSine) s.set(VSkirt, false);
    if (!o.carrier) s.set(VOPAtt, false);
    if (o.muted) muteRows(s, o);
}

// Unvoiced mode: in the link modes the operator's own frequency and everything that acts on
// it are set aside; LinkFF shows the partner's frequency as plain text.
void unvoicedMode(OperatorControlStates& s, const OperatorShown& o)
{
    const bool normal = o.mode != ModeLinkF0 && o.mode != ModeLinkFF;
    setAll(s, {UFreqBars, UFreqScaling, FrqEG, SnsFreqVel, SnsFreqBias, FreqMod}, normal);
    s.set(UFreqText, o.mode != ModeLinkF0);
    s.lookDecided = true;
    s.look = o.mode == ModeLinkFF ? FreqEditLook::Flat : FreqEditLook::Normal;
}

void unvoicedRefresh(OperatorControlStates& s, const OperatorShown& o)
{
    setAll(s, {UFseqSw, UOutputLvl, SnsWidthBias}, true);
    s.set(UFseqTrkShown, o.switchOn);
    s.set(PitchModShown, false);
    unvoicedMode(s, o);
    if (o.muted) muteRows(s, o);
}

}  // namespace

OperatorControlStates OperatorStates(StateEvent event, const OperatorShown& shown)
{
    OperatorControlStates s;
    switch (event) {
    case StateEvent::Refresh: shown.voiced ? voicedRefresh(s, shown) : unvoicedRefresh(s, shown); break;
    case StateEvent::FormChange:
        if (shown.voiced) voicedForm(s, shown.form);
        break;
    case StateEvent::ModeChange: shown.voiced ? voicedMode(s, shown) : unvoicedMode(s, shown); break;
    case StateEvent::SwitchChange:
        s.set(shown.voiced ? VFseqTrk : UFseqTrkShown, shown.switchOn && !shown.muted);
        break;
    case StateEvent::MuteChange: muteRows(s, shown); break;
    }
    return s;
}

int UnvoicedModeItemCount(int partnerForm) { return partnerForm == FormFrmt ? 3 : 2; }

int UnvoicedShownMode(int storedMode, int partnerForm)
{
    return std::clamp(storedMode, 0, UnvoicedModeItemCount(partnerForm) - 1);
}

}  // namespace qp::voice
