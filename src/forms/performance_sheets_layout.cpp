/*
 * Builds the Performance page's lower page control and its three sheets as one list of control
 * specs. performanceSheetsLayout lists the page control inside Pfm_TabSheet and its three tab
 * sheets. It then lets partSheet, fseqControlSystemSheet and effectSheet append each sheet's
 * controls in that order, using the same sheet name strings as parents. The FSEQ sheet holds three
 * groups with a smaller font, and the controller group derives its columns from a few constants.
 * The effect sheet stacks two groups in one place, one hidden, and lays numbers over a routing
 * diagram whose geometry comes from effect_diagram.
 */
#include "forms/effect_diagram.h"
#include "platform/ui/image.h"
#include "forms/layout_rows.h"
#include "forms/midi_keyboard_layout.h"
#include "forms/performance_layout.h"
#include "forms/performance_sheets.h"
#include "protocol/parameter_store.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

// Every sheet is a TabSheet whose parent is Pfm_PageControl, which performanceSheetsLayout lists
// first.
ControlSpec sheet(const std::string& name, const std::string& caption)
{
    return {.kind = ControlKind::TabSheet, .name = name, .parent = "Pfm_PageControl", .caption = caption};
}

// ---- the "FSEQ , Control & System" sheet ---------------------------------------------------
// Dense: three groups share the sheet; their font is a pixel smaller than the page's
// (kFseqControlSystemFontPixels).

ControlSpec button(const std::string& name, const std::string& parent, const std::string& caption, ui::Rect r)
{
    return {.kind = ControlKind::Button, .name = name, .parent = parent, .bounds = r, .caption = caption};
}

ControlSpec checkBox(const std::string& name, const std::string& parent, ui::Rect r)
{
    return {.kind = ControlKind::CheckBox, .name = name, .parent = parent, .bounds = r};
}

// The static list is built on the first call and returned by reference, so every combo that takes
// it copies the same 90 preset names.
const std::vector<std::string>& fseqPresetNames()
{
    static const std::vector<std::string> names = {
        "01: ShoobyDo", "02: 2BarBeat", "03: D&B",      "04: D&B Fill", "05: 4BarBeat", "06: YouCanG",  "07: EBSayHey",
        "08: RtmSynth", "09: VocalRtm", "10: WooWaPa",  "11: UooLha",   "12: FemRtm",   "13: ByonRole", "14: WowYeah",
        "15: ListenVo", "16:ROVEREFS",  "17: Laugh",    "18: Laugh2",   "19: AreYouR",  "20: Oiyai",    "21: Oiauo",
        "22: UuWaUu",   "23: Wao",      "24: RndArp1",  "25: FiltrArp", "26: RndArp2",  "27: TechArp",  "28: RndArp3",
        "29: Voco-Seq", "30: PopTech",  "31: 1BarBeat", "32: 1BrBeat2", "33: Undo",     "34: RndArp4",  "35: VoclRtm2",
        "36: Reiyowha", "37: RndArp5",  "38: VocalArp", "39: CanYouGi", "40: Pu-Yo",    "41: Yaof",     "42: MyaOh",
        "43: ChuckRtm", "44: ILoveYou", "45: Jan-On",   "46: Welcome",  "47: One-Two",  "48: Edokko",   "49: Everybdy",
        "50: Uwau",     "51: YEEAAH",   "52: 4-3-2-1",  "53: Test123",  "54: CheckSnd", "55: ShavaDo",  "56: R-M-H-R",
        "57: HiSchool", "58: M.Blastr", "59: L&G Mayl", "60: Hellow",   "61: ChowaUu",  "62: Everybd2", "63: Dodidowa",
        "64: Check123", "65: BranNewY", "66: BoomBoom", "67: Hi=Woo",   "68: FreeForm", "69: FreqPad",  "70: YouKnow",
        "71: OldTech",  "72: B/M",      "73: MiniJngl", "74: EveryB-S", "75: IYaan",    "76: Yeah",     "77: ThankYou",
        "78: Yes=No",   "79: UnWaEDon", "80: MouthPop", "81: Fire",     "82: TBLine",   "83: China",    "84: Aeiou",
        "85: YaYeYiYo", "86: C7Seq",    "87: SoundLib", "88: IYaan2",   "89: Relax",    "90: PSROVERE",
    };
    return names;
}

void fseqGroup(std::vector<ControlSpec>& s, const std::string& sheetName)
{
    const std::string g = "Pfm_Fseq_Grp";
    s.push_back(group(g, sheetName, "FSEQ", {4, 2, 272, 468}));
    // The font size is set on the group spec just pushed; the spec list sets it only on the group
    // itself and on none of the controls inside it.
    s.back().fontPixels = kFseqControlSystemFontPixels;
    s.push_back(radio("Pfm_Fseq_Part", g, "Part", {6, 14, 260, 36}, {"off", "1", "2", "3", "4"}, 5));

    const std::string sel = "Pfm_FseqSelectGrp";
    s.push_back(group(sel, g, "FSEQ", {6, 50, 260, 92}));
    s.push_back(radio("Pfm_Fseq_FseqBank", sel, "Bank", {6, 14, 58, 56}, {"int", "pre"}, 1));
    std::vector<std::string> slots;
    // This gives six slots, "01: Store OK !" to "06: Store OK !".
    for (int n = 1; n <= 6; ++n) slots.push_back("0" + std::to_string(n) + ": Store OK !");
    // The internal-slot combo opens on the first slot and starts disabled, as does the midi speed
    // radio below.
    auto internal = combo("Pfm_Fseq_FseqInt", sel, {68, 14, 140, 22}, slots);
    internal.itemIndex = 0;
    internal.enabled = false;
    s.push_back(internal);
    auto write = button("Pfm_Fseq_FseqIntWrite", sel, "Write", {212, 14, 42, 22});
    write.hint = "Write a formant sequence (.syx) into this internal slot";
    s.push_back(write);
    s.push_back(button("Pfm_Fseq_FseqTestBtn", sel, "Test", {68, 39, 64, 22}));
    s.push_back(button("Pfm_Fseq_FseqIntClear", sel, "Clear", {136, 39, 64, 22}));
    s.push_back(combo("Pfm_Fseq_FseqPre", sel, {68, 64, 186, 22}, fseqPresetNames()));

    s.push_back(radio("Pfm_Fseq_Mode", g, "Mode", {6, 142, 146, 36}, {"scratch", "fseq"}, 2));
    s.push_back(radio("Pfm_Fseq_KeyOnTrig", g, "KeyOnTrig", {156, 142, 110, 36}, {"first", "all"}, 2));

    const std::string speed = "Pfm_Fseq_SpeedGrp";
    s.push_back(group(speed, g, "Speed", {6, 180, 260, 108}));
    s.push_back(radio("Pfm_Fseq_SpeedSelect", speed, "Select", {6, 14, 62, 56}, {"midi", "%"}, 1));
    auto midi = radio("Pfm_Fseq_Speedmidi", speed, "midi", {72, 14, 180, 68},
                      {"midi1/4", "midi1/2", "midi", "midi2/1", "midi4/1"}, 2);
    midi.enabled = false;
    s.push_back(midi);
    // The speed bar runs 0 to 4900 with a large step of 100 and starts at 900, while its read-only
    // edit starts at "100.0".
    s.push_back({.kind = ControlKind::ScrollBar,
                 .name = "Pfm_Fseq_SpeedBar",
                 .parent = speed,
                 .bounds = {6, 84, 180, 17},
                 .max = 4900,
                 .position = 900,
                 .largeStep = 100});
    s.push_back({.kind = ControlKind::EditBox,
                 .name = "Pfm_Fseq_SpeedEdit",
                 .parent = speed,
                 .bounds = {190, 82, 44, 21},
                 .maxLength = 5,
                 .readOnly = true,
                 .text = "100.0"});
    s.push_back(label("Pfm_Fseq_SpeedText", speed, "%", {238, 85, 14, 16}));

    // Label, bar and edit of the single values, one line each.
    const auto line = [&](const std::string& stem, const std::string& caption, int y) {
        valueLine(s, stem, g, caption, {8, y}, 76, 134, 40);
    };
    // The single-value rows step by 22 pixels, at 290 and 312, then 374 to 440 after the radios at
    // 334.
    line("Pfm_Fseq_SpeedVel", "Speed Vel", 290);
    line("Pfm_Fseq_LevelVel", "Level Vel", 312);
    s.push_back(radio("Pfm_Fseq_Pitch", g, "Pitch", {6, 334, 112, 36}, {"fseq", "fixed"}, 2));
    s.push_back(radio("Pfm_Fseq_LoopMode", g, "Loop Mode", {122, 334, 144, 36}, {"oneway", "round"}, 2));
    line("Pfm_Fseq_StartDelay", "Start Delay", 374);
    line("Pfm_Fseq_StartOffset", "Start Offset", 396);
    line("Pfm_Fseq_LoopStart", "Loop Start", 418);
    line("Pfm_Fseq_LoopEnd", "Loop End", 440);
}

void controllerGroup(std::vector<ControlSpec>& s, const std::string& sheetName)
{
    const std::string g = "Pfm_CntlGrp";
    s.push_back(group(g, sheetName, "Control", {280, 2, 641, 214}));
    s.back().fontPixels = kFseqControlSystemFontPixels;
    // Columns: the row label, 14 sources, the destination, the depth bar and edit, 4 parts.
    // Rows: two lines of headings below the frame's top line, then the eight sets.
    constexpr int headingTop = 19;
    // With these numbers, rowsTop = 19 + 28 + 1 = 48, destX = 46 + 14 × 19 + 6 = 318, depthX =
    // 422, depthEditX = 516 and partX = 558. The four part columns therefore end at 634, inside
    // the 641-wide group.
    constexpr int headingLine = 14;
    constexpr int rowsTop = headingTop + 2 * headingLine + 1;
    constexpr int rowStep = 20;
    constexpr int sourceX = 46;
    constexpr int column = 19;
    constexpr int destX = sourceX + kCtrlSourceCount * column + 6;
    constexpr int depthX = destX + 104;
    constexpr int depthEditX = depthX + 94;
    constexpr int partX = depthEditX + 42;
    // The picture behind the source columns is drawn by the page. It begins below the headings:
    // its lines between the columns would strike through the headings' texts.
    s.push_back({.kind = ControlKind::Image,
                 .name = "Pfm_Ctrl_SrcImage",
                 .parent = g,
                 .bounds = {sourceX, rowsTop - 1, kCtrlSourceCount * column, 1 + 8 * rowStep}});

    s.push_back(label("Pfm_Cntl_Text_Source", g, "Source", {3, headingTop, 42, headingLine}));
    // Two lines of headings, alternating, so that each may be wider than its column.
    for (int i = 0; i < kCtrlSourceCount; ++i) {
        // Each heading is 12 pixels wider than its 19-pixel column and shifted 6 left, so it stays
        // centred. Even sources go on the first line and odd ones on the second: KN1 at y 19, KN2
        // at y 33.
        auto l = label("Pfm_Cntl_Text2_" + std::string(kCtrlSourceNames[i]), g, kCtrlSourceNames[i],
                       {sourceX + i * column - 6, headingTop + (i % 2) * headingLine, column + 12, headingLine});
        l.centred = true;
        s.push_back(l);
    }
    // The one-line headings stand between the two lines.
    constexpr int middle = headingTop + headingLine / 2;
    s.push_back(label("Pfm_Cntl_Text_Destination", g, "Destination", {destX + 2, middle, 100, headingLine}));
    s.push_back(label("Pfm_Cntl_Text_Depth", g, "Depth", {depthX + 2, middle, 60, headingLine}));
    // "Part" spans all four part columns on the first line, and P1 to P4 label the columns on the
    // second.
    s.push_back(label("Pfm_Cntl_Text_Part", g, "Part", {partX, headingTop, 4 * column, headingLine}));
    for (int p = 1; p <= 4; ++p) {
        auto l = label("Pfm_Cntl_Text3_P" + std::to_string(p), g, "P" + std::to_string(p),
                       {partX + (p - 1) * column, headingTop + headingLine, column, headingLine});
        l.centred = true;
        s.push_back(l);
    }

    // Each set row sits at 48 + (n − 1) × 20, so set 3 is at 88. The row adds a label, 14 source
    // check boxes such as "Pfm_Ctrl_Chk3_KN1", a destination combo, a depth bar and edit, and four
    // part check boxes.
    for (int n = 1; n <= core::kCtrlSetCount; ++n) {
        const std::string N = std::to_string(n);
        const int y = rowsTop + (n - 1) * rowStep;
        s.push_back(label("Pfm_Cntl_VC" + N + "Text", g, "VC" + N, {8, y + 2, 34, 16}));
        for (int i = 0; i < kCtrlSourceCount; ++i)
            s.push_back(
                checkBox("Pfm_Ctrl_Chk" + N + "_" + kCtrlSourceNames[i], g, {sourceX + i * column + 3, y + 1, 16, 18}));
        // The destination combo starts with no items and is one pixel shorter than the row step,
        // 19 pixels.
        s.push_back(combo("Pfm_Ctrl_Dest" + N, g, {destX, y, 100, rowStep - 1}, {}));
        // The depth bar starts at 64, and its edit starts at "+0".
        s.push_back({.kind = ControlKind::ScrollBar,
                     .name = "Pfm_Ctrl_Depth" + N + "Bar",
                     .parent = g,
                     .bounds = {depthX, y + 1, 90, 17},
                     .max = 127,
                     .position = 64});
        s.push_back({.kind = ControlKind::EditBox,
                     .name = "Pfm_Ctrl_Depth" + N + "Edit",
                     .parent = g,
                     .bounds = {depthEditX, y, 38, rowStep - 1},
                     .maxLength = 3,
                     .text = "+0"});
        for (int p = 1; p <= 4; ++p)
            s.push_back(checkBox("Pfm_Ctrl_Chk" + N + "_P" + std::to_string(p), g,
                                 {partX + (p - 1) * column + 3, y + 1, 16, 18}));
    }
}

void systemGroup(std::vector<ControlSpec>& s, const std::string& sheetName)
{
    const std::string g = "Pfm_SystemGrp";
    s.push_back(group(g, sheetName, "System Parameter", {280, 218, 641, 252}));
    s.back().fontPixels = kFseqControlSystemFontPixels;

    const std::string a = "Pfm_Cntl_AssignGrp";
    s.push_back(group(a, g, "Controller Assign", {6, 14, 384, 134}));
    s.push_back(label("Pfm_Cntl_AssignText", a, "Knob                        MIDI Controller            Other",
                      {8, 14, 300, 14}));
    s.push_back(button("Pfm_Cntl_AssignDefaultBtn", a, "Default", {314, 10, 62, 22}));
    // Three columns of four: knobs, MIDI controllers, then foot, breath, formant and FM.
    const auto items = controllerItems();
    for (int i = 0; i < kAssignCount; ++i) {
        const std::string name = kAssignNames[i];
        // Items go down before across: item 5 (MC2) lands in column 1, row 1, at x 6 + 124 = 130
        // and y 34 + 24 = 58.
        const int x = 6 + (i / 4) * 124;
        const int y = 34 + (i % 4) * 24;
        s.push_back(label("Pfm_Cntl_Assign" + name + "Text", a, kAssignNames[i], {x, y + 3, 28, 16}));
        s.push_back(combo("Pfm_Cntl_Assign" + name, a, {x + 28, y, 92, 22}, items));
    }

    // signedLine adds a label, bar and edit at x 396, then patches the last two specs as a signed
    // value centred on 64 that reads "+0".
    const auto signedLine = [&](const std::string& stem, const std::string& caption, int y) {
        valueLine(s, stem, g, caption, {396, y}, 96, 96, 40);
        s.back().maxLength = 3;
        s.back().text = "+0";
        s[s.size() - 2].max = 127;
        s[s.size() - 2].position = 64;
    };
    signedLine("Pfm_SystemMstrTune", "Master Tuning", 16);
    signedLine("Pfm_SystemMstrNote", "Master NoteShift", 40);
    s.push_back(radio("Pfm_SystemDumpInterval", g, "Dump Interval  (msec)", {394, 64, 240, 36},
                      {"50", "100", "150", "200", "300"}, 5));
    s.push_back(radio("Pfm_SystemRcvPgmChange", g, "RcvPgmChng", {394, 104, 98, 36}, {"off", "on"}, 2));
    s.push_back(radio("Pfm_SystemRcvBankSelect", g, "RcvBankSel", {496, 104, 98, 36}, {"off", "on"}, 2));

    s.push_back(radio("Pfm_SystemVelCrv", g, "Velocity Curve", {6, 152, 272, 36},
                      {"thru", "soft1", "soft2", "wide", "hard"}, 5));
    s.push_back(radio("Pfm_SystemRcvNote", g, "Receive Note", {282, 152, 150, 36}, {"all", "odd", "even"}, 3));
    s.push_back(radio("Pfm_SystemBCCurve", g, "Breath Control Curve", {436, 152, 160, 36}, {"thru", "1", "2", "3"}, 4));

    s.push_back(radio("Pfm_SystemKNCtrlMode", g, "Knob Control Mode", {6, 194, 110, 36}, {"abs", "rel"}, 2));
    s.push_back(radio("Pfm_SystemRcvKNCtrl", g, "Receive Knob Control", {120, 194, 122, 36}, {"off", "on"}, 2));
    s.push_back(radio("Pfm_SystemTrnKNCtrl", g, "Transmit Knob Control", {246, 194, 128, 36}, {"off", "on"}, 2));
    s.push_back(radio("Pfm_SystemRcvPgmMode", g, "PgmMode", {378, 194, 116, 36}, {"Pfm", "multi"}, 2));

    const std::string bulk = "Pfm_SystemBulkDumpGrp";
    // The bulk dump buttons sit in their own small group at the bottom right of the system group.
    s.push_back(group(bulk, g, "System Parameter", {498, 190, 136, 56}));
    s.push_back(button("Pfm_System_Request_Btn", bulk, "Recieve", {6, 20, 60, 26}));
    s.push_back(button("Pfm_System_Send_Btn", bulk, "Transmit", {70, 20, 60, 26}));
}

void fseqControlSystemSheet(std::vector<ControlSpec>& s)
{
    const std::string sheetName = "Pfm_FSEQ_Ctrl_TabSheet";
    fseqGroup(s, sheetName);
    controllerGroup(s, sheetName);
    systemGroup(s, sheetName);
}

// The routing diagram with its two overlays and the numbers laid over it.
void effectDiagram(std::vector<ControlSpec>& s, const std::string& sheetName)
{
    namespace d = effect_diagram;
    // The main image uses the d::kImage bounds directly, while the overlays and numbers convert
    // their rects through d::onSheet.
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
    // Twelve part numbers are added, named like "Pfm_Effect_ImageRevSend3" for part 3's reverb
    // send. Their places come from d::partNumber with a zero-based part and column.
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c) number(partNumbers[c] + std::to_string(p + 1), d::partNumber(p, c));
    // Every number label starts at "0", centred and bold.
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

    // The four tabs sit above the parameter groups, which start at y 28.
    s.push_back({.kind = ControlKind::TabControl, .name = "Pfm_Effect_Tab", .parent = sheetName,
                 .bounds = {324, 2, 364, 24}, .items = {"Part Parameter", "Reverb", "Variation", "Insertion"}});

    // Tab 0: each part's insertion switch and its three levels, then the individual output.
    const std::string partPara = "Pfm_Effect_PartParaGrp";
    // This group and the effect parameter group below share the bounds {324, 28, 364, 444}. Only
    // this one starts visible, so tab 0's controls show first.
    s.push_back(group(partPara, sheetName, "Part Effect Parameter", {324, 28, 364, 444}));
    for (int p = 1; p <= 4; ++p) {
        const std::string stem = "Pfm_Effect_P" + std::to_string(p);
        // The part groups are 88 high at y 16, 106, 196 and 286, which leaves room for the
        // individual output radio at y 380.
        s.push_back(group(stem + "ParaGrp", partPara, "Part" + std::to_string(p), {6, 16 + 90 * (p - 1), 352, 88}));
        s.push_back(radio(stem + "InsSw", stem + "ParaGrp", "InsSw", {8, 16, 64, 66}, {"off", "on"}, 1));
        int y = 17;
        // Each level row uses its stem suffix as its caption, at y 17, 39 and 61.
        for (const char* level : {"DryLvl", "RevSend", "VarSend"}) {
            valueLine(s, stem + level, stem + "ParaGrp", level, {80, y}, 60, 150, 42);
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
    // There are 18 parameter rows with blank captions and read-only edits, at 46 + 21 × (n − 1),
    // so the last is at 403.
    for (int n = 1; n <= 18; ++n) {
        const std::string stem = "Pfm_Effect_Para" + std::to_string(n);
        valueLine(s, stem, para, "", {8, 46 + 21 * (n - 1)}, 90, 180, 56);
        s.back().readOnly = true;
    }

    // The equalizer: its response picture, then the three bands.
    const std::string eq = "Pfm_Effect_EQGrp";
    // The equalizer group starts at x 692, the effect group's right edge (324 + 364) plus 4.
    s.push_back(group(eq, sheetName, "Equalizer", {692, 2, 229, 470}));
    s.push_back({.kind = ControlKind::Image, .name = "EQ_GraphImage", .parent = eq, .bounds = {8, 18, 213, 90}});
    struct Band {
        const char* name;
        const char* caption;
        int y;
        bool shaped;
    };
    // Low and High get a shape radio and are 126 high, while Mid is 92 high. Low at 110, Mid at
    // 110 + 126 + 2 = 238 and High at 238 + 92 + 2 = 332 leave 2-pixel gaps.
    for (const Band& b : {Band{"Low", "EQ Low", 110, true}, Band{"Mid", "EQ Mid", 238, false},
                          Band{"High", "EQ High", 332, true}}) {
        const std::string grp = std::string("Pfm_Effect_EQ_") + b.name + "Grp";
        s.push_back(group(grp, eq, b.caption, {6, b.y, 217, b.shaped ? 126 : 92}));
        int y = 18;
        if (b.shaped) {
            s.push_back(radio(std::string("Pfm_Effect_EQ_") + b.name + "Shape", grp, "Shape", {6, 14, 205, 40},
                              {"shelv", "peak"}, 2));
            // With a shape radio, the value rows start at y 56 instead of 18.
            y = 56;
        }
        const std::pair<const char*, const char*> values[] = {{"Freq", "Hz"}, {"Gain", "dB"}, {"Q", ""}};
        for (const auto& [value, unit] : values) {
            const std::string stem = std::string("Pfm_Effect_EQ_") + b.name + value;
            valueLine(s, stem, grp, value, {6, y}, 30, 110, 44);
            s.back().readOnly = true;
            // A unit label is added only when the unit text is not empty, so the Q row gets none.
            if (*unit) s.push_back(label(stem + "Text2", grp, unit, {196, y + 3, 18, 16}));
            y += 22;
        }
    }
}

}  // namespace

std::vector<ControlSpec> performanceSheetsLayout()
{
    // The page control sits at y 100, below the Performance strip. The "&&" shows one literal
    // ampersand in the sheet caption.
    std::vector<ControlSpec> s = {
        {.kind = ControlKind::PageControl, .name = "Pfm_PageControl", .parent = "Pfm_TabSheet",
         .bounds = {2, 100, 931, 502}},
        sheet("Pfm_Part_TabSheet", "PartParameter"),
        sheet("Pfm_FSEQ_Ctrl_TabSheet", "FSEQ , Control && System"),
        sheet("Pfm_Effect_TabSheet", "Effect"),
    };
    // The three sheet specs come before any of their controls, and each builder pushes every group
    // before the controls that name it as parent.
    partSheet(s);
    fseqControlSystemSheet(s);
    effectSheet(s);
    return s;
}

}  // namespace qp::forms
