/*
 * Checks the exact frequency text produced for an operator's coarse and fine bar positions under
 * the ratio and fixed rules, using the built tables. Every expected text is five characters long,
 * so the number of digits after the point shrinks as the value grows, as in "9.990" against
 * "10.08". The last three cases give positions past the fixed table's end and expect its nearest
 * entry.
 */
#include <gtest/gtest.h>

#include "tables/built_tables.h"
#include "voice/operator_freq_text.h"

using namespace qp::voice;

TEST(OperatorFreqText, RatioAndFixedTexts)
{
    // Each case gives the rule, the coarse and fine bar positions, and the whole text expected for
    // them.
    const struct {
        FreqRule rule;
        int coarse, fine;
        const char* text;
    } cases[] = {
        {FreqRule::Ratio, 1, 0, "1.000"},
        {FreqRule::Ratio, 0, 0, "0.500"},
        {FreqRule::Ratio, 0, 99, "0.995"},
        {FreqRule::Ratio, 9, 11, "9.990"},
        {FreqRule::Ratio, 9, 12, "10.08"},
        {FreqRule::Ratio, 31, 99, "61.69"},
        {FreqRule::Ratio, 10, 0, "10.00"},
        {FreqRule::Ratio, 3, 50, "4.500"},
        {FreqRule::Fixed, 0, 77, "0.000"},
        {FreqRule::Fixed, 16, 0, "440.2"},
        {FreqRule::Fixed, 21, 127, "28024"},
        {FreqRule::Fixed, 10, 69, "9.995"},
        {FreqRule::Fixed, 10, 70, "10.05"},
        {FreqRule::Fixed, 13, 111, "100.3"},
        {FreqRule::Fixed, 1, 0, "0.013"},
        // Bars that were not adapted to the mode: the nearest entry of the table, never past it.
        {FreqRule::Fixed, 25, 0, "14088"},
        {FreqRule::Fixed, 31, 99, "24081"},
        {FreqRule::Fixed, 21, 200, "28024"},
    };
    // The rule and the coarse/fine pair are streamed so a failing case can be found without an
    // index.
    for (const auto& c : cases)
        EXPECT_EQ(OperatorFreqText(qp::test::builtTables(), c.rule, c.coarse, c.fine), c.text)
            << (c.rule == FreqRule::Ratio ? "ratio " : "fixed ") << c.coarse << "/" << c.fine;
}
