#pragma once
// Small builders shared by the page layouts: a group box, a label, a bar and an edit box,
// each at its place in its parent.
#include <string>
#include <utility>
#include <vector>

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

}  // namespace qp::forms
