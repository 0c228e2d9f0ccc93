// The formant-sequence group of the "FSEQ , Control & System" sheet, and the sheet's refresh.
#include <algorithm>

#include "forms/performance_layout.h"
#include "performance/performance_page.h"
#include "platform/ui/pages.h"
#include "tables/value_texts.h"

namespace qp::performance {

using core::BarMember;
using core::ChoiceMember;
using core::Family;
using core::fieldOf;
using core::Shown;
using core::TPfmFseq;

namespace {

// Bars are raised to this maximum before they are positioned, so a position above an earlier,
// lower maximum is not cut down. It is also the ceiling when end steps and stored maxima are
// clamped.
constexpr int kStepBarMax = 511;  // the start-offset and loop bars before a sequence lowers them

// Reads a choice's control as a radio group to get its item index. A dynamic_cast on a reference
// throws std::bad_cast if the control is of another kind.
const ui::RadioGroup& radioOf(const core::Choice& c)
{
    return dynamic_cast<const ui::RadioGroup&>(c.control);
}

}  // namespace

// Registers the sheet's choices and bars with families_, keeps pointers to its lists and radio
// groups, wires their handlers and fills the internal list. Every other method here dereferences
// the fseq_ pointers set in this method.
void PerformancePage::addFseqSheet()
{
    auto& f = families_;
    auto& c = fseq_;
    // Every choice takes its field from the member pointer. The offset defaults to 0, so a choice
    // stores its item index unchanged unless it says otherwise.
    const auto choice = [&](const char* name, auto member, int offset = 0, std::function<void(int)> also = nullptr) {
        return &f.add(ChoiceMember{.name = name, .field = &fieldOf(member), .also = std::move(also), .offset = offset});
    };
    c.part = choice("Pfm_Fseq_Part", &TPfmFseq::Part);
    // Stored and sent as item + 1: 1 "scratch", 2 "fseq".
    c.mode = choice("Pfm_Fseq_Mode", &TPfmFseq::Mode, 1, [this](int) { applyModeRule(); });
    c.keyOnTrig = choice("Pfm_Fseq_KeyOnTrig", &TPfmFseq::KeyOnTrig);
    c.speedmidi = choice("Pfm_Fseq_Speedmidi", &TPfmFseq::Speedmidi);
    c.pitch = choice("Pfm_Fseq_Pitch", &TPfmFseq::Pitch);
    c.loopMode = choice("Pfm_Fseq_LoopMode", &TPfmFseq::LoopMode);

    // The speed's rest position 900 reads "100.0" (900 + 100 = 1000 tenths), which is five
    // characters and fits maxLength 5.
    c.speed = &f.add(BarMember{.stem = "Pfm_Fseq_Speed",
                               .family = Family::ReadOnly,
                               .field = &fieldOf(&TPfmFseq::Speed),
                               .rest = 900,
                               .largeStep = 100,
                               .pageStep = 500,
                               .shown = Shown::Text,
                               .maxLength = 5,
                               // The bar's position as a percentage with one decimal: 0 is "10.0".
                               .text = [](int position) { return tables::tenthsText(position + 100); }});
    // The step is both the bar's page and the edit's Page Up / Page Down.
    const auto plain = [&](const char* stem, auto member, int maxLength, int step) {
        return &f.add(BarMember{
            .stem = stem, .field = &fieldOf(member), .largeStep = step, .pageStep = step, .maxLength = maxLength});
    };
    // Eight velocity curves: a page of 10 would only ever reach an end.
    c.speedVel = plain("Pfm_Fseq_SpeedVel", &TPfmFseq::SpeedVel, 1, 1);
    // Two typed digits for the start delay.
    c.startDelay = plain("Pfm_Fseq_StartDelay", &TPfmFseq::StartDelay, 2, 10);
    // Three digits hold any step up to kStepBarMax's 511.
    c.startOffset = plain("Pfm_Fseq_StartOffset", &TPfmFseq::StartOffset, 3, 10);
    c.loopStart = plain("Pfm_Fseq_LoopStart", &TPfmFseq::LoopStart, 3, 10);
    c.loopEnd = plain("Pfm_Fseq_LoopEnd", &TPfmFseq::LoopEnd, 3, 10);
    // Shown signed around 64: position 64 reads as zero, and 74 reads +10.
    c.levelVel = &f.add(BarMember{.stem = "Pfm_Fseq_LevelVel",
                                  .family = Family::Signed,
                                  .field = &fieldOf(&TPfmFseq::LevelVel),
                                  .rest = 64,
                                  .largeStep = 10,
                                  .shown = Shown::Signed,
                                  .centre = 64});

    auto& w = window();
    c.bank = &w.get<ui::RadioGroup>("Pfm_Fseq_FseqBank");
    c.speedSelect = &w.get<ui::RadioGroup>("Pfm_Fseq_SpeedSelect");
    c.internal = &w.get<ui::ComboBox>("Pfm_Fseq_FseqInt");
    c.preset = &w.get<ui::ComboBox>("Pfm_Fseq_FseqPre");
    const auto controls = [&](std::initializer_list<const char*> names) {
        std::vector<ui::Control*> out;
        for (const char* n : names) out.push_back(&w.get<ui::Control>(n));
        return out;
    };
    // These groups are switched as a whole by enableInternalList and applyModeRule.
    c.internalControls =
        controls({"Pfm_Fseq_FseqInt", "Pfm_Fseq_FseqIntWrite", "Pfm_Fseq_FseqTestBtn", "Pfm_Fseq_FseqIntClear"});
    c.fseqModeOnly = controls({"Pfm_Fseq_KeyOnTrig", "Pfm_Fseq_SpeedGrp", "Pfm_Fseq_SpeedSelect", "Pfm_Fseq_LoopMode",
                               "Pfm_Fseq_StartDelayText", "Pfm_Fseq_StartDelayBar", "Pfm_Fseq_StartDelayEdit",
                               "Pfm_Fseq_LoopStartText", "Pfm_Fseq_LoopStartBar", "Pfm_Fseq_LoopStartEdit",
                               "Pfm_Fseq_LoopEndText", "Pfm_Fseq_LoopEndBar", "Pfm_Fseq_LoopEndEdit"});
    c.percentOnly = controls({"Pfm_Fseq_SpeedText", "Pfm_Fseq_SpeedBar", "Pfm_Fseq_SpeedEdit", "Pfm_Fseq_SpeedVelText",
                              "Pfm_Fseq_SpeedVelBar", "Pfm_Fseq_SpeedVelEdit"});

    c.bank->onClick = [this] { Pfm_Fseq_FseqBankClick(); };
    c.speedSelect->onClick = [this] { Pfm_Fseq_SpeedSelectClick(); };
    // The index is copied into the form first, because selectInternal reads it from
    // form_.FseqIntItemIndex and not from the list.
    c.internal->onChange = [this] {
        form_.FseqIntItemIndex = fseq_.internal->itemIndex();
        Pfm_Fseq_FseqIntChange();
    };
    c.preset->onChange = [this] { Pfm_Fseq_FseqPreChange(); };
    // The memory's own commands.
    w.get<ui::Button>("Pfm_Fseq_FseqIntWrite").onClick = [this] { form_.Pfm_Fseq_FseqIntWriteClick(); };
    w.get<ui::Button>("Pfm_Fseq_FseqTestBtn").onClick = [this] { form_.Pfm_Fseq_FseqTestBtnClick(); };
    w.get<ui::Button>("Pfm_Fseq_FseqIntClear").onClick = [this] { form_.FseqIntClear(); };
    w.get<ui::TabSheet>("Pfm_FSEQ_Ctrl_TabSheet").onShow = [this] { Pfm_FSEQ_Ctrl_TabSheetShow(); };
    // Fills the internal list once the handlers are set.
    ShowFseqIntItems();
}

// Clears every handler that captures this page on the FSEQ, controller and system groups,
// including each box in ctrlRows_.
void PerformancePage::unbindFseqControlSystemSheet()
{
    auto& w = window();
    fseq_.bank->onClick = nullptr;
    fseq_.speedSelect->onClick = nullptr;
    fseq_.internal->onChange = nullptr;
    fseq_.preset->onChange = nullptr;
    for (const char* b : {"Pfm_Fseq_FseqIntWrite", "Pfm_Fseq_FseqTestBtn", "Pfm_Fseq_FseqIntClear",
                          "Pfm_Cntl_AssignDefaultBtn", "Pfm_System_Request_Btn", "Pfm_System_Send_Btn"})
        w.get<ui::Button>(b).onClick = nullptr;
    w.get<ui::TabSheet>("Pfm_FSEQ_Ctrl_TabSheet").onShow = nullptr;
    for (auto& row : ctrlRows_) {
        for (auto* box : row.sources) box->onClick = nullptr;
        for (auto* box : row.parts) box->onClick = nullptr;
    }
}

// ---- enabling ---------------------------------------------------------------------------------

void PerformancePage::enableInternalList(bool on)
{
    for (auto* c : fseq_.internalControls) c->setEnabled(on);
}

// The bank choice is usable only when the system's FseqMemory is 1. The internal list is usable
// only when memory is on and bank 0 is shown. The presets take the opposite of the internal list,
// so with memory off they stay usable whatever the bank shows. With presetsToo false, the preset
// list is left as it was.
void PerformancePage::applyMemoryRule(bool presetsToo)
{
    const bool memory = form_.Store().SysParam.FseqMemory == 1;
    const bool internal = memory && fseq_.bank->itemIndex() == 0;
    fseq_.bank->setEnabled(memory);
    enableInternalList(internal);
    if (presetsToo) fseq_.preset->setEnabled(!internal);
}

// Mode "fseq" opens the speed, key-on trigger, loop mode, start delay and loop points; within
// it the speed select opens either the MIDI-clock ratio or the percentage with its velocity.
void PerformancePage::applyModeRule()
{
    // Mode item 1 is "fseq", and speed select item 0 is the MIDI-clock ratio. For example, mode
    // "fseq" with speed select 1 greys out the ratio and opens the percentage and its velocity.
    const bool fseqMode = radioOf(*fseq_.mode).itemIndex() == 1;
    const bool midi = fseq_.speedSelect->itemIndex() == 0;
    for (auto* c : fseq_.fseqModeOnly) c->setEnabled(fseqMode);
    fseq_.speedmidi->control.setEnabled(fseqMode && midi);
    for (auto* c : fseq_.percentOnly) c->setEnabled(fseqMode && !midi);
}

void PerformancePage::Pfm_FSEQ_Ctrl_TabSheetShow()
{
    applyMemoryRule(false);
}

// ---- sequence selection -------------------------------------------------------------------

void PerformancePage::showSequence(const ShownSequence& s)
{
    // A chosen sequence is not the store's yet: its edit boxes show where the bars stand.
    const std::array<const core::BarPair*, 3> steps = {fseq_.startOffset, fseq_.loopStart, fseq_.loopEnd};
    // The maximum is raised first so that stored loop points above the old maximum can be placed.
    for (const auto* p : steps) p->bar.setMax(kStepBarMax);
    // Only slot rows carry velocities; a preset row leaves both velocity bars as they are.
    if (s.velocities) {
        // Only selectInternal asks for the edits too; a test row moves the velocity bars alone.
        if (s.velocityEdits) {
            families_.showBar(*fseq_.speedVel, s.speedVel);
            families_.showBar(*fseq_.levelVel, s.levelVel);
        } else {
            fseq_.speedVel->bar.setPosition(s.speedVel);
            fseq_.levelVel->bar.setPosition(s.levelVel);
        }
    }
    families_.show(*fseq_.pitch, s.pitch);
    families_.showBar(*fseq_.startDelay, s.startDelay);
    families_.show(*fseq_.loopMode, s.loopMode);
    // Any newly chosen sequence starts at offset 0.
    families_.showBar(*fseq_.startOffset, 0);
    families_.showBar(*fseq_.loopStart, s.loopStart);
    families_.showBar(*fseq_.loopEnd, s.loopEnd);
    // An end step from a file header may lie anywhere.
    const int end = std::clamp(s.endStep, 0, kStepBarMax);
    // Lowering the maximum after positioning pulls any bar beyond the sequence's end back to it.
    for (const auto* p : steps) p->bar.setMax(end);
}

PerformancePage::ShownSequence PerformancePage::slotSequence(
    std::span<const std::int32_t, core::kFseqSlotColumnCount> r)
{
    using namespace core;
    // Picks the shown values out of a slot row by column, and always includes the velocities.
    return {.pitch = r[SlotPitch],
            .startDelay = r[SlotStartDelay],
            .loopMode = r[SlotLoopMode],
            .loopStart = r[SlotLoopStart],
            .loopEnd = r[SlotLoopEnd],
            .endStep = r[SlotEndStep],
            .velocities = true,
            .speedVel = r[SlotSpeedVel],
            .levelVel = r[SlotLevelVel]};
}

// The field is sent first. The document is marked modified only once StartingUp is 0.
void PerformancePage::sendSelection(const core::FieldDesc& field)
{
    // Moving a bar enables it: the mode decides again what stays usable.
    applyModeRule();
    sendField(field);
    // While the program starts, a selection is the synthesizer's own state, not an edit.
    if (form_.StartingUp == 0) form_.MarkModified();
}

// An index outside 0..kFseqSlotCount-1 stores and sends nothing and returns false.
// UpdatingControls is 1 while the bars move, so the sheet's own change handlers return at once; it
// is back at 0 before the send.
bool PerformancePage::selectInternal()
{
    const int i = form_.FseqIntItemIndex;
    if (i < 0 || i >= core::kFseqSlotCount) return false;
    form_.Store().PfmFseq.FseqInt = i;
    form_.UpdatingControls = 1;
    auto shown = slotSequence(form_.State.FseqSlotInfo[i]);
    shown.velocityEdits = true;
    showSequence(shown);
    form_.UpdatingControls = 0;
    sendSelection(fieldOf(&TPfmFseq::FseqInt));
    return true;
}

// Returns false when no preset is chosen (index -1). Preset rows carry no velocities, so the
// velocity bars keep what they show.
bool PerformancePage::selectPreset()
{
    const int j = fseq_.preset->itemIndex();
    if (j < 0) return false;
    form_.Store().PfmFseq.FseqPre = j;
    const auto& row = form_.Tables.fseqPreset(j);
    form_.UpdatingControls = 1;
    showSequence({.pitch = row.Pitch,
                  .startDelay = row.StartDelay,
                  .loopMode = row.LoopMode,
                  .loopStart = row.LoopStart,
                  .loopEnd = row.LoopEnd,
                  .endStep = row.EndStep});
    form_.UpdatingControls = 0;
    sendSelection(fieldOf(&TPfmFseq::FseqPre));
    return true;
}

void PerformancePage::Pfm_Fseq_FseqIntChange()
{
    // Refreshes set the list with UpdatingControls at 1; this makes those changes select nothing.
    if (form_.UpdatingControls != 0) return;
    selectInternal();
}

void PerformancePage::Pfm_Fseq_FseqPreChange()
{
    if (form_.UpdatingControls != 0) return;
    selectPreset();
}

// Stores the bank, switches the lists, selects that bank's current sequence and then sends the
// bank.
void PerformancePage::Pfm_Fseq_FseqBankClick()
{
    if (form_.UpdatingControls != 0) return;
    const int bank = fseq_.bank->itemIndex();
    if (bank < 0) return;
    form_.Store().PfmFseq.FseqBank = bank;
    const bool internal = bank == 0;
    enableInternalList(internal);
    fseq_.preset->setEnabled(!internal);
    // The sequence number goes out first, then the bank.
    const bool selected = internal ? selectInternal() : selectPreset();
    sendField(fieldOf(&TPfmFseq::FseqBank));
    // Without a sequence to choose the bank change is still an edit.
    if (!selected && form_.StartingUp == 0) form_.MarkModified();
}

// Stores the choice, reopens the matching controls and moves focus to the control that is now
// open.
void PerformancePage::Pfm_Fseq_SpeedSelectClick()
{
    if (form_.UpdatingControls != 0) return;
    const int select = fseq_.speedSelect->itemIndex();
    if (select < 0) return;
    form_.Store().PfmFseq.SpeedSelect = select;
    applyModeRule();
    // 10 00 18 carries the MIDI-clock ratio or the percentage, whichever is now chosen; the
    // other keeps its stored value.
    const bool midi = select == 0;
    if (midi)
        fseq_.speedmidi->control.setFocus();
    else
        fseq_.speed->edit.setFocus();
    // When the ratio group shows no item, choosing MIDI sends nothing, though the choice is still
    // stored and marked.
    const bool ratioShown = radioOf(*fseq_.speedmidi).itemIndex() >= 0;
    if (!midi || ratioShown) {
        sendField(midi ? fieldOf(&TPfmFseq::Speedmidi) : fieldOf(&TPfmFseq::Speed));
    }
    form_.MarkModified();
}

// ---- the internal list, the test --------------------------------------------------------------

void PerformancePage::ShowFseqIntItems()
{
    // Items come from form_.FseqIntItems, and the form's index is restored after the list is
    // refilled.
    fseq_.internal->setItems({form_.FseqIntItems.begin(), form_.FseqIntItems.end()});
    fseq_.internal->setItemIndex(form_.FseqIntItemIndex);
}

// Shows a test row without storing, sending or marking anything. The mode rule runs afterwards
// because moving bars enables them.
void PerformancePage::ShowFseqTestValues(std::span<const std::int32_t, core::kFseqSlotColumnCount> row)
{
    showSequence(slotSequence(row));
    applyModeRule();
}

// ---- refresh ----------------------------------------------------------------------------------

void PerformancePage::RefreshFseqControllersSystem()
{
    // Refreshes the three groups of the sheet in this order.
    refreshFseq();
    refreshControllerSets();
    refreshSystem();
}

void PerformancePage::refreshFseq()
{
    const auto& s = form_.Store().PfmFseq;
    auto& f = families_;
    f.show(*fseq_.part, s.Part);
    fseq_.bank->setItemIndex(s.FseqBank);
    fseq_.internal->setItemIndex(s.FseqInt);
    // The form takes back whatever index the list accepted, so it matches what is shown whatever
    // FseqInt held.
    form_.FseqIntItemIndex = fseq_.internal->itemIndex();
    fseq_.preset->setItemIndex(s.FseqPre);
    f.show(*fseq_.mode, s.Mode);
    f.show(*fseq_.keyOnTrig, s.KeyOnTrig);
    fseq_.speedSelect->setItemIndex(s.SpeedSelect);
    f.show(*fseq_.speedmidi, s.Speedmidi);
    f.show(*fseq_.speed, s.Speed);
    f.show(*fseq_.speedVel, s.SpeedVel);
    f.show(*fseq_.levelVel, s.LevelVel);
    f.show(*fseq_.pitch, s.Pitch);
    f.show(*fseq_.loopMode, s.LoopMode);
    f.show(*fseq_.startDelay, s.StartDelay);

    // The step bars take any stored position first; a lower maximum then moves the bar but
    // leaves the stored number in its edit box.
    const std::array<std::pair<const core::BarPair*, int>, 3> steps = {
        {{fseq_.startOffset, s.StartOffsetMax}, {fseq_.loopStart, s.LoopStartMax}, {fseq_.loopEnd, s.LoopEndMax}}};
    // With every bar back at 511, the stored positions below can be placed.
    for (const auto& [p, max] : steps) p->bar.setMax(kStepBarMax);
    f.show(*fseq_.startOffset, s.StartOffset);
    f.show(*fseq_.loopStart, s.LoopStart);
    f.show(*fseq_.loopEnd, s.LoopEnd);
    // Maxima come from documents and dumps too: kept within the bars' own range.
    for (const auto& [p, max] : steps) p->bar.setMax(std::clamp(max, 0, kStepBarMax));

    // The rules run last because filling the rows above enables them; true lets the preset list
    // follow the memory rule too.
    applyMemoryRule(true);
    applyModeRule();
}

}  // namespace qp::performance
