// Which rows of an effect type are its tail rows, and what choosing another type writes.
#include <gtest/gtest.h>

#include <cstring>

#include "protocol/effect_tail_mirror.h"
#include "protocol/store_init.h"
#include "tables/built_tables.h"

namespace qp::core {
namespace {

// The fixture fills the editor state from the built tables before each test, so every effect type
// starts from its initialised value.
struct TailRows : ::testing::Test {
    EditorState state;
    const tables::DisplayTables& tables = test::builtTables();
    TailRows() { InitAllData(state, tables); }
};

TEST_F(TailRows, TheLastRowsOfEachTypeAreItsTailRows)
{
    struct Case {
        int block, type, row, entry;
    };
    // Row numbers from 0. A type with fewest rows makes the first row a pan.
    const Case cases[] = {
        {tables::ReverbBlock, 0, 0, ReverbPan},       {tables::ReverbBlock, 1, 10, ReverbPan},
        {tables::ReverbBlock, 1, 9, -1},              {tables::VariationBlock, 0, 0, VarPan},
        {tables::VariationBlock, 0, 1, SendVarRev},   {tables::VariationBlock, 20, 11, VarPan},
        {tables::VariationBlock, 20, 12, SendVarRev}, {tables::VariationBlock, 20, 13, -1},
        {tables::InsertionBlock, 0, 0, InsPan},       {tables::InsertionBlock, 0, 3, InsDryLevel},
        {tables::InsertionBlock, 1, 13, InsPan},      {tables::InsertionBlock, 1, 14, SendInsRev},
        {tables::InsertionBlock, 1, 15, SendInsVar},  {tables::InsertionBlock, 1, 16, InsDryLevel},
        {tables::InsertionBlock, 1, 12, -1},          {tables::InsertionBlock, 14, 17, InsDryLevel},
    };
    for (const Case& c : cases) {
        // Only the block under test takes the case's type. The other two get fixed types (1, 20
        // and 1), so a lookup in one block cannot depend on leftovers from the case before.
        state.Store.PfmEffect.ReverbType = c.block == tables::ReverbBlock ? c.type : 1;
        state.Store.PfmEffect.VariationType = c.block == tables::VariationBlock ? c.type : 20;
        state.Store.PfmEffect.InsertionType = c.block == tables::InsertionBlock ? c.type : 1;
        // -1 means the row is an ordinary parameter row of that type, not one of its tail rows.
        EXPECT_EQ(TailMirrorEntryOfRow(state, tables, c.block, c.row), c.entry)
            << "block " << c.block << " type " << c.type << " row " << c.row;
    }
}

TEST_F(TailRows, ATypeTheBlockDoesNotHaveChangesNothing)
{
    const EditorState before = state;
    // These are refused: type 17 in the reverb block, a negative type, and block 3, which is none
    // of the three blocks. The store afterwards must equal the copy taken before.
    EXPECT_FALSE(ChooseEffectType(state, tables, tables::ReverbBlock, 17));
    EXPECT_FALSE(ChooseEffectType(state, tables, tables::VariationBlock, -1));
    EXPECT_FALSE(ChooseEffectType(state, tables, 3, 0));
    EXPECT_EQ(std::memcmp(&before.Store, &state.Store, sizeof state.Store), 0);
    // A stored type that does not exist has no tail rows.
    state.Store.PfmEffect.ReverbType = 40;
    EXPECT_EQ(TailMirrorEntryOfRow(state, tables, tables::ReverbBlock, 0), -1);
}

}  // namespace
}  // namespace qp::core
