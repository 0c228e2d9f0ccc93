// The voice's name and category, its two LFOs, its filter and the part's filter switch, and the
// five formant and five FM control slots: members of the value families, one row each.
#include <stdexcept>
#include <string>

#include "core/part_filter_switch.h"
#include "forms/voice_layout.h"
#include "voice/voice_page.h"

namespace qp::voice {

using core::BarMember;
using core::ChoiceMember;
using core::Family;
using core::Select;
using core::Shown;
using core::TVcCommon;

namespace {

using Field = std::int32_t TVcCommon::*;

const core::FieldDesc& field(Field f) { return core::fieldOf(f); }

const core::FieldDesc& fieldNamed(const std::string& name)
{
    const core::FieldDesc* f = core::findField("TVcCommon." + name);
    if (!f) throw std::logic_error("no field TVcCommon." + name);
    return *f;
}

// A voice pair showing its position.
BarMember plain(const char* stem, const core::FieldDesc& f, int largeStep, int pageStep, int maxLength)
{
    return {.stem = stem, .field = &f, .select = Select::Voice, .largeStep = largeStep, .pageStep = pageStep,
            .maxLength = maxLength};
}

// A voice pair showing "+n" / "-n" around its centre, which is also its rest.
BarMember centred(const std::string& stem, const core::FieldDesc& f, int centre, int largeStep, int pageStep,
                  int maxLength)
{
    return {.stem = stem, .family = Family::Signed, .field = &f, .select = Select::Voice, .rest = centre,
            .largeStep = largeStep, .pageStep = pageStep, .shown = Shown::Signed, .centre = centre,
            .maxLength = maxLength};
}

ChoiceMember choice(const std::string& name, const core::FieldDesc& f)
{
    return {.name = name, .field = &f, .select = Select::Voice};
}

}  // namespace

void VoicePage::addCommonMembers()
{
    auto& f = families_;
    name_ = &f.add(core::NameMember{.name = "Vc_Name", .field = &core::fieldOf(&core::TVoice::Name),
                                    .select = Select::Voice});

    // The refresh fills them in this order.
    lfoRows_ = {
        {.choice = &f.add(choice("Vc_Category", field(&TVcCommon::Category)))},
        {.choice = &f.add(choice("Vc_LFO1Waveform", field(&TVcCommon::LFO1Waveform)))},
        {.choice = &f.add(choice("Vc_LFO1KeySync", field(&TVcCommon::LFO1KeySync)))},
        {.pair = &f.add(plain("Vc_LFO1Speed", field(&TVcCommon::LFO1Speed), 10, 10, 2))},
        {.pair = &f.add(plain("Vc_LFO1Delay", field(&TVcCommon::LFO1Delay), 10, 10, 2))},
        {.pair = &f.add(plain("Vc_LFO1PModDepth", field(&TVcCommon::LFO1PModDepth), 10, 10, 2))},
        {.pair = &f.add(plain("Vc_LFO1AModDepth", field(&TVcCommon::LFO1AModDepth), 10, 10, 2))},
        {.pair = &f.add(plain("Vc_LFO1FreqModDepth", field(&TVcCommon::LFO1FreqModDepth), 10, 10, 2))},
        {.pair = &f.add(plain("Vc_LFO1FltModDepth", field(&TVcCommon::LFO1FltModDepth), 10, 10, 2))},
        {.choice = &f.add(choice("Vc_LFO2Waveform", field(&TVcCommon::LFO2Waveform)))},
        {.choice = &f.add(choice("Vc_LFO2KeySync", field(&TVcCommon::LFO2KeySync)))},
        {.pair = &f.add(plain("Vc_LFO2Speed", field(&TVcCommon::LFO2Speed), 10, 10, 3))},
        {.choice = &f.add(choice("Vc_LFO2Phase", field(&TVcCommon::LFO2Phase)))},
        {.pair = &f.add(plain("Vc_LFO2FltModDepth", field(&TVcCommon::LFO2FltModDepth), 10, 10, 2))},
    };

    window().get<ui::RadioGroup>("Vc_FilterPartSw").onClick = [this] { Vc_FilterPartSwClick(); };
    filterRows_ = {
        {.pair = &f.add(centred("Vc_FilterInputGain", field(&TVcCommon::FilterInputGain), 12, 10, 2, 3))},
        {.choice = &f.add(choice("Vc_FilterType", field(&TVcCommon::FilterType)))},
        {.pair = &f.add(plain("Vc_FilterCutoffFreq", field(&TVcCommon::FilterCutoffFreq), 10, 10, 3))},
        {.pair = &f.add(centred("Vc_FilterResonance", field(&TVcCommon::FilterResonance), 16, 10, 10, 4))},
        {.pair = &f.add(centred("Vc_FilterFreqScaling", field(&TVcCommon::FilterFreqScaling), 64, 10, 10, 3))},
        {.choice = &f.add(choice("Vc_FilterFScaleBP", field(&TVcCommon::FilterFScaleBP)))},
        {.pair = &f.add(centred("Vc_FilterResoVelSns", field(&TVcCommon::FilterResoVelSns), 7, 2, 1, 2))},
    };

    // Each slot's operator and parameter share one byte; the field table packs it from the store.
    for (const auto& slot : forms::controlSlots()) {
        const std::string fields = slot.prefix.substr(3);  // Frmt1, Fm1, ...
        slotRows_.push_back({.choice = &f.add(choice(slot.prefix + "Operator", fieldNamed(fields + "Operator")))});
        slotRows_.push_back({.choice = &f.add(choice(slot.prefix + "Parameter", fieldNamed(fields + "Parameter")))});
        slotRows_.push_back({.pair = &f.add(centred(slot.prefix + "CtlDepth", fieldNamed(fields + "CtlDepth"), 64, 10,
                                                    10, 3))});
    }

    generalRows_ = {
        {.pair = &f.add(plain("Vc_Feedback", field(&TVcCommon::Feedback), 1, 1, 1))},
        {.pair = &f.add(centred("Vc_NoteShift", field(&TVcCommon::NoteShift), 24, 4, 4, 3))},
    };
}

void VoicePage::Vc_FilterPartSwClick()
{
    if (form_.UpdatingControls != 0) return;
    const int on = window().get<ui::RadioGroup>("Vc_FilterPartSw").itemIndex();
    if (on < 0) return;
    core::SwitchPartFilter(form_, shownVoice(), on);
}

}  // namespace qp::voice
