/*
 * Checks the text tables as builtTables holds them: voice names, fixed-frequency readouts and
 * controller destination names. Each group has spot checks at its edges, a rule tested over every
 * entry, and out-of-range lookups that must give an empty string. The destination tests also tie
 * insertionDestName and ctrlDestName to parts of the destinationName list. They tie each
 * non-placeholder insertion name to the caption of the matching effect row from effectType.
 */
#include <cctype>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tables/built_tables.h"
#include "tables/table_data.h"

using namespace qp::tables;
using qp::test::builtTables;

// voiceName takes the program row (0 to 127, shown as 001 to 128) and the bank column. Column 11
// reads Internal Voice throughout. Column 12 reads Internal Voice up to row 63 and asterisks from
// row 64 on.
TEST(VoiceNames, EntriesAtTheEdgesOfTheBanks)
{
    const struct {
        int row, column;
        const char* text;
    } cases[] = {
        {0, 0, "001 Pf:Ballad EP"},       {2, 0, "003 Pf:Clavmann 2"},      {122, 0, "123 Fx:MizuGuiter"},
        {126, 0, "127 Pd:Sho"},           {127, 0, "128 Fx:Spiral"},        {0, 1, "001 Et:BagPipe"},
        {112, 1, "113 Sq:Saw Pad"},       {113, 1, "114 --:TekBass"},       {114, 1, "115 --:FseqBase01"},
        {127, 1, "128 --:FseqBase14"},    {119, 4, "120 Or:FM-Hmnc 1"},     {124, 4, "125 Or:FM-Hmnc 1"},
        {59, 10, "060 Sc:Take Off"},      {125, 10, "126 Se:Help me !"},    {127, 10, "128 Se:Screamy"},
        {0, 11, "001 --:Internal Voice"}, {127, 11, "128 --:Internal Voice"}, {0, 12, "001 --:Internal Voice"},
        {63, 12, "064 --:Internal Voice"}, {64, 12, "065 --:**********"},  {127, 12, "128 --:**********"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builtTables().voiceName(c.row, c.column), c.text) << c.row << "/" << c.column;
}

// Each text must be a three-digit program number, a blank, a category from this set, a colon and
// the name. Checking for at least 8 characters first keeps the substr and index calls below within
// the string.
TEST(VoiceNames, EveryNameIsItsProgramNumberCategoryAndName)
{
    const std::set<std::string> categories = {"--", "Pf", "Cp", "Or", "Gt", "Ba", "St", "En", "Br", "Rd", "Pi", "Ld",
                                              "Pd", "Fx", "Et", "Pc", "Se", "Dr", "Sc", "Vo", "Co", "Wv", "Sq"};
    for (int column = 0; column < kVoiceNameColumnCount; ++column) {
        for (int row = 0; row < kProgramCount; ++row) {
            const std::string text(builtTables().voiceName(row, column));
            SCOPED_TRACE(text);
            ASSERT_GE(text.size(), 8u);
            char number[4];
            // Three digits plus the terminator fill the 4-byte buffer; row + 1 is at most 128.
            std::snprintf(number, sizeof number, "%03d", row + 1);
            EXPECT_EQ(text.substr(0, 4), std::string(number) + " ");
            EXPECT_TRUE(categories.count(text.substr(4, 2)));
            EXPECT_EQ(text[6], ':');
            // The columns from kInternalBankColumn on are not capped, since "Internal Voice" is 14
            // characters. Elsewhere text.size() - 7 is the name alone, for example 9 for "Ballad
            // EP".
            if (column < kInternalBankColumn) {
                EXPECT_LE(text.size() - 7, 10u);
            }
        }
    }
}

// Rows run 0 to 127 and columns 0 to 12, so -1, 128 and 13 are the first values outside.
TEST(VoiceNames, LookupsOutOfRangeAreEmpty)
{
    for (auto [row, column] : {std::pair{-1, 0}, {128, 0}, {0, -1}, {0, 13}, {INT_MIN, 0}, {0, INT_MAX}})
        EXPECT_EQ(builtTables().voiceName(row, column), "") << row << "/" << column;
}

// fixedFreqText takes fine (0 to 127) and then coarse (1 to 21). The pairs 69/10 and 70/10, 110/13
// and 111/13, and 23/17 and 24/17 straddle the points where the text drops a decimal. The repeats
// at coarse 1 show that a column may stay level over several fine values.
TEST(FixedFrequencies, TextsAtTheEdgesAndFormatChanges)
{
    const struct {
        int fine, coarse;
        const char* text;
    } cases[] = {
        {0, 1, "0.013"},   {6, 1, "0.013"},   {7, 1, "0.014"},  {19, 1, "0.014"},  {20, 1, "0.015"},
        {127, 1, "0.026"}, {0, 13, "55.03"},  {1, 13, "55.33"}, {2, 13, "55.63"},  {0, 16, "440.2"},
        {0, 21, "14088"},  {127, 21, "28024"}, {69, 10, "9.995"}, {70, 10, "10.05"}, {110, 13, "99.84"},
        {111, 13, "100.3"}, {23, 17, "997.3"}, {24, 17, "1002"}, {0, 18, "1761"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builtTables().fixedFreqText(c.fine, c.coarse), c.text) << c.fine << "/" << c.coarse;
}

// Each column rises (or stays) with the fine value, and every text keeps the format of its
// size: three decimals below 10, two below 100, one below 1000, none from 1000 on.
TEST(FixedFrequencies, EveryColumnNeverDecreasesAndKeepsItsFormat)
{
    for (int coarse = kCoarseMin; coarse <= kCoarseMax; ++coarse) {
        double previous = 0;
        for (int fine = 0; fine < kFineCount; ++fine) {
            const std::string text(builtTables().fixedFreqText(fine, coarse));
            SCOPED_TRACE(std::to_string(fine) + "/" + std::to_string(coarse) + " " + text);
            // strtod reads the leading number of the text. The decimal count is the number of
            // characters after the dot, or 0 when there is no dot.
            const double value = std::strtod(text.c_str(), nullptr);
            EXPECT_GE(value, previous);
            previous = value;
            const auto dot = text.find('.');
            const std::size_t decimals = dot == std::string::npos ? 0 : text.size() - dot - 1;
            // For example, "55.33" has 2 decimals and 55.33 lies between 10 and 100. "14088" has
            // none and lies at or above 1000.
            EXPECT_EQ(decimals, value < 10 ? 3u : value < 100 ? 2u : value < 1000 ? 1u : 0u);
        }
    }
}

TEST(FixedFrequencies, LookupsOutOfRangeAreEmpty)
{
    // Coarse 0 and 22 and fine -1 and 128 lie just outside the table.
    for (auto [fine, coarse] : {std::pair{0, 0}, {0, 22}, {-1, 1}, {128, 1}, {INT_MAX, 21}, {0, INT_MIN}})
        EXPECT_EQ(builtTables().fixedFreqText(fine, coarse), "") << fine << "/" << coarse;
}

// For an insertion type, destination 0 is off and 1 to 14 are its parameter names behind "I:", or
// the placeholder "I:(InsEF n)". The names from 15 on, such as Ins->Rev and FseqScratch, are
// shared by every type. The same parameter may be shortened differently by two types, as 14/10
// "DSLowGain" against 16/10 "DS LowGain" shows.
TEST(ControllerDestinations, NamesOfInsertionTypes)
{
    const struct {
        int type, dest;
        const char* name;
    } cases[] = {
        {0, 1, "I:(InsEF  1)"},  {0, 9, "I:(InsEF  9)"},  {0, 10, "I:(InsEF 10)"}, {0, 14, "I:(InsEF 14)"},
        {1, 4, "I:(InsEF  4)"},  {1, 13, "I:Dry/Wet"},    {2, 1, "I:LFO Freq"},    {13, 1, "I:(InsEF  1)"},
        {13, 2, "I:Phase"},      {13, 7, "I:Dry/Wet"},    {14, 3, "I:CutofFreq"},  {15, 14, "I:Dry/Wet"},
        {14, 10, "I:DSLowGain"}, {16, 10, "I:DS LowGain"}, {16, 1, "I:Sens"},      {20, 1, "I:Smpl Freq"},
        {20, 9, "I:Dry/Wet"},    {21, 1, "I:Low Freq"},   {21, 7, "I:High Gain"},  {21, 8, "I:(InsEF  8)"},
        {30, 7, "I:LPFCutoff"},  {37, 5, "I:FB Level"},   {38, 6, "I:HPF Cutoff"}, {39, 7, "I:LPF Cutoff"},
        {40, 11, "I:Dry/Wet"},   {40, 12, "I:(InsEF 12)"}, {0, 0, "off"},          {40, 0, "off"},
        {0, 15, "Ins->Rev"},     {7, 16, "Ins->Var"},     {9, 46, "Fseq Speed"},   {33, 47, "FseqScratch"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builtTables().destinationName(c.type, c.dest), c.name) << c.type << "/" << c.dest;
}

TEST(ControllerDestinations, EveryInsertionTypesListHas48ItemsAroundFixedNames)
{
    const auto& t = builtTables();
    for (int type = 0; type < effectTypeCountOf(InsertionBlock); ++type) {
        SCOPED_TRACE(type);
        for (int dest = 0; dest < kDestinationListCount; ++dest)
            EXPECT_FALSE(t.destinationName(type, dest).empty()) << dest;
        EXPECT_EQ(t.destinationName(type, 0), "off");
        EXPECT_EQ(t.destinationName(type, 15), "Ins->Rev");
        EXPECT_EQ(t.destinationName(type, 47), "FseqScratch");
        EXPECT_EQ(t.destinationName(type, 48), "");
        EXPECT_EQ(t.destinationName(type, -1), "");
        // insertionDestName index i is destinationName entry i + 1.
        for (int i = 0; i < kInsertionDestCount; ++i)
            EXPECT_EQ(t.insertionDestName(type, i), t.destinationName(type, i + 1));
    }
    // ctrlDestName index i is entry i + 15, so index 0 is Ins->Rev and 32 is FseqScratch. It is
    // compared with type 0's list.
    for (int i = 0; i < kCtrlDestCount; ++i)
        EXPECT_EQ(t.ctrlDestName(i), t.destinationName(0, i + 15));
}

// The name of destination n is row n - 1's caption behind "I:", shortened to ten characters
// by leaving letters out (blanks may move), or the placeholder of its position.
TEST(ControllerDestinations, EveryInsertionNameShortensItsParameterRowOrIsAPlaceholder)
{
    const auto& t = builtTables();
    for (int type = 0; type < effectTypeCountOf(InsertionBlock); ++type) {
        const TEffectTypeInfo& info = t.effectType(type, InsertionBlock);
        // The tail rows come last in the record, so subtracting their count leaves the layout
        // rows.
        const int layoutRows = info.RowCount - static_cast<int>(EffectTailRows(InsertionBlock).size());
        for (int i = 0; i < kInsertionDestCount; ++i) {
            const std::string name(t.insertionDestName(type, i));
            SCOPED_TRACE(std::to_string(type) + ": " + name);
            char placeholder[16];
            // The %2d field pads single digits with a blank, giving "I:(InsEF  1)" as in the cases
            // above.
            std::snprintf(placeholder, sizeof placeholder, "I:(InsEF %2d)", i + 1);
            if (name == placeholder)
                continue;
            ASSERT_EQ(name.substr(0, 2), "I:");
            EXPECT_LE(name.size() - 2, 10u);
            // A real name may stand only for a row of the type's own layout, never a tail row.
            ASSERT_LT(i, layoutRows);
            const std::string_view caption = info.ParamName[i];
            std::size_t at = 0;
            // Each letter must be found after the previous match, so the name's letters must
            // appear in the caption in the same order. Blanks in the name are skipped, which lets
            // blanks move.
            for (char ch : name.substr(2)) {
                if (ch == ' ')
                    continue;
                at = caption.find(ch, at);
                ASSERT_NE(at, std::string_view::npos) << "not within \"" << caption << "\"";
                ++at;
            }
        }
    }
}

TEST(ControllerDestinations, LookupsOutOfRangeAreEmpty)
{
    const auto& t = builtTables();
    // Insertion types run 0 to 40, so 41 is outside for every lookup. Insertion indexes stop
    // before 14 and ctrlDestName indexes before 33.
    for (auto [type, index] : {std::pair{-1, 0}, {41, 0}, {0, -1}, {0, 14}, {INT_MAX, 0}, {0, INT_MIN}})
        EXPECT_EQ(t.insertionDestName(type, index), "") << type << "/" << index;
    for (auto [type, dest] : {std::pair{-1, 0}, {41, 0}, {41, 15}, {0, 48}, {0, INT_MAX}})
        EXPECT_EQ(t.destinationName(type, dest), "") << type << "/" << dest;
    for (int index : {-1, 33, INT_MIN})
        EXPECT_EQ(t.ctrlDestName(index), "") << index;
}
