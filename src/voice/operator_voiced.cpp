// The voiced operator's oscillator: its members, and the switch, form, frequency mode and
// frequency edit, which do more than their families.
#include <algorithm>
#include <string>

#include "voice/operator_freq_text.h"
#include "voice/voice_page.h"

namespace qp::voice {

using core::TVcVoicedOp;

namespace {

const core::FieldDesc& field(std::int32_t TVcVoicedOp::*member) { return core::fieldOf(member); }

// The attenuation in steps of 1.5 dB, "-0.0" .. "-22.5".
std::string attenuationText(int p)
{
    const int tenths = 15 * p;
    return "-" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

// From the controls themselves: the pairs ask for it while they are being made.
std::string VoicePage::voicedFreqText()
{
    const int mode = window().get<ui::RadioGroup>("Vc_VOpFreqMode").itemIndex();
    return OperatorFreqText(form_.Tables, mode == ModeRatio ? FreqRule::Ratio : FreqRule::Fixed,
                            window().get<ui::ScrollBar>("Vc_VOpFreqCoarseBar").position(),
                            window().get<ui::ScrollBar>("Vc_VOpFreqFineBar").position());
}

void VoicePage::addVoicedOscillator()
{
    auto& f = families_;
    auto& o = op_;
    o.vFseqSw = &f.add(operatorChoice("Vc_VOpFseqSw", field(&TVcVoicedOp::FseqSw)));
    o.vForm = &f.add(operatorChoice("Vc_VOpForm", field(&TVcVoicedOp::Form)));
    o.vFreqMode = &f.add(operatorChoice("Vc_VOpFreqMode", field(&TVcVoicedOp::FreqMode)));
    auto track = operatorPair("Vc_VOpFseqTrk", field(&TVcVoicedOp::FseqTrk), 5, 1, 1);
    track.shown = core::Shown::PlusOne;
    o.vFseqTrk = &f.add(track);
    const auto row = [](const core::BarPair* p) { return OperatorRow{.pair = p, .voiced = p->member.field}; };
    const auto choiceRow = [](const core::Choice* c) { return OperatorRow{.choice = c, .voiced = c->member.field}; };
    o.voicedHead = {choiceRow(o.vFseqSw), row(o.vFseqTrk), choiceRow(o.vForm), choiceRow(o.vFreqMode)};

    // Coarse and fine share one edit, which shows the frequency of both bars.
    const auto freqText = [this](int) { return voicedFreqText(); };
    auto coarse = operatorText("Vc_VOpFreqCoarse", field(&TVcVoicedOp::FreqCoarse), 5, 1, freqText);
    coarse.rest = 1;
    o.vCoarse = &f.add(coarse);
    auto fine = operatorText("Vc_VOpFreqFine", field(&TVcVoicedOp::FreqFine), 10, 1, freqText);
    fine.edit = "Vc_VOpFreqCoarseEdit";
    o.vFine = &f.add(fine);
    o.vCoarse->edit.onKeyDown = [this](int& key, ui::ShiftState) { Vc_VOpFreqCoarseEditKeyDown(key); };

    o.vBandWidth = &f.add(operatorPair("Vc_VOpBandWidth", field(&TVcVoicedOp::BandWidth), 10, 10, 2));
    o.vResonance = &f.add(operatorPair("Vc_VOpResonance", field(&TVcVoicedOp::Resonance), 10, 10, 2));
    o.vOutputLvl = &f.add(operatorPair("Vc_VOpOutputLvl", field(&TVcVoicedOp::OutputLvl), 10, 10, 2));
    auto attenuation = operatorText("Vc_VOpOPAtt", field(&TVcVoicedOp::OPAtt), 4, 4, attenuationText);
    // The refresh fills them in this order.
    o.voicedTail = {
        row(&f.add(operatorPair("Vc_VOpFreqScaling", field(&TVcVoicedOp::FreqScaling), 10, 10, 2))),
        row(&f.add(operatorSigned("Vc_VOpTranspose", field(&TVcVoicedOp::Transpose), 24, 4, 4, 3))),
        row(&f.add(operatorSigned("Vc_VOpDetune", field(&TVcVoicedOp::Detune), 15, 10, 3, 3))),
        row(o.vBandWidth),
        row(o.vResonance),
        row(&f.add(operatorPair("Vc_VOpSkirt", field(&TVcVoicedOp::Skirt), 1, 1, 1))),
        row(o.vOutputLvl),
        choiceRow(&f.add(operatorChoice("Vc_VOpKeySync", field(&TVcVoicedOp::KeySync)))),
        choiceRow(&f.add(operatorChoice("Vc_VOpLSBP", field(&TVcVoicedOp::LSBP)))),
        row(&f.add(operatorPair("Vc_VOpLSLeftDepth", field(&TVcVoicedOp::LSLeftDepth), 10, 10, 2))),
        choiceRow(&f.add(operatorChoice("Vc_VOpLSLeftCrv", field(&TVcVoicedOp::LSLeftCrv)))),
        row(&f.add(operatorPair("Vc_VOpLSRightDepth", field(&TVcVoicedOp::LSRightDepth), 10, 10, 2))),
        choiceRow(&f.add(operatorChoice("Vc_VOpLSRightCrv", field(&TVcVoicedOp::LSRightCrv)))),
        row(&f.add(attenuation)),
    };

    // The switch goes out as a mask, the form and the mode set up the rows they give meaning to.
    dynamic_cast<ui::RadioGroup&>(o.vFseqSw->control).onClick = [this] { Vc_VOpFseqSwClick(); };
    dynamic_cast<ui::ComboBox&>(o.vForm->control).onChange = [this] { Vc_VOpFormChange(); };
    dynamic_cast<ui::RadioGroup&>(o.vFreqMode->control).onClick = [this] { Vc_VOpFreqModeClick(); };
}

void VoicePage::Vc_VOpFseqSwClick() { fseqSwitchClick(true); }

void VoicePage::Vc_VOpFormChange()
{
    if (form_.UpdatingControls != 0) return;
    const int v = shownVoice();
    const int k = shownOperatorTab();
    auto& combo = dynamic_cast<ui::ComboBox&>(op_.vForm->control);
    const int form = combo.itemIndex();
    if (k >= core::kOperatorCount || form < 0) return;
    const int oldForm = form_.Store().Voice[v].VoicedOp[k].Form;
    // Stores the form and sends it with the width bias.
    families_.choiceChange(*op_.vForm);

    // Showing another mode runs the mode handler, with its own messages, before this goes on;
    // a bar moved runs its handler, which stores and sends. Nothing runs for what stays.
    auto& mode = dynamic_cast<ui::RadioGroup&>(op_.vFreqMode->control);
    auto& uMode = window().get<ui::RadioGroup>("Vc_UOpFreqMode");
    if (form == FormFrmt) {
        mode.setItemIndex(ModeFixed);
        // Band width and resonance are one byte: the value the synthesizer had goes on.
        op_.vBandWidth->bar.setPosition(op_.vResonance->bar.position());
        if (uMode.itemCount() == 2) uMode.addItem("LinkFF");
    } else {
        mode.setItemIndex(ModeRatio);
        if ((form == FormRes1 || form == FormRes2) && oldForm == FormFrmt)
            op_.vResonance->bar.setPosition(op_.vBandWidth->bar.position());
        dropLinkFF();
    }
    applyOperatorStates(OperatorStates(StateEvent::FormChange, {.voiced = true, .form = form}));
    if (!combo.focused()) combo.setFocus();
}

// The unvoiced mode group offers "LinkFF" no more: it shows "LinkF0" where it showed "LinkFF".
// Only the group changes; no unvoiced operator's mode is stored or sent.
void VoicePage::dropLinkFF()
{
    auto& uMode = window().get<ui::RadioGroup>("Vc_UOpFreqMode");
    if (uMode.itemIndex() == ModeLinkFF) {
        const auto updating = form_.UpdatingControls;
        form_.UpdatingControls = 1;
        uMode.setItemIndex(ModeLinkF0);
        form_.UpdatingControls = updating;
    }
    if (uMode.itemCount() > 2) uMode.deleteItem(ModeLinkFF);
}

void VoicePage::Vc_VOpFreqModeClick()
{
    if (form_.UpdatingControls != 0) return;
    const int v = shownVoice();
    const int k = shownOperatorTab();
    const int mode = dynamic_cast<const ui::RadioGroup&>(op_.vFreqMode->control).itemIndex();
    if (k >= core::kOperatorCount || mode < 0) return;
    auto& op = form_.Store().Voice[v].VoicedOp[k];
    op.FreqMode = mode;
    // The bars go to the mode's starting frequency (each sends when it moves), then take the
    // mode's ranges.
    auto& coarse = op_.vCoarse->bar;
    auto& fine = op_.vFine->bar;
    fine.setPosition(0);
    const bool fixed = mode == ModeFixed;
    coarse.setPosition(fixed ? 16 : 1);
    op.FreqCoarseMax = fixed ? 21 : 31;
    op.FreqFineMax = fixed ? 127 : 99;
    coarse.setMax(op.FreqCoarseMax);
    fine.setMax(op.FreqFineMax);
    op_.vCoarse->edit.setText(voicedFreqText());
    applyOperatorStates(OperatorStates(
        StateEvent::ModeChange,
        {.voiced = true, .form = window().get<ui::ComboBox>("Vc_VOpForm").itemIndex(), .mode = mode}));
    sendField(field(&TVcVoicedOp::FreqMode), v, k);
    form_.MarkModified();
}

void VoicePage::Vc_VOpFreqCoarseEditKeyDown(int key)
{
    stepFrequency(op_.vCoarse->bar, op_.vFine->bar, key);
}

}  // namespace qp::voice
