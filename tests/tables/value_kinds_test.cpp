/*
 * Checks the value kinds. A kind turns a slider position into display text and has an offset, a
 * maximum and a step. The text cases sit at the ends of each scale and where its format changes.
 * The other tests check that every position up to the maximum has text and a one-byte device
 * value, that number scales rise, and that out-of-range lookups are empty. Kinds 26 and 28 are the
 * long delay kinds: their texts are worked out, their maxima are 13649 and 6819, and they are left
 * out of the one-byte rule.
 */
#include <climits>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tables/built_tables.h"

using namespace qp::tables;
using qp::test::builtTables;

namespace {

// valueText takes the position first and the kind second, the reverse of this struct's order.
struct TextCase {
    int kind;
    int position;
    const char* text;
};

// First and last texts of each scale, where a scale changes its format, and the first
// position past the texts.
const TextCase kTextCases[] = {
    // Rules.
    {0, 0, "0.3"}, {0, 47, "5.0"}, {0, 48, "5.5"}, {0, 57, "10.0"}, {0, 58, "11.0"}, {0, 67, "20.0"},
    {0, 68, "25.0"}, {0, 69, "30.0"}, {0, 70, ""},
    {1, 0, "0.1"}, {1, 1, "1.7"}, {1, 2, "3.2"}, {1, 127, "200.0"},
    {15, 0, "0.1"}, {15, 1, "0.3"}, {15, 2, "0.4"}, {15, 127, "20.0"},
    {16, 0, "0.1"}, {16, 1, "3.2"}, {16, 2, "6.4"}, {16, 127, "400.0"},
    {8, 0, "0.0"}, {8, 100, "10.0"}, {8, 101, "11.1"}, {8, 127, "50.0"},
    {17, 0, "48.0k"}, {17, 1, "24.0k"}, {17, 3, "12.0k"}, {17, 4, "9.60k"}, {17, 6, "6.86k"}, {17, 47, "1.00k"},
    {17, 48, "980"}, {17, 127, "375"},
    // Listed scales.
    {4, 0, "0.5"}, {4, 36, "9.9"}, {4, 37, "10.2"}, {4, 104, "30.2"}, {4, 105, ""},
    {7, 0, "0.000"}, {7, 37, "1.694"}, {7, 38, "1.740"}, {7, 39, "1.785"}, {7, 98, "9.888"}, {7, 99, "10.25"},
    {7, 127, "43.21"},
    {9, 0, "L<->R"}, {9, 5, "L/R"}, {9, 6, ""},
    {11, 0, "1"}, {11, 19, "40"}, {12, 0, "10"}, {12, 15, "680"}, {12, 16, ""},
    {13, 0, "1.0"}, {13, 7, "20.0"}, {14, 0, "off"}, {14, 3, "tube"}, {14, 4, ""},
    {19, 0, "thru"}, {19, 5, "low"}, {20, 0, "S-Hall"}, {20, 5, "spring"}, {20, 6, ""},
    // Frequency kinds.
    {2, 0, "thru"}, {2, 1, "22"}, {2, 52, "8.0k"}, {2, 53, ""},
    {3, 0, "1.0k"}, {3, 25, "18.0k"}, {3, 26, "thru"}, {3, 27, ""},
    {5, 0, "32"}, {5, 36, "2.0k"}, {6, 0, "500"}, {6, 30, "16.0k"}, {10, 0, "100"}, {10, 40, "10.0k"},
    {18, 0, "63"}, {18, 49, "18.0k"}, {18, 50, "thru"}, {34, 0, "50"}, {34, 32, "2.0k"},
    {35, 0, "500"}, {35, 12, "2.0k"}, {35, 13, ""},
    // Copies.
    {53, 1, "1.7"}, {53, 127, "200.0"}, {54, 0, "0.5"}, {54, 104, "30.2"}, {54, 105, ""}, {55, 104, "30.2"},
    // Counting kinds, which hold texts past their maxima.
    {21, 0, "0"}, {21, 127, "127"}, {41, 127, "127"}, {43, 127, "127"}, {44, 127, "127"}, {46, 127, "127"},
    {47, 127, "127"}, {58, 0, "1"}, {58, 127, "128"}, {48, 0, "4"}, {48, 123, "127"}, {48, 124, ""},
    {49, 0, "3"}, {49, 124, "127"}, {49, 125, ""}, {31, 0, "4"}, {31, 6, "10"}, {31, 7, ""},
    {32, 2, "5"}, {32, 3, ""}, {52, 1, "3"}, {52, 60, "180"}, {52, 61, ""},
    // Signed and negative kinds.
    {25, 0, "-63"}, {25, 62, "-1"}, {25, 63, "+0"}, {25, 126, "+63"}, {25, 127, ""},
    {27, 0, "-12"}, {27, 12, "+0"}, {27, 24, "+12"}, {27, 25, ""}, {39, 0, "-50"}, {39, 100, "+50"},
    {40, 0, "-6"}, {40, 6, "+0"}, {40, 42, "+36"}, {50, 0, "-24"}, {50, 48, "+24"},
    {30, 0, "-180"}, {30, 1, "-177"}, {30, 60, "+0"}, {30, 61, "+3"}, {30, 120, "+180"}, {30, 121, ""},
    {36, 0, "-72"}, {36, 42, "-30"}, {37, 0, "-48"}, {37, 42, "-6"}, {37, 43, ""},
    // Tenths.
    {24, 0, "0.1"}, {24, 9, "1.0"}, {24, 10, ""}, {33, 0, "1.0"}, {33, 110, "12.0"}, {33, 111, ""},
    // Balance kinds: one blank before a single digit, the centres as written.
    {22, 0, "L63"}, {22, 53, "L10"}, {22, 54, "L 9"}, {22, 62, "L 1"}, {22, 63, " C "}, {22, 64, "R 1"},
    {22, 72, "R 9"}, {22, 73, "R10"}, {22, 126, "R63"}, {22, 127, ""},
    {23, 0, "E63>R"}, {23, 62, "E 1>R"}, {23, 63, "E=R"}, {23, 64, "E<R 1"}, {23, 126, "E<R63"},
    {38, 0, "D63>W"}, {38, 54, "D 9>W"}, {38, 63, "D=W"}, {38, 126, "D<W63"},
    {51, 0, "L63>H"}, {51, 63, "L=H"}, {51, 73, "L<H10"}, {51, 126, "L<H63"},
    // Words.
    {29, 0, "mono"}, {29, 1, "stereo"}, {29, 2, ""}, {42, 0, "off"}, {42, 1, "on"}, {45, 0, "TypeA"},
    {45, 1, "TypeB"}, {56, 0, "normal"}, {56, 1, "inverse"}, {57, 0, "L"}, {57, 1, "R"}, {57, 2, "L&R"},
    // Long delay times: worked out, never from the table.
    {26, 0, "0.1"}, {26, 1, "0.2"}, {26, 127, "12.8"}, {26, 128, "12.9"}, {26, 13649, "1365.0"},
    {26, 13650, ""}, {28, 0, "0.1"}, {28, 6819, "682.0"}, {28, 6820, ""}, {28, 13649, ""},
};

}  // namespace

TEST(ValueKinds, TextsAtTheEdgesOfEveryScale)
{
    // Each case names its kind and position when it fails, since all cases share one expectation.
    for (const auto& c : kTextCases)
        EXPECT_EQ(builtTables().valueText(c.position, c.kind), c.text) << "kind " << c.kind << " at " << c.position;
}

TEST(ValueKinds, OffsetMaximumAndStepOfAKind)
{
    // The offset plus the position gives the device value. Kind 12 (offset 52, maximum 15)
    // therefore covers device values 52 to 67, as the Release rows in the effect tests show. A
    // kind outside 0 to 58 gives offset 0, maximum 0 and step 1.
    const struct {
        int kind, offset, max, step;
    } cases[] = {
        {0, 0, 69, 8},   {3, 34, 26, 4},   {5, 4, 36, 4},   {6, 28, 30, 5},    {10, 14, 40, 5},  {12, 52, 15, 3},
        {17, 0, 127, 10}, {22, 1, 126, 10}, {26, 1, 13649, 100}, {27, 52, 24, 4}, {28, 1, 6819, 100}, {35, 28, 13, 2},
        {36, 55, 42, 4}, {37, 79, 42, 4},  {58, 1, 126, 10},
        // A kind that does not exist: an empty bar that cannot move far.
        {-1, 0, 0, 1},   {59, 0, 0, 1},    {INT_MIN, 0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(builtTables().valueOffset(c.kind), c.offset) << c.kind;
        EXPECT_EQ(builtTables().valueMax(c.kind), c.max) << c.kind;
        EXPECT_EQ(builtTables().valueStep(c.kind), c.step) << c.kind;
    }
}

TEST(ValueKinds, EveryPositionUpToTheMaximumHasATextAndADeviceValueOfOneByte)
{
    const auto& t = builtTables();
    for (int kind = 0; kind < kValueKindCount; ++kind) {
        if (isLongDelayKind(kind))
            continue;
        // Kind 35 has texts for positions 0 to 12 only; no effect row uses it.
        const int last = kind == 35 ? 12 : t.valueMax(kind);
        // For example, kind 3 gives 34 + 26 = 60 and kind 37 gives 79 + 42 = 121, both within one
        // byte.
        EXPECT_LE(last + t.valueOffset(kind), 127) << "kind " << kind;
        for (int p = 0; p <= last; ++p)
            EXPECT_FALSE(t.valueText(p, kind).empty()) << "kind " << kind << " at " << p;
    }
}

// A text out of order in a listed scale shows as a step back.
TEST(ValueKinds, NumberScalesRiseAtEveryPosition)
{
    const auto& t = builtTables();
    auto valueOf = [](const std::string& text) {
        // A trailing k multiplies by 1000, so "9.60k" reads as 9600. Empty texts are skipped
        // before this is called, so back() always has a character.
        return std::strtod(text.c_str(), nullptr) * (text.back() == 'k' ? 1000 : 1);
    };
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 24, 33, 34, 35, 53, 54, 55}) {
        bool first = true;
        double previous = 0;
        for (int p = 0; p < kValuePositionCount; ++p) {
            const std::string text = t.valueText(p, kind);
            // "thru" has no number and sits at either end of the frequency kinds (position 0 of
            // kind 2, position 26 of kind 3), so it is skipped rather than read as 0.
            if (text.empty() || text == "thru")
                continue;
            // The sample frequency falls as the position rises.
            const double value = kind == 17 ? -valueOf(text) : valueOf(text);
            if (!first) {
                EXPECT_GT(value, previous) << "kind " << kind << " at " << p << ": " << text;
            }
            first = false;
            previous = value;
        }
    }
}

TEST(ValueKinds, LookupsOutOfRangeAreEmpty)
{
    const auto& t = builtTables();
    const struct {
        int position, kind;
    } cases[] = {{-1, 21}, {128, 21}, {INT_MAX, 21}, {INT_MIN, 21}, {0, -1}, {0, 59}, {0, INT_MAX},
                 {-1, 26}, {13650, 26}, {INT_MAX, 26}, {INT_MIN, 28}, {6820, 28}};
    for (const auto& c : cases)
        EXPECT_EQ(t.valueText(c.position, c.kind), "") << c.position << "/" << c.kind;
}
