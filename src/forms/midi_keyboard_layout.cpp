/*
 * Lays out the on-screen keyboard window: the keyboard image, the octave, channel and velocity
 * controls, and a "Control Change" group with two controller rows. controllerItems builds the
 * controller name list that both row combos share. buildMidiKeyboard sends most controls through
 * ui::buildControls as one spec list. It then adds the channel up-down and the status bar straight
 * onto the window with explicit bounds.
 */
#include "forms/midi_keyboard_layout.h"

#include <cstdio>
#include <map>

#include "platform/ui/status_bar.h"
#include "platform/ui/up_down.h"
#include "protocol/field_table.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

std::vector<std::string> controllerItems()
{
    // Only these controller numbers have a short name; every other number is shown with dashes.
    static const std::map<int, const char*> kNamed = {
        {1, "MW"},        {2, "BC"},        {4, "FC"},       {5, "PortaTm"},  {6, "DataEnt"},  {7, "Volume"},
        {8, "Balance"},   {10, "Pan"},      {11, "Express"}, {16, "Generl1"}, {17, "Generl2"}, {18, "Generl3"},
        {19, "Generl4"},  {64, "Sustain"},  {65, "PortaSw"}, {66, "Sostenu"}, {67, "Soft"},    {69, "Hold2"},
        {71, "Harmoni"},  {72, "Release"},  {73, "Attack"},  {74, "Bright"},  {84, "PortaCt"}, {91, "RevSend"},
        {92, "Effect2"},  {93, "ChoSend"},  {94, "VarSend"}, {95, "Effect5"},
    };
    std::vector<std::string> items;
    // The same rule turns an item back into the number sent (the low byte of the bank select,
    // 32, has no entry).
    for (int item = 0; item < kControllerItemCount; ++item) {
        // The controller number comes from core::controllerOfAssignItem, so the list's order
        // follows that mapping and not this table.
        const int cc = core::controllerOfAssignItem(item);
        auto it = kNamed.find(cc);
        char text[16];
        // The number is padded to two digits: controller 7 gives "07:Volume", and an unnamed
        // number such as 3 gives "03:-------".
        std::snprintf(text, sizeof text, "%02d:%s", cc, it == kNamed.end() ? "-------" : it->second);
        items.push_back(text);
    }
    return items;
}

void buildMidiKeyboard(ui::Window& w)
{
    const auto cc = controllerItems();
    // Row y is 20 + 27 × row, so row 0 sits at 20 and row 1 at 47 inside the group. The bar is 3
    // pixels lower to line up with the 22-pixel combo and edit. The combo opens on the given item
    // index.
    auto ccRow = [&](int row, const char* num, const char* bar, const char* edit, int item) {
        const int y = 20 + 27 * row;
        return std::vector<ControlSpec>{
            {.kind = ControlKind::ComboBox, .name = num, .parent = "CtrlChngGrp", .bounds = {8, y, 100, 22},
             .items = cc, .itemIndex = item},
            {.kind = ControlKind::ScrollBar, .name = bar, .parent = "CtrlChngGrp", .bounds = {150, y + 3, 106, 17},
             .min = 0, .max = 127, .position = 0},
            {.kind = ControlKind::EditBox, .name = edit, .parent = "CtrlChngGrp", .bounds = {260, y, 34, 22},
             .readOnly = true, .text = "0"},
        };
    };
    std::vector<ControlSpec> specs = {
        {.kind = ControlKind::Image, .name = "KeyboardImage", .bounds = {0, 0, kKeyboardClientWidth, kKeyboardImageHeight}},
        {ControlKind::Label, "OctLabel", "", {8, 110, 56, 16}, "Oct Shift"},
        {.kind = ControlKind::ComboBox, .name = "OctComboBox", .bounds = {66, 106, 52, 22},
         .items = {"+3", "+2", "+1", "+0", "-1", "-2", "-3"}, .itemIndex = 3},
        {ControlKind::Label, "ChLabel", "", {8, 137, 56, 16}, "CH"},
        {.kind = ControlKind::EditBox, .name = "ChEdit", .bounds = {66, 133, 36, 22}, .readOnly = true},
        {ControlKind::Label, "VelocityLabel", "", {8, 160, 56, 16}, "Velocity"},
        {.kind = ControlKind::ScrollBar, .name = "VelocityBar", .bounds = {66, 159, 110, 17}, .min = 1, .max = 127,
         .position = 100},
        {.kind = ControlKind::EditBox, .name = "VelocityEdit", .bounds = {180, 156, 34, 22}, .readOnly = true,
         .text = "100"},
        {ControlKind::GroupBox, "CtrlChngGrp", "", {226, 102, 302, 76}, "Control Change"},
        {ControlKind::Label, "CtrlChngValueLabel", "CtrlChngGrp", {114, 23, 34, 16}, "Value"},
        {ControlKind::Button, "ResetButton", "", {536, 128, 128, 26}, "Reset All Controller"},
    };
    // The first row opens on item 0 of the shared list and the second on item 72. Both rows use
    // the same 0 to 127 bar.
    for (auto& s : ccRow(0, "CtrlChngNum", "CtrlChngBar", "CtrlChngEdit", 0)) specs.push_back(s);
    for (auto& s : ccRow(1, "CtrlChngNum2", "CtrlChngBar2", "CtrlChngEdit2", 72)) specs.push_back(s);
    ui::buildControls(w, specs);

    // Its left edge, 102, is the right edge of ChEdit (66 + 36), so the arrows sit flush against
    // the edit. Its range is the 16 MIDI channels, starting at 1.
    auto& upDown = w.add<ui::UpDown>("ChUpDown", "");
    upDown.setBounds({102, 133, 16, 22});
    upDown.setRange(1, 16);
    upDown.setPosition(1);
    // The status bar fills the strip under the image, 198 − 179 = 19 pixels high, across the full
    // width.
    w.add<ui::StatusBar>("StatusBar", "").setBounds({0, kKeyboardImageHeight, kKeyboardClientWidth,
                                                     kKeyboardClientHeight - kKeyboardImageHeight});
}

}  // namespace qp::forms
