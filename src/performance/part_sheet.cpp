// The PartParameter sheet: one set of part controls for the part that Pfm_PartTab selects.
#include "performance/performance_page.h"

namespace qp::performance {

void PerformancePage::addPartSheet()
{
    partVolume_ = &families_.add(core::BarMember{.stem = "Pfm_Part_Volume",
                                                 .field = &core::fieldOf(&core::TPfmPart::Volume),
                                                 .select = core::Select::Part, .largeStep = 10});

    const auto partTabChange = [this] { Pfm_PartTabChange(); };
    window().get<ui::TabSheet>("Pfm_TabSheet").onShow = partTabChange;
    window().get<ui::TabSheet>("Pfm_Part_TabSheet").onShow = partTabChange;
    window().get<ui::TabControl>("Pfm_PartTab").onChange = partTabChange;
}

void PerformancePage::Pfm_PartTabChange()
{
    // The operator copy and paste belong to the Voice page.
    auto& menu = window().mainMenu();
    for (const char* item : {"N9", "OPCopy", "OPPaste"}) menu.find(item)->setVisible(false);
    form_.UpdatingControls = 1;
    RefreshPerformancePart();
    form_.UpdatingControls = 0;
}

void PerformancePage::RefreshPerformancePart()
{
    RefreshPerformancePart(window().get<ui::TabControl>("Pfm_PartTab").tabIndex());
}

void PerformancePage::enablePartVolume(bool on)
{
    for (const char* name : {"Pfm_Part_VolumeText", "Pfm_Part_VolumeBar", "Pfm_Part_VolumeEdit"})
        window().find(name)->setEnabled(on);
}

void PerformancePage::RefreshPerformancePart(int part)
{
    if (part < 0 || part >= core::kPartCount) return;
    enablePartVolume(true);
    // A muted part shows volume 0; its bar is disabled after it has moved, since any move
    // enables a bar.
    if (form_.State.PartMute[part] == 1) {
        families_.show(*partVolume_, 0);
        enablePartVolume(false);
    } else {
        families_.show(*partVolume_, form_.Store().PfmPart[part].Volume);
    }
}

}  // namespace qp::performance
