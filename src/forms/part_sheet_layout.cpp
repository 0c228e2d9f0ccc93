#include "forms/layout_rows.h"
#include "forms/performance_sheets.h"

namespace qp::forms {

// The PartParameter sheet: one set of part controls for the part its tabs select.
void partSheet(std::vector<ui::ControlSpec>& s)
{
    const std::string sheetName = "Pfm_Part_TabSheet";
    s.push_back({.kind = ui::ControlKind::TabControl, .name = "Pfm_PartTab", .parent = sheetName,
                 .bounds = {4, 2, 320, 24}, .items = {"Part1", "Part2", "Part3", "Part4"}});

    s.push_back(group("Pfm_Part_ParaGrp", sheetName, "Part Parameter", {4, 30, 300, 200}));
    s.push_back({.kind = ui::ControlKind::Label, .name = "Pfm_Part_VolumeText", .parent = "Pfm_Part_ParaGrp",
                 .bounds = {162, 18, 80, 16}, .caption = "Volume"});
    s.push_back({.kind = ui::ControlKind::ScrollBar, .name = "Pfm_Part_VolumeBar", .parent = "Pfm_Part_ParaGrp",
                 .bounds = {162, 38, 88, 17}});
    s.push_back({.kind = ui::ControlKind::EditBox, .name = "Pfm_Part_VolumeEdit", .parent = "Pfm_Part_ParaGrp",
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

}  // namespace qp::forms
