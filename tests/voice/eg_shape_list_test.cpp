// The EG-shape list's rules without the page: apply values, stepping, Write's names, Delete's
// shift and an opened file's list.
#include "voice/eg_shape_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace qp;
using namespace qp::voice;
using tables::TEGShapePreset;

namespace {

using Values = std::array<std::int32_t, 10>;  // record order: Hold, Time1..4, TimeScaling, Level1..4

// Each test takes a fresh copy from this function, so the records changed by a Write or Delete in
// one test never reach another test.
tables::DisplayTables factoryTables()
{
    tables::DisplayTables t;
    tables::InitDisplayTables(t);
    return t;
}

// Builds the item texts through shapeItemText, the same text that writeShape and loadShapes
// produce. The tests below assume this list has 23 items: the first Write lands at 23, and one
// Delete leaves 22.
std::vector<std::string> factoryItems(const tables::DisplayTables& t)
{
    std::vector<std::string> items;
    for (int i = 0; i < tables::kFactoryEGShapeCount; ++i) items.push_back(shapeItemText(t.egShapePreset(i)));
    return items;
}

// The record starts zeroed. strncpy copies at most sizeof Name bytes, so a name that fills the
// array is stored with no terminator.
TEGShapePreset shape(const char* name, const Values& v)
{
    TEGShapePreset s{};
    std::strncpy(s.Name, name, sizeof s.Name);
    s.Hold = v[0];
    s.Time1 = v[1];
    s.Time2 = v[2];
    s.Time3 = v[3];
    s.Time4 = v[4];
    s.TimeScaling = v[5];
    s.Level1 = v[6];
    s.Level2 = v[7];
    s.Level3 = v[8];
    s.Level4 = v[9];
    return s;
}

// Lists the fields in the same record order that shape reads them in, so two records compare as
// ten numbers.
Values valuesOf(const TEGShapePreset& s)
{
    return {s.Hold, s.Time1, s.Time2, s.Time3, s.Time4, s.TimeScaling, s.Level1, s.Level2, s.Level3, s.Level4};
}

// strnlen is bounded by the array's size, so a name that fills Name without a terminator still
// reads back whole.
std::string nameOf(const TEGShapePreset& s)
{
    return std::string(s.Name, strnlen(s.Name, sizeof s.Name));
}

// Given in record order. The loading test uses it for the shape with an empty name.
const Values kEGInit = {0, 0, 20, 20, 0, 0, 99, 99, 99, 0};

}  // namespace

// boxValuesOf reorders the fields and limits them: the Piano record's Level1 99 becomes box Lv1
// and its Time2 68 becomes box Time2. Hold 150 becomes 99, time -5 becomes 0, level 100 becomes
// 99, scaling 9 becomes 7 and scaling -1 becomes 0. The int32 extremes land on the same limits
// without overflowing.
TEST(EGShapeList, ApplyValuesInBoxOrderBroughtIntoTheBoxes)
{
    struct Case {
        const char* what;
        Values record;
        EGBoxValues boxes;  // Hold, Time1, Lv1, Time2, Lv2, Time3, Lv3, Time4, Lv4, TimeScaling
    };
    const std::vector<Case> cases = {
        {"Piano", {0, 0, 68, 80, 43, 4, 99, 75, 0, 0}, {0, 0, 99, 68, 75, 80, 0, 43, 0, 4}},
        {"Synth SE", {32, 61, 20, 20, 0, 7, 99, 99, 0, 0}, {32, 61, 99, 20, 99, 20, 0, 0, 0, 7}},
        {"hold 150, time2 -5, scaling 9", {150, 0, -5, 20, 0, 9, 99, 99, 99, 0}, {99, 0, 99, 0, 99, 20, 99, 0, 0, 7}},
        {"scaling -1, level4 100", {0, 0, 20, 20, 0, -1, 99, 99, 99, 100}, {0, 0, 99, 20, 99, 20, 99, 0, 99, 0}},
        {"int32 ends",
         {INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MIN},
         {0, 99, 99, 0, 0, 99, 99, 0, 0, 7}},
    };
    // The name is the same for every case because only the values decide the boxes.
    for (const auto& c : cases) EXPECT_EQ(boxValuesOf(shape("x", c.record)), c.boxes) << c.what;
}

// stepTarget returns the index to apply, or nullopt when nothing should happen.
TEST(EGShapeList, UpAndDownSteps)
{
    struct Case {
        int selection;
        int count;
        bool up;
        std::optional<int> target;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {-1, 23, false, 0},             // Down without a selection applies the first
        {0, 23, false, 1},   {21, 23, false, 22},
        {22, 23, false, 22},            // Down on the last applies it again
        {-1, 23, true, std::nullopt},   // Up without a selection does nothing
        {5, 23, true, 4},
        {0, 23, true, 0},               // Up on the first applies it again
        {-1, 0, false, std::nullopt},  {-1, 0, true, std::nullopt},  // an empty list
        {0, 1, false, 0},    {0, 1, true, 0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(stepTarget(c.selection, c.count, c.up), c.target)
            << c.selection << " of " << c.count << (c.up ? " up" : " down");
}

// items and t carry over from one case to the next, so each accepted Write appends at 23 + k. A
// typed name that matches an item gets one '*', and the starred result is not checked again. Names
// are cut to ten characters, and a character with no 8-bit form becomes '?'.
TEST(EGShapeList, WriteNamesAndFillsTheNewRecord)
{
    auto t = factoryTables();
    auto items = factoryItems(t);
    // The boxes are in box order. Read into record order they give Hold 1, Times 2 4 6 8,
    // TimeScaling 5 and Levels 3 5 7 9, which is the record expected below.
    const EGBoxValues boxes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 5};  // Hold, Time1, Lv1, Time2, ... TimeScaling

    struct Case {
        std::string typed;
        std::string name;  // the new item, -1 for a refusal
    };
    const std::vector<Case> cases = {
        {"Piano", "Piano*"},
        {"Piano", "Piano*"},  // the starred name is not compared again
        {"Piano*", "Piano**"},
        {"Synth Lead", "Synth Lead"},  // ten characters: a second item of that name
        {"piano", "piano"},            // case counts
        {"Mine", "Mine"},
        {"Caf\u00e9 \u20ac", "Caf\u00e9 ?"},   // 8-bit form: é stays, € becomes ?
        {"Caf\u00e9 \u20ac", "Caf\u00e9 ?*"},  // ... and is compared as stored
        {"ABCDEFGHIJKL", "ABCDEFGHIJ"},        // ten characters kept
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto& c = cases[k];
        const EGWrite w = writeShape(t, items, c.typed, boxes);
        ASSERT_EQ(w.refusal, EGWriteRefusal::None) << c.typed;
        EXPECT_EQ(w.name, c.name) << c.typed;
        // The 23 factory items plus one item per earlier case.
        const int n = 23 + static_cast<int>(k);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(n + 1));
        EXPECT_EQ(items.back(), c.name);
        EXPECT_EQ(shapeItemText(t.egShapePreset(n)), c.name) << c.typed;
        // Record order: Hold, Time1..Time4, TimeScaling, Level1..Level4.
        EXPECT_EQ(valuesOf(t.egShapePreset(n)), (Values{1, 2, 4, 6, 8, 5, 3, 5, 7, 9})) << c.typed;
    }
    // Case 7 is stored at 30. Its raw bytes show é held as one byte, and the bytes after the name
    // left zero.
    EXPECT_EQ(std::string(t.egShapePreset(30).Name, 12), std::string("Caf\xe9 ?*\0\0\0\0", 12));

    // An empty name is refused before anything is added.
    const auto before = items;
    EXPECT_EQ(writeShape(t, items, "", boxes).refusal, EGWriteRefusal::EmptyName);
    EXPECT_EQ(items, before);
}

// The list holds 128 items. A refused Write leaves both the list and record 127 as they were.
TEST(EGShapeList, WriteRefusesTheHundredAndTwentyNinthShapeUntilOneIsDeleted)
{
    auto t = factoryTables();
    auto items = factoryItems(t);
    const EGBoxValues boxes = {};
    while (items.size() < 128) ASSERT_EQ(writeShape(t, items, "More", boxes).refusal, EGWriteRefusal::None);
    // Copied before the refused Write, to show that record 127 is not overwritten.
    const TEGShapePreset last = t.egShapePreset(127);

    const auto full = items;
    EXPECT_EQ(writeShape(t, items, "Extra", boxes).refusal, EGWriteRefusal::ListFull);
    EXPECT_EQ(items, full);
    EXPECT_EQ(nameOf(t.egShapePreset(127)), nameOf(last));

    // The Delete shifts every item down one place, so the next Write fills 127 again.
    ASSERT_TRUE(deleteShape(t, items, 0));
    const EGWrite w = writeShape(t, items, "Extra", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(w.refusal, EGWriteRefusal::None);
    EXPECT_EQ(items.size(), 128u);
    EXPECT_EQ(nameOf(t.egShapePreset(127)), "Extra");
}

// Removing item 0 moves records 1 to 22 down to 0 to 21 and zeroes record 22.
TEST(EGShapeList, DeleteMovesTheLaterShapesDownAndClearsTheLastRecord)
{
    auto t = factoryTables();
    auto items = factoryItems(t);

    ASSERT_TRUE(deleteShape(t, items, 0));
    ASSERT_EQ(items.size(), 22u);
    EXPECT_EQ(items[0], "Piano");
    EXPECT_EQ(items[21], "Sequence");
    const auto factory = factoryTables();
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(nameOf(t.egShapePreset(i)), nameOf(factory.egShapePreset(i + 1))) << i;
        EXPECT_EQ(valuesOf(t.egShapePreset(i)), valuesOf(factory.egShapePreset(i + 1))) << i;
    }
    // The record left free at the end reads as an empty name with all values zero.
    EXPECT_EQ(nameOf(t.egShapePreset(22)), "");
    EXPECT_EQ(valuesOf(t.egShapePreset(22)), Values{});

    // The last item: only its record is cleared.
    ASSERT_TRUE(deleteShape(t, items, 21));
    EXPECT_EQ(items.size(), 21u);
    EXPECT_EQ(items.back(), "MaterialWv");
    EXPECT_EQ(valuesOf(t.egShapePreset(21)), Values{});
    EXPECT_EQ(nameOf(t.egShapePreset(20)), "MaterialWv");

    // No selection, or none left: nothing goes.
    const auto before = items;
    // -1 means no selection. 21 is past the end once only 21 items remain.
    EXPECT_FALSE(deleteShape(t, items, -1));
    EXPECT_FALSE(deleteShape(t, items, 21));
    EXPECT_EQ(items, before);
    EXPECT_EQ(nameOf(t.egShapePreset(0)), "Piano");
    std::vector<std::string> none;
    // An empty list returns false without touching t.
    EXPECT_FALSE(deleteShape(t, none, 0));
}

// loadShapes overwrites records 0 to n-1 and returns their item texts. The values are stored
// without limits (150, -5), and the 8-bit é in a name comes back as é in the item text.
TEST(EGShapeList, OpenedShapesReplaceTheFirstRecordsAndTheList)
{
    auto t = factoryTables();
    const std::vector<TEGShapePreset> shapes = {shape("Soft", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                                shape("\xe9t\xe9", {150, 0, -5, 20, 0, 9, 99, 99, 99, 0}),
                                                shape("", kEGInit)};
    const auto items = loadShapes(t, shapes);

    EXPECT_EQ(items, (std::vector<std::string>{"Soft", "\u00e9t\u00e9", ""}));
    EXPECT_EQ(valuesOf(t.egShapePreset(0)), (Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(valuesOf(t.egShapePreset(1)), (Values{150, 0, -5, 20, 0, 9, 99, 99, 99, 0}));  // kept as read
    EXPECT_EQ(nameOf(t.egShapePreset(3)), "Organ");  // records from the count on keep what they held
    // Loading nothing returns an empty list and leaves every record as it was.
    EXPECT_TRUE(loadShapes(t, {}).empty());
    EXPECT_EQ(nameOf(t.egShapePreset(0)), "Soft");
}
