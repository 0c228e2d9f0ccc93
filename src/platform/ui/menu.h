#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qp::ui {

// One menu item: a command, a submenu holding further items, or a separator. Captions mark
// the access key with '&'; shortcuts are written as "Ctrl+N", "Ctrl+Shift+C", "F12",
// "Alt+F4". A menu shortcut reaches its item even while an edit box has the focus.
class MenuItem {
public:
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    MenuItem& add(const std::string& name, const std::string& caption, const std::string& shortcut = {});
    MenuItem& addSeparator(const std::string& name);
    // Finds an item by name in this item's subtree; nullptr when absent.
    MenuItem* find(const std::string& name);

    const std::string& name() const { return name_; }
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setEnabled(bool on);
    bool enabled() const;
    void setVisible(bool on);
    bool visible() const;
    std::string shortcut() const;
    // The item's hint: the status tip, which the window is told of while the item is hovered.
    void setHint(const std::string& hint);
    std::string hint() const;
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }

    std::function<void()> onClick;

    // Runs the command as the user's choice would: only while it and its menus are enabled
    // and visible and their window accepts input.
    void click();
    // Makes this item and all below it inert (see Control::mute).
    void mute();

private:
    friend class Window;
    MenuItem(std::string name, QAction* action, QMenuBar* bar, QWidget* window, MenuItem* parent);
    QMenu* submenu();

    std::string name_;
    QAction* action_;     // null for the menu bar itself
    QMenuBar* bar_;       // the menu bar, for the root only
    QWidget* window_;
    MenuItem* parent_;
    QMenu* submenu_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items_;
    bool muted_ = false;
};

}  // namespace qp::ui
