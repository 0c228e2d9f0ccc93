#pragma once
// The Performance page: the common strip and the sheets below it. It registers itself with
// the main window, which reaches it only through PerformancePageServices.
#include "core/main_form.h"
#include "core/page_services.h"
#include "core/value_controls.h"

namespace qp::performance {

class PerformancePage : public core::PerformancePageServices {
public:
    // Builds the page's controls into the main window's Pfm_TabSheet and binds them.
    explicit PerformancePage(core::TMainForm& form);
    ~PerformancePage() override;
    PerformancePage(const PerformancePage&) = delete;
    PerformancePage& operator=(const PerformancePage&) = delete;

    // Every control of the page from the store, under UpdatingControls.
    void RefreshPerformancePages() override;
    // The part controls from the part Pfm_PartTab shows; the caller holds UpdatingControls.
    void RefreshPerformancePart() override;
    // The mute button of part 0..3 as it now stands (pressed or released by the user, or
    // run again by a paste): sends the override or the stored volume; never stores.
    void PartMuteClick(int part) override;

    // The strip from TPfmCommon and the mute flags; the caller holds UpdatingControls.
    void RefreshPerformanceCommon();
    void RefreshPerformancePart(int part);
    // Showing the page or the PartParameter sheet, or choosing another part tab.
    void Pfm_PartTabChange();

    core::ValueControls& families() { return families_; }

private:
    void addCommonStrip();
    void addPartSheet();
    void enablePartVolume(bool on);
    ui::Window& window() { return form_.Form(); }

    core::TMainForm& form_;
    core::ValueControls families_;

    const core::NameEdit* name_ = nullptr;
    const core::Choice* category_ = nullptr;
    const core::Choice* channel_ = nullptr;
    const core::BarPair* volume_ = nullptr;
    const core::PanPair* pan_ = nullptr;
    const core::BarPair* reverbRtn_ = nullptr;
    const core::BarPair* variationRtn_ = nullptr;
    const core::BarPair* noteshift_ = nullptr;
    const core::BarPair* partVolume_ = nullptr;
};

}  // namespace qp::performance
