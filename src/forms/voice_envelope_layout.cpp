// The envelopes of the Voice page: the FilterEG and PitchEG sheets, and the operator's
// amplitude EG (with its shape presets) and frequency EG groups.
#include "forms/voice_layout.h"
#include "forms/voice_rows.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

ControlSpec picture(const std::string& name, const std::string& parent, ui::Rect r)
{
    return {.kind = ControlKind::Image, .name = name, .parent = parent, .bounds = r};
}

// The captions above the envelope columns are a size smaller than the page's text.
constexpr int kEnvelopeCaptionPixels = 9;

// Envelope columns: a caption above a vertical bar above an edit box.
struct Column {
    // Used as the label's text and as the suffix of both the label and value names.
    const char* name;  // Time1, Lv1, ...
    // Level columns get the signed value set and a wider edit box; time columns get 0 to 99,
    // starting at 99.
    bool level;
    // Given as three separate lefts because the caption, bar and edit of a column do not line up.
    int captionLeft, barLeft, editLeft;
};

// A column's caption reaches to the next caption.
template <std::size_t N>
int captionWidth(const Column (&columns)[N], const Column& c)
{
    // Works out c's index by pointer difference, so c must be an element of columns itself, as the
    // range-for loops pass it. The width reaches to one pixel before the next caption, e.g.
    // FilterEG Time1 gets 47 - 12 - 1 = 34, and the last column gets 30.
    const auto i = static_cast<std::size_t>(&c - columns);
    return i + 1 < N ? columns[i + 1].captionLeft - c.captionLeft - 1 : 30;
}

}  // namespace

void filterEGSheet(std::vector<ControlSpec>& s)
{
    const std::string p = "Vc_FilterEGTabSheet";
    // The graph fills the top of the sheet; the caption row starts below it at y 236.
    s.push_back(picture("Vc_FilterEGGraph", p, {0, 3, 260, 232}));
    // Time and level columns alternate, eight in all, for four time/level pairs.
    const Column columns[] = {{"Time1", false, 12, 17, 13}, {"Lv1", true, 47, 46, 41},   {"Time2", false, 72, 77, 74},
                              {"Lv2", true, 108, 105, 101}, {"Time3", false, 131, 137, 133}, {"Lv3", true, 167, 165, 161},
                              {"Time4", false, 191, 197, 193}, {"Lv4", true, 228, 226, 221}};
    for (const auto& c : columns) {
        const std::string stem = std::string("Vc_FilterEG") + c.name;
        s.push_back(label(std::string("FilterEGText") + c.name, p, c.name,
                          {c.captionLeft, 236, captionWidth(columns, c), 14}));
        // The caption and label rect are left empty because the label pushed just above already
        // shows the column name.
        valuePair(s, p, stem, "", {}, {c.barLeft, 253, 17, 93}, {c.editLeft, 349, c.level ? 30 : 25, 19},
                  c.level ? signedValues(100, 50, 10, 3) : PairValues{.max = 99, .position = 99, .largeStep = 10},
                  true);
    }
    // Bundles the four horizontal rows below the columns; each label sits one pixel below its
    // bar's top.
    struct Row {
        const char* stem;
        const char* caption;
        int top;
        PairValues values;
    };
    const Row rows[] = {{"Vc_FilterEGTimeScaling", "EG Time Scaling", 375, {.max = 7, .maxLength = 1}},
                        {"Vc_FilterEGDepth", "EG Depth", 398, signedValues(127, 64, 10, 3)},
                        {"Vc_FilterEGAtkTVelSns", "EG AtkTimeVelSns", 421, {.max = 7, .maxLength = 1}},
                        {"Vc_FilterEGDepthVelSns", "EG DepthVelSns", 446, signedValues(14, 7, 1, 2)}};
    for (const auto& r : rows)
        valuePair(s, p, r.stem, r.caption, {2, r.top + 1, 102, 14}, {106, r.top, 112, 17}, {221, r.top, 30, 19},
                  r.values);
}

void pitchEGSheet(std::vector<ControlSpec>& s)
{
    const std::string p = "Vc_PitchEGTabSheet";
    s.push_back(picture("Vc_PitchEGGraph", p, {2, 1, 256, 104}));
    // Starts with Lv0, which gives nine columns; e.g. Lv0's caption is 32 - 8 - 1 = 23 wide and
    // Lv4's is 30.
    const Column columns[] = {{"Lv0", true, 8, 9, 6},         {"Time1", false, 32, 39, 37},  {"Lv1", true, 66, 64, 60},
                              {"Time2", false, 88, 93, 91},   {"Lv2", true, 121, 119, 115},  {"Time3", false, 144, 149, 147},
                              {"Lv3", true, 177, 175, 171},   {"Time4", false, 198, 205, 203}, {"Lv4", true, 232, 231, 227}};
    for (const auto& c : columns) {
        const std::string stem = std::string("Vc_PitchEG") + c.name;
        s.push_back(label(std::string("PitchEGText") + c.name, p, c.name,
                          {c.captionLeft, 110, captionWidth(columns, c), 14}));
        // The time boxes take three characters: a number above 99 goes to the end of the bar.
        valuePair(s, p, stem, "", {}, {c.barLeft, 127, 17, 112}, {c.editLeft, 244, c.level ? 29 : 21, 19},
                  c.level ? signedValues(100, 50, 10, 3)
                          : PairValues{.max = 99, .position = 99, .largeStep = 10, .maxLength = 3},
                  true);
    }
    // The rows under the columns run from y 272: time scaling, then the range radio at 299, then
    // velocity sensitivity at 340.
    valuePair(s, p, "Vc_PitchEGTimeScaling", "EG Time Scaling", {0, 273, 88, 14}, {90, 272, 134, 17},
              {227, 272, 30, 19}, {.max = 7, .maxLength = 1});
    s.push_back(radio("Vc_PitchEGRange", p, "Range", {5, 299, 253, 34}, {"8oct", "2oct", "1oct", "1/2oct"}, 4));
    valuePair(s, p, "Vc_PitchEGVelocitySens", "Velocity Sens", {0, 341, 88, 14}, {90, 340, 134, 17},
              {227, 339, 30, 19}, {.max = 7, .maxLength = 1});
}

// Returns 23 names; their order is the order of the preset list's items.
std::vector<std::string> egShapeNames()
{
    return {"EG Init",    "Piano",      "C-Perc",    "Organ",      "Guiter",   "Bass",     "Strings",    "Ensemble",
            "Brass",      "Reed",       "Pipe",      "Synth Lead", "Synth Pad", "Synth SE", "Ethnic",     "Percussive",
            "Sound Efx",  "Drums",      "Synth Comp", "Voice",     "Cmbination", "MaterialWv", "Sequence"};
}

void operatorEGGroups(std::vector<ControlSpec>& s)
{
    const std::string eg = "Vc_OpEGGrp";
    // Placed 380 to the right of kRightColumn on kOperatorRow; the FrqEG group below uses
    // kOperatorLowerRow.
    s.push_back(group(eg, kVoiceFrame, "EG", {kRightColumn + 380, kOperatorRow, 273, 258}));
    // The shape presets: the list with a name edit laid over its text, and four buttons.
    s.push_back(label("Vc_OpEGShape", eg, "EG Shape", {6, 18, 50, 14}));
    s.push_back(combo("Vc_OpPresetEG", eg, {56, 15, 84, 20}, egShapeNames()));
    // Lies over the list's text area (59, 17 inside the list's 56, 15) and is flat so it blends
    // in; names are capped at 10 characters.
    s.push_back({.kind = ControlKind::EditBox, .name = "Vc_OpPresetEGEdit", .parent = eg, .bounds = {59, 17, 60, 16},
                 .maxLength = 10, .flat = true});
    const std::pair<const char*, const char*> buttons[] = {{"Vc_OpEGShapeWrite", "Write"},
                                                           {"Vc_OpEGShapeDel", "Del"},
                                                           {"Vc_OpEGShapeOpen", "Open"},
                                                           {"Vc_OpEGShapeSave", "Save"}};
    // Buttons are 31 wide and touch, at x 142, 173, 204 and 235; the last ends at 266, inside the
    // 273-wide group.
    int x = 142;
    for (const auto& [name, caption] : buttons) {
        s.push_back({.kind = ControlKind::Button, .name = name, .parent = eg, .bounds = {x, 15, 31, 20},
                     .caption = caption});
        x += 31;
    }
    s.push_back(picture("Vc_OpEGGraph", eg, {10, 38, 252, 103}));
    const char* columns[] = {"Hold", "Time1", "Lv1", "Time2", "Lv2", "Time3", "Lv3", "Time4", "Lv4"};
    // Nine columns on a 29-pixel pitch from x 8; column 8 starts at 240 and ends at 269. Each bar
    // is placed at left + 6 and each edit at left + 2.
    for (int i = 0; i < 9; ++i) {
        const int left = 8 + 29 * i;
        s.push_back(label(std::string("Vc_OpEGText") + columns[i], eg, columns[i], {left, 142, 29, 14}));
        // s.back() is the label just pushed, so these two lines must come before valuePair appends
        // more specs.
        s.back().centred = true;
        s.back().fontPixels = kEnvelopeCaptionPixels;  // "Time1" fills its narrow column
        valuePair(s, eg, std::string("Vc_OpEG") + columns[i], "", {}, {left + 6, 157, 17, 54},
                  {left + 2, 213, 25, 18}, {.max = 99, .position = 99, .largeStep = 10}, true);
    }
    valuePair(s, eg, "Vc_OpEGTimeScaling", "EGTimeScaling", {8, 236, 76, 14}, {86, 235, 120, 16},
              {210, 234, 22, 18}, {.max = 7, .maxLength = 1});

    const std::string frq = "Vc_OpFrqEGGrp";
    s.push_back(group(frq, kVoiceFrame, "FrqEG", {kRightColumn, kOperatorLowerRow, 346, 108}));
    // Label, bar and edit columns for the four FrqEG rows, placed 20 pixels apart from y 16; the
    // graph sits to their right at x 174.
    const RowColumns rows{.x = 6, .labelWidth = 62, .barWidth = 70, .editWidth = 28};
    row(s, frq, "Vc_OpFrqEGInitLvl", "Init Level", rows, 16, signedValues(100, 50, 10, 3));
    row(s, frq, "Vc_OpFrqEGAtakLvl", "AttackLevel", rows, 36, signedValues(100, 50, 10, 3));
    row(s, frq, "Vc_OpFrqEGAtakTime", "AttackTime", rows, 56, {.max = 99, .largeStep = 10});
    row(s, frq, "Vc_OpFrqEGDecayTime", "DecayTime", rows, 76, {.max = 99, .largeStep = 10});
    s.push_back(picture("Vc_OpFrqEGGraph", frq, {174, 12, 168, 92}));
}

}  // namespace qp::forms
