// The unvoiced operator's oscillator: its members, and the switch, the frequency mode with
// its two links to the voiced partner, and the frequency bars and edit.
#include <algorithm>
#include <string>

#include "protocol/param_change_templates.h"
#include "voice/operator_freq_text.h"
#include "voice/voice_page.h"

namespace qp::voice {

using core::TVcUnvoicedOp;

namespace {
const core::FieldDesc& field(std::int32_t TVcUnvoicedOp::*member) { return core::fieldOf(member); }
}  // namespace

std::string VoicePage::unvoicedFreqText()
{
    return OperatorFreqText(form_.Tables, FreqRule::Fixed,
                            window().get<ui::ScrollBar>("Vc_UOpFreqCoarseBar").position(),
                            window().get<ui::ScrollBar>("Vc_UOpFreqFineBar").position());
}

void VoicePage::addUnvoicedOscillator()
{
    auto& f = families_;
    auto& o = op_;
    o.uFseqSw = &f.add(operatorChoice("Vc_UOpFseqSw", field(&TVcUnvoicedOp::FseqSw)));
    o.uFreqMode = &f.add(operatorChoice("Vc_UOpFreqMode", field(&TVcUnvoicedOp::FreqMode)));

    // Coarse and fine share one edit showing the frequency in Hz. While the mode handler only
    // shows a frequency on the bars, they rewrite the text and nothing else.
    const auto freq = [this](const char* stem, const core::FieldDesc& fd, int largeStep, int rest) {
        auto m = operatorText(stem, fd, largeStep, 1, [this](int) { return unvoicedFreqText(); });
        m.rest = rest;
        m.edit = "Vc_UOpFreqCoarseEdit";
        const auto& pair = families_.add(m);
        pair.bar.onChange = [this, &pair] {
            if (form_.UpdatingControls != 0) return;
            if (form_.UnvoicedFreqDisplayOnly != 0) return pair.edit.setText(unvoicedFreqText());
            families_.barChange(pair);
        };
        return &pair;
    };
    o.uCoarse = freq("Vc_UOpFreqCoarse", field(&TVcUnvoicedOp::FreqCoarse), 5, 14);
    o.uFine = freq("Vc_UOpFreqFine", field(&TVcUnvoicedOp::FreqFine), 10, 0);
    o.uCoarse->edit.onKeyDown = [this](int& key, ui::ShiftState) { Vc_UOpFreqCoarseEditKeyDown(key); };

    const auto row = [](const core::BarPair* p) { return OperatorRow{.pair = p, .unvoiced = p->member.field}; };
    o.uOutputLvl = &f.add(operatorPair("Vc_UOpOutputLvl", field(&TVcUnvoicedOp::OutputLvl), 10, 10, 2));
    o.unvoicedTail = {
        row(&f.add(operatorPair("Vc_UOpFreqScaling", field(&TVcUnvoicedOp::FreqScaling), 10, 10, 2))),
        row(&f.add(operatorSigned("Vc_UOpTranspose", field(&TVcUnvoicedOp::Transpose), 24, 4, 4, 3))),
        row(&f.add(operatorPair("Vc_UOpBandWidth", field(&TVcUnvoicedOp::BandWidth), 10, 10, 2))),
        row(&f.add(operatorPair("Vc_UOpResonance", field(&TVcUnvoicedOp::Resonance), 1, 1, 1))),
        row(&f.add(operatorPair("Vc_UOpSkirt", field(&TVcUnvoicedOp::Skirt), 1, 1, 1))),
        row(o.uOutputLvl),
        row(&f.add(operatorSigned("Vc_UOpLvlScaling", field(&TVcUnvoicedOp::LvlScaling), 7, 2, 2, 2))),
    };

    dynamic_cast<ui::RadioGroup&>(o.uFseqSw->control).onClick = [this] { Vc_UOpFseqSwClick(); };
    dynamic_cast<ui::RadioGroup&>(o.uFreqMode->control).onClick = [this] { Vc_UOpFreqModeClick(); };
}

void VoicePage::Vc_UOpFseqSwClick() { fseqSwitchClick(false); }

void VoicePage::setUnvoicedFreqBars(int coarse, int fine)
{
    form_.UnvoicedFreqDisplayOnly = 1;
    op_.uCoarse->bar.setPosition(coarse);
    op_.uFine->bar.setPosition(fine);
    form_.UnvoicedFreqDisplayOnly = 0;
}

void VoicePage::Vc_UOpFreqModeClick()
{
    if (form_.UpdatingControls != 0) return;
    const int v = shownVoice();
    const int k = shownOperatorTab() - core::kOperatorCount;
    const int mode = dynamic_cast<const ui::RadioGroup&>(op_.uFreqMode->control).itemIndex();
    if (k < 0 || mode < 0) return;
    auto& op = form_.Store().Voice[v].UnvoicedOp[k];
    const auto& partner = form_.Store().Voice[v].VoicedOp[k];
    auto& coarse = op_.uCoarse->bar;
    auto& fine = op_.uFine->bar;
    // The bars are enabled only in "normal": leaving it keeps the frequency for the return.
    // The operator's own coarse and fine are never written here.
    if (mode != ModeNormal && coarse.enabled()) {
        op.SavedCoarse = coarse.position();
        op.SavedFine = fine.position();
    }
    switch (mode) {
    case ModeNormal: setUnvoicedFreqBars(op.SavedCoarse, op.SavedFine); break;
    case ModeLinkF0: setUnvoicedFreqBars(op.FreqCoarse, op.FreqFine); break;
    default: setUnvoicedFreqBars(partner.FreqCoarse, partner.FreqFine); break;
    }
    applyOperatorStates(OperatorStates(StateEvent::ModeChange, {.voiced = false, .mode = mode}));
    op.FreqMode = mode;
    // The mode goes out with the coarse frequency that the bar shows.
    auto message = *core::ParamChangeTemplates::of(field(&TVcUnvoicedOp::FreqMode));
    message[4] = static_cast<std::uint8_t>(message[4] + v);
    message[5] = static_cast<std::uint8_t>(k);
    message[8] = static_cast<std::uint8_t>((mode * 32 + coarse.position()) & 0x7F);
    form_.SendSysEx(message);
    form_.MarkModified();
}

void VoicePage::Vc_UOpFreqCoarseEditKeyDown(int key)
{
    // Only the operator's own frequency can be stepped; the link modes show another.
    if (dynamic_cast<const ui::RadioGroup&>(op_.uFreqMode->control).itemIndex() != ModeNormal) return;
    stepFrequency(op_.uCoarse->bar, op_.uFine->bar, key);
}

}  // namespace qp::voice
