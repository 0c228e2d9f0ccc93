#include "forms/effect_diagram.h"
#include "platform/ui/image.h"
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

// A value row of the Effect sheet: its caption label, bar and edit box, named from one stem.
void effectRow(std::vector<ControlSpec>& s, const std::string& stem, const std::string& parent,
               const std::string& caption, ui::Point at, int labelWidth, int barWidth, int editWidth)
{
    s.push_back(label(stem + "Text", parent, caption, {at.x, at.y + 3, labelWidth, 16}));
    s.push_back(bar(stem + "Bar", parent, {at.x + labelWidth + 2, at.y + 2, barWidth, 17}));
    auto e = edit(stem + "Edit", parent, {at.x + labelWidth + barWidth + 6, at.y, editWidth, 21});
    e.text = "0";
    s.push_back(e);
}

ControlSpec radio(const std::string& name, const std::string& parent, const std::string& caption, ui::Rect r,
                  std::vector<std::string> items, int columns)
{
    return {.kind = ControlKind::RadioGroup, .name = name, .parent = parent, .bounds = r, .caption = caption,
            .items = std::move(items), .columns = columns};
}

// The routing diagram with its two overlays and the numbers laid over it.
void effectDiagram(std::vector<ControlSpec>& s, const std::string& sheetName)
{
    namespace d = effect_diagram;
    s.push_back({.kind = ControlKind::Image, .name = "Pfm_Effect_Image", .parent = sheetName, .bounds = d::kImage});
    s.push_back({.kind = ControlKind::Image, .name = "Pfm_Effect_ImageInsSw", .parent = sheetName,
                 .bounds = d::onSheet(d::kInsSw)});
    s.push_back({.kind = ControlKind::Image, .name = "Pfm_Effect_ImageIndividual", .parent = sheetName,
                 .bounds = d::onSheet(d::kIndividual)});
    const auto number = [&](const std::string& name, ui::Rect r) {
        auto l = label(name, sheetName, "0", d::onSheet(r));
        l.centred = true;
        l.bold = true;
        s.push_back(l);
    };
    const char* partNumbers[] = {"Pfm_Effect_ImageDryLvl", "Pfm_Effect_ImageRevSend", "Pfm_Effect_ImageVarSend"};
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c) number(partNumbers[c] + std::to_string(p + 1), d::partNumber(p, c));
    number("Pfm_Effect_ImageInsDryLvl", d::insertionNumber(0));
    number("Pfm_Effect_ImageInsSendtoRev", d::insertionNumber(1));
    number("Pfm_Effect_ImageInsSendtoVar", d::insertionNumber(2));
    number("Pfm_Effect_ImageVarRtn", d::kVarReturnNumber);
    number("Pfm_Effect_ImageVarSendtoRev", d::kVarToReverbNumber);
    number("Pfm_Effect_ImageRevRtn", d::kRevReturnNumber);
}

void effectSheet(std::vector<ControlSpec>& s)
{
    const std::string sheetName = "Pfm_Effect_TabSheet";
    effectDiagram(s, sheetName);

    s.push_back({.kind = ControlKind::TabControl, .name = "Pfm_Effect_Tab", .parent = sheetName,
                 .bounds = {324, 2, 364, 24}, .items = {"Part Parameter", "Reverb", "Variation", "Insertion"}});

    // Tab 0: each part's insertion switch and its three levels, then the individual output.
    const std::string partPara = "Pfm_Effect_PartParaGrp";
    s.push_back(group(partPara, sheetName, "Part Effect Parameter", {324, 28, 364, 444}));
    for (int p = 1; p <= 4; ++p) {
        const std::string stem = "Pfm_Effect_P" + std::to_string(p);
        s.push_back(group(stem + "ParaGrp", partPara, "Part" + std::to_string(p), {6, 16 + 90 * (p - 1), 352, 88}));
        s.push_back(radio(stem + "InsSw", stem + "ParaGrp", "InsSw", {8, 16, 64, 66}, {"off", "on"}, 1));
        int y = 17;
        for (const char* level : {"DryLvl", "RevSend", "VarSend"}) {
            effectRow(s, stem + level, stem + "ParaGrp", level, {80, y}, 60, 150, 42);
            y += 22;
        }
    }
    s.push_back(radio("Pfm_Effect_IndividualOutput", partPara, "Individual Output", {6, 380, 352, 44},
                      {"off", "pre ins", "post ins"}, 3));

    // Tabs 1 to 3: one effect block's type and its parameter rows.
    const std::string para = "Pfm_Effect_ParaGrp";
    auto paraGroup = group(para, sheetName, "Effect Parameter", {324, 28, 364, 444});
    paraGroup.visible = false;
    s.push_back(paraGroup);
    s.push_back(label("Pfm_Effect_TypeText", para, "Type", {8, 22, 36, 16}));
    s.push_back({.kind = ControlKind::ComboBox, .name = "Pfm_Effect_Type", .parent = para, .bounds = {50, 18, 200, 24}});
    for (int n = 1; n <= 18; ++n) {
        const std::string stem = "Pfm_Effect_Para" + std::to_string(n);
        effectRow(s, stem, para, "", {8, 46 + 21 * (n - 1)}, 90, 180, 56);
        s.back().readOnly = true;
    }

    // The equalizer: its response picture, then the three bands.
    const std::string eq = "Pfm_Effect_EQGrp";
    s.push_back(group(eq, sheetName, "Equalizer", {692, 2, 229, 470}));
    s.push_back({.kind = ControlKind::Image, .name = "EQ_GraphImage", .parent = eq, .bounds = {8, 18, 213, 90}});
    struct Band {
        const char* name;
        const char* caption;
        int y;
        bool shaped;
    };
    for (const Band& b : {Band{"Low", "EQ Low", 110, true}, Band{"Mid", "EQ Mid", 238, false},
                          Band{"High", "EQ High", 332, true}}) {
        const std::string grp = std::string("Pfm_Effect_EQ_") + b.name + "Grp";
        s.push_back(group(grp, eq, b.caption, {6, b.y, 217, b.shaped ? 126 : 92}));
        int y = 18;
        if (b.shaped) {
            s.push_back(radio(std::string("Pfm_Effect_EQ_") + b.name + "Shape", grp, "Shape", {6, 14, 205, 40},
                              {"shelv", "peak"}, 2));
            y = 56;
        }
        const std::pair<const char*, const char*> values[] = {{"Freq", "Hz"}, {"Gain", "dB"}, {"Q", ""}};
        for (const auto& [value, unit] : values) {
            const std::string stem = std::string("Pfm_Effect_EQ_") + b.name + value;
            effectRow(s, stem, grp, value, {6, y}, 30, 110, 44);
            s.back().readOnly = true;
            if (*unit) s.push_back(label(stem + "Text2", grp, unit, {196, y + 3, 18, 16}));
            y += 22;
        }
    }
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
