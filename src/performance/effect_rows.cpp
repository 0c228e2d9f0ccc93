// One effect block on the Effect sheet: its type list and the 18 parameter rows, whose names,
// addresses, ranges and texts follow the block's current type.
#include "performance/performance_page.h"
#include "protocol/effect_tail_mirror.h"

namespace qp::performance {

namespace {
// Indexed by effect block 0..2, the order refreshEffectBlock uses.
constexpr const char* kBlockCaptions[3] = {"Reverb Effect Parameter", "Variation Effect Parameter",
                                           "Insertion Effect Parameter"};

// Row numbers are 1-based in control names: row 0 is "Pfm_Effect_Para1".
std::string rowStem(int row)
{
    return "Pfm_Effect_Para" + std::to_string(row + 1);
}

}  // namespace

int PerformancePage::shownEffectBlock()
{
    // Tab 0 of Pfm_Effect_Tab holds the part parameters, so tabs 1..3 map to blocks 0..2; any
    // other tab gives -1, which every caller reads as no block shown.
    const int block = window().get<ui::TabControl>("Pfm_Effect_Tab").tabIndex() - 1;
    return block >= 0 && block < tables::kEffectBlockCount ? block : -1;
}

void PerformancePage::showEffectRow(int row, bool on)
{
    rows_[static_cast<std::size_t>(row)]->bar.setVisible(on);
    rows_[static_cast<std::size_t>(row)]->edit.setVisible(on);
    // The row's label is found by name and dereferenced without a check, so every row needs a
    // "<stem>Text" control.
    window().find(rowStem(row) + "Text")->setVisible(on);
}

void PerformancePage::addEffectRows()
{
    for (int row = 0; row < core::kEffectRowCount; ++row) {
        // Each row is registered as read-only on the ReverbPara field with Select::EffectBlock,
        // its row number in the unit's third place; its edit text and side effects come from the
        // two callbacks below.
        rows_[row] = &families_.add(
            core::BarMember{.stem = rowStem(row),
                            .family = core::Family::ReadOnly,
                            .field = &core::fieldOf(&core::TPfmEffect::ReverbPara),
                            .select = core::Select::EffectBlock,
                            .unit = core::Unit{0, 0, row},
                            // Each refresh gives the bar its kind's own page; the keys always step by 10.
                            .largeStep = 10,
                            .pageStep = 10,
                            .shown = core::Shown::Text,
                            .text = [this, row](int position) { return effectRowText(row, position); },
                            .also = [this, row](int position) { effectRowChanged(row, position); }});
    }
}

// The text follows the shown block's current type: the row's parameter kind decides how the
// position is written. With no block tab shown it is empty.
std::string PerformancePage::effectRowText(int row, int position)
{
    const int block = shownEffectBlock();
    if (block < 0) return {};
    const auto& type = form_.Tables.effectType(core::effectTypeOf(form_.Store().PfmEffect, block), block);
    return form_.Tables.valueText(position, type.ParamKind[static_cast<std::size_t>(row)]);
}

void PerformancePage::effectRowChanged(int row, int position)
{
    const int block = shownEffectBlock();
    if (block < 0) return;
    auto& state = form_.State;
    // A negative entry means the row is not one the tail mirror keeps.
    const int entry = core::TailMirrorEntryOfRow(state, form_.Tables, block, row);
    if (entry >= 0) state.EffectTailMirror[entry] = position;
    // The first row can only ever be a pan; the others show the block's routing levels as the
    // mirror keeps them.
    if (row == 0) return;
    const auto show = [this, &state](const char* name, core::TailRow entry) {
        window().get<ui::Label>(name).setCaption(std::to_string(state.EffectTailMirror[entry]));
    };
    // Only the variation and insertion blocks have routing labels; a change in the reverb block
    // updates none.
    if (block == tables::VariationBlock) show("Pfm_Effect_ImageVarSendtoRev", core::SendVarRev);
    if (block == tables::InsertionBlock) {
        show("Pfm_Effect_ImageInsDryLvl", core::InsDryLevel);
        show("Pfm_Effect_ImageInsSendtoVar", core::SendInsVar);
        show("Pfm_Effect_ImageInsSendtoRev", core::SendInsRev);
    }
}

// Captions, maxima and large steps are set for all 18 rows, then the type list is rebuilt, then
// only the type's used rows get positions and are shown.
void PerformancePage::refreshEffectBlock(int block)
{
    const auto& e = form_.Store().PfmEffect;
    const int typeNumber = core::effectTypeOf(e, block);
    const auto& type = form_.Tables.effectType(typeNumber, block);
    auto& list = window().get<ui::ComboBox>("Pfm_Effect_Type");
    for (int row = 0; row < core::kEffectRowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        window().get<ui::Label>(rowStem(row) + "Text").setCaption(std::string(type.ParamName[r]));
        rows_[r]->bar.setMax(form_.Tables.valueMax(type.ParamKind[r]));
        rows_[r]->bar.setLargeStep(form_.Tables.valueStep(type.ParamKind[r]));
    }
    window().get<ui::GroupBox>("Pfm_Effect_ParaGrp").setCaption(kBlockCaptions[block]);
    std::vector<std::string> names;
    for (int t = 0; t < tables::effectTypeCountOf(block); ++t)
        names.emplace_back(form_.Tables.effectType(t, block).Name);
    list.setItems(names);
    list.setItemIndex(typeNumber);
    // The bar stops at its kind's ends; the text tells what the store holds.
    const std::int32_t* rows = core::effectRowsOf(e, block);
    for (int row = 0; row < core::kEffectRowCount; ++row) {
        // Row 0 is always filled and shown, even for a type with no rows; other rows stop at
        // RowCount. With RowCount 10, rows 0..9 show, and 10..17 stay as RefreshEffects hid them.
        if (row > 0 && row >= type.RowCount) break;
        const auto& pair = *rows_[static_cast<std::size_t>(row)];
        // The position comes straight from the store, and the edit text is formatted from that
        // same stored value.
        pair.bar.setPosition(rows[row]);
        pair.edit.setText(effectRowText(row, rows[row]));
        showEffectRow(row, true);
    }
}

void PerformancePage::Pfm_Effect_TypeChange()
{
    if (form_.UpdatingControls != 0) return;
    const int block = shownEffectBlock();
    auto& list = window().get<ui::ComboBox>("Pfm_Effect_Type");
    const int type = list.itemIndex();
    // When ChooseEffectType refuses the type, nothing is refreshed, sent or marked modified.
    if (block < 0 || !core::ChooseEffectType(form_.State, form_.Tables, block, type)) return;
    // The refresh runs under the flag, so guarded handlers do not act on the values it puts into
    // the controls.
    form_.UpdatingControls = 1;
    RefreshEffects();
    form_.UpdatingControls = 0;
    // Only the type travels; the defaults and the kept tail values are not sent.
    static const core::FieldDesc* const typeFields[3] = {&core::fieldOf(&core::TPfmEffect::ReverbType),
                                                         &core::fieldOf(&core::TPfmEffect::VariationType),
                                                         &core::fieldOf(&core::TPfmEffect::InsertionType)};
    // typeFields is indexed by block, so block 1 sends VariationType.
    sendField(*typeFields[block]);
    form_.MarkModified();
    // Focus goes back to the type list after the refresh has reset its items.
    list.setFocus();
}

}  // namespace qp::performance
