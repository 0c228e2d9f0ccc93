// The Voice page's common sheets without envelopes: LFO, Filter, Formant Control, FM Control.
#include "forms/note_names.h"
#include "forms/voice_layout.h"
#include "forms/voice_rows.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

// Shared by both LFOs' waveform lists; the list order is the item index order.
const std::vector<std::string> kWaveforms = {"tri", "s-dn", "s-up", "squ", "sine", "s/h"};
// Used by the key sync and filter part switch radios, with "off" as the first item.
const std::vector<std::string> kOffOn = {"off", "on"};

// Waveform list and key sync of an LFO at the top of its group.
void waveAndSync(std::vector<ControlSpec>& s, const std::string& grp, const std::string& lfo)
{
    // The control names come from the LFO prefix, e.g. "Vc_LFO1" gives "Vc_LFO1Waveform" and
    // "Vc_LFO1KeySync". These fill the top of the group, so LFO1's rows start at y 56 and LFO2's
    // phase radio at y 50.
    s.push_back(label(lfo + "WaveformText", grp, "Waveform", {8, 22, 60, 14}));
    s.push_back(combo(lfo + "Waveform", grp, {70, 19, 64, 20}, kWaveforms));
    s.push_back(radio(lfo + "KeySync", grp, "KeySync", {150, 12, 98, 34}, kOffOn, 2));
}

}  // namespace

void lfoSheet(std::vector<ControlSpec>& s)
{
    const std::string sheetName = "Vc_LFOTabSheet";
    // One set of column positions shared by every row() call on this sheet.
    const RowColumns rows{.x = 8, .labelWidth = 96, .barWidth = 106, .editWidth = 30};

    s.push_back(group("Vc_LFO1Grp", sheetName, "LFO1", {4, 4, 256, 216}));
    waveAndSync(s, "Vc_LFO1Grp", "Vc_LFO1");
    const std::pair<const char*, const char*> lfo1[] = {
        {"Vc_LFO1Speed", "Speed"},           {"Vc_LFO1Delay", "Delay"},
        {"Vc_LFO1PModDepth", "Pitch Mod Depth"}, {"Vc_LFO1AModDepth", "Amp Mod Depth"},
        {"Vc_LFO1FreqModDepth", "Freq Mod Depth"}, {"Vc_LFO1FltModDepth", "Filter Mod Depth"}};
    // Six rows on a 26-pixel pitch from y 56, so the last starts at 186, inside the 216-high LFO1
    // group.
    int y = 56;
    for (const auto& [stem, caption] : lfo1) {
        row(s, "Vc_LFO1Grp", stem, caption, rows, y, {.max = 99, .largeStep = 10});
        y += 26;
    }

    // Starts at 226, which is LFO1's top 4 plus its height 216 plus a 6-pixel gap.
    s.push_back(group("Vc_LFO2Grp", sheetName, "LFO2", {4, 226, 256, 150}));
    waveAndSync(s, "Vc_LFO2Grp", "Vc_LFO2");
    s.push_back(radio("Vc_LFO2Phase", "Vc_LFO2Grp", "Phase", {8, 50, 240, 34}, {"0", "90", "180", "270"}, 4));
    // Unlike the other LFO rows, Speed goes up to 127 and allows three characters.
    row(s, "Vc_LFO2Grp", "Vc_LFO2Speed", "Speed", rows, 94, {.max = 127, .largeStep = 10, .maxLength = 3});
    row(s, "Vc_LFO2Grp", "Vc_LFO2FltModDepth", "Filter Mod Depth", rows, 120, {.max = 99, .largeStep = 10});
}

void filterSheet(std::vector<ControlSpec>& s)
{
    const std::string p = "Vc_FilterTabSheet";
    // The filter controls are parented straight to the sheet, with no group in between.
    s.push_back(radio("Vc_FilterPartSw", p, "Part Switch", {15, 10, 110, 38}, kOffOn, 2));
    // Captures s and p by reference and fixes the label (x 15), bar (x 90, 113 wide) and edit (x
    // 209) columns. The tops are passed one by one because label, bar and edit differ by a pixel
    // or two on each row.
    const auto filterRow = [&](const char* stem, const char* caption, int labelTop, int barTop, int editTop,
                               int editWidth, PairValues v) {
        valuePair(s, p, stem, caption, {15, labelTop, 74, 14}, {90, barTop, 113, 17}, {209, editTop, editWidth, 19},
                  v);
    };
    filterRow("Vc_FilterInputGain", "Input Gain", 57, 56, 55, 30, signedValues(24, 12, 10, 3));
    s.push_back(label("Vc_FilterTypeText", p, "Type", {15, 89, 74, 14}));
    s.push_back(combo("Vc_FilterType", p, {90, 85, 60, 21}, {"LPF24", "LPF18", "LPF12", "HPF", "BPF", "BEF"}));
    filterRow("Vc_FilterCutoffFreq", "Cutoff Freq", 119, 119, 119, 30, {.max = 127, .largeStep = 10, .maxLength = 3});
    filterRow("Vc_FilterResonance", "Resonance", 147, 146, 145, 39, signedValues(116, 16, 10, 4));
    filterRow("Vc_FilterFreqScaling", "Freq Scaling", 176, 175, 175, 30, signedValues(127, 64, 10, 3));
    s.push_back(label("Vc_FilterFScaleBPText", p, "F.Scale BP", {15, 210, 74, 14}));
    std::vector<std::string> notes;
    // Gives 128 entries, so item n is noteName(n) for n from 0 to 127.
    for (int n = 0; n <= 127; ++n) notes.push_back(noteName(n));
    s.push_back(combo("Vc_FilterFScaleBP", p, {90, 206, 60, 21}, notes));
    filterRow("Vc_FilterResoVelSns", "Reso Vel Sns", 244, 243, 242, 30, signedValues(14, 7, 2, 2));
}

// Yields 16 items, "V:1" to "V:8" then "N:1" to "N:8"; each slot's operator list gets its own
// copy.
std::vector<std::string> slotOperatorItems()
{
    std::vector<std::string> items;
    for (const char* kind : {"V:", "N:"})
        for (int k = 1; k <= 8; ++k) items.push_back(kind + std::to_string(k));
    return items;
}

// Returns ten slots, Formant 1 to 5 first, then FM 1 to 5. controlSheets depends on this order
// when it sends indexes below 5 to the Formant sheet. The formant prefix is "Vc_Frmt" while its
// group is "Vc_Formant"+i.
std::vector<ControlSlot> controlSlots()
{
    std::vector<ControlSlot> slots;
    for (int n = 1; n <= 5; ++n) {
        const auto i = std::to_string(n);
        slots.push_back({"Vc_Formant" + i + "Grp", "Formant" + i, "Vc_Frmt" + i});
    }
    for (int n = 1; n <= 5; ++n) {
        const auto i = std::to_string(n);
        slots.push_back({"Vc_Fm" + i + "Grp", "FM" + i, "Vc_Fm" + i});
    }
    return slots;
}

// Five slots on each sheet: operator, parameter and control depth.
void controlSheets(std::vector<ControlSpec>& s)
{
    // Tops of the five stacked groups on each sheet; the fifth is 84 high instead of 83, ending at
    // 427.
    const int tops[] = {0, 86, 172, 258, 343};
    const auto slots = controlSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        const std::string sheetName = i < 5 ? "Vc_FormantTabSheet" : "Vc_FmTabSheet";
        // Position on its own sheet; e.g. slot index 7 (FM3) gives n = 2, so it goes on
        // Vc_FmTabSheet at top 172.
        const int n = static_cast<int>(i % 5);
        s.push_back(group(slot.group, sheetName, slot.caption, {7, tops[n], 248, n == 4 ? 84 : 83}));
        s.push_back(label(slot.prefix + "OperatorText", slot.group, "Operator", {9, 26, 50, 14}));
        s.push_back(combo(slot.prefix + "Operator", slot.group, {61, 22, 54, 21}, slotOperatorItems()));
        s.push_back(radio(slot.prefix + "Parameter", slot.group, "Parameter", {120, 5, 124, 50},
                          {"off", "out", "freq", "width"}, 2));
        valuePair(s, slot.group, slot.prefix + "CtlDepth", "Control Depth", {9, 60, 78, 14}, {90, 58, 118, 17},
                  {211, 58, 30, 19}, signedValues(127, 64, 10, 3));
        // The index counts back from the end of s, so this line must follow the valuePair call
        // directly; anything pushed in between would change which spec gets the flag.
        s[s.size() - 2].tabStop = true;  // the depth bar
    }
}

}  // namespace qp::forms
