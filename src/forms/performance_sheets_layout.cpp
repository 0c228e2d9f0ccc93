#include "forms/layout_rows.h"
#include "forms/performance_layout.h"
#include "forms/performance_sheets.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

ControlSpec sheet(const std::string& name, const std::string& caption)
{
    return {.kind = ControlKind::TabSheet, .name = name, .parent = "Pfm_PageControl", .caption = caption};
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
