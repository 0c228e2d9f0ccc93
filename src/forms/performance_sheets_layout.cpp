#include "forms/performance_layout.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

ControlSpec group(const std::string& name, const std::string& parent, const std::string& caption, ui::Rect r)
{
    return {.kind = ControlKind::GroupBox, .name = name, .parent = parent, .bounds = r, .caption = caption};
}

ControlSpec sheet(const std::string& name, const std::string& caption)
{
    return {.kind = ControlKind::TabSheet, .name = name, .parent = "Pfm_PageControl", .caption = caption};
}

// The PartParameter sheet: one set of part controls for the part its tabs select.
void partSheet(std::vector<ControlSpec>& s)
{
    const std::string sheetName = "Pfm_Part_TabSheet";
    s.push_back({.kind = ControlKind::TabControl, .name = "Pfm_PartTab", .parent = sheetName,
                 .bounds = {4, 2, 320, 24}, .items = {"Part1", "Part2", "Part3", "Part4"}});

    s.push_back(group("Pfm_Part_ParaGrp", sheetName, "Part Parameter", {4, 30, 300, 200}));
    s.push_back({.kind = ControlKind::Label, .name = "Pfm_Part_VolumeText", .parent = "Pfm_Part_ParaGrp",
                 .bounds = {162, 18, 80, 16}, .caption = "Volume"});
    s.push_back({.kind = ControlKind::ScrollBar, .name = "Pfm_Part_VolumeBar", .parent = "Pfm_Part_ParaGrp",
                 .bounds = {162, 38, 88, 17}});
    s.push_back({.kind = ControlKind::EditBox, .name = "Pfm_Part_VolumeEdit", .parent = "Pfm_Part_ParaGrp",
                 .bounds = {254, 35, 38, 22}});
    s.push_back(group("Pfm_Part_EffectParaGrp", "Pfm_Part_ParaGrp", "Part Effect Parameter", {6, 100, 288, 94}));

    s.push_back(group("Pfm_Part_ToneGrp", sheetName, "Tone", {308, 30, 400, 200}));
    s.push_back(group("Pfm_Part_ToneParaGrp", "Pfm_Part_ToneGrp", "Tone Parameter", {6, 16, 190, 88}));
    s.push_back(group("Pfm_Part_LFO1Grp", "Pfm_Part_ToneGrp", "LFO1", {6, 106, 190, 88}));
    s.push_back(group("Pfm_Part_Filter_Grp", "Pfm_Part_ToneGrp", "Filter", {200, 16, 194, 178}));

    s.push_back(group("Pfm_Part_EGGrp", sheetName, "EG", {712, 30, 211, 98}));
    s.push_back(group("Pfm_Part_PEGGrp", sheetName, "PEG", {712, 130, 211, 126}));
    s.push_back(group("Pfm_Part_PitchGrp", sheetName, "Pitch", {4, 234, 300, 232}));

    s.push_back(group("Pfm_Part_OtherGrp", sheetName, "Other", {308, 234, 400, 232}));
    s.push_back(group("Pfm_Part_VelocityGrp", "Pfm_Part_OtherGrp", "Velocity", {6, 16, 194, 100}));
    s.push_back(group("Pfm_Part_ExpressionGrp", "Pfm_Part_OtherGrp", "Expression", {6, 120, 194, 50}));
    s.push_back(group("Pfm_Part_NoteGrp", "Pfm_Part_OtherGrp", "Note", {204, 16, 190, 100}));
    s.push_back(group("Pfm_Part_PanGrp", "Pfm_Part_OtherGrp", "Pan", {204, 120, 190, 106}));
}

void fseqControlSystemSheet(std::vector<ControlSpec>& s)
{
    const std::string sheetName = "Pfm_FSEQ_Ctrl_TabSheet";
    s.push_back(group("Pfm_Fseq_Grp", sheetName, "FSEQ", {4, 4, 300, 462}));
    s.push_back(group("Pfm_FseqSelectGrp", "Pfm_Fseq_Grp", "FSEQ", {6, 16, 288, 150}));
    s.push_back(group("Pfm_Fseq_SpeedGrp", "Pfm_Fseq_Grp", "Speed", {6, 170, 288, 120}));
    s.push_back(group("Pfm_CntlGrp", sheetName, "Control", {308, 4, 420, 462}));
    s.push_back(group("Pfm_SystemGrp", sheetName, "System Parameter", {732, 4, 191, 462}));
    s.push_back(group("Pfm_Cntl_AssignGrp", "Pfm_SystemGrp", "Controller Assign", {6, 16, 179, 300}));
    s.push_back(group("Pfm_SystemBulkDumpGrp", "Pfm_SystemGrp", "System Parameter", {6, 388, 179, 68}));
}

void effectSheet(std::vector<ControlSpec>& s)
{
    const std::string sheetName = "Pfm_Effect_TabSheet";
    // The return levels' numbers on the routing diagram.
    s.push_back({.kind = ControlKind::Label, .name = "Pfm_Effect_ImageRevRtn", .parent = sheetName,
                 .bounds = {236, 150, 30, 16}});
    s.push_back({.kind = ControlKind::Label, .name = "Pfm_Effect_ImageVarRtn", .parent = sheetName,
                 .bounds = {236, 250, 30, 16}});

    s.push_back({.kind = ControlKind::TabControl, .name = "Pfm_Effect_Tab", .parent = sheetName,
                 .bounds = {300, 2, 380, 24}, .items = {"Part Parameter", "Reverb", "Variation", "Insertion"}});
    s.push_back(group("Pfm_Effect_PartParaGrp", sheetName, "Part Effect Parameter", {300, 30, 380, 436}));
    for (int p = 1; p <= 4; ++p)
        s.push_back(group("Pfm_Effect_P" + std::to_string(p) + "ParaGrp", "Pfm_Effect_PartParaGrp",
                          "Part" + std::to_string(p), {6, 16 + 88 * (p - 1), 368, 86}));
    auto para = group("Pfm_Effect_ParaGrp", sheetName, "Effect Parameter", {300, 30, 380, 436});
    para.visible = false;
    s.push_back(para);

    s.push_back(group("Pfm_Effect_EQGrp", sheetName, "Equalizer", {684, 4, 239, 462}));
    s.push_back(group("Pfm_Effect_EQ_LowGrp", "Pfm_Effect_EQGrp", "EQ Low", {6, 150, 227, 100}));
    s.push_back(group("Pfm_Effect_EQ_MidGrp", "Pfm_Effect_EQGrp", "EQ Mid", {6, 254, 227, 100}));
    s.push_back(group("Pfm_Effect_EQ_HighGrp", "Pfm_Effect_EQGrp", "EQ High", {6, 358, 227, 100}));
}

}  // namespace

std::vector<ControlSpec> performanceSheetsLayout()
{
    std::vector<ControlSpec> s = {
        {.kind = ControlKind::PageControl, .name = "Pfm_PageControl", .parent = "Pfm_TabSheet",
         .bounds = {2, 100, 931, 502}},
        sheet("Pfm_Part_TabSheet", "PartParameter"),
        sheet("Pfm_FSEQ_Ctrl_TabSheet", "FSEQ , Control && System"),
        sheet("Pfm_Effect_TabSheet", "Effect"),
    };
    partSheet(s);
    fseqControlSystemSheet(s);
    effectSheet(s);
    return s;
}

}  // namespace qp::forms
