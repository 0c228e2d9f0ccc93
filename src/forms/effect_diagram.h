#pragma once
// The Effect sheet's routing diagram: where it lies on the sheet, and where its two drawn
// overlays and its number labels lie on it. The layout places the controls by these, and the
// page draws the diagram's lines and boxes to meet them.
#include "platform/ui/window.h"

namespace qp::forms::effect_diagram {

// The diagram on the sheet; everything below is relative to its top left corner.
inline constexpr ui::Rect kImage{2, 2, 318, 468};

// The insertion switches' overlay: a line per part enters at its left edge on row kRowY[p]
// and leaves at the right edge, or turns down to its bottom edge.
inline constexpr ui::Rect kInsSw{50, 30, 68, 122};
inline constexpr int kRowY[4] = {1, 40, 80, 119};  // within kInsSw
inline constexpr int kTurnX[4] = {66, 45, 23, 1};  // within kInsSw

// The individual-output overlay, a 90 x 81 picture: the insertion box with its input at the
// top (columns 47..54), its output at the right (rows 18..25), the bypass entering at column 9
// and leaving the right edge on row 40, and the output jack at the bottom left.
inline constexpr int kIndividualWidth = 90;
inline constexpr int kIndividualHeight = 81;
inline constexpr ui::Rect kIndividual{42, 166, kIndividualWidth, kIndividualHeight};

// The three send columns (dry, reverb, variation): each gathers its levels on a vertical line
// at kColumnX; a level's number sits in a box just left of it.
inline constexpr int kColumnX[3] = {186, 246, 306};
inline constexpr int kNumberWidth = 36;
inline constexpr int kNumberHeight = 15;
inline constexpr int kInsertionRowY = 220;  // the insertion's own three levels

// The effect boxes below the send columns, and the numbers on their outputs.
inline constexpr ui::Rect kVariationBox{250, 262, 64, 20};
inline constexpr ui::Rect kReverbBox{214, 350, 64, 20};
inline constexpr int kVarReturnY = 292;                  // top of the variation return's number
inline constexpr int kVarToReverbY = 330;                // the variation's send into the reverb
inline constexpr int kRevReturnY = 384;                  // top of the reverb return's number
inline constexpr int kMixY = 436;                        // where the dry column and both returns meet
inline constexpr ui::Rect kOutputBox{148, 446, 76, 18};  // under the dry column

// The number box of a level whose line runs at height y into column c.
constexpr ui::Rect numberOnRow(int column, int y)
{
    return {kColumnX[column] - kNumberWidth - 4, y - kNumberHeight / 2, kNumberWidth, kNumberHeight};
}
// Part p's level in column c (0 dry, 1 reverb, 2 variation).
constexpr ui::Rect partNumber(int part, int column)
{
    return numberOnRow(column, kInsSw.y + kRowY[part]);
}
constexpr ui::Rect insertionNumber(int column)
{
    return numberOnRow(column, kInsertionRowY);
}
// A number centred on a vertical line at x, its top at y.
constexpr ui::Rect numberOnColumn(int x, int y)
{
    return {x - kNumberWidth / 2, y, kNumberWidth, kNumberHeight};
}
constexpr int centreX(ui::Rect r)
{
    return r.x + r.width / 2;
}
constexpr ui::Rect kVarReturnNumber = numberOnColumn(centreX(kVariationBox), kVarReturnY);
constexpr ui::Rect kRevReturnNumber = numberOnColumn(centreX(kReverbBox), kRevReturnY);
constexpr ui::Rect kVarToReverbNumber{kColumnX[1] + 1, kVarToReverbY - kNumberHeight / 2,
                                      centreX(kVariationBox) - kColumnX[1] - 1, kNumberHeight};

// On the sheet.
constexpr ui::Rect onSheet(ui::Rect r)
{
    return {kImage.x + r.x, kImage.y + r.y, r.width, r.height};
}

}  // namespace qp::forms::effect_diagram
