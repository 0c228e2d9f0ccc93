// The operator mutes: sixteen buttons that silence an operator of the shown voice on the
// synthesizer (level 0, formant-sequence switch off) while the store keeps its values, and
// the two "ALL" buttons.
#include <string>

#include "protocol/param_change_templates.h"
#include "voice/voice_page.h"

namespace qp::voice {

namespace {
const char* allButtonName(bool voiced) { return voiced ? "V_OPAllMuteButton" : "U_OPAllMuteButton"; }
}  // namespace

ui::ToggleButton& VoicePage::muteButton(bool voiced, int op)
{
    return window().get<ui::ToggleButton>((voiced ? "Vc_OpMute_VOp" : "Vc_OpMute_UOp") + std::to_string(op + 1));
}

void VoicePage::addOperatorMutes()
{
    for (const bool voiced : {true, false}) {
        for (int k = 0; k < core::kOperatorCount; ++k)
            muteButton(voiced, k).onClick = [this, voiced, k] { OpMuteClick(voiced, k); };
        window().get<ui::Button>(allButtonName(voiced)).onClick = [this, voiced] {
            voiced ? V_OPAllMuteButtonClick() : U_OPAllMuteButtonClick();
        };
    }
}

void VoicePage::unbindOperators()
{
    for (const bool voiced : {true, false}) {
        for (int k = 0; k < core::kOperatorCount; ++k) muteButton(voiced, k).onClick = nullptr;
        window().get<ui::Button>(allButtonName(voiced)).onClick = nullptr;
    }
}

void VoicePage::OpMuteClick(bool voiced, int op)
{
    if (op < 0 || op >= core::kOperatorCount) return;
    const int v = shownVoice();
    const bool down = muteButton(voiced, op).down();
    auto& flags = voiced ? form_.State.VoicedOpMute[v] : form_.State.UnvoicedOpMute[v];
    flags[op] = down ? 1 : 0;
    form_.UpdatingControls = 1;

    const auto& voice = form_.Store().Voice[v];
    const int storedSwitch = voiced ? voice.VoicedOp[op].FseqSw : voice.UnvoicedOp[op].FseqSw;
    const int storedLevel = voiced ? voice.VoicedOp[op].OutputLvl : voice.UnvoicedOp[op].OutputLvl;
    // The operator's own tab shows the override, or the stored values again; the switch and
    // level handlers store and send nothing meanwhile.
    if (shownOperatorTab() == (voiced ? op : op + core::kOperatorCount)) {
        const auto* fseqSw = voiced ? op_.vFseqSw : op_.uFseqSw;
        families_.show(*fseqSw, down ? 0 : storedSwitch);
        families_.show(*(voiced ? op_.vOutputLvl : op_.uOutputLvl), down ? 0 : storedLevel);
        applyOperatorStates(OperatorStates(StateEvent::MuteChange,
                                           {.voiced = voiced, .switchOn = storedSwitch == 1, .muted = down}));
    }

    sendSwitchByte(voiced, v, op);
    namespace T = core::ParamChangeTemplates;
    auto level = voiced ? T::VoicedOutputLevelMute : T::UnvoicedOutputLevelMute;
    level[4] = static_cast<std::uint8_t>(level[4] + v);
    level[5] = static_cast<std::uint8_t>(op);
    level[8] = static_cast<std::uint8_t>(down ? 0 : storedLevel & 0x7F);
    form_.SendSysEx(level);
    form_.UpdatingControls = 0;
}

void VoicePage::V_OPAllMuteButtonClick() { allMuteClick(true); }
void VoicePage::U_OPAllMuteButtonClick() { allMuteClick(false); }

void VoicePage::allMuteClick(bool voiced)
{
    // All down: all up; any up: all down. Then each operator's handler, in order.
    bool allDown = true;
    for (int k = 0; k < core::kOperatorCount; ++k) allDown = allDown && muteButton(voiced, k).down();
    for (int k = 0; k < core::kOperatorCount; ++k) muteButton(voiced, k).setDown(!allDown);
    for (int k = 0; k < core::kOperatorCount; ++k) OpMuteClick(voiced, k);
}

}  // namespace qp::voice
