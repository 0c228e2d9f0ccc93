// The voice's name and category, its two LFOs, its filter and the part's filter switch, and the
// five formant and five FM control slots: members of the value families, one row each.
#include <stdexcept>
#include <string>

#include "core/part_filter_switch.h"
#include "forms/voice_layout.h"
#include "voice/voice_page.h"

namespace qp::voice {

using core::Select;
using core::TVcCommon;

namespace {

using Field = std::int32_t TVcCommon::*;

// Maps a pointer to a TVcCommon member to that field's description, for members named at compile
// time.
const core::FieldDesc& field(Field f) { return core::fieldOf(f); }

// Looks a TVcCommon field up by its name, for the control-slot fields whose names are built at run
// time; an unknown name throws std::logic_error while the page is being built, so a slot without
// matching fields stops the page from being made instead of binding a row to no field.
const core::FieldDesc& fieldNamed(const std::string& name)
{
    // The key is the struct's name, a dot and the member's name, such as
    // "TVcCommon.Frmt1Operator".
    const core::FieldDesc* f = core::findField("TVcCommon." + name);
    if (!f) throw std::logic_error("no field TVcCommon." + name);
    return *f;
}

}  // namespace

// Adds every voice-common value to the families and keeps the row lists that RefreshVoiceCommon
// shows in turn; the name is kept apart in name_ because it is shown by itself, not through
// showRows.
void VoicePage::addCommonMembers()
{
    auto& f = families_;
    // Every member here is selected by voice, so each row reads and writes the shown voice's
    // common data.
    const auto voice = Select::Voice;
    name_ = &f.add(core::NameMember{.name = "Vc_Name", .field = &core::fieldOf(&core::TVoice::Name), .select = voice});

    // The refresh fills them in this order.
    lfoRows_ = {
        {.choice = &f.add(choiceMember("Vc_Category", field(&TVcCommon::Category), voice))},
        {.choice = &f.add(choiceMember("Vc_LFO1Waveform", field(&TVcCommon::LFO1Waveform), voice))},
        {.choice = &f.add(choiceMember("Vc_LFO1KeySync", field(&TVcCommon::LFO1KeySync), voice))},
        {.pair = &f.add(plainPair("Vc_LFO1Speed", field(&TVcCommon::LFO1Speed), voice, 10, 10, 2))},
        {.pair = &f.add(plainPair("Vc_LFO1Delay", field(&TVcCommon::LFO1Delay), voice, 10, 10, 2))},
        {.pair = &f.add(plainPair("Vc_LFO1PModDepth", field(&TVcCommon::LFO1PModDepth), voice, 10, 10, 2))},
        {.pair = &f.add(plainPair("Vc_LFO1AModDepth", field(&TVcCommon::LFO1AModDepth), voice, 10, 10, 2))},
        {.pair = &f.add(plainPair("Vc_LFO1FreqModDepth", field(&TVcCommon::LFO1FreqModDepth), voice, 10, 10, 2))},
        {.pair = &f.add(plainPair("Vc_LFO1FltModDepth", field(&TVcCommon::LFO1FltModDepth), voice, 10, 10, 2))},
        {.choice = &f.add(choiceMember("Vc_LFO2Waveform", field(&TVcCommon::LFO2Waveform), voice))},
        {.choice = &f.add(choiceMember("Vc_LFO2KeySync", field(&TVcCommon::LFO2KeySync), voice))},
        {.pair = &f.add(plainPair("Vc_LFO2Speed", field(&TVcCommon::LFO2Speed), voice, 10, 10, 3))},
        {.choice = &f.add(choiceMember("Vc_LFO2Phase", field(&TVcCommon::LFO2Phase), voice))},
        {.pair = &f.add(plainPair("Vc_LFO2FltModDepth", field(&TVcCommon::LFO2FltModDepth), voice, 10, 10, 2))},
    };

    // The filter part switch is no family member: its click is bound here by hand, and unbindFrame
    // clears it.
    window().get<ui::RadioGroup>("Vc_FilterPartSw").onClick = [this] { Vc_FilterPartSwClick(); };
    filterRows_ = {
        {.pair = &f.add(signedPair("Vc_FilterInputGain", field(&TVcCommon::FilterInputGain), voice, 12, 10, 2, 3))},
        {.choice = &f.add(choiceMember("Vc_FilterType", field(&TVcCommon::FilterType), voice))},
        {.pair = &f.add(plainPair("Vc_FilterCutoffFreq", field(&TVcCommon::FilterCutoffFreq), voice, 10, 10, 3))},
        {.pair = &f.add(signedPair("Vc_FilterResonance", field(&TVcCommon::FilterResonance), voice, 16, 10, 10, 4))},
        {.pair =
             &f.add(signedPair("Vc_FilterFreqScaling", field(&TVcCommon::FilterFreqScaling), voice, 64, 10, 10, 3))},
        {.choice = &f.add(choiceMember("Vc_FilterFScaleBP", field(&TVcCommon::FilterFScaleBP), voice))},
        {.pair = &f.add(signedPair("Vc_FilterResoVelSns", field(&TVcCommon::FilterResoVelSns), voice, 7, 2, 1, 2))},
    };

    // Each slot's operator and parameter share one byte; the field table packs it from the store.
    for (const auto& slot : forms::controlSlots()) {
        // The slot's prefix names its controls; dropping its first three characters leaves the
        // stem its fields are named by.
        const std::string fields = slot.prefix.substr(3);  // Frmt1, Fm1, ...
        // Each slot adds three rows, operator, parameter and depth, so slotRows_ grows by three
        // per slot and the refresh shows them slot by slot.
        slotRows_.push_back(
            {.choice = &f.add(choiceMember(slot.prefix + "Operator", fieldNamed(fields + "Operator"), voice))});
        slotRows_.push_back(
            {.choice = &f.add(choiceMember(slot.prefix + "Parameter", fieldNamed(fields + "Parameter"), voice))});
        slotRows_.push_back({.pair = &f.add(signedPair(slot.prefix + "CtlDepth", fieldNamed(fields + "CtlDepth"), voice,
                                                       64, 10, 10, 3))});
    }

    generalRows_ = {
        {.pair = &f.add(plainPair("Vc_Feedback", field(&TVcCommon::Feedback), voice, 1, 1, 1))},
        {.pair = &f.add(signedPair("Vc_NoteShift", field(&TVcCommon::NoteShift), voice, 24, 4, 4, 3))},
    };
}

// The part filter switch is stored and sent by core::SwitchPartFilter for the shown voice, not by
// a family.
void VoicePage::Vc_FilterPartSwClick()
{
    // Skipped while controls are being filled, such as by RefreshVoiceCommon's setItemIndex, so a
    // refresh does not send the value back out.
    if (form_.UpdatingControls != 0) return;
    const int on = window().get<ui::RadioGroup>("Vc_FilterPartSw").itemIndex();
    // A negative index means no item is selected, and nothing is sent.
    if (on < 0) return;
    core::SwitchPartFilter(form_, shownVoice(), on);
}

}  // namespace qp::voice
