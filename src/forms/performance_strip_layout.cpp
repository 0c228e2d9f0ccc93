/*
 * Builds the flat list of control specs for the performance strip: a name and category group, four
 * part mute toggles, a channel list, four value rows and the receive and transmit buttons. Each
 * group is parented to "Pfm_TabSheet" and is pushed before its children, and each child names its
 * group by the same string. valueRow derives the sizes of the bar and its right-hand control from
 * the group's width. panTexts sits outside the anonymous namespace, so other files can call it.
 */
#include "forms/category_items.h"
#include "forms/performance_layout.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

// Height of a one-row group, and the base of the second row's top (50) and the two-row height (2 *
// 48 + 2 = 98).
constexpr int kRowHeight = 48;
// Width given to every edit made by edit(); valueRow reads the width back to place the box.
constexpr int kEditWidth = 40;

// A group box of the strip.
ControlSpec group(const std::string& name, const std::string& caption, int x, int y, int width, int height)
{
    return {.kind = ControlKind::GroupBox, .name = name, .parent = "Pfm_TabSheet", .bounds = {x, y, width, height},
            .caption = caption};
}

// A value row filling its group: the bar and, at its right end, the edit box (or `right`).
void valueRow(std::vector<ControlSpec>& out, const std::string& stem, const std::string& grp, int groupWidth,
              ControlSpec right)
{
    // Only the right control's width counts here; its incoming parent and position are overwritten
    // below.
    const int rightWidth = right.bounds.width;
    // The bar spends 22 pixels on margins: 8 on its left, a 6-pixel gap and 8 on the right of the
    // control. For a 150-wide group with a 40-wide edit, the bar is 88 wide (x 8 to 96) and the
    // edit sits at x 102.
    out.push_back({.kind = ControlKind::ScrollBar, .name = stem + "Bar", .parent = grp,
                   .bounds = {8, 22, groupWidth - rightWidth - 22, 17}});
    right.parent = grp;
    right.bounds = {groupWidth - rightWidth - 8, 19, rightWidth, 22};
    out.push_back(std::move(right));
}

// The spec has no parent and a zero position; valueRow fills in both.
ControlSpec edit(const std::string& name)
{
    return {.kind = ControlKind::EditBox, .name = name, .bounds = {0, 0, kEditWidth, 22}};
}

// Both ends are inclusive, and from > to gives an empty list; numbered(1, 16) yields "1" through
// "16".
std::vector<std::string> numbered(int from, int to)
{
    std::vector<std::string> items;
    for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
    return items;
}

}  // namespace

// Produces 127 entries, L63 down to L1, then " C", then R1 to R63, with "Rnd" added in front when
// asked. That puts " C" at index 63, or 64 when withRandom is set.
std::vector<std::string> panTexts(bool withRandom)
{
    std::vector<std::string> items;
    if (withRandom) items.push_back("Rnd");
    // Pads single digits with a leading space, so "L 9" lines up with "L10".
    const auto two = [](int n) { return (n < 10 ? " " : "") + std::to_string(n); };
    for (int n = 63; n >= 1; --n) items.push_back("L" + two(n));
    items.push_back(" C");
    for (int n = 1; n <= 63; ++n) items.push_back("R" + two(n));
    return items;
}

std::vector<ControlSpec> performanceStripLayout()
{
    std::vector<ControlSpec> s;
    // Top of the second row: one row height plus a 2-pixel gap, 50.
    const int row2 = kRowHeight + 2;

    s.push_back(group("Pfm_Name_Grp", "Name&&Category", 2, 0, 148, 2 * kRowHeight + 2));
    s.push_back({.kind = ControlKind::EditBox, .name = "Pfm_Name", .parent = "Pfm_Name_Grp", .bounds = {8, 20, 132, 22},
                 .text = "InitPerfrmnc"});
    s.push_back({.kind = ControlKind::ComboBox, .name = "Pfm_Category", .parent = "Pfm_Name_Grp",
                 .bounds = {8, 60, 132, 24},
                 .items = categoryItems()});

    // Each mute button toggles by itself.
    s.push_back(group("Pfm_PartMute_Grp", "Part Mute", 154, 0, 234, kRowHeight));
    // Buttons are 52 wide on a 55 pitch, at x 8, 63, 118 and 173; the last one ends at 225, inside
    // the 234-wide group.
    for (int p = 1; p <= 4; ++p)
        s.push_back({.kind = ControlKind::ToggleButton, .name = "Pfm_PartMuteBtn" + std::to_string(p),
                     .parent = "Pfm_PartMute_Grp", .bounds = {8 + 55 * (p - 1), 18, 52, 24},
                     .caption = "Part" + std::to_string(p)});

    s.push_back(group("Pfm_Ch_Grp", "Pfm Ch", 392, 0, 76, kRowHeight));
    auto channels = numbered(1, 16);
    // Gives 18 entries, so "all" is at index 16 and "off" at index 17.
    channels.insert(channels.end(), {"all", "off"});
    s.push_back({.kind = ControlKind::ComboBox, .name = "Pfm_Ch", .parent = "Pfm_Ch_Grp", .bounds = {8, 18, 60, 24},
                 .items = channels});

    s.push_back(group("Pfm_Noteshift_Grp", "Note Shift", 472, 0, 150, kRowHeight));
    valueRow(s, "Pfm_Noteshift", "Pfm_Noteshift_Grp", 150, edit("Pfm_NoteshiftEdit"));
    s.push_back(group("Pfm_Reverb_Grp", "Reverb Return Level", 626, 0, 154, kRowHeight));
    valueRow(s, "Pfm_ReverbRtn", "Pfm_Reverb_Grp", 154, edit("Pfm_ReverbRtnEdit"));

    s.push_back(group("Pfm_Volume_Grp", "Volume", 154, row2, 160, kRowHeight));
    valueRow(s, "Pfm_Volume", "Pfm_Volume_Grp", 160, edit("Pfm_VolumeEdit"));
    s.push_back(group("Pfm_Pan_Grp", "Pan", 318, row2, 304, kRowHeight));
    // Pan puts a 62-wide list in place of the edit box, so the bar becomes 304 - 62 - 22 = 220
    // wide and the list sits at x 234. panTexts(false) leaves out "Rnd".
    valueRow(s, "Pfm_Pan", "Pfm_Pan_Grp", 304,
             {.kind = ControlKind::ComboBox, .name = "Pfm_Pan", .bounds = {0, 0, 62, 22}, .items = panTexts(false)});
    s.push_back(group("Pfm_VariationRtn_Grp", "Variation Return Level", 626, row2, 154, kRowHeight));
    valueRow(s, "Pfm_VariationRtn", "Pfm_VariationRtn_Grp", 154, edit("Pfm_VariationRtnEdit"));

    // Spans both rows like the name group and starts at x 784, just right of the reverb and
    // variation groups, which end at 626 + 154 = 780.
    s.push_back(group("RcvSendGrp", "Performance Parameter", 784, 0, 153, 2 * kRowHeight + 2));
    s.push_back({.kind = ControlKind::Button, .name = "Pfm_Data_Request_Btn", .parent = "RcvSendGrp",
                 .bounds = {10, 22, 133, 30}, .caption = "Receive"});
    s.push_back({.kind = ControlKind::Button, .name = "Pfm_Data_Send_Btn", .parent = "RcvSendGrp",
                 .bounds = {10, 60, 133, 30}, .caption = "Transmit"});
    return s;
}

}  // namespace qp::forms
