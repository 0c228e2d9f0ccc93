#include "voice/envelope_pictures.h"

#include <cstdlib>

namespace qp::voice {

namespace {

constexpr int kAxisX = 3;      // the vertical axis, never scaled
constexpr int kStartX = 4;     // where the amplitude-like curves start, never scaled
constexpr int kSustain = 25;   // the sustain segment's fixed width
constexpr int kAxisEnd = 272;  // the filter and pitch axes' right end

int scaled(int v, float s)
{
    return static_cast<int>(static_cast<float>(v) * s);
}
// A time's width on the picture: four fifths of it, the remainder dropped.
int span(int time)
{
    return time * 4 / 5;
}

ui::Point at(int x, int y, float s)
{
    return {scaled(x, s), scaled(y, s)};
}

// The filter and pitch pictures: from the start level through three breakpoints, the sustain
// at level 3 and the release to level 4; each breakpoint marked down or up to the axis.
EnvelopeGeometry breakpointEnvelope(int startY, const std::array<int, 4>& y, const std::array<int, 4>& time, int axisY,
                                    int axisBottom, float s)
{
    const int x1 = span(time[0]) + kStartX;
    const int x2 = x1 + span(time[1]);
    const int x3 = x2 + span(time[2]);
    const int xs = x3 + kSustain;
    const int x4 = xs + span(time[3]);
    const std::array<ui::Point, 4> breakpoints{at(x1, y[0], s), at(x2, y[1], s), at(x3, y[2], s), at(x4, y[3], s)};

    EnvelopeGeometry g;
    g.axes = {{at(0, axisY, s), at(kAxisEnd, axisY, s)}, {{kAxisX, 0}, {kAxisX, scaled(axisBottom, s)}}};
    g.curve = {
        {kStartX, scaled(startY, s)}, breakpoints[0], breakpoints[1], breakpoints[2], at(xs, y[2], s), breakpoints[3]};
    for (const auto& b : breakpoints) g.markers.push_back({b, {b.x, scaled(axisY, s)}});
    g.keyOff = Segment{at(xs, y[2], s), at(xs, axisY, s)};
    return g;
}

}  // namespace

float pictureScale()
{
    return 1.0f;
}

EnvelopeGeometry filterEGGeometry(const FilterEGValues& v, float s)
{
    constexpr int kAxisY = 114;
    std::array<int, 4> y{};
    for (std::size_t i = 0; i < y.size(); ++i) {
        const int l = v.level[i];
        if (l == 0 || v.depth == 0) {
            y[i] = kAxisY;
            continue;
        }
        // Same signs lift the point, opposite signs lower it, by both amounts together.
        const int excursion = std::abs(l) + std::abs(v.depth);
        y[i] = (l > 0) == (v.depth > 0) ? kAxisY - excursion : kAxisY + excursion;
    }
    return breakpointEnvelope(y[3], y, v.time, kAxisY, 2 * kAxisY, s);
}

EnvelopeGeometry pitchEGGeometry(const PitchEGValues& v, float s)
{
    constexpr int kAxisY = 50;
    const auto height = [&](std::size_t i) { return kAxisY - v.level[i]; };
    return breakpointEnvelope(height(0), {height(1), height(2), height(3), height(4)}, v.time, kAxisY, 2 * kAxisY, s);
}

EnvelopeGeometry operatorEGGeometry(const OperatorEGValues& v, float s)
{
    constexpr int kAxisY = 101;
    constexpr int kAxisRight = 265;
    constexpr int kAxisBottom = 105;
    constexpr int kMarkerBase = 100;  // one unit above the axis
    const int x0 = span(v.hold) + kStartX;
    const int x1 = x0 + span(v.time[0]);
    const int x2 = x1 + span(v.time[1]);
    const int x3 = x2 + span(v.time[2]);
    const int x4 = x3 + kSustain;
    const int x5 = x4 + span(v.time[3]);
    std::array<int, 4> y{};
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = 100 - v.level[i];

    EnvelopeGeometry g;
    g.axes = {{at(0, kAxisY, s), at(kAxisRight, kAxisY, s)}, {{kAxisX, 0}, {kAxisX, scaled(kAxisBottom, s)}}};
    const ui::Point hold = at(x0, y[3], s);
    const ui::Point release = at(x5, y[3], s);
    g.curve = {
        {kStartX, scaled(y[3], s)}, hold, at(x1, y[0], s), at(x2, y[1], s), at(x3, y[2], s), at(x4, y[2], s), release,
        at(kAxisRight, y[3], s)};
    for (const auto& b : {hold, g.curve[2], g.curve[3], g.curve[4], release})
        g.markers.push_back({b, {b.x, scaled(kMarkerBase, s)}});
    g.keyOff = Segment{g.curve[5], at(x4, kMarkerBase, s)};
    return g;
}

EnvelopeGeometry operatorFreqEGGeometry(const OperatorFreqEGValues& v, int width, int height, float s)
{
    constexpr int kAxisY = 45;
    // Shown -50..+50 stands for positions 0..100; +50 reaches the top, -50 y 90.
    const int yInit = (50 - v.initLevel) * 9 / 10;
    const int yAttack = (50 - v.attackLevel) * 9 / 10;
    const int xAttack = v.attackTime * 9 / 10 + 3;
    const int xEnd = xAttack + v.decayTime * 9 / 10 + 3;

    EnvelopeGeometry g;
    g.axes = {{{kAxisX, scaled(kAxisY, s)}, at(width, kAxisY, s)}, {{kAxisX, 0}, {kAxisX, scaled(height, s)}}};
    const ui::Point attack = at(xAttack, yAttack, s);
    g.curve = {{kAxisX, scaled(yInit, s)}, attack, at(xEnd, kAxisY, s), at(width, kAxisY, s)};
    g.markers = {{attack, at(xAttack, kAxisY, s)}};
    return g;
}

void paintEnvelope(ui::Image& image, const EnvelopeGeometry& g)
{
    // A marker of no length (a breakpoint on its base line) leaves no dot on the curve.
    const auto mark = [](ui::Canvas& c, const Segment& m) {
        if (m.from != m.to) c.line(m.from.x, m.from.y, m.to.x, m.to.y);
    };
    // The bitmap takes the control's laid-out size; one of that size already is drawn over.
    const ui::Rect r = image.bounds();
    auto c = image.canvas();
    if (c->width() != r.width || c->height() != r.height) {
        c.reset();
        image.setBitmapSize(r.width, r.height);
        c = image.canvas();
    }
    c->clear(ui::Colors::Black);
    c->setPen(ui::Colors::Blue, 3);
    for (const auto& a : g.axes) c->line(a.from.x, a.from.y, a.to.x, a.to.y);
    c->setPen(ui::Colors::Yellow, 3);
    c->polyline(g.curve);
    c->setPen(ui::Colors::White, 1, ui::PenStyle::Dot);
    for (const auto& m : g.markers) mark(*c, m);
    if (g.keyOff) {
        c->setPen(ui::Colors::Lime, 1);
        mark(*c, *g.keyOff);
    }
    // Shown now: the shape presets redraw between pauses that hold the event loop.
    c.reset();
    image.repaintWindowNow();
}

}  // namespace qp::voice
