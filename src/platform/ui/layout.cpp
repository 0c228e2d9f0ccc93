/*
 * Builds a window's menu and controls from lists of specs, taken in list order. build makes one
 * control of the spec's kind through Window::add under its named parent and sets that kind's own
 * properties. It then applies the settings common to every kind: font, bounds, hint, enabled and
 * visible. buildMenu looks up each item's parent by name in the main menu's tree, so a parent must
 * be built before its items.
 */
#include "platform/ui/layout.h"

#include <QFrame>

#include "platform/ui/appearance.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/up_down.h"

namespace qp::ui {

// A QFrame, so that a Bevel spec, which is built as a Panel, can turn its frame into a line.
Panel::Panel(std::string name, QWidget* parent) : Control(std::move(name), new QFrame(parent)) {}

namespace {
void build(Window& w, const ControlSpec& s)
{
    // Every case but TabSheet sets this; TabSheet returns early and skips the common settings at
    // the end.
    Control* c = nullptr;
    switch (s.kind) {
    case ControlKind::Label: {
        auto& l = w.add<Label>(s.name, s.parent);
        l.setCaption(s.caption);
        l.setCentred(s.centred);
        if (s.bold) l.setBold(true);
        c = &l;
        break;
    }
    case ControlKind::GroupBox: {
        auto& g = w.add<GroupBox>(s.name, s.parent);
        g.setCaption(s.caption);
        c = &g;
        break;
    }
    case ControlKind::Panel: c = &w.add<Panel>(s.name, s.parent); break;
    case ControlKind::ScrollBar:
    case ControlKind::VScrollBar: {
        auto& b = w.add<ScrollBar>(s.name, s.parent,
                                   s.kind == ControlKind::VScrollBar ? Orientation::Vertical : Orientation::Horizontal);
        b.setRange(s.min, s.max);
        b.setPosition(s.position);
        b.setLargeStep(s.largeStep);
        b.setTabStop(s.tabStop);
        c = &b;
        break;
    }
    case ControlKind::EditBox: {
        auto& e = w.add<EditBox>(s.name, s.parent);
        e.setMaxLength(s.maxLength);
        e.setReadOnly(s.readOnly);
        e.setText(s.text);
        if (s.flat) e.setBorder(false);
        c = &e;
        break;
    }
    case ControlKind::RadioGroup: {
        auto& r = w.add<RadioGroup>(s.name, s.parent);
        r.setCaption(s.caption);
        r.setColumns(s.columns);
        r.setItems(s.items);
        r.setItemIndex(s.itemIndex);
        c = &r;
        break;
    }
    case ControlKind::CheckBox: {
        auto& x = w.add<CheckBox>(s.name, s.parent);
        x.setCaption(s.caption);
        x.setChecked(s.checked);
        c = &x;
        break;
    }
    case ControlKind::ComboBox: {
        auto& x = w.add<ComboBox>(s.name, s.parent);
        x.setItems(s.items);
        x.setItemIndex(s.itemIndex);
        c = &x;
        break;
    }
    case ControlKind::Button: {
        auto& x = w.add<Button>(s.name, s.parent);
        x.setCaption(s.caption);
        x.setDefault(s.isDefault);
        // The window keeps the button as the one that Escape clicks.
        if (s.isCancel) w.setCancelButton(&x);
        c = &x;
        break;
    }
    case ControlKind::ToggleButton: {
        auto& x = w.add<ToggleButton>(s.name, s.parent);
        x.setCaption(s.caption);
        c = &x;
        break;
    }
    case ControlKind::ProgressBar: {
        auto& x = w.add<ProgressBar>(s.name, s.parent);
        x.setRange(s.min, s.max);
        x.setPosition(s.position);
        c = &x;
        break;
    }
    case ControlKind::PageControl: {
        auto& x = w.add<PageControl>(s.name, s.parent);
        x.setTabsPerRow(s.tabsPerRow);
        c = &x;
        break;
    }
    case ControlKind::TabSheet: {
        w.addPage(s.parent, s.name, s.caption);
        return;  // sized by its page control
    }
    case ControlKind::TabControl: {
        auto& x = w.add<TabControl>(s.name, s.parent, s.holdsControls);
        x.setTabs(s.items);
        x.setTabsPerRow(s.tabsPerRow);
        // A negative index keeps tab 0, which setTabs makes current when there are tabs.
        if (s.itemIndex >= 0) x.setTabIndex(s.itemIndex);
        c = &x;
        break;
    }
    case ControlKind::Image: {
        auto& x = w.add<Image>(s.name, s.parent);
        c = &x;
        break;
    }
    case ControlKind::ScrollBox: c = &w.add<ScrollBox>(s.name, s.parent); break;
    case ControlKind::UpDown: {
        auto& x = w.add<UpDown>(s.name, s.parent);
        x.setRange(s.min, s.max);
        x.setPosition(s.position);
        // The edit box is looked up by name in the window, so its spec must come earlier in the
        // list.
        if (!s.associate.empty()) x.setAssociate(&w.get<EditBox>(s.associate));
        c = &x;
        break;
    }
    // A Panel whose QFrame draws a sunken line, horizontal when the bounds are at least as wide as
    // they are tall. Bounds of 200×2 give HLine; bounds of 2×200 give VLine.
    case ControlKind::Bevel: {
        auto& x = w.add<Panel>(s.name, s.parent);
        // The cast holds because Panel's constructor always makes a QFrame.
        auto* line = static_cast<QFrame*>(x.widget());
        line->setFrameShape(s.bounds.width >= s.bounds.height ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        c = &x;
        break;
    }
    }
    if (s.fontPixels > 0) setFont(*c, s.fontPixels);
    c->setBounds(s.bounds);
    // The bitmap takes the spec's bounds only after they are set, and is cleared to the window
    // background.
    if (s.kind == ControlKind::Image) static_cast<Image*>(c)->setBitmapSize(s.bounds.width, s.bounds.height);
    if (!s.hint.empty()) c->setHint(s.hint);
    // Only departures from the defaults are applied.
    if (!s.enabled) c->setEnabled(false);
    if (!s.visible) c->setVisible(false);
}
}  // namespace

void buildMenu(Window& window, const std::vector<MenuSpec>& specs)
{
    for (const auto& s : specs) {
        // With an empty parent the item goes on the menu bar. Otherwise the whole tree is searched
        // by name, so a parent that is not yet built throws.
        MenuItem* parent = s.parent.empty() ? &window.mainMenu() : window.mainMenu().find(s.parent);
        if (!parent) throw std::logic_error("menu item " + s.name + " has no parent " + s.parent);
        // A caption of exactly "-" makes a separator, and the spec's shortcut is then unused.
        MenuItem& item = s.caption == "-" ? parent->addSeparator(s.name) : parent->add(s.name, s.caption, s.shortcut);
        if (!s.enabled) item.setEnabled(false);
        if (!s.visible) item.setVisible(false);
        if (!s.hint.empty()) item.setHint(s.hint);
    }
}

void buildControls(Window& window, const std::vector<ControlSpec>& specs)
{
    // Specs are built strictly in order, so a container and an up-down's associate must precede
    // the specs that name them.
    for (const auto& s : specs) build(window, s);
}

}  // namespace qp::ui
