/*
 * These tests check the functions that turn envelope values and a scale into pixel geometry: a
 * curve, the axes, dotted markers and an optional key-off segment. They also check paintEnvelope,
 * which draws that geometry onto an Image's bitmap. The geometry tests start from a fresh voice's
 * values and compare exact coordinates, including how each coordinate is cut toward zero when
 * scaled. The paint test checks each part's colour and width and which part lies on top.
 */
#include <QImage>
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/window.h"
#include "voice/envelope_pictures.h"

using namespace qp::voice;
using qp::ui::Point;

namespace {

// Lets a case check only the x coordinates of a curve.
std::vector<int> xsOf(const std::vector<Point>& points)
{
    std::vector<int> xs;
    for (auto p : points) xs.push_back(p.x);
    return xs;
}

// Lets a case check only the y coordinates of a curve.
std::vector<int> ysOf(const std::vector<Point>& points)
{
    std::vector<int> ys;
    for (auto p : points) ys.push_back(p.y);
    return ys;
}

// A voice's envelopes as a fresh voice holds them, in shown values.
const FilterEGValues kFilterInitial{.time = {30, 30, 30, 99}, .level = {0, 25, 25, 0}, .depth = 0};
const PitchEGValues kPitchInitial{.level = {0, 0, 0, 0, 0}, .time = {20, 20, 20, 20}};
const OperatorEGValues kOperatorInitial{.hold = 0, .time = {0, 20, 20, 0}, .level = {99, 99, 99, 0}};
const OperatorFreqEGValues kFreqInitial{.initLevel = 0, .attackLevel = 0, .attackTime = 20, .decayTime = 20};

}  // namespace

// A level of 0 sits on the axis at y 114. Time 30 spans 24 px, the sustain before key-off spans 25
// px, and time 99 spans 79 px. Because every level is on the axis, each marker has zero length.
TEST(FilterEGGeometry, AFreshVoiceIsAFlatLineOnTheAxisWithItsMarkersAndKeyOff)
{
    const auto g = filterEGGeometry(kFilterInitial, 1.0f);
    EXPECT_EQ(g.curve, (std::vector<Point>{{4, 114}, {28, 114}, {52, 114}, {76, 114}, {101, 114}, {180, 114}}));
    EXPECT_EQ(g.axes, (std::vector<Segment>{{{0, 114}, {272, 114}}, {{3, 0}, {3, 228}}}));
    EXPECT_EQ(g.markers,
              (std::vector<Segment>{
                  {{28, 114}, {28, 114}}, {{52, 114}, {52, 114}}, {{76, 114}, {76, 114}}, {{180, 114}, {180, 114}}}));
    EXPECT_EQ(g.keyOff, (Segment{{101, 114}, {101, 114}}));
}

// Only level 1 moves, and only with a depth. +50 at depth 63 rises to y 1, -50 at depth -64 rises
// to y 0, and +50 at depth -64 falls to the bottom at 228. Level 4 sets both the first and the
// last point.
TEST(FilterEGGeometry, TimesDepthAndScaleCases)
{
    struct Case {
        std::string what;
        FilterEGValues v;
        float s;
        std::vector<int> xs, ys;
    };
    const std::vector<Case> cases{
        {"every time 99", {{99, 99, 99, 99}, {0, 0, 0, 0}, 0}, 1.0f, {4, 83, 162, 241, 266, 345}, {}},
        // level 1 against the depth; level 4 (start and end) and the others stay on the axis
        {"+63 with +50", {{30, 30, 30, 99}, {50, 0, 0, 0}, 63}, 1.0f, {}, {114, 1, 114, 114, 114, 114}},
        {"-64 with -50", {{30, 30, 30, 99}, {-50, 0, 0, 0}, -64}, 1.0f, {}, {114, 0, 114, 114, 114, 114}},
        {"-64 with +50", {{30, 30, 30, 99}, {50, 0, 0, 0}, -64}, 1.0f, {}, {114, 228, 114, 114, 114, 114}},
        {"+63 with -7 at level 4", {{30, 30, 30, 99}, {0, 0, 0, -7}, 63}, 1.0f, {}, {184, 114, 114, 114, 114, 184}},
        {"a level without depth", {{30, 30, 30, 99}, {50, -50, 50, -50}, 0}, 1.0f, {}, {114, 114, 114, 114, 114, 114}},
        // 83 * 1.5 = 124.5 and 345 * 1.5 = 517.5 are cut toward zero; the start stays at 4
        {"s 1.5",
         {{99, 99, 99, 99}, {0, 0, 0, 0}, 0},
         1.5f,
         {4, 124, 243, 361, 399, 517},
         {171, 171, 171, 171, 171, 171}},
    };
    for (const auto& c : cases) {
        const auto g = filterEGGeometry(c.v, c.s);
        if (!c.xs.empty()) {
            EXPECT_EQ(xsOf(g.curve), c.xs) << c.what;
        }
        if (!c.ys.empty()) {
            EXPECT_EQ(ysOf(g.curve), c.ys) << c.what;
        }
    }
    // With a scale of 1.5 the axis moves to 114 * 1.5 = 171, and the height becomes 228 * 1.5 =
    // 342.
    const auto scaled = filterEGGeometry({{99, 99, 99, 99}, {50, 0, 0, 0}, 63}, 1.5f);
    EXPECT_EQ(scaled.axes, (std::vector<Segment>{{{0, 171}, {408, 171}}, {{3, 0}, {3, 342}}}));
    EXPECT_EQ(scaled.markers.front(), (Segment{{124, 1}, {124, 171}}));  // y 1 * 1.5 cut to 1
}

// The height is 100 with the axis at 50. Each time of 20 spans 16 px, and the sustain spans 25 px.
TEST(PitchEGGeometry, FreshVoiceAndTheLevelsEnds)
{
    const auto g = pitchEGGeometry(kPitchInitial, 1.0f);
    EXPECT_EQ(g.curve, (std::vector<Point>{{4, 50}, {20, 50}, {36, 50}, {52, 50}, {77, 50}, {93, 50}}));
    EXPECT_EQ(g.axes, (std::vector<Segment>{{{0, 50}, {272, 50}}, {{3, 0}, {3, 100}}}));
    EXPECT_EQ(g.keyOff, (Segment{{77, 50}, {77, 50}}));

    // level 0 starts the curve, level 3 holds the sustain, level 4 ends it
    const auto ends = pitchEGGeometry({.level = {50, -50, 10, -20, 30}, .time = {20, 20, 20, 20}}, 1.0f);
    // A y value is 50 minus the level: level 50 gives 0, -50 gives 100, 10 gives 40 and -20 gives
    // 70. The sustain repeats 70, and level 4 (30) ends the curve at 20.
    EXPECT_EQ(ysOf(ends.curve), (std::vector<int>{0, 100, 40, 70, 70, 20}));
    EXPECT_EQ(ends.markers[1], (Segment{{36, 40}, {36, 50}}));
    EXPECT_EQ(ends.keyOff, (Segment{{77, 70}, {77, 50}}));
}

// Level 99 is drawn at y 1 and level 0 at y 100, one unit above the axis at 101. A hold of 0 and a
// Time1 of 0 add no width, so the first three points share x 4.
TEST(OperatorEGGeometry, AFreshOperatorIsABoxWithTheKeyOffAtItsEnd)
{
    const auto g = operatorEGGeometry(kOperatorInitial, 1.0f);
    EXPECT_EQ(g.curve,
              (std::vector<Point>{{4, 100}, {4, 100}, {4, 1}, {20, 1}, {36, 1}, {61, 1}, {61, 100}, {265, 100}}));
    EXPECT_EQ(g.axes, (std::vector<Segment>{{{0, 101}, {265, 101}}, {{3, 0}, {3, 105}}}));
    // hold, three breakpoints and the release, each down to one unit above the axis
    EXPECT_EQ(g.markers, (std::vector<Segment>{{{4, 100}, {4, 100}},
                                               {{4, 1}, {4, 100}},
                                               {{20, 1}, {20, 100}},
                                               {{36, 1}, {36, 100}},
                                               {{61, 100}, {61, 100}}}));
    EXPECT_EQ(g.keyOff, (Segment{{61, 1}, {61, 100}}));
}

// Hold 99 and each time of 99 add 79 px. Level 50 is drawn at y 50 and level 20 at y 80.
TEST(OperatorEGGeometry, TheLongestEnvelopesAndTheScale)
{
    const auto longest = operatorEGGeometry({.hold = 99, .time = {99, 99, 99, 99}, .level = {99, 50, 20, 0}}, 1.0f);
    EXPECT_EQ(xsOf(longest.curve), (std::vector<int>{4, 83, 162, 241, 320, 345, 424, 265}));
    EXPECT_EQ(ysOf(longest.curve), (std::vector<int>{100, 100, 1, 50, 80, 80, 100, 100}));
    const auto noHold = operatorEGGeometry({.hold = 0, .time = {99, 99, 99, 99}, .level = {99, 99, 99, 0}}, 1.0f);
    // Without the hold, the release point sits 79 px further left than with hold 99.
    EXPECT_EQ(noHold.curve[6].x, 345);

    // The axis height 105 * 1.5 = 157.5 becomes 157, and the key-off x 61 * 1.5 = 91.5 becomes 91.
    const auto scaled = operatorEGGeometry(kOperatorInitial, 1.5f);
    EXPECT_EQ(scaled.curve.front(), (Point{4, 150}));  // x 4 stays, y 100 scales
    EXPECT_EQ(scaled.curve[2], (Point{6, 1}));         // 4 * 1.5; 1 * 1.5 cut to 1
    EXPECT_EQ(scaled.axes[1], (Segment{{3, 0}, {3, 157}}));
    EXPECT_EQ(scaled.keyOff, (Segment{{91, 1}, {91, 150}}));
}

TEST(OperatorFreqEGGeometry, FreshOperatorAndTheFarthestAttack)
{
    // The width 168 and height 92 are passed in, and the axis is at y 45. This envelope has no
    // key-off.
    const auto g = operatorFreqEGGeometry(kFreqInitial, 168, 92, 1.0f);
    EXPECT_EQ(g.curve, (std::vector<Point>{{3, 45}, {21, 45}, {42, 45}, {168, 45}}));
    EXPECT_EQ(g.axes, (std::vector<Segment>{{{3, 45}, {168, 45}}, {{3, 0}, {3, 92}}}));
    EXPECT_EQ(g.markers, (std::vector<Segment>{{{21, 45}, {21, 45}}}));
    EXPECT_FALSE(g.keyOff);

    // initLevel 50 goes to the top (y 0) and attackLevel -50 to y 90. An attack time of 99 reaches
    // x 92, and a decay time of 0 adds only 3 px.
    const auto far =
        operatorFreqEGGeometry({.initLevel = 50, .attackLevel = -50, .attackTime = 99, .decayTime = 0}, 168, 92, 1.0f);
    EXPECT_EQ(far.curve, (std::vector<Point>{{3, 0}, {92, 90}, {95, 45}, {168, 45}}));
    EXPECT_EQ(far.markers, (std::vector<Segment>{{{92, 90}, {92, 45}}}));

    // the width and height scale with the rest; x 3 stays
    const auto scaled = operatorFreqEGGeometry(kFreqInitial, 168, 92, 1.5f);
    // The numbers scale as 45 * 1.5 = 67.5 cut to 67, 168 * 1.5 = 252 and 92 * 1.5 = 138.
    EXPECT_EQ(scaled.curve, (std::vector<Point>{{3, 67}, {31, 67}, {63, 67}, {252, 67}}));
    EXPECT_EQ(scaled.axes, (std::vector<Segment>{{{3, 67}, {252, 67}}, {{3, 0}, {3, 138}}}));
}

TEST(PaintEnvelope, DrawsTheGeometryInItsColoursAndOrderOnABitmapOfTheControlsSize)
{
    qp::ui::Window w("Form", qp::ui::WindowKind::Dialog);
    auto& img = w.add<qp::ui::Image>("Graph", "");
    img.setBounds({0, 0, 40, 30});
    img.setBitmapSize(8, 8);  // an older, smaller bitmap
    img.setVisible(false);    // a refresh draws sheets that are not shown
    EnvelopeGeometry g;
    g.axes = {{{0, 20}, {39, 20}}, {{3, 0}, {3, 29}}};
    g.curve = {{4, 20}, {20, 5}, {30, 5}, {60, 20}};  // runs past the right edge
    g.markers = {{{20, 5}, {20, 20}}, {{25, 5}, {25, 5}}};
    g.keyOff = Segment{{30, 5}, {30, 20}};
    // paintEnvelope resizes the bitmap to the control's 40x30 bounds and draws even though the
    // control is hidden.
    paintEnvelope(img, g);

    const QImage& b = img.bitmap();
    ASSERT_EQ(b.width(), 40);
    ASSERT_EQ(b.height(), 30);
    // Keeps only the RGB bits, so the alpha byte does not affect the comparison.
    const auto at = [&](int x, int y) { return static_cast<qp::ui::Color>(b.pixel(x, y) & 0xFFFFFF); };
    // The background is black.
    EXPECT_EQ(at(35, 2), qp::ui::Colors::Black);
    EXPECT_EQ(at(3, 10), qp::ui::Colors::Blue);
    EXPECT_EQ(at(2, 10), qp::ui::Colors::Blue);  // 3 px wide
    EXPECT_EQ(at(10, 21), qp::ui::Colors::Blue);
    // (25,5) still shows the yellow curve.
    EXPECT_EQ(at(25, 5), qp::ui::Colors::Yellow);  // a marker of no length leaves no dot
    EXPECT_EQ(at(25, 6), qp::ui::Colors::Yellow);
    // the dotted marker lies over the axis and the curve: one pixel of two down its length
    std::string marker;
    for (int y = 8; y <= 15; ++y) marker += at(20, y) == qp::ui::Colors::White ? '*' : '.';
    // Either phase of the dot pattern is accepted.
    EXPECT_TRUE(marker == "*.*.*.*." || marker == ".*.*.*.*") << marker;
    EXPECT_EQ(at(21, 12), qp::ui::Colors::Black);  // 1 px wide
    // the key-off marker lies over everything, solid
    for (int y = 8; y <= 20; ++y) EXPECT_EQ(at(30, y), qp::ui::Colors::Lime) << y;
    EXPECT_EQ(at(31, 12), qp::ui::Colors::Black);
}
