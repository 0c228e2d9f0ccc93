/*
 * Builds the Performance page's controls into the main window from two layouts; each add step then
 * binds its sheet's handlers by control name. The page registers with the form last in the
 * constructor and unregisters first in the destructor, which also clears the callbacks it set on
 * the main window's controls. sendField turns a stored field into a parameter change and sends it.
 * RefreshPerformancePages holds UpdatingControls while every sheet is refreshed, so the handlers
 * that check that flag return early.
 */
#include "performance/performance_page.h"

#include "forms/performance_layout.h"
#include "platform/ui/layout.h"
#include "protocol/sysex.h"

namespace qp::performance {

PerformancePage::PerformancePage(core::TMainForm& form)
    : form_(form),
      families_(core::FamilyContext{form.Form(), form.UpdatingControls, form.Store(), form.Tables, form.Proto})
{
    // Both layouts come first, because the add steps look up their controls by name.
    ui::buildControls(window(), forms::performanceStripLayout());
    ui::buildControls(window(), forms::performanceSheetsLayout());
    addCommonStrip();
    addPartSheet();
    addEffectSheet();
    addFseqSheet();
    addControllerSets();
    addSystemSheet();
    form_.setPerformancePage(this);
}

PerformancePage::~PerformancePage()
{
    // Unregistered first, so the main window stops reaching the page while its handlers are
    // cleared.
    form_.setPerformancePage(nullptr);
    releasePartSheet();
    // The main window outlives the page.
    for (int p = 1; p <= core::kPartCount; ++p)
        window().get<ui::ToggleButton>("Pfm_PartMuteBtn" + std::to_string(p)).onClick = nullptr;
    window().get<ui::TabSheet>("Pfm_TabSheet").onShow = nullptr;
    window().get<ui::TabSheet>("Pfm_Part_TabSheet").onShow = nullptr;
    window().get<ui::TabControl>("Pfm_PartTab").onChange = nullptr;
    window().get<ui::Button>("Pfm_Data_Request_Btn").onClick = nullptr;
    window().get<ui::Button>("Pfm_Data_Send_Btn").onClick = nullptr;
    window().get<ui::TabSheet>("Pfm_Effect_TabSheet").onShow = nullptr;
    window().get<ui::TabControl>("Pfm_Effect_Tab").onChange = nullptr;
    window().get<ui::ComboBox>("Pfm_Effect_Type").onChange = nullptr;
    unbindFseqControlSystemSheet();
}

void PerformancePage::enableValueRow(const std::string& stem, bool on)
{
    for (const char* role : {"Text", "Bar", "Edit"}) window().find(stem + role)->setEnabled(on);
}

void PerformancePage::sendField(const core::FieldDesc& field, core::Unit unit)
{
    // When no message is built, nothing goes out.
    if (const auto message = core::buildParameterChange(form_.Store(), field, unit)) form_.SendSysEx(*message);
}

void PerformancePage::RefreshPerformancePages()
{
    form_.UpdatingControls = 1;
    RefreshPerformanceCommon();
    RefreshEffects();
    RefreshFseqControllersSystem();
    // The part refreshed is the one the part tab now shows.
    RefreshPerformancePart(window().get<ui::TabControl>("Pfm_PartTab").tabIndex());
    RefreshEQ();
    // A plain flag: cleared whatever it was before.
    form_.UpdatingControls = 0;
}

}  // namespace qp::performance
