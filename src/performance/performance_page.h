#pragma once
// The Performance page: the common strip and the sheets below it. It registers itself with
// the main window, which reaches it only through PerformancePageServices.
#include "core/main_form.h"
#include "core/page_services.h"
#include "core/value_controls.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

    // ---- the Effect sheet ----------------------------------------------------------------
    // The part sends, switches and individual output, and the block that Pfm_Effect_Tab shows;
    // the caller holds UpdatingControls.
    void RefreshEffects();
    // The equalizer and its picture; the caller holds UpdatingControls. A picture that can't be
    // read leaves the image empty and is reported when the sheet is next shown.
    void RefreshEQ();
    // The insertion switches' lines, from what their radios show.
    void DrawInsertionRouting();
    // The individual output's paths, from the store.
    void DrawIndividualOutput();
    void Pfm_Effect_TabSheetShow();
    void Pfm_Effect_TabChange();
    void Pfm_Effect_TypeChange();

    // The screen resolution the insertion routing scales by.
    std::function<int()> ScreenDpiX;
    // Where the equalizer pictures are read from.
    std::filesystem::path GraphicsFolder;
    // The PartParameter sheet's handlers that do more than their family: the voice and the
    // receive channels of the shown part, and its filter switch.
    void Pfm_Part_BankNumChange();
    void Pfm_Part_PrgNumChange();
    void Pfm_Part_RcvChChange();
    void Pfm_Part_RcvChMaxChange();
    void Pfm_Part_FilterSwClick();

    // ---- the "FSEQ , Control & System" sheet ------------------------------------------------
    // The sheet from the store; the caller holds UpdatingControls. TMainForm::FseqIntItemIndex
    // follows what the internal list then shows.
    void RefreshFseqControllersSystem() override;
    // The internal sequence TMainForm::FseqIntItemIndex chosen: its slot's values shown (not
    // stored), the choice stored and sent whatever the bank shows.
    void Pfm_Fseq_FseqIntChange() override;
    void ShowFseqIntItems() override;
    void ShowFseqTestValues(std::span<const std::int32_t, core::kFseqSlotColumnCount> row) override;
    // The bank radio, the internal list and its buttons by the formant-sequence memory.
    void Pfm_FSEQ_Ctrl_TabSheetShow();
    void Pfm_Fseq_FseqBankClick();
    void Pfm_Fseq_FseqPreChange();
    void Pfm_Fseq_SpeedSelectClick();
    // Any of the 14 source boxes, or of the 4 part boxes, of controller row 0..7: all of the
    // row's switches are written from its boxes and sent.
    void Pfm_Ctrl_ChkN_KN1Click(int row);
    void Pfm_Ctrl_ChkN_P1Click(int row);
    void Pfm_Cntl_AssignDefaultBtnClick();

private:
    void addCommonStrip();
    void addPartSheet();
    void addPartVoiceChannels();
    // Lets go of the part sheet's own handlers (the families let go of theirs).
    void releasePartSheet();
    void enablePartVolume(bool on);

    void addEffectSheet();
    void addEffectSends();
    void addEffectRows();
    void addEqualizer();
    void drawEffectDiagram();
    static std::string insSwName(int part);
    // A part's nine send controls, and its three numbers on the diagram.
    void enablePartSends(int part, bool on);
    void showPartNumbers(int part);
    // On: the sends disabled and "***" for the numbers; off: enabled, with the stored levels.
    void showPartSwitch(int part, bool on);
    // The rows of block 0..2 under its stored type.
    void refreshEffectBlock(int block);
    // The name, bar and edit box of row 0..17.
    void showEffectRow(int row, bool on);
    // The diagram's numbers of the returns and of the two effects' own sends, from the store.
    void showReturnNumbers();
    // Row 0..17 was moved to `position` by the user.
    void effectRowChanged(int row, int position);
    std::string effectRowText(int row, int position);
    int shownEffectBlock();
    // The picture of the shapes the two radios show; the error text when it can't be read.
    std::string loadEqPicture();
    void eqShapeClicked(const char* band, int index);
    void reportEqPicture();
    void enableEqQ(const char* band, bool on);
    // A part sheet row as its layout made it, edited in the part Pfm_PartTab shows.
    core::BarMember partBarMember(const std::string& name);
    // The label, bar and edit box of each row, on or off.
    void enablePartRows(std::initializer_list<const char*> names, bool on);
    // The bank, program list and receive channels of the part, as a refresh shows them.
    void showVoiceChannels(int part);
    // The program list of bank 0..12, built afresh from the voice names; empty and disabled
    // for "off".
    void buildProgramList(int bank);
    ui::Window& window() { return form_.Form(); }
    // The label, bar and edit box of the value row <stem>, on or off.
    void enableValueRow(const std::string& stem, bool on);
    // Sends the field of `unit` as the store now holds it.
    void sendField(const core::FieldDesc& field, core::Unit unit = {});

    // The "FSEQ , Control & System" sheet.
    void addFseqSheet();
    void addControllerSets();
    void addSystemSheet();
    void unbindFseqControlSystemSheet();
    void refreshFseq();
    void refreshControllerSets();
    void refreshSystem();
    // A sequence's playing values in the controls, under UpdatingControls; nothing stored.
    struct ShownSequence {
        int pitch, startDelay, loopMode, loopStart, loopEnd, endStep;
        bool velocities = false;     // a slot or a tested file brings its two velocities;
        bool velocityEdits = false;  // their edit boxes follow for a chosen slot, not for a test
        int speedVel = 0, levelVel = 64;
    };
    void showSequence(const ShownSequence& s);
    static ShownSequence slotSequence(std::span<const std::int32_t, core::kFseqSlotColumnCount> row);
    // The selection steps of the two lists; false, doing nothing, when the list shows no item.
    bool selectInternal();
    bool selectPreset();
    void sendSelection(const core::FieldDesc& field);
    // Enabled states from what the controls show.
    void applyModeRule();
    void applyMemoryRule(bool presetsToo);
    void enableInternalList(bool on);
    void enableCtrlRow(int row, int dest);
    void drawSourcePicture();
    void sendPacked(const core::FieldDesc& field, int row);

    struct FseqControls {
        const core::Choice* part = nullptr;
        const core::Choice* mode = nullptr;
        const core::Choice* keyOnTrig = nullptr;
        const core::Choice* speedmidi = nullptr;
        const core::Choice* pitch = nullptr;
        const core::Choice* loopMode = nullptr;
        const core::BarPair* speed = nullptr;
        const core::BarPair* speedVel = nullptr;
        const core::BarPair* levelVel = nullptr;
        const core::BarPair* startDelay = nullptr;
        const core::BarPair* startOffset = nullptr;
        const core::BarPair* loopStart = nullptr;
        const core::BarPair* loopEnd = nullptr;
        ui::RadioGroup* bank = nullptr;
        ui::RadioGroup* speedSelect = nullptr;
        ui::ComboBox* internal = nullptr;
        ui::ComboBox* preset = nullptr;
        std::vector<ui::Control*> internalControls;  // the list and its three buttons
        std::vector<ui::Control*> fseqModeOnly;      // enabled in mode "fseq"
        std::vector<ui::Control*> percentOnly;       // ... with speed select "%"
    } fseq_;
    struct CtrlRow {
        std::vector<ui::CheckBox*> sources;
        std::vector<ui::CheckBox*> parts;
        const core::Choice* dest = nullptr;
        const core::BarPair* depth = nullptr;
    };
    std::vector<CtrlRow> ctrlRows_;
    std::optional<int> destListsType_;  // the insertion type the destination lists name
    std::vector<const core::Choice*> assigns_;
    std::vector<const core::Choice*> systemChoices_;
    const core::BarPair* mstrTune_ = nullptr;
    const core::BarPair* mstrNote_ = nullptr;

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

    std::array<const core::Choice*, core::kPartCount> insSw_{};
    std::array<std::array<const core::BarPair*, 3>, core::kPartCount> sends_{};  // dry, reverb, variation
    const core::Choice* individualOutput_ = nullptr;
    std::array<const core::BarPair*, core::kEffectRowCount> rows_{};
    std::array<const core::Choice*, 2> eqShapes_{};    // low, high
    std::array<const core::BarPair*, 9> eqValues_{};  // freq, gain, Q of low, mid, high
    bool effectDiagramDrawn_ = false;
    std::string eqPictureError_;  // not reported yet
    std::filesystem::path shownEqPicture_;
    // The part sheet's members that a refresh shows straight from their field.
    std::vector<const core::BarPair*> partBars_;
    std::vector<const core::Choice*> partChoices_;
    const core::BarPair* reserveNote_ = nullptr;
    const core::PanPair* partPan_ = nullptr;
};

}  // namespace qp::performance
