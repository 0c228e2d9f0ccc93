// The Effect sheet: the parts' insertion switches and effect levels, the individual output,
// the tabs that choose between them and the three effect blocks, and the sheet's refresh.
#include "forms/effect_diagram.h"
#include "performance/performance_page.h"
#include "platform/os/desktop.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/appearance.h"
#include "platform/ui/image.h"

namespace qp::performance {

using core::BarMember;
using core::fieldOf;
using core::TPfmPart;

namespace {
// Column order 0..2 (dry, reverb send, variation send) is shared by sends_, partNumber and the
// value arrays below.
constexpr const char* kLevelStems[3] = {"DryLvl", "RevSend", "VarSend"};
constexpr const char* kPartNumbers[3] = {"Pfm_Effect_ImageDryLvl", "Pfm_Effect_ImageRevSend",
                                         "Pfm_Effect_ImageVarSend"};
// The return levels and the block routing levels shown over the diagram; each one is coloured
// white in addEffectSheet.
constexpr const char* kReturnNumbers[] = {"Pfm_Effect_ImageRevRtn",       "Pfm_Effect_ImageVarRtn",
                                          "Pfm_Effect_ImageVarSendtoRev", "Pfm_Effect_ImageInsDryLvl",
                                          "Pfm_Effect_ImageInsSendtoVar", "Pfm_Effect_ImageInsSendtoRev"};

std::string partStem(int part)
{
    return "Pfm_Effect_P" + std::to_string(part + 1);
}
std::string partNumber(int column, int part)
{
    // For example column 1 of part 2 is "Pfm_Effect_ImageRevSend3".
    return kPartNumbers[column] + std::to_string(part + 1);
}
}  // namespace

std::string PerformancePage::insSwName(int part)
{
    return partStem(part) + "InsSw";
}

void PerformancePage::addEffectSheet()
{
    // The screen DPI and graphics folder are filled only when not yet set.
    if (!ScreenDpiX) ScreenDpiX = os::screenLogicalDpiX;
    if (GraphicsFolder.empty()) GraphicsFolder = os::programFolder() / "graphics";
    addEffectSends();
    addEffectRows();
    addEqualizer();
    window().get<ui::Image>("Pfm_Effect_ImageIndividual").setStretch(true);
    // The numbers over the diagram: white on its black boxes.
    for (int p = 0; p < core::kPartCount; ++p)
        for (int c = 0; c < 3; ++c) ui::setTextColor(window().get<ui::Label>(partNumber(c, p)), ui::Colors::White);
    for (const char* name : kReturnNumbers) ui::setTextColor(window().get<ui::Label>(name), ui::Colors::White);

    window().get<ui::TabSheet>("Pfm_Effect_TabSheet").onShow = [this] { Pfm_Effect_TabSheetShow(); };
    window().get<ui::TabControl>("Pfm_Effect_Tab").onChange = [this] { Pfm_Effect_TabChange(); };
    window().get<ui::ComboBox>("Pfm_Effect_Type").onChange = [this] { Pfm_Effect_TypeChange(); };
}

void PerformancePage::addEffectSends()
{
    static const core::FieldDesc* const levels[3] = {&fieldOf(&TPfmPart::DryLevel), &fieldOf(&TPfmPart::ReverbSend),
                                                     &fieldOf(&TPfmPart::VariationSend)};
    for (int p = 0; p < core::kPartCount; ++p) {
        // Index 1 of a part's insertion switch means the part runs through the insertion. Each
        // change greys or frees the part's sends and redraws the routing picture.
        insSw_[p] = &families_.add(core::ChoiceMember{.name = insSwName(p),
                                                      .field = &fieldOf(&TPfmPart::InsEffectSw),
                                                      .unit = core::Unit{p},
                                                      .also = [this, p](int index) {
                                                          showPartSwitch(p, index == 1);
                                                          DrawInsertionRouting();
                                                      }});
        for (int c = 0; c < 3; ++c) {
            const std::string label = partNumber(c, p);
            // sends_ is indexed [part][column]; each bar copies its label name into its callback
            // and writes its position there.
            sends_[p][c] =
                &families_.add(BarMember{.stem = partStem(p) + kLevelStems[c],
                                         .field = levels[c],
                                         .unit = core::Unit{p},
                                         .largeStep = 10,
                                         .also = [this, label](int position) {
                                             window().get<ui::Label>(label).setCaption(std::to_string(position));
                                         }});
        }
    }
    // Any change of the individual output redraws its picture; the index itself is not used.
    individualOutput_ = &families_.add(core::ChoiceMember{.name = "Pfm_Effect_IndividualOutput",
                                                          .field = &fieldOf(&core::TPfmEffect::IndividualOutput),
                                                          .also = [this](int) { DrawIndividualOutput(); }});
}

void PerformancePage::enablePartSends(int part, bool on)
{
    // Covers all three rows of the part, for example "Pfm_Effect_P1DryLvl", "Pfm_Effect_P1RevSend"
    // and "Pfm_Effect_P1VarSend".
    for (const char* level : kLevelStems) enableValueRow(partStem(part) + level, on);
}

void PerformancePage::showPartSwitch(int part, bool on)
{
    // The levels stay stored; while the part runs through the insertion they don't apply.
    enablePartSends(part, !on);
    // While the part is switched to the insertion, its three diagram numbers read "***"; otherwise
    // they show the stored levels.
    if (on)
        for (int c = 0; c < 3; ++c) window().get<ui::Label>(partNumber(c, part)).setCaption("***");
    else
        showPartNumbers(part);
}

void PerformancePage::showPartNumbers(int part)
{
    // The numbers come from the store, not from the bars.
    const auto& stored = form_.Store().PfmPart[part];
    const std::int32_t values[3] = {stored.DryLevel, stored.ReverbSend, stored.VariationSend};
    for (int c = 0; c < 3; ++c) window().get<ui::Label>(partNumber(c, part)).setCaption(std::to_string(values[c]));
}

void PerformancePage::showReturnNumbers()
{
    const auto& s = form_.Store();
    const auto& e = s.PfmEffect;
    const auto set = [this](const char* name, std::int32_t value) {
        window().get<ui::Label>(name).setCaption(std::to_string(value));
    };
    set("Pfm_Effect_ImageRevRtn", s.PfmCommon.ReverbRtn);
    set("Pfm_Effect_ImageVarRtn", s.PfmCommon.VariationRtn);
    // The last rows of the two types: SendVar-Rev, and InsDryLevel, SendIns-Var, SendIns-Rev.
    const int variationRows = form_.Tables.effectType(e.VariationType, tables::VariationBlock).RowCount;
    // The variation type's last row is its send to reverb, so it needs at least 2 rows and no more
    // than 18: with RowCount 12 that is VariationPara[11].
    if (variationRows >= 2 && variationRows <= core::kEffectRowCount)
        set("Pfm_Effect_ImageVarSendtoRev", e.VariationPara[variationRows - 1]);
    const int insertionRows = form_.Tables.effectType(e.InsertionType, tables::InsertionBlock).RowCount;
    // The insertion type's last three rows, read from the end: with RowCount 16, row 15 is the dry
    // level, row 14 the send to variation and row 13 the send to reverb.
    if (insertionRows >= 4 && insertionRows <= core::kEffectRowCount) {
        set("Pfm_Effect_ImageInsDryLvl", e.InsertionPara[insertionRows - 1]);
        set("Pfm_Effect_ImageInsSendtoVar", e.InsertionPara[insertionRows - 2]);
        set("Pfm_Effect_ImageInsSendtoRev", e.InsertionPara[insertionRows - 3]);
    }
}

void PerformancePage::RefreshEffects()
{
    auto& partGroup = *window().find("Pfm_Effect_PartParaGrp");
    auto& blockGroup = *window().find("Pfm_Effect_ParaGrp");
    // Both groups are hidden first; exactly one is shown again at the end, according to the tab.
    partGroup.setVisible(false);
    blockGroup.setVisible(false);
    // Row 0 is left visible; refreshEffectBlock shows again the other rows the current type uses.
    for (int row = 1; row < core::kEffectRowCount; ++row) showEffectRow(row, false);
    for (int p = 0; p < core::kPartCount; ++p) {
        const auto& part = form_.Store().PfmPart[p];
        families_.show(*insSw_[p], part.InsEffectSw);
        const std::int32_t values[3] = {part.DryLevel, part.ReverbSend, part.VariationSend};
        for (int c = 0; c < 3; ++c) families_.show(*sends_[p][c], values[c]);
    }
    families_.show(*individualOutput_, form_.Store().PfmEffect.IndividualOutput);
    // The switches as the radios now show them.
    for (int p = 0; p < core::kPartCount; ++p)
        showPartSwitch(p, window().get<ui::RadioGroup>(insSwName(p)).itemIndex() == 1);
    // The same tab-to-block mapping as shownEffectBlock: tab 0, or any tab past the blocks, shows
    // the part group.
    const int block = window().get<ui::TabControl>("Pfm_Effect_Tab").tabIndex() - 1;
    if (block < 0 || block >= tables::kEffectBlockCount) {
        partGroup.setVisible(true);
    } else {
        refreshEffectBlock(block);
        blockGroup.setVisible(true);
    }
    // Runs last, so the diagram's return and routing numbers come from the store whatever the row
    // callbacks wrote before.
    showReturnNumbers();
}

void PerformancePage::Pfm_Effect_TabSheetShow()
{
    // The diagram never changes: it is drawn when the sheet is first shown, not at start-up.
    if (!effectDiagramDrawn_) {
        // The flag is set after drawing, so later shows of the sheet skip it.
        drawEffectDiagram();
        effectDiagramDrawn_ = true;
    }
    // Both refreshes run under the flag; the pictures are drawn after it is lowered.
    form_.UpdatingControls = 1;
    RefreshEffects();
    RefreshEQ();
    form_.UpdatingControls = 0;
    DrawIndividualOutput();
    DrawInsertionRouting();
    // A picture that failed while a transfer ran is reported now, once nothing else runs.
    if (!form_.TransferRunning()) reportEqPicture();
}

void PerformancePage::Pfm_Effect_TabChange()
{
    // A tab change refreshes only the effect controls; the EQ and the pictures are left as they
    // are.
    form_.UpdatingControls = 1;
    RefreshEffects();
    form_.UpdatingControls = 0;
}

}  // namespace qp::performance
