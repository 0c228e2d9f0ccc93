/*
 * Checks the smaller tables: which operators of each algorithm are carriers, the Fseq preset rows
 * and the EG shape presets. It also checks that a DisplayTables answers empty or zero until
 * InitDisplayTables fills it. The helpers in the anonymous namespace flatten a table row into a
 * string or an array. This lets one EXPECT_EQ compare the whole row and print it when it fails.
 */
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tables/built_tables.h"

using namespace qp::tables;
using qp::test::builtTables;

namespace {

// Builds one character per operator from '0' plus the flag, so algorithm 1 reads "11111111". Any
// flag other than 0 or 1 shows as another character and fails the comparison.
std::string carrierFlags(int algorithm)
{
    std::string flags;
    for (int op = 0; op < kCarrierOperatorCount; ++op)
        flags += static_cast<char>('0' + builtTables().algorithmCarrier(algorithm, op));
    return flags;
}

std::array<int, 6> presetValues(const FseqPresetRow& r)
{
    // The field order here fixes the order of the expected arrays in the cases below.
    return {r.Pitch, r.StartDelay, r.LoopMode, r.LoopStart, r.LoopEnd, r.EndStep};
}

std::array<int, 10> shapeValues(const TEGShapePreset& s)
{
    return {s.Hold, s.Time1, s.Time2, s.Time3, s.Time4, s.TimeScaling, s.Level1, s.Level2, s.Level3, s.Level4};
}

}  // namespace

// Algorithms run 1 to 88. 0, 89 and the extremes must give no carrier, and operator -1 or 8 must
// give 0.
TEST(AlgorithmCarriers, FlagsOfAlgorithms)
{
    const struct {
        int algorithm;
        const char* flags;
    } cases[] = {{1, "11111111"}, {2, "00011111"}, {6, "01011111"}, {9, "11000101"}, {55, "11100001"},
                 {64, "11001001"}, {66, "00000001"}, {67, "01010101"}, {68, "00000001"}, {73, "10101111"},
                 {84, "01111011"}, {88, "00011111"},
                 // Out of range: nothing may be set.
                 {0, "00000000"}, {89, "00000000"}, {-1, "00000000"}, {INT_MAX, "00000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(carrierFlags(c.algorithm), c.flags) << c.algorithm;
    EXPECT_EQ(builtTables().algorithmCarrier(1, -1), 0);
    EXPECT_EQ(builtTables().algorithmCarrier(1, 8), 0);
}

// Preset indexes run 0 to 89; an index outside gives a row of zeros.
TEST(FseqPresets, RowsOfPresets)
{
    using Row = std::array<int, 6>;
    const struct {
        int index;
        Row values;
    } cases[] = {
        {0, {0, 0, 0, 0, 498, 504}},     {1, {0, 0, 0, 0, 465, 511}},   {5, {0, 0, 0, 430, 430, 511}},
        {9, {1, 0, 0, 62, 125, 127}},    {12, {0, 0, 1, 30, 42, 77}},   {20, {1, 0, 1, 127, 5, 127}},
        {37, {0, 2, 0, 0, 114, 127}},    {80, {0, 0, 0, 94, 94, 94}},   {89, {0, 0, 0, 127, 127, 127}},
        // Out of range: all zeros.
        {-1, {0, 0, 0, 0, 0, 0}},        {90, {0, 0, 0, 0, 0, 0}},      {INT_MIN, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(presetValues(builtTables().fseqPreset(c.index)), c.values) << c.index;
}

TEST(FseqPresets, OnlyPreset38HasAStartDelayAndEveryPresetEndsWithin77To511)
{
    for (int i = 0; i < kFseqPresetCount; ++i) {
        const FseqPresetRow& r = builtTables().fseqPreset(i);
        // Index 37 is preset 38 when counting from 1, and it is the only one with a start delay
        // (2).
        EXPECT_EQ(r.StartDelay, i == 37 ? 2 : 0) << i;
        EXPECT_GE(r.EndStep, 77) << i;
        EXPECT_LE(r.EndStep, 511) << i;
        // The loop end must never lie past the end step.
        EXPECT_LE(r.LoopEnd, r.EndStep) << i;
        EXPECT_LE(r.Pitch | r.LoopMode, 1) << i;
    }
}

// Entries 23 to 127 are empty slots, and -1 and 128 give the same empty record.
TEST(EGShapePresets, FactoryShapesAndEmptyEntries)
{
    using Values = std::array<int, 10>;
    const struct {
        int index;
        const char* name;
        Values values;
    } cases[] = {
        {0, "EG Init", {0, 0, 20, 20, 0, 0, 99, 99, 99, 0}},     {1, "Piano", {0, 0, 68, 80, 43, 4, 99, 75, 0, 0}},
        {4, "Guiter", {0, 0, 20, 54, 35, 4, 98, 92, 0, 0}},      {13, "Synth SE", {32, 61, 20, 20, 0, 7, 99, 99, 0, 0}},
        {14, "Ethnic", {0, 0, 26, 96, 73, 1, 99, 69, 0, 99}},    {20, "Cmbination", {0, 1, 50, 43, 44, 4, 97, 29, 0, 0}},
        {22, "Sequence", {0, 0, 0, 45, 46, 3, 99, 99, 0, 0}},    {23, "", {}},
        {127, "", {}},                                            {-1, "", {}},
        {128, "", {}},
    };
    for (const auto& c : cases) {
        const TEGShapePreset& s = builtTables().egShapePreset(c.index);
        EXPECT_STREQ(s.Name, c.name) << c.index;
        EXPECT_EQ(shapeValues(s), c.values) << c.index;
    }
    // Names keep their zero padding to the end of the field.
    const TEGShapePreset& piano = builtTables().egShapePreset(1);
    // Name is a 12-byte field, compared in full so that the zeros after "Piano" are checked as
    // well.
    EXPECT_EQ(std::string(piano.Name, sizeof piano.Name), std::string("Piano\0\0\0\0\0\0\0", 12));
}

TEST(EGShapePresets, OnlyEntry13HoldsAndOnlyEntry14EndsAboveZero)
{
    for (int i = 0; i < kEGShapePresetCount; ++i) {
        const TEGShapePreset& s = builtTables().egShapePreset(i);
        EXPECT_EQ(s.Hold != 0, i == 13) << i;
        EXPECT_EQ(s.Level4 != 0, i == 14) << i;
        // Only the entries below kFactoryEGShapeCount carry a name; the cases show 22 named and 23
        // empty.
        EXPECT_EQ(s.Name[0] != 0, i < kFactoryEGShapeCount) << i;
    }
}

TEST(EGShapePresets, ReplacingAPresetChecksItsIndex)
{
    // A separate instance is used so that setEGShapePreset leaves the shared builtTables
    // unchanged.
    DisplayTables tables;
    InitDisplayTables(tables);
    TEGShapePreset mine{};
    std::strcpy(mine.Name, "Mine");
    mine.Level1 = 42;
    // 127 is the last slot that can be replaced; 128 and -1 are refused with false and nothing is
    // written.
    EXPECT_TRUE(tables.setEGShapePreset(127, mine));
    EXPECT_STREQ(tables.egShapePreset(127).Name, "Mine");
    EXPECT_EQ(tables.egShapePreset(127).Level1, 42);
    EXPECT_FALSE(tables.setEGShapePreset(128, mine));
    EXPECT_FALSE(tables.setEGShapePreset(-1, mine));
    EXPECT_EQ(tables.egShapePreset(128).Level1, 0);
    // Each instance holds its own presets.
    EXPECT_STREQ(builtTables().egShapePreset(127).Name, "");
}

TEST(DisplayTablesStorage, IsEmptyUntilBuilt)
{
    // A default-constructed instance must answer every lookup with an empty text, zero or an empty
    // record.
    const DisplayTables tables;
    EXPECT_EQ(tables.voiceName(0, 0), "");
    EXPECT_EQ(tables.fixedFreqText(0, 16), "");
    EXPECT_EQ(tables.valueText(0, 21), "");
    EXPECT_EQ(tables.valueText(0, 26), "");
    EXPECT_EQ(tables.valueMax(26), 0);
    EXPECT_EQ(tables.destinationName(0, 0), "");
    EXPECT_EQ(tables.algorithmCarrier(1, 0), 0);
    EXPECT_EQ(tables.fseqPreset(0).EndStep, 0);
    EXPECT_STREQ(tables.egShapePreset(0).Name, "");
    const TEffectTypeInfo& info = tables.effectType(1, ReverbBlock);
    EXPECT_TRUE(info.Name.empty());
    EXPECT_EQ(info.RowCount, 0);
    EXPECT_TRUE(info.ParamName[0].empty());
    EXPECT_EQ(tables.effectRowDeviceValue(ReverbBlock, 1, 0, 5), 0);
}
