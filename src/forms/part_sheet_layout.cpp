/*
 * Fills the PartParameter sheet of the Performance page by appending control specs to a shared
 * list. partSheet adds the part tab strip and then calls five section builders in turn. Each
 * builder adds a group box under the sheet and then its contents. Most value rows go through
 * valueRow, which lets valueLine add the label, bar and edit and then patches the last two specs
 * with the row's range and starting text. valueRows repeats that down a column, and every control
 * name begins with "Pfm_Part_".
 */
#include "forms/layout_rows.h"
#include "forms/note_names.h"
#include "forms/performance_layout.h"
#include "forms/performance_sheets.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

// Both g and valueRow prepend this, so the stems passed to them never carry it.
const std::string kPartPrefix = "Pfm_Part_";

// Where a value row's three controls stand in their group: the label, then the bar 2 pixels
// after it, then the edit box 4 pixels after the bar.
struct RowColumns {
    int x, labelWidth, barWidth, editWidth;
};

// What a row's bar and edit box hold before the first refresh.
struct RowValues {
    // The defaults give a plain 0 to 127 row starting at 0, with a three-character edit and a
    // large step of 10.
    int max = 127;
    int position = 0;
    std::string text = "0";
    int min = 0;
    int largeStep = 10;
    int maxLength = 3;
};

// The offsets around 64 of the tone, filter and envelope rows.
const RowValues kOffset{.position = 64, .text = "+0"};

// One value row at height y: label "<stem>Text", bar "<stem>Bar", edit box "<stem>Edit".
void valueRow(std::vector<ControlSpec>& s, const std::string& parent, const std::string& name,
              const std::string& caption, int y, RowColumns c, const RowValues& v = {})
{
    // The bar and the edit are taken to be the last two specs appended. Nothing may be pushed
    // between this call and the assignments below.
    valueLine(s, kPartPrefix + name, parent, caption, {c.x, y}, c.labelWidth, c.barWidth, c.editWidth);
    // These references into the vector stay valid only because nothing is appended while they are
    // in use.
    auto& b = s[s.size() - 2];
    b.min = v.min;
    b.max = v.max;
    b.position = v.position;
    b.largeStep = v.largeStep;
    auto& e = s.back();
    e.maxLength = v.maxLength;
    e.text = v.text;
}

struct NamedRow {
    const char* name;
    const char* caption;
};

// Rows one under the other, `pitch` pixels apart.
void valueRows(std::vector<ControlSpec>& s, const std::string& parent, std::initializer_list<NamedRow> rows, int y,
               int pitch, RowColumns c, const RowValues& v)
{
    // For example, three rows from y 18 with pitch 24 land at 18, 42 and 66.
    for (const auto& r : rows) {
        valueRow(s, parent, r.name, r.caption, y, c, v);
        y += pitch;
    }
}

// Channels are "01" to "16"; with the flag set, "pfm" and "off" follow as items 16 and 17.
std::vector<std::string> channels(bool withPfmAndOff)
{
    std::vector<std::string> items;
    for (int c = 1; c <= 16; ++c) items.push_back((c < 10 ? "0" : "") + std::to_string(c));
    if (withPfmAndOff) items.insert(items.end(), {"pfm", "off"});
    return items;
}

// There are 128 entries and the index equals the note number, so index 60 reads "C 3".
std::vector<std::string> notes()
{
    std::vector<std::string> items;
    for (int n = 0; n < 128; ++n) items.push_back(noteName(n));
    return items;
}

// Prefixes a stem: g("ParaGrp") gives "Pfm_Part_ParaGrp".
std::string g(const char* name) { return kPartPrefix + name; }

// Bank, program, receive channels, volume and the effect levels.
void partParameter(std::vector<ControlSpec>& s, const std::string& sheet)
{
    const auto grp = g("ParaGrp");
    s.push_back(group(grp, sheet, "Part Parameter", {4, 30, 290, 206}));
    // The doubled ampersand shows one literal "&", since a single one marks an accelerator.
    s.push_back(label(g("BankNumText"), grp, "Bank && Program Number", {8, 18, 150, 16}));
    // There are 13 banks, "off" first, then Int and PrA to PrK. The program combo below starts
    // with no items.
    s.push_back(combo(g("BankNum"), grp, {8, 36, 64, 22},
                      {"off", "Int", "PrA", "PrB", "PrC", "PrD", "PrE", "PrF", "PrG", "PrH", "PrI", "PrJ", "PrK"}));
    s.push_back(combo(g("PrgNum"), grp, {8, 62, 276, 22}, {}));
    // The volume stands at the top right.
    s.push_back(label(g("VolumeText"), grp, "Volume", {168, 18, 50, 16}));
    // Volume gets its own bar and edit at the top right instead of a valueRow, with its range set
    // to 0 to 127 here.
    auto volumeBar = bar(g("VolumeBar"), grp, {168, 38, 76, 17});
    volumeBar.max = 127;
    s.push_back(volumeBar);
    auto volumeEdit = edit(g("VolumeEdit"), grp, {248, 36, 36, 22});
    volumeEdit.maxLength = 3;
    volumeEdit.text = "0";
    s.push_back(volumeEdit);
    s.push_back(label(g("RcvChText"), grp, "RcvCh", {8, 92, 40, 16}));
    // RcvCh offers 18 items including "pfm" and "off", while RcvChMax lists only the 16 channels.
    s.push_back(combo(g("RcvCh"), grp, {50, 88, 62, 22}, channels(true)));
    s.push_back(label(g("RcvChMaxText"), grp, "RcvChMax", {124, 92, 62, 16}));
    s.push_back(combo(g("RcvChMax"), grp, {188, 88, 62, 22}, channels(false)));

    const auto effect = g("EffectParaGrp");
    s.push_back(group(effect, grp, "Part Effect Parameter", {6, 114, 278, 88}));
    s.push_back(radio(g("InsEffectSw"), effect, "InsSw", {6, 18, 60, 64}, {"off", "on"}, 1));
    // The three level rows start at x 72, right of the 60-wide switch at x 6. They run from y 18
    // in 22-pixel steps with plain 0 to 127 values.
    valueRows(s, effect, {{"DryLevel", "DryLvl"}, {"ReverbSend", "RevSend"}, {"VariationSend", "VarSend"}}, 18, 22,
              {72, 52, 100, 36}, {});
}

// The tone, LFO1 and filter offsets.
void tone(std::vector<ControlSpec>& s, const std::string& sheet)
{
    const auto grp = g("ToneGrp");
    s.push_back(group(grp, sheet, "Tone", {298, 30, 420, 206}));
    // With the 2- and 4-pixel gaps, a narrow row spans 6 + 52 + 2 + 100 + 4 + 34, ending at x 198
    // inside its 200-wide group.
    const RowColumns narrow{6, 52, 100, 34};
    s.push_back(group(g("ToneParaGrp"), grp, "Tone Parameter", {6, 16, 200, 90}));
    // The tone and LFO1 rows all use kOffset, so each bar starts at 64 and each edit reads "+0".
    valueRows(s, g("ToneParaGrp"), {{"Formant", "Formant"}, {"Fm", "FM"}, {"VNBalance", "V/N Bal"}}, 18, 24, narrow,
              kOffset);
    s.push_back(group(g("LFO1Grp"), grp, "LFO1", {6, 110, 200, 90}));
    valueRows(s, g("LFO1Grp"), {{"LFO1Speed", "Speed"}, {"LFO1Pmod", "PMod"}, {"LFO1Delay", "Delay"}}, 18, 24, narrow,
              kOffset);

    const auto filter = g("Filter_Grp");
    s.push_back(group(filter, grp, "Filter", {210, 16, 204, 184}));
    s.push_back(radio(g("FilterSw"), filter, "Filter Switch", {6, 16, 120, 40}, {"off", "on"}, 2));
    // The filter rows begin at y 60, below the switch radio that ends at 16 + 40 = 56. The five
    // rows fall at 60, 84, 108, 132 and 156.
    valueRows(s, filter,
              {{"FilterFreq", "Cutoff Freq"},
               {"FilterReso", "Resonance"},
               {"FilterEGDepth", "EG Depth"},
               {"LFO2Speed", "LFO2 Speed"},
               {"LFO2FltMod", "LFO2 Flt Mod"}},
              60, 24, {6, 82, 72, 34}, kOffset);
}

// The amplitude and pitch envelope offsets.
void envelopes(std::vector<ControlSpec>& s, const std::string& sheet)
{
    // An envelope row ends at 6 + 78 + 2 + 72 + 4 + 34 = 196 inside the 200-wide EG and PEG
    // groups. Those rows step by 23 rather than 24.
    const RowColumns columns{6, 78, 72, 34};
    s.push_back(group(g("EGGrp"), sheet, "EG", {722, 30, 200, 90}));
    valueRows(s, g("EGGrp"),
              {{"EGAtkTime", "Attack Time"}, {"EGDecayTime", "Decay Time"}, {"EGReleaseTime", "ReleaseTime"}}, 18, 23,
              columns, kOffset);
    s.push_back(group(g("PEGGrp"), sheet, "PEG", {722, 124, 200, 112}));
    valueRows(s, g("PEGGrp"),
              {{"PEGInitLvl", "Init Level"},
               {"PEGAtkTime", "Attack Time"},
               {"PEGRelLvl", "Release Lvl"},
               {"PEGRelTime", "ReleaseTime"}},
              18, 23, columns, kOffset);
}

// Detune, note shift, pitch-bend ranges and portamento.
void pitch(std::vector<ControlSpec>& s, const std::string& sheet)
{
    const auto grp = g("PitchGrp");
    const RowColumns columns{8, 80, 150, 36};
    s.push_back(group(grp, sheet, "Pitch", {4, 240, 290, 228}));
    valueRow(s, grp, "Detune", "Detune", 18, columns, kOffset);
    // Note shift runs 0 to 48 with its centre at 24; both bend ranges run 0 to 72 with their
    // centre at 48, and all three show "+0".
    valueRow(s, grp, "NoteShift", "Note Shift", 44, columns, {.max = 48, .position = 24, .text = "+0"});
    const RowValues bend{.max = 72, .position = 48, .text = "+0"};
    valueRow(s, grp, "PBRange", "PB Range", 70, columns, bend);
    valueRow(s, grp, "PBRangeLo", "PB Range Lo", 96, columns, bend);
    s.push_back(radio(g("PortaSw"), grp, "Portament Sw", {8, 122, 110, 44}, {"off", "on"}, 2));
    s.push_back(radio(g("PortaMode"), grp, "Portament Mode", {124, 122, 158, 44}, {"fingerd", "fulltime"}, 2));
    // Porta time keeps the plain defaults: 0 to 127, starting at 0 and reading "0".
    valueRow(s, grp, "PortaTime", "Porta Time", 174, columns);
}

// Mono/poly, sustain, and the velocity, expression, note and pan groups.
void other(std::vector<ControlSpec>& s, const std::string& sheet)
{
    const auto grp = g("OtherGrp");
    s.push_back(group(grp, sheet, "Other", {298, 240, 624, 228}));
    s.push_back(radio(g("MonoPoly"), grp, "Mono/Poly Mode", {6, 16, 160, 58}, {"mono", "poly"}, 2));
    s.push_back(
        radio(g("MonoPriority"), grp, "Mono Priority", {170, 16, 200, 58}, {"last", "top", "bottom", "first"}, 2));
    s.push_back(radio(g("SustainRcvSw"), grp, "Sustain Rcv Sw", {374, 16, 160, 58}, {"off", "on"}, 2));

    const auto velocity = g("VelocityGrp");
    s.push_back(group(velocity, grp, "Velocity", {6, 78, 200, 118}));
    const RowColumns velocityColumns{6, 76, 76, 34};
    // Both limits run 1 to 127, with the low limit starting at 1 and the high limit at 127. The
    // two sensitivity rows start at 64 and show it unsigned as "64".
    valueRow(s, velocity, "VelLimitLow", "Limit Low", 18, velocityColumns, {.position = 1, .text = "1", .min = 1});
    valueRow(s, velocity, "VelLimitHigh", "Limit High", 42, velocityColumns,
             {.position = 127, .text = "127", .min = 1});
    valueRow(s, velocity, "VelSensDepth", "Sens Depth", 66, velocityColumns, {.position = 64, .text = "64"});
    valueRow(s, velocity, "VelSensOffset", "Sens Offset", 90, velocityColumns, {.position = 64, .text = "64"});

    const auto note = g("NoteGrp");
    s.push_back(group(note, grp, "Note", {210, 78, 206, 94}));
    // Reserve note runs 0 to 32 with a large step of 2 and a two-character edit.
    valueRow(s, note, "ReserveNote", "Reserve Note", 18, {6, 82, 80, 28}, {.max = 32, .largeStep = 2, .maxLength = 2});
    s.push_back(label(g("NoteLimitLowText"), note, "NoteLimitLow", {6, 47, 84, 16}));
    // Both note limit combos list all 128 note names, so a combo index is the note number.
    s.push_back(combo(g("NoteLimitLow"), note, {92, 44, 70, 22}, notes()));
    s.push_back(label(g("NoteLimitHighText"), note, "High", {6, 71, 84, 16}));
    s.push_back(combo(g("NoteLimitHigh"), note, {92, 68, 70, 22}, notes()));

    const auto expression = g("ExpressionGrp");
    s.push_back(group(expression, grp, "Expression", {210, 176, 206, 48}));
    valueRow(s, expression, "ExpLimitLo", "Limit Lo", 18, {6, 56, 100, 34});

    const auto pan = g("PanGrp");
    s.push_back(group(pan, grp, "Pan", {420, 78, 198, 94}));
    s.push_back(label(g("PanText"), pan, "Pan", {6, 21, 30, 16}));
    // The pan bar (0 to 127, starting at 64) is paired with a combo instead of an edit. With the
    // random entry first, the combo's 128 items line up with bar positions 0 to 127.
    auto panBar = bar(g("PanBar"), pan, {38, 20, 90, 17});
    panBar.max = 127;
    panBar.position = 64;
    s.push_back(panBar);
    s.push_back(combo(g("Pan"), pan, {132, 18, 60, 22}, panTexts(true)));
    // Pan scaling runs 0 to 100 with its centre at 50 and shows "+0"; pan mod runs 0 to 99 in a
    // two-character edit.
    valueRow(s, pan, "PanScale", "Pan Scaling", 44, {6, 76, 74, 34}, {.max = 100, .position = 50, .text = "+0"});
    valueRow(s, pan, "PanMod", "Pan Mod", 68, {6, 76, 80, 28}, {.max = 99, .maxLength = 2});
}

}  // namespace

// The PartParameter sheet: one set of part controls for the part its tabs select.
void partSheet(std::vector<ControlSpec>& s)
{
    const std::string sheet = "Pfm_Part_TabSheet";
    // The tab strip sits above the groups, which start at y 30.
    s.push_back({.kind = ControlKind::TabControl, .name = "Pfm_PartTab", .parent = sheet, .bounds = {4, 2, 320, 24},
                 .items = {"Part1", "Part2", "Part3", "Part4"}});
    // The order of these calls is the order of the specs in the list. The sections fill separate
    // areas: parameter and pitch on the left from x 4, tone and other from x 298, and the
    // envelopes from x 722.
    partParameter(s, sheet);
    tone(s, sheet);
    envelopes(s, sheet);
    pitch(s, sheet);
    other(s, sheet);
}

}  // namespace qp::forms
