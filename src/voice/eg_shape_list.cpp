/*
 * Implements the shape-list rules as functions on a vector of item texts and the display tables,
 * with no controls involved; the page passes the combo box's items in and copies them back. Item
 * texts are UTF-8, while each record stores an 8-bit name of at most ten characters. The helpers
 * below convert between the two, and delete rebuilds the names of moved records from the items.
 * Each function that changes the list keeps record i behind item i: write appends at the end,
 * delete shifts the following records down, and load fills from record 0.
 */
#include "voice/eg_shape_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "protocol/eg_shape_file.h"
#include "protocol/text_codec.h"

namespace qp::voice {

namespace {

using tables::TEGShapePreset;

constexpr int kMaxShown = 99;
constexpr int kMaxTimeScaling = 7;

// The name as the record stores it: 8-bit, at most ten characters.
std::string storedName(std::string_view utf8)
{
    std::string name = core::utf8ToEightBit(utf8);
    // Cut at the first zero byte, where the record's name also ends; an empty result is what
    // writeShape refuses.
    if (const auto nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
    if (name.size() > static_cast<std::size_t>(core::kEGShapeNameLength)) name.resize(core::kEGShapeNameLength);
    return name;
}

std::string itemText(std::string_view eightBit)
{
    return core::eightBitToUtf8({reinterpret_cast<const std::uint8_t*>(eightBit.data()), eightBit.size()});
}

void setName(TEGShapePreset& shape, const std::string& eightBit)
{
    // The whole field is zeroed first, so a shorter name never keeps bytes of the name it
    // replaces.
    std::memset(shape.Name, 0, sizeof shape.Name);
    std::memcpy(shape.Name, eightBit.data(), std::min(eightBit.size(), std::size_t{core::kEGShapeNameLength}));
}

}  // namespace

EGBoxValues boxValuesOf(const TEGShapePreset& s)
{
    // Example: a Time1 of 150 read from a file shows 99, and a level of -3 shows 0.
    const auto shown = [](std::int32_t v) { return std::clamp<int>(v, 0, kMaxShown); };
    EGBoxValues boxes{};
    boxes[BoxHold] = shown(s.Hold);
    boxes[BoxTime1] = shown(s.Time1);
    boxes[BoxLv1] = shown(s.Level1);
    boxes[BoxTime2] = shown(s.Time2);
    boxes[BoxLv2] = shown(s.Level2);
    boxes[BoxTime3] = shown(s.Time3);
    boxes[BoxLv3] = shown(s.Level3);
    boxes[BoxTime4] = shown(s.Time4);
    boxes[BoxLv4] = shown(s.Level4);
    boxes[BoxTimeScaling] = std::clamp<int>(s.TimeScaling, 0, kMaxTimeScaling);
    return boxes;
}

std::string shapeItemText(const TEGShapePreset& shape)
{
    // strnlen stops at the field's end, so a name that fills every byte without a zero still gives
    // a bounded text.
    return itemText({shape.Name, strnlen(shape.Name, sizeof shape.Name)});
}

std::optional<int> stepTarget(int selection, int count, bool up)
{
    if (count <= 0) return std::nullopt;
    if (up) {
        if (selection < 0) return std::nullopt;
        // Example: selection 0 gives clamp(-1, 0, count - 1) = 0, so the first item is applied
        // again.
        return std::clamp(selection - 1, 0, count - 1);
    }
    if (selection < 0) return 0;
    return std::min(selection + 1, count - 1);
}

EGWrite writeShape(tables::DisplayTables& tables, std::vector<std::string>& items, std::string_view typed,
                   const EGBoxValues& boxes)
{
    std::string name8 = storedName(typed);
    // Checked after the conversion, so text cut to nothing at a zero byte is refused too.
    if (name8.empty()) return {EGWriteRefusal::EmptyName, {}};
    if (items.size() >= static_cast<std::size_t>(tables::kEGShapePresetCount)) return {EGWriteRefusal::ListFull, {}};

    // Compared as stored, so "Piano" typed twice finds the first; a starred name is not compared again.
    if (std::find(items.begin(), items.end(), itemText(name8)) != items.end() &&
        name8.size() < static_cast<std::size_t>(core::kEGShapeNameLength))
        name8.push_back('*');

    TEGShapePreset shape{};
    setName(shape, name8);
    shape.Hold = boxes[BoxHold];
    shape.Time1 = boxes[BoxTime1];
    shape.Time2 = boxes[BoxTime2];
    shape.Time3 = boxes[BoxTime3];
    shape.Time4 = boxes[BoxTime4];
    shape.TimeScaling = boxes[BoxTimeScaling];
    shape.Level1 = boxes[BoxLv1];
    shape.Level2 = boxes[BoxLv2];
    shape.Level3 = boxes[BoxLv3];
    shape.Level4 = boxes[BoxLv4];
    // The item is pushed first, so its index items.size() - 1 is the record the shape goes to.
    items.push_back(itemText(name8));
    tables.setEGShapePreset(static_cast<int>(items.size()) - 1, shape);
    return {EGWriteRefusal::None, items.back()};
}

bool deleteShape(tables::DisplayTables& tables, std::vector<std::string>& items, int selection)
{
    const int count = static_cast<int>(items.size());
    if (selection < 0 || selection >= count) return false;
    // Example: with three items and selection 0, record 1 moves to 0 and record 2 to 1, then
    // record 2 is cleared.
    for (int i = selection + 1; i < count; ++i) {
        TEGShapePreset moved = tables.egShapePreset(i);
        // The moved name is rebuilt from the item text, not kept from the record.
        setName(moved, storedName(items[static_cast<std::size_t>(i)]));
        tables.setEGShapePreset(i - 1, moved);
    }
    tables.setEGShapePreset(count - 1, TEGShapePreset{});
    items.erase(items.begin() + selection);
    return true;
}

std::vector<std::string> loadShapes(tables::DisplayTables& tables, const std::vector<TEGShapePreset>& shapes)
{
    std::vector<std::string> items;
    for (const TEGShapePreset& shape : shapes) {
        // Stops at the first record the tables refuse, so the items never outnumber the records
        // written.
        if (!tables.setEGShapePreset(static_cast<int>(items.size()), shape)) break;
        items.push_back(shapeItemText(shape));
    }
    return items;
}

}  // namespace qp::voice
