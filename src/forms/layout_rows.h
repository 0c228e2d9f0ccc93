#pragma once
// Small builders shared by the page layouts: a group box, a label, a bar, an edit box, a radio
// group and a labelled value, each at its place in its parent.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace qp::forms {

inline ui::ControlSpec group(const std::string& name, const std::string& parent, const std::string& caption,
                             ui::Rect r)
{
    return {.kind = ui::ControlKind::GroupBox, .name = name, .parent = parent, .bounds = r, .caption = caption};
}

inline ui::ControlSpec label(const std::string& name, const std::string& parent, const std::string& caption,
                             ui::Rect r)
{
    return {.kind = ui::ControlKind::Label, .name = name, .parent = parent, .bounds = r, .caption = caption};
}

inline ui::ControlSpec bar(const std::string& name, const std::string& parent, ui::Rect r)
{
    return {.kind = ui::ControlKind::ScrollBar, .name = name, .parent = parent, .bounds = r};
}

inline ui::ControlSpec edit(const std::string& name, const std::string& parent, ui::Rect r)
{
    return {.kind = ui::ControlKind::EditBox, .name = name, .parent = parent, .bounds = r};
}

// A radio group; its items run down its columns.
inline ui::ControlSpec radio(const std::string& name, const std::string& parent, const std::string& caption,
                             ui::Rect r, std::vector<std::string> items, int columns)
{
    return {.kind = ui::ControlKind::RadioGroup, .name = name, .parent = parent, .bounds = r, .caption = caption,
            .items = std::move(items), .columns = columns};
}

// A combo box with its items.
inline ui::ControlSpec combo(const std::string& name, const std::string& parent, ui::Rect r,
                             std::vector<std::string> items)
{
    return {.kind = ui::ControlKind::ComboBox, .name = name, .parent = parent, .bounds = r, .items = std::move(items)};
}

// A value on one line from `at`: its caption label, bar and edit box, named from one stem.
inline void valueLine(std::vector<ui::ControlSpec>& s, const std::string& stem, const std::string& parent,
                      const std::string& caption, ui::Point at, int labelWidth, int barWidth, int editWidth)
{
    s.push_back(label(stem + "Text", parent, caption, {at.x, at.y + 3, labelWidth, 16}));
    s.push_back(bar(stem + "Bar", parent, {at.x + labelWidth + 2, at.y + 2, barWidth, 17}));
    auto e = edit(stem + "Edit", parent, {at.x + labelWidth + barWidth + 6, at.y, editWidth, 21});
    e.text = "0";
    s.push_back(e);
}

}  // namespace qp::forms
