#pragma once
// The Voice page: one set of controls for the voice that Vc_VoiceTab shows and, below, for the
// operator that Vc_OperatorTab shows. It registers itself with the main window, which reaches
// it only through VoicePageServices.
//
// The page is built in parts, one file each: the frame and its refresh (voice_page.cpp), the
// name, LFOs, filter and control slots (voice_common.cpp), the algorithm (algorithm.cpp), the
// envelopes (envelopes.cpp), the operators' refresh and shared rows (operator_refresh.cpp),
// the two oscillators (operator_voiced.cpp, operator_unvoiced.cpp), the mutes
// (operator_mutes.cpp) and the EG-shape strip (eg_presets.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/page_services.h"
#include "core/value_controls.h"
#include "voice/eg_presets.h"
#include "voice/operator_members.h"

namespace qp::voice {

struct EnvelopeGeometry;

class VoicePage : public core::VoicePageServices {
public:
    // Builds the page's controls into the main window's Vc_TabSheet and binds them.
    explicit VoicePage(core::TMainForm& form);
    ~VoicePage() override;
    VoicePage(const VoicePage&) = delete;
    VoicePage& operator=(const VoicePage&) = delete;

    // Fills the whole page under UpdatingControls and clears the flag, whatever it was. The
    // page shows the voice of the shown voice tab, which its handlers edit: a call for another
    // voice fills it from the shown one, so that what the page shows is what it edits.
    void RefreshVoicePage(int voice) override;
    // The voice-common controls, the algorithm picture, the mute buttons and the two common
    // envelope pictures of voice v; the caller holds UpdatingControls.
    void RefreshVoiceCommon(int v);

    // Another voice tab, another operator tab chosen.
    void Vc_VoiceTabChange();
    void Vc_OperatorTabChange();

    // The algorithm: typed, stepped by keys or the up-down, or picked from the pictures.
    void Vc_AlgorithmEditChange();
    void Vc_AlgorithmEditKeyDown(int key);
    // Our up-down reports a click after it moved (and wrote the edit box): the keys go on
    // from the edit box.
    void Vc_AlgorithmUpDownChanging();
    void Vc_AlgorithmBtnClick();

    // The part's filter switch, shared with the part sheet.
    void Vc_FilterPartSwClick();

    // ---- the operators (operator_*.cpp) -----------------------------------------------------
    // The mute button of operator 0..7 of the shown voice as it now stands (clicked, set by
    // "ALL" or run again after an operator paste): sends the switch byte with the muted
    // operators off, then the level, 0 or the stored one. Stores and marks nothing.
    void OpMuteClick(bool voiced, int op) override;
    void V_OPAllMuteButtonClick();
    void U_OPAllMuteButtonClick();
    // What the oscillators do beyond their families.
    void Vc_VOpFseqSwClick();
    void Vc_VOpFormChange();
    void Vc_VOpFreqModeClick();
    void Vc_VOpFreqCoarseEditKeyDown(int key);
    void Vc_UOpFseqSwClick();
    void Vc_UOpFreqModeClick();
    void Vc_UOpFreqCoarseEditKeyDown(int key);

    // ---- hooks filled by the envelope and operator parts of the page ------------------------
    // Rows 16..26 of the common refresh: the filter and pitch envelope controls of voice v.
    void RefreshEnvelopes(int v);
    void DrawFilterEG();
    void DrawPitchEG();
    // The operator groups from voiced or unvoiced operator k of voice v; the caller holds
    // UpdatingControls.
    void RefreshVoicedOperator(int v, int k);
    void RefreshUnvoicedOperator(int v, int k);

    // ---- the envelopes (envelopes.cpp) ----------------------------------------------------
    // The FilterEG and PitchEG sheets were shown: their picture is drawn.
    void Vc_FilterEGTabSheetShow();
    void Vc_PitchEGTabSheetShow();
    // The operator's amplitude and frequency EG rows from voiced operator t (0..7) or unvoiced
    // operator t - 8 of voice v, then both operator pictures; the caller holds UpdatingControls.
    void ShowOperatorEnvelopes(int v, int t);
    // The operator pictures from what the bars now show.
    void DrawOperatorEG();
    void DrawOperatorFreqEG();
    // How often each picture was drawn: filter, pitch, operator amplitude, operator frequency.
    const std::array<int, 4>& envelopeDraws() const { return envelopeDraws_; }

    // For the page's parts.
    core::TMainForm& form() { return form_; }
    core::ValueControls& families() { return families_; }
    ui::Window& window() { return form_.Form(); }
    // The voice of Vc_VoiceTab and the operator tab of Vc_OperatorTab (0..7 voiced, 8..15 unvoiced).
    int shownVoice() const;
    int shownOperatorTab() const;

private:
    // A value control that the common refresh fills from its field.
    struct Row {
        const core::BarPair* pair = nullptr;
        const core::Choice* choice = nullptr;
    };
    void showRows(const std::vector<Row>& rows, int v);

    void addCommonMembers();
    void addAlgorithm();
    // Members and handlers of the envelope and operator parts.
    void addEnvelopeMembers();
    void addOperatorMembers();
    void unbindEnvelopes();
    void drawEnvelope(int picture, const char* image, const EnvelopeGeometry& g);
    void addVoicedOscillator();
    void addUnvoicedOscillator();
    void addOperatorMutes();
    // The mute button of operator 0..7 of one kind.
    ui::ToggleButton& muteButton(bool voiced, int op);
    void allMuteClick(bool voiced);
    void unbindOperators();
    // Fills rows from voiced or unvoiced operator k of voice v.
    void showOperatorRows(const std::vector<OperatorRow>& rows, bool voiced, int v, int k);
    // Enables, disables, shows or hides the controls of the rows the states decide.
    void applyOperatorStates(const OperatorControlStates& states);
    // Both formant-sequence switches: the track follows, the byte goes out with mutes masked.
    void fseqSwitchClick(bool voiced);
    // The formant-sequence switch byte of operator k's kind that holds operator k: operator
    // 8's own, or the mask of operators 1-7; a muted operator counts as off.
    void sendSwitchByte(bool voiced, int v, int k);
    void sendField(const core::FieldDesc& field, int v, int k);
    void setUnvoicedFreqBars(int coarse, int fine);  // shown only: nothing stored or sent
    void dropLinkFF();
    std::string voicedFreqText();
    std::string unvoicedFreqText();
    void bindFrame();
    void unbindFrame();
    void refreshOperator(int v);
    void showAlgorithm(int v);
    void showAlgorithmPicture(int algorithm);
    // Row 30 of the common refresh, and the algorithm's last step: the attenuation controls of
    // a shown voiced operator, enabled only where the algorithm lets it be set.
    void enableAttenuation(int algorithm);

    core::TMainForm& form_;
    core::ValueControls families_;

    const core::NameEdit* name_ = nullptr;
    std::vector<Row> lfoRows_;     // rows 2..7
    std::vector<Row> filterRows_;  // rows 9..15
    std::vector<Row> slotRows_;    // rows 27, 28
    std::vector<Row> generalRows_;  // rows 31, 32
    int shownPicture_ = 0;          // the algorithm whose picture the page shows

    // The envelope pairs that the pictures read.
    struct EnvelopePairs {
        std::array<const core::BarPair*, 4> filterTime{}, filterLevel{};
        const core::BarPair* filterDepth = nullptr;
        std::array<const core::BarPair*, 4> pitchTime{};
        std::array<const core::BarPair*, 5> pitchLevel{};
        const core::BarPair* opHold = nullptr;
        std::array<const core::BarPair*, 4> opTime{}, opLevel{};
        // Initial level, attack level, attack time, decay time.
        std::array<const core::BarPair*, 4> opFreq{};
    };
    EnvelopePairs envelopePairs_;
    std::vector<Row> filterEGRows_;  // rows 16..21
    std::vector<Row> pitchEGRows_;   // rows 22..26
    std::vector<const core::BarPair*> operatorEGRows_;  // the amplitude, then the frequency EG
    std::array<int, 4> envelopeDraws_{};
    OperatorMembers op_;
    std::unique_ptr<EGShapePresets> shapePresets_;  // the EG-shape strip (eg_presets.cpp)
};

}  // namespace qp::voice
