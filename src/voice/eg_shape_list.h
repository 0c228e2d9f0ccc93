#pragma once
// The rules of the operator EG-shape list, apart from the page that shows it: which values a
// shape writes into the amplitude-EG boxes, how Up and Down move through the list, how Write
// names and fills a new shape, how Delete closes the gap and how an opened file replaces the
// list. The list's item texts are passed in and out as the combo box holds them; the records
// live in the display tables, record i belonging to item i.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/display_tables.h"

namespace qp::voice {

inline constexpr const char* kEmptyShapeName = "Please input EG Shape name!";
inline constexpr const char* kShapeListFull = "Sorry. EGShape can't record setting by up to 127 records.";

// The amplitude-EG boxes in the order a shape is written into them.
enum EGBox { BoxHold, BoxTime1, BoxLv1, BoxTime2, BoxLv2, BoxTime3, BoxLv3, BoxTime4, BoxLv4, BoxTimeScaling };
inline constexpr int kEGBoxCount = 10;
using EGBoxValues = std::array<int, kEGBoxCount>;

// A shape's ten values in box order, each brought into what its box can take (0..99, time
// scaling 0..7): a file may hold anything, and the table keeps it as read.
EGBoxValues boxValuesOf(const tables::TEGShapePreset& shape);

// The item text of a record: its 8-bit name up to the zero byte, as UTF-8.
std::string shapeItemText(const tables::TEGShapePreset& shape);

// The item that Up (`up`) or Down selects and applies from `selection` (-1 for none) in a
// list of `count` items; nothing when the key does nothing. Up on the first item and Down on
// the last stay there and apply it again; Up without a selection and either key on an empty
// list do nothing.
std::optional<int> stepTarget(int selection, int count, bool up);

enum class EGWriteRefusal { None, EmptyName, ListFull };
struct EGWrite {
    EGWriteRefusal refusal = EGWriteRefusal::None;
    std::string name;  // the new item's text, what the name edit shows afterwards
};

// Adds the boxes' values as a new last shape named `typed`. The name is taken in 8-bit form
// (a character outside it becomes '?', at most ten are kept); when an item already bears it
// and it is shorter than ten characters, one '*' is appended. Refused, with nothing changed,
// for an empty name or a list of 128 shapes.
EGWrite writeShape(tables::DisplayTables& tables, std::vector<std::string>& items, std::string_view typed,
                   const EGBoxValues& boxes);

// Removes shape `selection`: the records after it move down by one (names from the item
// texts), the record that falls free is cleared, and the item goes. False, with nothing
// changed, when `selection` is no item.
bool deleteShape(tables::DisplayTables& tables, std::vector<std::string>& items, int selection);

// Puts the shapes of an opened file into records 0.. and returns the new item texts; the
// records after them keep what they held.
std::vector<std::string> loadShapes(tables::DisplayTables& tables, const std::vector<tables::TEGShapePreset>& shapes);

}  // namespace qp::voice
