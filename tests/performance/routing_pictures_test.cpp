// The routing pictures: their geometry worked out by hand, and a few pixels of what the page
// paints.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "performance/routing_pictures.h"

using namespace qp;
using performance::Stroke;

namespace {
// Colours compare as 24-bit RGB; at() masks off the top byte to match.
constexpr ui::Color kYellow = 0xFFFF00;
constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kWhite = 0xFFFFFF;

// Turns stroke pixels into pairs so they compare, and print on failure, as plain values.
std::vector<std::pair<int, int>> pixels(const Stroke& s)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& p : performance::strokePixels(s)) out.emplace_back(p.x, p.y);
    return out;
}

struct RoutingPictures : test::EffectSheetTest {
    ui::Color at(const char* image, int x, int y) { return get<ui::Image>(image).bitmap().pixel(x, y) & 0xFFFFFF; }
};
}  // namespace

TEST(RoutingGeometry, TheTurnDownColumnsAndRowsScaleWithTheScreenTruncated)
{
    // The 120-dpi values are the 96-dpi ones times 1.25, truncated: 66 becomes 82, 45 becomes 56,
    // 23 becomes 28, 119 becomes 148 and 1 stays 1. The pairs are each part's column and row, as
    // the routing test below uses them.
    EXPECT_EQ(performance::insertionRoutingCoordinates(96), (std::array<int, 8>{66, 1, 45, 40, 23, 80, 1, 119}));
    EXPECT_EQ(performance::insertionRoutingCoordinates(120), (std::array<int, 8>{82, 1, 56, 50, 28, 100, 1, 148}));
}

TEST(RoutingGeometry, ASegmentCoversItsStartAndStopsShortOfItsEnd)
{
    // One pixel each: how the picture keeps its white lines on top where the paths cross them.
    EXPECT_EQ(pixels(Stroke{{{9, 1}, {9, 0}}, kWhite}), (std::vector<std::pair<int, int>>{{9, 1}}));
    // As with (9,1), a stroke one pixel long keeps only its start.
    EXPECT_EQ(pixels(Stroke{{{87, 40}, {87, 39}}, kWhite}), (std::vector<std::pair<int, int>>{{87, 40}}));
    // A polyline: the corner once, the end never.
    EXPECT_EQ(pixels(Stroke{{{1, 3}, {1, 1}, {4, 1}}, kWhite}),
              (std::vector<std::pair<int, int>>{{1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}}));
    // The diagonal from (0,0) to (3,2) covers x 0 to 2, one pixel per column, and leaves out the
    // end (3,2).
    EXPECT_EQ(pixels(Stroke{{{0, 0}, {3, 2}}, kWhite}), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}}));
}

TEST(RoutingGeometry, EachPartRunsThroughOrTurnsDownIntoTheInsertion)
{
    // At width 68, height 122 and 96 dpi with parts 1 and 4 switched, the picture holds one ground
    // fill, then one stroke per part.
    const auto d = performance::insertionRouting(68, 122, {true, false, false, true}, 96);
    ASSERT_EQ(d.shapes.size(), 5u);
    const auto& ground = std::get<performance::Fill>(d.shapes[0]);
    EXPECT_EQ((std::array<int, 4>{ground.rect.x, ground.rect.y, ground.rect.width, ground.rect.height}),
              (std::array<int, 4>{0, 0, 68, 122}));
    // Each stroke starts at x -1. A switched part turns down at its column from
    // insertionRoutingCoordinates(96) and runs to the bottom, 122: part 1 at column 66 from row 1,
    // part 4 at column 1 from row 119. The other parts run across to the width.
    const std::vector<std::vector<std::pair<int, int>>> expected = {
        {{-1, 1}, {66, 1}, {66, 122}}, {{-1, 40}, {68, 40}}, {{-1, 80}, {68, 80}}, {{-1, 119}, {1, 119}, {1, 122}}};
    for (std::size_t p = 0; p < 4; ++p) {
        const auto& line = std::get<Stroke>(d.shapes[p + 1]);
        std::vector<std::pair<int, int>> points;
        for (const auto& pt : line.points) points.emplace_back(pt.x, pt.y);
        EXPECT_EQ(points, expected[p]) << "part " << p + 1;
        EXPECT_EQ(line.colour, kYellow);
        EXPECT_EQ(line.width, 2);
    }
}

TEST_F(RoutingPictures, OnlyPartOneTurnsDown)
{
    // Item 1 switches part 1. Its row is yellow up to column 66 and then downward, and it stops
    // before the right edge, while part 2's row runs through to that edge.
    get<ui::RadioGroup>("Pfm_Effect_P1InsSw").userClick(1);
    const int w = get<ui::Image>("Pfm_Effect_ImageInsSw").bitmap().width();
    ASSERT_GE(w, 68);
    ASSERT_GE(get<ui::Image>("Pfm_Effect_ImageInsSw").bitmap().height(), 122);
    EXPECT_EQ(at("Pfm_Effect_ImageInsSw", 30, 1), kYellow);
    EXPECT_EQ(at("Pfm_Effect_ImageInsSw", 66, 60), kYellow);
    EXPECT_EQ(at("Pfm_Effect_ImageInsSw", w - 1, 40), kYellow);
    EXPECT_EQ(at("Pfm_Effect_ImageInsSw", w - 1, 1), kBlack);
}

TEST_F(RoutingPictures, TheRoutingPictureScalesByTheScreenResolution)
{
    // The page reads the resolution through this hook. At 120 dpi, part 2 turns down at column 56
    // instead of 45.
    page->ScreenDpiX = [] { return 120; };
    get<ui::RadioGroup>("Pfm_Effect_P2InsSw").userClick(1);
    // Part 2 turns down at column 56 from row 50.
    EXPECT_EQ(at("Pfm_Effect_ImageInsSw", 56, 60), kYellow);
    EXPECT_EQ(at("Pfm_Effect_ImageInsSw", 45, 60), kBlack);
}

TEST_F(RoutingPictures, TheIndividualOutputHighlightsOnePathAndKeepsTheMarksAndCrossings)
{
    const char* image = "Pfm_Effect_ImageIndividual";
    struct Case {
        int output;
        std::vector<std::pair<std::pair<int, int>, ui::Color>> pixels;
    };
    // Output 0 lights no path. (87,40) and (9,1) stay white whichever path is lit; these are the
    // crossings that the one-pixel strokes above keep on top.
    const Case cases[] = {
        {2, {{{50, 79}, kYellow}, {{87, 39}, kYellow}, {{87, 40}, kWhite}, {{9, 1}, kWhite}, {{1, 40}, kBlack}}},
        {1, {{{1, 40}, kYellow}, {{20, 1}, kYellow}, {{9, 1}, kWhite}, {{50, 79}, kBlack}}},
        {0, {{{1, 40}, kBlack}, {{20, 1}, kBlack}, {{50, 79}, kBlack}, {{87, 50}, kBlack}}},
    };
    for (const Case& c : cases) {
        store().PfmEffect.IndividualOutput = c.output;
        page->DrawIndividualOutput();
        // Each drawing is 90 by 81 pixels.
        EXPECT_EQ(get<ui::Image>(image).bitmap().width(), 90);
        EXPECT_EQ(get<ui::Image>(image).bitmap().height(), 81);
        for (const auto& [xy, colour] : c.pixels)
            EXPECT_EQ(at(image, xy.first, xy.second), colour) << c.output << " at " << xy.first << "," << xy.second;
        // The paths end short of the marks they lead to.
        EXPECT_EQ(at(image, 87, 24), kYellow) << c.output;
        EXPECT_EQ(at(image, 48, 1), kYellow) << c.output;
    }
}
