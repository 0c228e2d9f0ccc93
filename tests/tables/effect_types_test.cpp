/*
 * Checks the effect type records that InitDisplayTables builds for the reverb, variation and
 * insertion blocks, read through the shared builtTables instance. Each record has a name, a row
 * count and, per row, a caption, an address split into AM and AL, a value kind and a default
 * position. The first tests compare single rows with expected values and then check rules that
 * must hold for every type. The later tests tie each row to the performance dump bytes it fills
 * and to the conversion between a slider position and the value sent to the device, in both
 * directions. Lookups outside a block's types or a type's rows must give blank records, zero bytes
 * or zero values.
 */
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tables/built_tables.h"
#include "tables/table_data.h"

using namespace qp::tables;
using qp::test::builtTables;

namespace {

// One expected row. The pair block and type selects the record, and name and rowCount are compared
// with the whole record. The index row picks the parameter row whose caption, address bytes, kind
// and default position are compared.
struct RowCase {
    int block;
    int type;
    const char* name;
    int rowCount;
    int row;
    const char* caption;
    // High and low address bytes of the row; the tail test rebuilds the address as am * 256 + al,
    // so 0x01, 0x29 is 0x129.
    int am;
    int al;
    int kind;
    int defaultPosition;
};

// First and last rows of the lists, the tail rows, the layouts shared by two types, the
// long delay rows and the spellings that stand as written.
const RowCase kRowCases[] = {
    {ReverbBlock, 0, "No Effect", 1, 0, "Reverb Pan", 0x01, 0x29, 22, 63},
    {ReverbBlock, 1, "Hall1", 11, 0, "Reverb Time", 0x00, 0x50, 0, 17},
    {ReverbBlock, 1, "Hall1", 11, 9, "FB Level", 0x00, 0x66, 25, 63},
    {ReverbBlock, 1, "Hall1", 11, 10, "Reverb Pan", 0x01, 0x29, 22, 63},
    {ReverbBlock, 12, "Canyon", 15, 13, "FB Level", 0x00, 0x66, 25, 99},
    {ReverbBlock, 13, "Delay LCR", 12, 0, "Lch Delay", 0x00, 0x50, 26, 3332},
    {ReverbBlock, 13, "Delay LCR", 12, 3, "FB Delay", 0x00, 0x56, 26, 4999},
    {ReverbBlock, 15, "Echo", 13, 6, "Rch Delay2", 0x00, 0x5C, 28, 2349},
    {ReverbBlock, 16, "Cross Delay", 10, 8, "EQ HiGain", 0x00, 0x67, 27, 10},
    {VariationBlock, 0, "No Effect", 2, 0, "Var Pan", 0x01, 0x2C, 22, 63},
    {VariationBlock, 0, "No Effect", 2, 1, "SendVar-Rev", 0x01, 0x2E, 21, 0},
    {VariationBlock, 1, "Chorus", 11, 8, "Mode", 0x01, 0x04, 29, 1},
    {VariationBlock, 12, "Touch Wah", 9, 0, "Sensitivty", 0x00, 0x68, 21, 46},
    {VariationBlock, 14, "HM Enhncer", 5, 0, "HPF Cutoff", 0x00, 0x68, 6, 21},
    {VariationBlock, 17, "Distortion", 11, 8, "OutputLevel", 0x00, 0x70, 21, 48},
    {VariationBlock, 18, "Overdrive", 11, 8, "OutputLevel", 0x00, 0x70, 21, 55},
    {VariationBlock, 28, "Plate", 11, 8, "FB Level", 0x01, 0x04, 25, 63},
    {VariationBlock, 28, "Plate", 11, 10, "SendVar-Rev", 0x01, 0x2E, 21, 0},
    {InsertionBlock, 0, "Thru", 4, 0, "Ins Pan", 0x01, 0x30, 22, 63},
    {InsertionBlock, 0, "Thru", 4, 3, "InsDryLevel", 0x01, 0x33, 21, 127},
    {InsertionBlock, 7, "Pitch Change", 14, 1, "InitDelay", 0x01, 0x0A, 16, 1},
    {InsertionBlock, 14, "A-Wah +Dist", 18, 13, "Dry/Wet", 0x01, 0x1A, 38, 126},
    {InsertionBlock, 14, "A-Wah +Dist", 18, 17, "InsDryLevel", 0x01, 0x33, 21, 127},
    {InsertionBlock, 25, "Comp + Dist", 18, 17, "InsDryLevel", 0x01, 0x33, 21, 127},
    {InsertionBlock, 29, "Dist+Delay", 14, 5, "FB Delay", 0x01, 0x0C, 26, 1999},
    {InsertionBlock, 31, "Odrv+Delay", 14, 5, "FB Delay", 0x01, 0x0C, 26, 1999},
    {InsertionBlock, 31, "Odrv+Delay", 14, 0, "Drive", 0x01, 0x12, 21, 25},
    {InsertionBlock, 40, "Reverse Gate", 15, 0, "Gate Type", 0x01, 0x08, 45, 1},
    {InsertionBlock, 40, "Reverse Gate", 15, 10, "Dry/Wet", 0x01, 0x1A, 38, 126},
};

}  // namespace

// Every case runs the same seven expectations, so the trace names the type and row when one of
// them fails.
TEST(EffectTypes, RowsAtTheEdgesOfTheLists)
{
    for (const auto& c : kRowCases) {
        SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(c.row));
        // effectType takes the type first and the block second. This is the reverse of the order
        // in RowCase and in the effectRow* calls, which take block, type, row.
        const TEffectTypeInfo& info = builtTables().effectType(c.type, c.block);
        EXPECT_EQ(info.Name, c.name);
        EXPECT_EQ(info.RowCount, c.rowCount);
        EXPECT_EQ(info.ParamName[c.row], c.caption);
        EXPECT_EQ(info.ParamAM[c.row], c.am);
        EXPECT_EQ(info.ParamAL[c.row], c.al);
        EXPECT_EQ(info.ParamKind[c.row], c.kind);
        EXPECT_EQ(info.ParamDefault[c.row], c.defaultPosition);
    }
}

// Reverb has types 0 to 16, variation 0 to 28 and insertion 0 to 40, so 17, 29 and 41 are each
// block's first missing number. Negative types, INT_MAX and the block numbers 3 and -1 must also
// give a record with no name, no rows and every row blank.
TEST(EffectTypes, TypeNumbersABlockDoesNotHaveAreEmptyRecords)
{
    const struct {
        int type;
        int block;
    } cases[] = {{17, ReverbBlock}, {40, ReverbBlock}, {29, VariationBlock}, {40, VariationBlock},
                 {41, InsertionBlock}, {-1, ReverbBlock}, {INT_MAX, VariationBlock}, {1, 3}, {1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block));
        const TEffectTypeInfo& info = builtTables().effectType(c.type, c.block);
        EXPECT_TRUE(info.Name.empty());
        EXPECT_EQ(info.RowCount, 0);
        for (int r = 0; r < kEffectRowCount; ++r) {
            EXPECT_TRUE(info.ParamName[r].empty());
            EXPECT_EQ(info.ParamAM[r] + info.ParamAL[r] + info.ParamKind[r] + info.ParamDefault[r], 0);
        }
    }
    // These counts bound the type loops of the other tests; block 3 is not a block and has none.
    EXPECT_EQ(effectTypeCountOf(ReverbBlock), 17);
    EXPECT_EQ(effectTypeCountOf(VariationBlock), 29);
    EXPECT_EQ(effectTypeCountOf(InsertionBlock), 41);
    EXPECT_EQ(effectTypeCountOf(3), 0);
    EXPECT_TRUE(EffectTailRows(-1).empty());
}

// Every real row's default position must lie between 0 and valueMax of its kind. For example, the
// Delay LCR row 0 default of 3332 is checked against kind 26's maximum of 13649.
TEST(EffectTypes, EveryDefaultLiesWithinItsKindsMaximum)
{
    const auto& t = builtTables();
    for (int block = 0; block < kEffectBlockCount; ++block) {
        for (int type = 0; type < effectTypeCountOf(block); ++type) {
            const TEffectTypeInfo& info = t.effectType(type, block);
            for (int r = 0; r < info.RowCount; ++r) {
                EXPECT_GE(info.ParamDefault[r], 0) << block << "/" << type << " row " << r;
                EXPECT_LE(info.ParamDefault[r], t.valueMax(info.ParamKind[r])) << block << "/" << type << " row " << r;
            }
        }
    }
}

// A type's rows are its layout rows from data::kEffectBlocks followed by the block's tail rows, so
// Hall1's 11 rows are 10 layout rows plus Reverb Pan at row 10. The tail is 1 row for reverb, 2
// for variation and 4 for insertion, with these captions and addresses.
TEST(EffectTypes, RowCountIsTheLayoutRowsPlusTheTailRowsWhichComeLast)
{
    const char* const tailCaptions[3][4] = {
        {"Reverb Pan"}, {"Var Pan", "SendVar-Rev"}, {"Ins Pan", "SendIns-Rev", "SendIns-Var", "InsDryLevel"}};
    const int tailAddresses[3][4] = {{0x129}, {0x12C, 0x12E}, {0x130, 0x131, 0x132, 0x133}};
    const int tailSizes[3] = {1, 2, 4};
    for (int block = 0; block < kEffectBlockCount; ++block) {
        const auto& spec = data::kEffectBlocks[block];
        ASSERT_EQ(static_cast<int>(EffectTailRows(block).size()), tailSizes[block]);
        for (int type = 0; type < effectTypeCountOf(block); ++type) {
            SCOPED_TRACE(std::to_string(block) + "/" + std::to_string(type));
            const auto& typeSpec = spec.types[type];
            // A negative layout index is a type with no layout rows. Reverb's No Effect is one,
            // and its record therefore holds only the tail row (RowCount 1).
            const int layoutRows = typeSpec.layout < 0 ? 0 : static_cast<int>(spec.layouts[typeSpec.layout].size());
            // The spec must hold exactly one default per layout row.
            EXPECT_EQ(static_cast<int>(typeSpec.defaults.size()), layoutRows);
            const TEffectTypeInfo& info = builtTables().effectType(type, block);
            ASSERT_EQ(info.RowCount, layoutRows + tailSizes[block]);
            for (int i = 0; i < tailSizes[block]; ++i) {
                const int row = layoutRows + i;
                EXPECT_EQ(info.ParamName[row], tailCaptions[block][i]);
                EXPECT_EQ(info.ParamAM[row] * 256 + info.ParamAL[row], tailAddresses[block][i]);
            }
        }
    }
}

// The loop runs to kEffectTypeCount for every block, so it also covers type numbers past a block's
// own count.
TEST(EffectTypes, RowsPastRowCountAreBlank)
{
    for (int block = 0; block < kEffectBlockCount; ++block) {
        for (int type = 0; type < kEffectTypeCount; ++type) {
            const TEffectTypeInfo& info = builtTables().effectType(type, block);
            for (int r = info.RowCount; r < kEffectRowCount; ++r) {
                SCOPED_TRACE(std::to_string(block) + "/" + std::to_string(type) + " row " + std::to_string(r));
                EXPECT_TRUE(info.ParamName[r].empty());
                // Blank rows of the insertion block keep AM at 1; those of the other blocks have
                // 0.
                EXPECT_EQ(info.ParamAM[r], block == InsertionBlock ? 1 : 0);
                EXPECT_EQ(info.ParamAL[r] + info.ParamKind[r] + info.ParamDefault[r], 0);
            }
        }
    }
}

// The dump holds the rows before the tail in bytes 80 to 167 and the tail rows in 169 to
// 179; a long delay needs two bytes and sits in the first nine rows.
TEST(EffectTypes, NoTwoRowsOfATypeShareAPerformanceDumpByte)
{
    // Each row's bytes must fall inside its region, no byte may be claimed twice within one type,
    // and long delay rows must take two bytes within rows 0 to 8.
    const auto& t = builtTables();
    for (int block = 0; block < kEffectBlockCount; ++block) {
        const int tail = static_cast<int>(EffectTailRows(block).size());
        for (int type = 0; type < effectTypeCountOf(block); ++type) {
            const TEffectTypeInfo& info = t.effectType(type, block);
            std::set<int> used;
            for (int r = 0; r < info.RowCount; ++r) {
                SCOPED_TRACE(std::to_string(block) + "/" + std::to_string(type) + " row " + std::to_string(r));
                const DumpBytes bytes = t.effectRowDumpBytes(block, type, r);
                ASSERT_GE(bytes.count, 1);
                // The tail rows are always the last tail rows of RowCount.
                const bool isTail = r >= info.RowCount - tail;
                EXPECT_GE(bytes.first, isTail ? 169 : 80);
                EXPECT_LE(bytes.first + bytes.count - 1, isTail ? 179 : 167);
                // insert returns false in .second when an earlier row of the same type already
                // took the byte. The set is rebuilt for each type, so different types may reuse
                // bytes.
                for (int b = bytes.first; b < bytes.first + bytes.count; ++b)
                    EXPECT_TRUE(used.insert(b).second) << "byte " << b;
                if (isLongDelayKind(info.ParamKind[r])) {
                    EXPECT_EQ(bytes.count, 2);
                    EXPECT_LE(r, 8);
                }
            }
        }
    }
}

// In every case here the first byte is AL when AM is 0, and 128 + AL when AM is 1. For example, 01
// 26 gives 128 + 38 = 166 and 01 33 gives 179. Rows past RowCount, missing types and negative rows
// give first 0 and count 0.
TEST(EffectTypes, DumpBytesOfARow)
{
    const auto& t = builtTables();
    const struct {
        int block, type, row, first, count;
    } cases[] = {
        {ReverbBlock, 1, 0, 80, 2},        // 00 50, below 60h: two bytes
        {ReverbBlock, 1, 5, 98, 1},        // "Rev Delay" 00 62: one byte
        {ReverbBlock, 9, 8, 96, 1},        // "Wall Vary" 00 60: one byte
        {ReverbBlock, 1, 10, 169, 1},      // "Reverb Pan"
        {VariationBlock, 5, 5, 126, 2},    // "Diffuse" 00 7E
        {VariationBlock, 7, 6, 130, 2},    // "EQ HiGain" 01 02
        {VariationBlock, 1, 10, 174, 1},   // "SendVar-Rev"
        {InsertionBlock, 33, 10, 166, 2},  // "EQ HiGain" 01 26
        {InsertionBlock, 33, 15, 179, 1},  // "InsDryLevel"
        {InsertionBlock, 33, 16, 0, 0},    // past RowCount
        {ReverbBlock, 17, 0, 0, 0},        // no such type
        {VariationBlock, 1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        const DumpBytes bytes = t.effectRowDumpBytes(c.block, c.type, c.row);
        EXPECT_EQ(bytes.first, c.first) << c.block << "/" << c.type << " row " << c.row;
        EXPECT_EQ(bytes.count, c.count) << c.block << "/" << c.type << " row " << c.row;
    }
}

// The Release in row 1 of the Noise Gate and Compressor types goes bare both ways; every
// other row, the Release in row 3 of the wah types included, carries its kind's offset.
TEST(EffectTypes, DeviceValueOfARowAndBack)
{
    // Each case is checked both ways: position to device value, then device value back to
    // position. Most rows add their kind's offset: Reverb Pan (kind 22, offset 1) maps 63 to 64,
    // Delay LCR row 0 (kind 26) maps 13649 to 13650, and insertion type 16 row 3 (kind 12, offset
    // 52) maps 0 to 52. The bare Release rows of types 15, 16 and 23 to 27 map each position to
    // itself.
    const auto& t = builtTables();
    const struct {
        int block, type, row, position, device;
    } cases[] = {
        {VariationBlock, 15, 1, 0, 0},      {VariationBlock, 15, 1, 15, 15},   {VariationBlock, 16, 1, 7, 7},
        {InsertionBlock, 23, 1, 15, 15},    {InsertionBlock, 24, 1, 0, 0},     {InsertionBlock, 25, 1, 3, 3},
        {InsertionBlock, 26, 1, 9, 9},      {InsertionBlock, 27, 1, 15, 15},   {InsertionBlock, 16, 3, 0, 52},
        {InsertionBlock, 19, 3, 15, 67},    {VariationBlock, 15, 0, 0, 0},     {VariationBlock, 13, 1, 12, 64},
        {ReverbBlock, 1, 10, 63, 64},       {ReverbBlock, 1, 3, 0, 0},         {ReverbBlock, 1, 4, 26, 60},
        {ReverbBlock, 13, 0, 0, 1},         {ReverbBlock, 13, 0, 13649, 13650}, {VariationBlock, 22, 0, 6819, 6820},
        {InsertionBlock, 0, 3, 127, 127},   {VariationBlock, 6, 4, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.block) + "/" + std::to_string(c.type) + " row " + std::to_string(c.row));
        EXPECT_EQ(t.effectRowDeviceValue(c.block, c.type, c.row, c.position), c.device);
        EXPECT_EQ(t.effectRowPosition(c.block, c.type, c.row, c.device), c.position);
    }
}

TEST(EffectTypes, DeviceValuesOutsideTheRangeAreBroughtToItsEnds)
{
    // Device values below the offset read as position 0 and those above it read as the maximum.
    // Positions past either end are pulled in before the offset is added, so INT_MAX gives 13649 +
    // 1 = 13650 and INT_MIN gives 0 + 1 = 1.
    const auto& t = builtTables();
    // Kind 12 (offset 52, maximum 15) in row 3: 52 is position 0, anything below too.
    EXPECT_EQ(t.effectRowPosition(InsertionBlock, 16, 3, 52), 0);
    EXPECT_EQ(t.effectRowPosition(InsertionBlock, 16, 3, 0), 0);
    EXPECT_EQ(t.effectRowPosition(InsertionBlock, 16, 3, 127), 15);
    EXPECT_EQ(t.effectRowPosition(VariationBlock, 15, 1, 127), 15);
    EXPECT_EQ(t.effectRowPosition(ReverbBlock, 13, 0, 16383), 13649);
    EXPECT_EQ(t.effectRowPosition(ReverbBlock, 13, 0, 0), 0);
    EXPECT_EQ(t.effectRowDeviceValue(ReverbBlock, 13, 0, INT_MAX), 13650);
    EXPECT_EQ(t.effectRowDeviceValue(ReverbBlock, 13, 0, INT_MIN), 1);
    EXPECT_EQ(t.effectRowDeviceValue(ReverbBlock, 1, 10, 127), 127);  // pan: maximum 126 + 1
    EXPECT_EQ(t.effectRowDeviceValue(VariationBlock, 15, 1, -3), 0);
    // Rows that do not exist.
    for (int row : {-1, 11, 18, INT_MAX}) {
        EXPECT_EQ(t.effectRowDeviceValue(ReverbBlock, 1, row, 5), 0);
        EXPECT_EQ(t.effectRowPosition(ReverbBlock, 1, row, 5), 0);
    }
    EXPECT_EQ(t.effectRowDeviceValue(ReverbBlock, 17, 0, 5), 0);
    // Block 3 is not a block and gives 0 like a missing type.
    EXPECT_EQ(t.effectRowDeviceValue(3, 1, 0, 5), 0);
}

// Position 0, the default and the maximum of every real row must each survive the round trip. The
// device value must fit 7 bits, or 14 bits (16383) for the long delay kinds that take two dump
// bytes.
TEST(EffectTypes, EveryRowsDeviceValueReadsBackAsItsPosition)
{
    const auto& t = builtTables();
    for (int block = 0; block < kEffectBlockCount; ++block) {
        for (int type = 0; type < effectTypeCountOf(block); ++type) {
            const TEffectTypeInfo& info = t.effectType(type, block);
            for (int r = 0; r < info.RowCount; ++r) {
                for (int p : {0, info.ParamDefault[r], t.valueMax(info.ParamKind[r])}) {
                    const int device = t.effectRowDeviceValue(block, type, r, p);
                    EXPECT_EQ(t.effectRowPosition(block, type, r, device), p)
                        << block << "/" << type << " row " << r << " at " << p;
                    EXPECT_LE(device, isLongDelayKind(info.ParamKind[r]) ? 16383 : 127);
                }
            }
        }
    }
}
