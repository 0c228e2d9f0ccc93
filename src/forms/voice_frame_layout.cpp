// The Voice page's frame: the voice tabs around the whole page, the name, the common group with
// its sheets, the general group with the algorithm and the operator mutes, and the operator tabs.
#include "forms/category_items.h"
#include "forms/voice_layout.h"
#include "forms/voice_rows.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

// Every sheet is a child of Vc_CommonPageControl, and its caption is the tab's text.
ControlSpec sheet(const std::string& name, const std::string& caption)
{
    return {.kind = ControlKind::TabSheet, .name = name, .parent = "Vc_CommonPageControl", .caption = caption};
}

// Gives eight items, prefix+"1" to prefix+"8".
std::vector<std::string> numbered(const std::string& prefix)
{
    std::vector<std::string> items;
    for (int k = 1; k <= 8; ++k) items.push_back(prefix + std::to_string(k));
    return items;
}

// Voiced operators on the upper rows, unvoiced ones below, each kind with its "ALL" button.
void operatorMutes(std::vector<ControlSpec>& s)
{
    const std::string grp = "Vc_OperatorMuteGrp";
    // Parented to Vc_GeneralGrp, which generalGroup pushes before it calls this function.
    s.push_back(group(grp, "Vc_GeneralGrp", "Operator Mute", {412, 8, 234, 126}));
    struct Kind {
        const char* all;
        const char* stem;
        const char* caption;
        int top;
    };
    // The two kinds sit 56 apart (tops 16 and 72). Each has eight toggles in two rows of four, and
    // its 45-high ALL button covers both rows.
    for (const Kind k : {Kind{"V_OPAllMuteButton", "Vc_OpMute_VOp", "V-OP", 16},
                         Kind{"U_OPAllMuteButton", "Vc_OpMute_UOp", "U-OP", 72}}) {
        s.push_back({.kind = ControlKind::Button, .name = k.all, .parent = grp, .bounds = {6, k.top, 30, 45},
                     .caption = "ALL"});
        // op % 4 picks the column and op / 4 the row; e.g. op 5 goes to x 85, y top + 23, with the
        // caption "V-OP6" or "U-OP6".
        for (int op = 0; op < 8; ++op)
            s.push_back({.kind = ControlKind::ToggleButton, .name = k.stem + std::to_string(op + 1), .parent = grp,
                         .bounds = {40 + 45 * (op % 4), k.top + 23 * (op / 4), 45, 22},
                         .caption = k.caption + std::to_string(op + 1)});
    }
    // A thin line at y 65 between the V-OP rows (16 to 61) and the U-OP rows (from 72).
    s.push_back({.kind = ControlKind::Bevel, .name = "OPMuteBevel", .parent = grp, .bounds = {6, 65, 214, 3}});
}

void generalGroup(std::vector<ControlSpec>& s)
{
    const std::string grp = "Vc_GeneralGrp";
    s.push_back(group(grp, kVoiceFrame, "General", {kRightColumn, 1, 653, 142}));
    s.push_back(label("Vc_AlgorithmText", grp, "Algorithm", {8, 18, 56, 14}));
    s.push_back({.kind = ControlKind::EditBox, .name = "Vc_AlgorithmEdit", .parent = grp, .bounds = {8, 34, 30, 20},
                 .maxLength = 2, .text = "1"});
    // Tied to the edit box, with a range of 1 to 88. The position 1 matches the edit's text "1",
    // and the edit's two-character limit fits the largest value.
    s.push_back({.kind = ControlKind::UpDown, .name = "Vc_AlgorithmUpDown", .parent = grp, .bounds = {38, 34, 16, 20},
                 .min = 1, .max = 88, .position = 1, .associate = "Vc_AlgorithmEdit"});
    s.push_back({.kind = ControlKind::Button, .name = "Vc_AlgorithmBtn", .parent = grp, .bounds = {8, 62, 52, 24},
                 .caption = "Select"});
    s.push_back({.kind = ControlKind::Image, .name = "Vc_AlgorithmImage", .parent = grp, .bounds = {66, 16, 200, 120}});

    valuePair(s, grp, "Vc_Feedback", "Feedback", {274, 16, 100, 14}, {274, 33, 96, 16}, {374, 31, 30, 20},
              {.max = 7, .maxLength = 1});
    valuePair(s, grp, "Vc_NoteShift", "Note Shift", {274, 56, 100, 14}, {274, 73, 96, 16}, {374, 71, 30, 20},
              signedValues(48, 24, 4, 3));
    s.push_back({.kind = ControlKind::Button, .name = "Vc_GetDataBtn", .parent = grp, .bounds = {274, 104, 64, 28},
                 .caption = "Receive"});
    s.push_back({.kind = ControlKind::Button, .name = "Vc_SendDataBtn", .parent = grp, .bounds = {342, 104, 64, 28},
                 .caption = "Transmit"});
    operatorMutes(s);
}

}  // namespace

// voiceLayout calls this first, so the frame, the name and common groups, the six empty sheets and
// the general group all come before the controls that name them as parent.
void voiceFrame(std::vector<ControlSpec>& s)
{
    // Fills the page; the name and the common sheets stand in its left column.
    s.push_back({.kind = ControlKind::TabControl, .name = kVoiceFrame, .parent = "Vc_TabSheet",
                 .bounds = {0, 0, 937, 609}, .items = {"Voice1", "Voice2", "Voice3", "Voice4"}, .holdsControls = true});
    s.push_back(group("Vc_NameGrp", kVoiceFrame, "Name&&Category", {1, 1, 276, 42}));
    s.push_back({.kind = ControlKind::EditBox, .name = "Vc_Name", .parent = "Vc_NameGrp", .bounds = {8, 17, 100, 20},
                 .maxLength = 10, .text = "Init Voice"});
    s.push_back(combo("Vc_Category", "Vc_NameGrp", {114, 17, 140, 20}, categoryItems()));

    s.push_back(group("Vc_CommonGrp", kVoiceFrame, "Common", {1, 45, 276, 538}));
    s.push_back({.kind = ControlKind::PageControl, .name = "Vc_CommonPageControl", .parent = "Vc_CommonGrp",
                 .bounds = {4, 16, 268, 518}, .tabsPerRow = 3});
    s.push_back(sheet("Vc_LFOTabSheet", "LFO"));
    s.push_back(sheet("Vc_FilterTabSheet", "Filter"));
    s.push_back(sheet("Vc_FilterEGTabSheet", "FilterEG"));
    s.push_back(sheet("Vc_PitchEGTabSheet", "PitchEG"));
    s.push_back(sheet("Vc_FormantTabSheet", "Formant Control"));
    s.push_back(sheet("Vc_FmTabSheet", "FM Control"));

    generalGroup(s);

    // Gives 16 tabs, VOp1 to VOp8 then UOp1 to UOp8; with 8 tabs per row, each kind fills its own
    // row. The 44-high control ends 2 pixels above kOperatorRow.
    auto ops = numbered("VOp");
    for (auto& u : numbered("UOp")) ops.push_back(u);
    s.push_back({.kind = ControlKind::TabControl, .name = "Vc_OperatorTab", .parent = kVoiceFrame,
                 .bounds = {kRightColumn, kOperatorRow - 46, 424, 44}, .items = ops, .tabsPerRow = 8});
}

// Pushes the frame first, then fills the common sheets, then the operator groups, and returns
// every spec in push order.
std::vector<ControlSpec> voiceLayout()
{
    std::vector<ControlSpec> s;
    voiceFrame(s);
    lfoSheet(s);
    filterSheet(s);
    filterEGSheet(s);
    pitchEGSheet(s);
    controlSheets(s);
    voicedOscillator(s);
    unvoicedOscillator(s);
    operatorEGGroups(s);
    operatorSensitivities(s);
    return s;
}

}  // namespace qp::forms
