#pragma once
// Builders for the Voice page layout: a value pair (label, bar, edit) at given places, and the
// functions that add the page's parts.
#include <string>
#include <vector>

#include "forms/layout_rows.h"

namespace qp::forms {

// The range, rest and steps of a bar, and its edit box's length and first text.
struct PairValues {
    int max = 0;
    int position = 0;
    int largeStep = 1;
    int maxLength = 2;
    std::string text = "0";
};

// <stem>Text, <stem>Bar, <stem>Edit; a label of empty bounds is left out.
inline void valuePair(std::vector<ui::ControlSpec>& s, const std::string& parent, const std::string& stem,
                      const std::string& caption, ui::Rect labelAt, ui::Rect barAt, ui::Rect editAt,
                      const PairValues& v, bool vertical = false)
{
    if (labelAt.width > 0) s.push_back(label(stem + "Text", parent, caption, labelAt));
    s.push_back({.kind = vertical ? ui::ControlKind::VScrollBar : ui::ControlKind::ScrollBar, .name = stem + "Bar",
                 .parent = parent, .bounds = barAt, .min = 0, .max = v.max, .position = v.position,
                 .largeStep = v.largeStep});
    s.push_back({.kind = ui::ControlKind::EditBox, .name = stem + "Edit", .parent = parent, .bounds = editAt,
                 .maxLength = v.maxLength, .text = v.text});
}

// A row of a group: label at x, bar and edit to its right, all on line y.
struct RowColumns {
    int x = 6;
    int labelWidth = 60;
    int barWidth = 60;
    int editWidth = 30;
};

inline void row(std::vector<ui::ControlSpec>& s, const std::string& parent, const std::string& stem,
                const std::string& caption, const RowColumns& c, int y, const PairValues& v)
{
    const int barX = c.x + c.labelWidth + 2;
    const int editX = barX + c.barWidth + 4;
    valuePair(s, parent, stem, caption, {c.x, y + 1, c.labelWidth, 14}, {barX, y, c.barWidth, 16},
              {editX, y - 1, c.editWidth, 18}, v);
}

// The voice tabs frame the whole page: every group lies in Vc_VoiceTab. The name and the common
// sheets stand on the left; the general group, the operator tabs and the operator groups on the
// right, the oscillator and EG groups in one row and the FrqEG, Sns and Mod groups below them,
// ending level with the common group. The gap above the operator tabs parts the voice's own
// settings from its operators'.
inline const std::string kVoiceFrame = "Vc_VoiceTab";
constexpr int kRightColumn = 280;
constexpr int kOperatorRow = 215;
constexpr int kOperatorLowerRow = 475;

// Signed values show "+0" at their rest.
inline PairValues signedValues(int max, int centre, int largeStep, int maxLength)
{
    return {max, centre, largeStep, maxLength, "+0"};
}

void voiceFrame(std::vector<ui::ControlSpec>& s);
void lfoSheet(std::vector<ui::ControlSpec>& s);
void filterSheet(std::vector<ui::ControlSpec>& s);
void controlSheets(std::vector<ui::ControlSpec>& s);
void filterEGSheet(std::vector<ui::ControlSpec>& s);
void pitchEGSheet(std::vector<ui::ControlSpec>& s);
void operatorEGGroups(std::vector<ui::ControlSpec>& s);
void voicedOscillator(std::vector<ui::ControlSpec>& s);
void unvoicedOscillator(std::vector<ui::ControlSpec>& s);
void operatorSensitivities(std::vector<ui::ControlSpec>& s);

}  // namespace qp::forms
