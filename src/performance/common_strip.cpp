// The common strip: name, category, channel, part mutes, volume, pan, note shift and the
// two effect return levels.
#include "protocol/param_change_templates.h"
#include "protocol/sysex.h"
#include "performance/performance_page.h"

namespace qp::performance {

using core::BarMember;
using core::Family;
using core::fieldOf;
using core::Shown;
using core::TPfmCommon;

// Each control is registered with families_, and the returned member pointers are kept so
// RefreshPerformanceCommon can show store values through the same members. The mute and data
// buttons are wired to this page and the form.
void PerformancePage::addCommonStrip()
{
    auto& f = families_;
    name_ = &f.add(core::NameMember{.name = "Pfm_Name", .field = &fieldOf(&TPfmCommon::Name)});
    category_ = &f.add(core::ChoiceMember{.name = "Pfm_Category", .field = &fieldOf(&TPfmCommon::Category)});
    // Its "all" and "off" go out as 10h and 7Fh, to the system address.
    channel_ = &f.add(core::ChoiceMember{.name = "Pfm_Ch", .field = &fieldOf(&TPfmCommon::Ch)});
    volume_ = &f.add(BarMember{.stem = "Pfm_Volume", .field = &fieldOf(&TPfmCommon::Volume), .largeStep = 10});
    pan_ = &f.add(core::PanMember{.stem = "Pfm_Pan", .field = &fieldOf(&TPfmCommon::Pan), .offset = 1});
    // The return levels also show on the Effect sheet's routing diagram.
    const auto diagramLabel = [this](const char* name) {
        // The outer lambda fixes the label name; the inner one, run with the bar's position,
        // writes that number as the diagram label's caption.
        return [this, name](int position) { window().get<ui::Label>(name).setCaption(std::to_string(position)); };
    };
    reverbRtn_ = &f.add(BarMember{.stem = "Pfm_ReverbRtn", .field = &fieldOf(&TPfmCommon::ReverbRtn), .largeStep = 10,
                                  .also = diagramLabel("Pfm_Effect_ImageRevRtn")});
    variationRtn_ = &f.add(BarMember{.stem = "Pfm_VariationRtn", .field = &fieldOf(&TPfmCommon::VariationRtn),
                                     .largeStep = 10, .also = diagramLabel("Pfm_Effect_ImageVarRtn")});
    // Note shift is a signed bar centred at 24, with a large step of 10 and a page step of 4.
    noteshift_ = &f.add(BarMember{.stem = "Pfm_Noteshift", .family = Family::Signed,
                                  .field = &fieldOf(&TPfmCommon::Noteshift), .largeStep = 10, .pageStep = 4,
                                  .shown = Shown::Signed, .centre = 24});

    // Button names are 1-based: part 0 is "Pfm_PartMuteBtn1". Each handler captures its part
    // number by value.
    for (int p = 0; p < core::kPartCount; ++p)
        window().get<ui::ToggleButton>("Pfm_PartMuteBtn" + std::to_string(p + 1)).onClick = [this, p] {
            PartMuteClick(p);
        };
    window().get<ui::Button>("Pfm_Data_Request_Btn").onClick = [this] { form_.Pfm_Data_Request_BtnClick(); };
    window().get<ui::Button>("Pfm_Data_Send_Btn").onClick = [this] { form_.Pfm_Data_Send_BtnClick(); };
}

void PerformancePage::RefreshPerformanceCommon()
{
    const auto& common = form_.Store().PfmCommon;
    families_.show(*name_);
    families_.show(*category_, common.Category);
    families_.show(*channel_, common.Ch);
    for (int p = 0; p < core::kPartCount; ++p)
        window().get<ui::ToggleButton>("Pfm_PartMuteBtn" + std::to_string(p + 1)).setDown(form_.State.PartMute[p] == 1);
    families_.show(*volume_, common.Volume);
    families_.show(*pan_, common.Pan);
    families_.show(*reverbRtn_, common.ReverbRtn);
    families_.show(*variationRtn_, common.VariationRtn);
    families_.show(*noteshift_, common.Noteshift);
}

void PerformancePage::PartMuteClick(int part)
{
    // Any part outside 0..kPartCount-1 is ignored.
    if (part < 0 || part >= core::kPartCount) return;
    // The button's down state is read after the click has toggled it, so it is the new mute state.
    const bool muted = window().get<ui::ToggleButton>("Pfm_PartMuteBtn" + std::to_string(part + 1)).down();
    form_.State.PartMute[part] = muted ? 1 : 0;
    const auto& volume = core::fieldOf(&core::TPfmPart::Volume);
    // The shown part's volume controls stand at 0, disabled, while it is muted; the store
    // keeps the volume.
    if (window().get<ui::TabControl>("Pfm_PartTab").tabIndex() == part) {
        // The flag is raised only while the volume is shown, so handlers that return on a nonzero
        // UpdatingControls take no action on this programmatic change.
        form_.UpdatingControls = 1;
        families_.show(*partVolume_, muted ? 0 : form_.Store().PfmPart[part].Volume);
        form_.UpdatingControls = 0;
        enablePartVolume(!muted);
    }
    // A mute sends the prepared per-part template. An unmute rebuilds the part volume message from
    // the stored volume, so the device gets the kept value back.
    const auto message = muted ? core::ParamChangeTemplates::PartVolumeMute[part]
                               : core::buildParameterChange(form_.Store(), volume, core::Unit{part}).value();
    form_.SendSysEx(message);
}

}  // namespace qp::performance
