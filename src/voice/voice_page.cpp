// The Voice page's frame: building, the tabs and the refresh of the whole page.
#include "voice/voice_page.h"

#include <algorithm>
#include <string>

#include "core/page_selection.h"
#include "forms/voice_layout.h"
#include "platform/ui/appearance.h"
#include "platform/ui/layout.h"
#include "platform/ui/up_down.h"

namespace qp::voice {

// The families get the main form's parts, its UpdatingControls flag among them, so they test the
// same flag that the page's handlers do.
VoicePage::VoicePage(core::TMainForm& form)
    : form_(form),
      families_(core::FamilyContext{form.Form(), form.UpdatingControls, form.Store(), form.Tables, form.Proto})
{
    // The controls take the page's font as they are made: setting it afterwards would make
    // each of them lay itself out again.
    ui::setFont(window().get<ui::TabSheet>("Vc_TabSheet"), forms::kVoicePageFontPixels);
    // The controls must exist before the add functions below, which look each of them up by name.
    ui::buildControls(window(), forms::voiceLayout());
    window().get<ui::Image>("Vc_AlgorithmImage").setStretch(true);
    // Members are added before the handlers are bound and before the form is given the page, so
    // the form never reaches a page whose rows are not yet made.
    addCommonMembers();
    addAlgorithm();
    addEnvelopeMembers();
    addOperatorMembers();
    shapePresets_ = std::make_unique<EGShapePresets>(form_);
    bindFrame();
    form_.setVoicePage(this);
}

VoicePage::~VoicePage()
{
    // The form is told first, so it stops calling into the page while the page's handlers are
    // being cleared.
    form_.setVoicePage(nullptr);
    // The main window outlives the page.
    unbindFrame();
    unbindEnvelopes();
    unbindOperators();
}

// Binds the tab and data-button handlers; the filter switch and algorithm controls are bound where
// they are added, and unbindFrame clears them all.
void VoicePage::bindFrame()
{
    window().get<ui::TabControl>("Vc_VoiceTab").onChange = [this] { Vc_VoiceTabChange(); };
    window().get<ui::TabControl>("Vc_OperatorTab").onChange = [this] { Vc_OperatorTabChange(); };
    window().get<ui::Button>("Vc_GetDataBtn").onClick = [this] { form_.Vc_GetDataBtnClick(); };
    window().get<ui::Button>("Vc_SendDataBtn").onClick = [this] { form_.Vc_SendDataBtnClick(); };
}

void VoicePage::unbindFrame()
{
    window().get<ui::TabControl>("Vc_VoiceTab").onChange = nullptr;
    window().get<ui::TabControl>("Vc_OperatorTab").onChange = nullptr;
    window().get<ui::Button>("Vc_GetDataBtn").onClick = nullptr;
    window().get<ui::Button>("Vc_SendDataBtn").onClick = nullptr;
    window().get<ui::RadioGroup>("Vc_FilterPartSw").onClick = nullptr;
    auto& algorithm = window().get<ui::EditBox>("Vc_AlgorithmEdit");
    algorithm.onChange = nullptr;
    algorithm.onKeyDown = nullptr;
    window().get<ui::UpDown>("Vc_AlgorithmUpDown").onClick = nullptr;
    window().get<ui::Button>("Vc_AlgorithmBtn").onClick = nullptr;
}

int VoicePage::shownVoice() const { return core::shownVoice(form_.Form()); }
int VoicePage::shownOperatorTab() const { return core::shownOperatorTab(form_.Form()); }

void VoicePage::RefreshVoicePage(int /*voice*/)
{
    // The argument is ignored: the page always refreshes the voice that the voice tab shows.
    const int v = shownVoice();
    // Set while the controls are filled, so the handlers that test it return instead of storing
    // and sending what is only being shown.
    form_.UpdatingControls = 1;
    // The operator tab first, so that the common refresh serves the operator then shown.
    window().get<ui::TabControl>("Vc_OperatorTab")
        .setTabIndex(std::clamp<int>(form_.RememberedOperatorTab[v], 0, 2 * core::kOperatorCount - 1));
    RefreshVoiceCommon(v);
    refreshOperator(v);
    // A plain flag: cleared whatever it was before.
    form_.UpdatingControls = 0;
}

// Each row has either a bar pair or a choice; a row without a pair is taken as a choice, so every
// row must carry one of the two.
void VoicePage::showRows(const std::vector<Row>& rows, int v)
{
    const auto& store = form_.Store();
    for (const Row& r : rows) {
        if (r.pair)
            families_.show(*r.pair, core::readField(store, *r.pair->member.field, core::Unit{v}));
        else
            families_.show(*r.choice, core::readField(store, *r.choice->member.field, core::Unit{v}));
    }
}

void VoicePage::RefreshVoiceCommon(int v)
{
    const auto& common = form_.Store().Voice[v].Common;
    families_.show(*name_);
    showRows(lfoRows_, v);
    // The switch is shown from the stored FilterPartSw directly, as it has no family member.
    window().get<ui::RadioGroup>("Vc_FilterPartSw").setItemIndex(common.FilterPartSw);
    showRows(filterRows_, v);
    RefreshEnvelopes(v);
    showRows(slotRows_, v);
    showAlgorithm(v);
    showRows(generalRows_, v);
    for (int k = 0; k < core::kOperatorCount; ++k) {
        // A mute button shows down only for a stored value of exactly 1.
        muteButton(true, k).setDown(form_.State.VoicedOpMute[v][k] == 1);
        muteButton(false, k).setDown(form_.State.UnvoicedOpMute[v][k] == 1);
    }
    // The envelopes are drawn after every row is shown.
    DrawFilterEG();
    DrawPitchEG();
}

// A tab below kOperatorCount shows a voiced operator; the others show unvoiced operator t -
// kOperatorCount, so with n operators tab n + 1 shows unvoiced operator 1.
void VoicePage::refreshOperator(int v)
{
    const int t = shownOperatorTab();
    // The shape presets are told before the operator's rows are filled.
    shapePresets_->OperatorShown();
    if (t < core::kOperatorCount)
        RefreshVoicedOperator(v, t);
    else
        RefreshUnvoicedOperator(v, t - core::kOperatorCount);
}

// Changing voice refreshes the whole page, operator tab included.
void VoicePage::Vc_VoiceTabChange() { RefreshVoicePage(shownVoice()); }

void VoicePage::Vc_OperatorTabChange()
{
    form_.UpdatingControls = 1;
    const int v = shownVoice();
    // Remembered per voice, so RefreshVoicePage returns to this tab when the voice is shown again.
    form_.RememberedOperatorTab[v] = shownOperatorTab();
    // Only the operator part is refreshed here; the common rows do not depend on the operator tab.
    refreshOperator(v);
    // A muted voiced operator's track stays disabled with its switch, whichever tab is shown.
    if (!window().get<ui::RadioGroup>("Vc_VOpFseqSw").enabled())
        for (const char* name : {"Vc_VOpFseqTrkText", "Vc_VOpFseqTrkBar", "Vc_VOpFseqTrkEdit"})
            window().find(name)->setEnabled(false);
    // Cleared to 0, as in RefreshVoicePage, whatever the flag was before.
    form_.UpdatingControls = 0;
}

}  // namespace qp::voice
