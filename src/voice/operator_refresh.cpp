// The operator half of the Voice page: its members, the sensitivities and modulation depths
// that both operator kinds share, and the refresh of the operator a tab shows.
#include <algorithm>
#include <string>

#include "forms/voice_layout.h"
#include "protocol/param_change_templates.h"
#include "voice/voice_page.h"

namespace qp::voice {

using core::TVcUnvoicedOp;
using core::TVcVoicedOp;

namespace {

// The controls behind each state row. A row without its own names is a value's label, bar
// and edit box.
std::vector<std::string> controlNames(OpRow r)
{
    // Builds the usual triple of a value row: its label, its bar and its edit box, named from one
    // stem (for example "Vc_VOpSkirt" gives "Vc_VOpSkirtText", "Vc_VOpSkirtBar" and
    // "Vc_VOpSkirtEdit").
    const auto row = [](const std::string& stem) {
        return std::vector<std::string>{stem + "Text", stem + "Bar", stem + "Edit"};
    };
    switch (r) {
    case OpRow::VFseqSw: return {"Vc_VOpFseqSw"};
    case OpRow::VFseqTrk: return row("Vc_VOpFseqTrk");
    case OpRow::VFreqMode: return {"Vc_VOpFreqMode"};
    case OpRow::VKeySync: return {"Vc_VOpKeySync"};
    case OpRow::VFreqScaling: return row("Vc_VOpFreqScaling");
    case OpRow::VTranspose: return row("Vc_VOpTranspose");
    case OpRow::VBandWidth: return row("Vc_VOpBandWidth");
    case OpRow::VResonance: return row("Vc_VOpResonance");
    case OpRow::VSkirt: return row("Vc_VOpSkirt");
    case OpRow::VOutputLvl: return row("Vc_VOpOutputLvl");
    // The attenuation row has a second label, so all four controls change state together.
    case OpRow::VOPAtt: return {"Vc_VOpOPAttText", "Vc_VOpOPAttBar", "Vc_VOpOPAttEdit", "Vc_VOpOPAttText2"};
    case OpRow::UFseqSw: return {"Vc_UOpFseqSw"};
    case OpRow::UFseqTrkShown: return {"Vc_UOpFseqTrkText"};
    case OpRow::UFreqText:
        return {"Vc_UOpFreqCoarseText", "Vc_UOpFreqCoarseText2", "Vc_UOpFreqFineText", "Vc_UOpFreqCoarseEdit"};
    case OpRow::UFreqBars: return {"Vc_UOpFreqCoarseBar", "Vc_UOpFreqFineBar"};
    case OpRow::UFreqScaling: return row("Vc_UOpFreqScaling");
    case OpRow::UOutputLvl: return row("Vc_UOpOutputLvl");
    // The frequency envelope is one state row made of four value rows, so its twelve controls all
    // share one state.
    case OpRow::FrqEG: {
        std::vector<std::string> names;
        for (const char* stem : {"Vc_OpFrqEGInitLvl", "Vc_OpFrqEGAtakLvl", "Vc_OpFrqEGAtakTime", "Vc_OpFrqEGDecayTime"})
            for (auto& n : row(stem)) names.push_back(n);
        return names;
    }
    case OpRow::SnsFreqVel: return row("Vc_OpSnsFreqVel");
    case OpRow::SnsFreqBias: return row("Vc_OpSnsFreqBias");
    case OpRow::SnsWidthBias: return row("Vc_OpSnsWidthBias");
    case OpRow::FreqMod: return row("Vc_OpFreqMod");
    // Both rows name the same three controls: PitchMod enables or disables them, while
    // PitchModShown shows or hides them.
    case OpRow::PitchMod:
    case OpRow::PitchModShown: return row("Vc_OpPitchMod");
    // Count is not a real row; it falls through to the empty list, so it gets no controls.
    case OpRow::Count: break;
    }
    return {};
}

// Rows of this kind set a control's visibility instead of its enabled state when
// applyOperatorStates runs.
bool isShownRow(OpRow r) { return r == OpRow::UFseqTrkShown || r == OpRow::PitchModShown; }

}  // namespace

// The oscillators come first, then the shared rows, then the lookup of each row's controls by
// name, and the mute handlers last.
void VoicePage::addOperatorMembers()
{
    addVoicedOscillator();
    addUnvoicedOscillator();

    // The sensitivities (-7..+7 around 7) and the modulation depths (0..7) serve both kinds;
    // pitch modulation exists only for voiced operators, whose row alone shows it.
    struct Shared {
        const char* stem;
        // Pointers to the record fields, turned into field descriptors by core::fieldOf, so one
        // row can read either operator kind.
        std::int32_t TVcVoicedOp::*voiced;
        std::int32_t TVcUnvoicedOp::*unvoiced;
    };
    const Shared sensitivities[] = {{"Vc_OpSnsAmpVel", &TVcVoicedOp::SnsAmpVel, &TVcUnvoicedOp::SnsAmpVel},
                                    {"Vc_OpSnsFreqVel", &TVcVoicedOp::SnsFreqVel, &TVcUnvoicedOp::SnsFreqVel},
                                    {"Vc_OpSnsAmpEGBias", &TVcVoicedOp::SnsAmpEGBias, &TVcUnvoicedOp::SnsAmpEGBias},
                                    {"Vc_OpSnsFreqBias", &TVcVoicedOp::SnsFreqBias, &TVcUnvoicedOp::SnsFreqBias},
                                    {"Vc_OpSnsWidthBias", &TVcVoicedOp::SnsWidthBias, &TVcUnvoicedOp::SnsWidthBias}};
    const Shared depths[] = {{"Vc_OpAmpMod", &TVcVoicedOp::AmpMod, &TVcUnvoicedOp::AmpMod},
                             {"Vc_OpPitchMod", &TVcVoicedOp::PitchMod, &TVcUnvoicedOp::PitchMod},
                             {"Vc_OpFreqMod", &TVcVoicedOp::FreqMod, &TVcUnvoicedOp::FreqMod}};
    for (const Shared& s : sensitivities) {
        // Centre 7 with large step 1, page step 2 and at most two characters. A stored 7 shows as
        // the rest value, and a stored 3 is four steps below the centre.
        auto m = operatorSigned(s.stem, core::fieldOf(s.voiced), 7, 1, 2, 2);
        m.unvoicedField = &core::fieldOf(s.unvoiced);
        op_.shared.push_back({.pair = &families_.add(m), .voiced = m.field, .unvoiced = m.unvoicedField});
    }
    for (const Shared& s : depths) {
        // Depths are plain pairs with steps of 1 and one character, since their values are a
        // single digit.
        auto m = operatorPair(s.stem, core::fieldOf(s.voiced), 1, 1, 1);
        const bool pitch = s.voiced == &TVcVoicedOp::PitchMod;
        if (!pitch) m.unvoicedField = &core::fieldOf(s.unvoiced);
        // The hidden pitch row still shows the unvoiced operator's (always 0) value.
        op_.shared.push_back({.pair = &families_.add(m), .voiced = m.field, .unvoiced = &core::fieldOf(s.unvoiced)});
    }

    // Every state row is resolved to its controls once, here, so applyOperatorStates does no name
    // lookups.
    for (int r = 0; r < kOpRowCount; ++r)
        for (const auto& name : controlNames(static_cast<OpRow>(r)))
            op_.rowControls[static_cast<std::size_t>(r)].push_back(&window().get<ui::Control>(name));
    addOperatorMutes();
}

// Fills each row from the store for voice v and operator k. A row with no field for this kind is
// left as it is, so it keeps whatever it showed before.
void VoicePage::showOperatorRows(const std::vector<OperatorRow>& rows, bool voiced, int v, int k)
{
    const auto& store = form_.Store();
    for (const OperatorRow& r : rows) {
        const core::FieldDesc* field = voiced ? r.voiced : r.unvoiced;
        if (!field) continue;
        const int value = core::readField(store, *field, core::Unit{v, k});
        if (r.pair)
            families_.show(*r.pair, value);
        else
            families_.show(*r.choice, value);
    }
}

// Changes only the rows the states decide. Every other control keeps its current enabled or
// visible state.
void VoicePage::applyOperatorStates(const OperatorControlStates& states)
{
    for (int i = 0; i < kOpRowCount; ++i) {
        const auto r = static_cast<OpRow>(i);
        if (!states.decides(r)) continue;
        for (ui::Control* c : op_.rowControls[static_cast<std::size_t>(i)]) {
            if (isShownRow(r))
                c->setVisible(states.isOn(r));
            else
                c->setEnabled(states.isOn(r));
        }
    }
    // The edit's look is set after the loop, because its tab stop depends on the enabled state the
    // UFreqText row has just been given.
    if (!states.lookDecided) return;
    // The frequency edit as an edit box, or as plain text showing the voiced partner's frequency.
    auto& edit = window().get<ui::EditBox>("Vc_UOpFreqCoarseEdit");
    const bool flat = states.look == FreqEditLook::Flat;
    edit.setBounds(flat ? forms::kUOpFreqCoarseEditFlat : forms::kUOpFreqCoarseEditNormal);
    edit.setBorder(!flat);
    edit.setBackground(flat ? ui::EditBox::Background::ButtonFace : ui::EditBox::Background::Window);
    edit.setArrowCursor(flat);
    edit.setTabStop(!flat && edit.enabled());
}

// Returns at once for a voice or operator out of range, because both index the store.
void VoicePage::RefreshVoicedOperator(int v, int k)
{
    if (v < 0 || v >= core::kVoiceCount || k < 0 || k >= core::kOperatorCount) return;
    window().get<ui::GroupBox>("Vc_VOpOSCGrp").setVisible(true);
    window().get<ui::GroupBox>("Vc_UOpOSCGrp").setVisible(false);
    const auto& op = form_.Store().Voice[v].VoicedOp[k];

    // The head rows go first so the frequency-mode radio already holds the stored mode when it is
    // read below.
    showOperatorRows(op_.voicedHead, true, v, k);
    // The bars' ranges follow the mode shown, whatever maxima a received voice left stored.
    const int mode = dynamic_cast<const ui::RadioGroup&>(op_.vFreqMode->control).itemIndex();
    const bool ratio = mode == ModeRatio;
    // Ratio allows coarse 0..31 and fine 0..99, while fixed allows coarse 0..21 and fine 0..127.
    // The maxima are set before the stored values are shown.
    op_.vCoarse->bar.setMax(ratio ? 31 : 21);
    op_.vFine->bar.setMax(ratio ? 99 : 127);
    families_.show(*op_.vCoarse, op.FreqCoarse);
    families_.show(*op_.vFine, op.FreqFine);
    showOperatorRows(op_.voicedTail, true, v, k);
    // Index -1 leaves the envelope preset list with no selection, since a preset is only a
    // starting point and does not describe the operator.
    window().get<ui::ComboBox>("Vc_OpPresetEG").setItemIndex(-1);
    ShowOperatorEnvelopes(v, k);
    showOperatorRows(op_.shared, true, v, k);

    auto& fseqSw = dynamic_cast<ui::RadioGroup&>(op_.vFseqSw->control);
    const bool muted = form_.State.VoicedOpMute[v][k] == 1;
    // switchOn is read from the radio before the mute override below sets it to 0, so the states
    // are based on the stored switch.
    OperatorShown shown{.voiced = true,
                        .form = window().get<ui::ComboBox>("Vc_VOpForm").itemIndex(),
                        .mode = mode,
                        .switchOn = fseqSw.itemIndex() == 1,
                        .muted = muted,
                        .carrier = form_.Tables.algorithmCarrier(
                                       std::clamp(form_.Store().Voice[v].Common.Algorithm, 1, core::kAlgorithmCount),
                                       k) == 1};
    // A muted operator shows its switch off and its level 0; the store keeps both.
    if (muted) {
        fseqSw.setItemIndex(0);
        families_.show(*op_.vOutputLvl, 0);
    }
    applyOperatorStates(OperatorStates(StateEvent::Refresh, shown));
}

// Same order as the voiced refresh, except that the track, the mode and the frequency depend on
// the voiced operator with the same index.
void VoicePage::RefreshUnvoicedOperator(int v, int k)
{
    if (v < 0 || v >= core::kVoiceCount || k < 0 || k >= core::kOperatorCount) return;
    window().get<ui::GroupBox>("Vc_VOpOSCGrp").setVisible(false);
    window().get<ui::GroupBox>("Vc_UOpOSCGrp").setVisible(true);
    const auto& op = form_.Store().Voice[v].UnvoicedOp[k];
    const auto& partner = form_.Store().Voice[v].VoicedOp[k];

    auto& fseqSw = dynamic_cast<ui::RadioGroup&>(op_.uFseqSw->control);
    families_.show(*op_.uFseqSw, op.FseqSw);
    // The operator plays on its voiced partner's formant-sequence track, named as the
    // partner's track bar shows it (a document may hold any number there).
    const auto& track = op_.vFseqTrk->bar;
    // The value is clamped to the bar's range and shown counting from 1, so a stored 0 reads
    // "FseqTrack = 1".
    const int shownTrack = std::clamp<std::int32_t>(partner.FseqTrk, track.min(), track.max());
    window().get<ui::Label>("Vc_UOpFseqTrkText").setCaption("FseqTrack = " + std::to_string(shownTrack + 1));

    // "LinkFF" is offered while the partner's form is "frmt".
    auto& mode = dynamic_cast<ui::RadioGroup&>(op_.uFreqMode->control);
    // The radio gets one item added or removed so its count matches what the partner's form
    // allows, before the index is set. Otherwise the index could point past the last item.
    const int items = UnvoicedModeItemCount(partner.Form);
    if (items > mode.itemCount()) mode.addItem("LinkFF");
    if (items < mode.itemCount()) mode.deleteItem(ModeLinkFF);
    mode.setItemIndex(UnvoicedShownMode(op.FreqMode, partner.Form));
    // The mode is read back from the radio, so the rest of the refresh uses the mode that is
    // actually shown.
    const int shownMode = mode.itemIndex();
    // In LinkFF the bars show the partner's frequency; the operator's own stays stored.
    const bool linkFF = shownMode == ModeLinkFF;
    families_.show(*op_.uCoarse, linkFF ? partner.FreqCoarse : op.FreqCoarse);
    families_.show(*op_.uFine, linkFF ? partner.FreqFine : op.FreqFine);
    showOperatorRows(op_.unvoicedTail, false, v, k);
    window().get<ui::ComboBox>("Vc_OpPresetEG").setItemIndex(-1);
    // Unvoiced operators' envelopes come after the voiced ones, offset by kOperatorCount.
    ShowOperatorEnvelopes(v, k + core::kOperatorCount);
    showOperatorRows(op_.shared, false, v, k);

    const bool muted = form_.State.UnvoicedOpMute[v][k] == 1;
    // The partner's form is passed because it decides whether LinkFF is available.
    const OperatorShown shown{
        .voiced = false, .form = partner.Form, .mode = shownMode, .switchOn = fseqSw.itemIndex() == 1, .muted = muted};
    if (muted) {
        fseqSw.setItemIndex(0);
        families_.show(*op_.uOutputLvl, 0);
    }
    applyOperatorStates(OperatorStates(StateEvent::Refresh, shown));
}

// When buildParameterChange gives no message, nothing is sent.
void VoicePage::sendField(const core::FieldDesc& field, int v, int k)
{
    if (const auto message = core::buildParameterChange(form_.Store(), field, core::Unit{v, k}, &form_.Tables))
        form_.SendSysEx(*message);
}

// Returns while UpdatingControls is set, for example while a mute shows its override, so showing a
// value never stores or sends it.
void VoicePage::fseqSwitchClick(bool voiced)
{
    if (form_.UpdatingControls != 0) return;
    const int v = shownVoice();
    // The operator comes from the tab. On a tab of the other kind, k falls outside
    // 0..kOperatorCount-1 and the click is ignored.
    const int k = shownOperatorTab() - (voiced ? 0 : core::kOperatorCount);
    const int on = dynamic_cast<const ui::RadioGroup&>((voiced ? op_.vFseqSw : op_.uFseqSw)->control).itemIndex();
    // An itemIndex below 0 means no switch position is selected, so nothing is stored.
    if (k < 0 || k >= core::kOperatorCount || on < 0) return;
    auto& voice = form_.Store().Voice[v];
    (voiced ? voice.VoicedOp[k].FseqSw : voice.UnvoicedOp[k].FseqSw) = on;
    const bool muted = (voiced ? form_.State.VoicedOpMute : form_.State.UnvoicedOpMute)[v][k] == 1;
    applyOperatorStates(
        OperatorStates(StateEvent::SwitchChange, {.voiced = voiced, .switchOn = on == 1, .muted = muted}));
    sendSwitchByte(voiced, v, k);
    form_.MarkModified();
}

// The synthesizer is sent the effective switches, meaning stored on and not muted, so a mute turns
// an operator off without changing the store.
void VoicePage::sendSwitchByte(bool voiced, int v, int k)
{
    const auto& voice = form_.Store().Voice[v];
    const auto& muted = voiced ? form_.State.VoicedOpMute[v] : form_.State.UnvoicedOpMute[v];
    const auto on = [&](int i) {
        const int stored = voiced ? voice.VoicedOp[i].FseqSw : voice.UnvoicedOp[i].FseqSw;
        return stored == 1 && muted[i] != 1;
    };
    namespace T = core::ParamChangeTemplates;
    core::ParameterChange message;
    // The last operator has a message of its own, with byte 8 set to 0 or 1.
    if (k == core::kOperatorCount - 1) {
        message = voiced ? T::VoicedFseqSwitch8 : T::UnvoicedFseqSwitch8;
        message[8] = on(k) ? 1 : 0;
    } else {
        message = voiced ? T::VoicedFseqSwitchMask : T::UnvoicedFseqSwitchMask;
        // Every other operator sets bit i of byte 8, added onto the template's bits. For example,
        // operators 0 and 2 on with the rest off add 1 | 4 = 5. The whole mask is resent whichever
        // operator changed.
        for (int i = 0; i < core::kOperatorCount - 1; ++i)
            if (on(i)) message[8] = static_cast<std::uint8_t>(message[8] | (1u << i));
    }
    // Byte 4 of the template is offset by the voice number, so voice v goes to that voice's
    // address.
    message[4] = static_cast<std::uint8_t>(message[4] + v);
    form_.SendSysEx(message);
}

}  // namespace qp::voice
