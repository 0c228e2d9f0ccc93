#pragma once
// The Effect sheet's pictures as geometry: pure functions turn values and the scale into
// fills, lines and captions in bitmap pixels, and one painter puts any such drawing on a
// canvas.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/image.h"

namespace qp::performance {

inline constexpr ui::Color kYellow = 0xFFFF00;
inline constexpr ui::Color kBoxGreen = 0x008000;

struct Fill {
    ui::Rect rect;
    ui::Color colour;
};

// A polyline drawn the platform's way: each segment covers its start point and stops short of
// its end point. A pen of width w covers the w x w square from (x - w/2, y - w/2) at each point.
struct Stroke {
    std::vector<ui::Point> points;
    ui::Color colour;
    int width = 1;
};

// Text centred in its rectangle.
struct Caption {
    ui::Rect rect;
    std::string text;
    ui::Color colour;
    int pixelSize = 11;
    bool bold = false;
};

using Shape = std::variant<Fill, Stroke, Caption>;

// Shapes in painting order on a bitmap of the given size.
struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<Shape> shapes;
};

// The pixels a stroke covers, in order (a pixel may come twice).
std::vector<ui::Point> strokePixels(const Stroke& stroke);

// Paints the drawing onto the canvas (which has the drawing's size).
void paint(ui::Canvas& canvas, const Drawing& drawing);

// The eight coordinates of the insertion-routing picture at a screen resolution: for parts 1 to
// 4 the column where the part turns down and its row, each k x (dpi / 96) truncated.
std::array<int, 8> insertionRoutingCoordinates(int dpi);

// The insertion-routing picture of size width x height: black, and for each part a 2-pixel
// yellow line entering at the left on its row, turning down to the bottom edge at its column
// when its switch is on, else running on to the right edge.
Drawing insertionRouting(int width, int height, const std::array<bool, 4>& switchedOn, int dpi);

// The 90 x 81 individual-output picture: the insertion box with its connection marks, and the
// path that feeds the output highlighted: 1 "pre ins" (left side), 2 "post ins" (bottom), any
// other value neither.
Drawing individualOutput(int output);

// The static routing diagram under the sheet's numbers and overlays.
Drawing effectDiagram();

}  // namespace qp::performance
