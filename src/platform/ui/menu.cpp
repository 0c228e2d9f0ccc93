/*
 * Builds a window's menu tree on Qt actions. Each MenuItem owns its children and wraps one
 * QAction; the root wraps the QMenuBar instead and has no action. Adding to the root puts an
 * action on the bar, while adding to any other item first turns that item into a submenu, made on
 * first use. The action's triggered signal reaches onClick unless the item is muted. click()
 * triggers the action only after checking the item, its ancestors and the window.
 */
#include "platform/ui/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/controls.h"
#include "platform/ui/qt_text.h"

namespace qp::ui {

MenuItem::MenuItem(std::string name, QAction* action, QMenuBar* bar, QWidget* window, MenuItem* parent)
    : name_(std::move(name)), action_(action), bar_(bar), window_(window), parent_(parent)
{
    if (action_) {
        action_->setObjectName(toQt(name_));
        // The lambda checks muted_ at each trigger, so mute() silences an item without
        // disconnecting it.
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            if (!muted_ && onClick) onClick();
        });
    }
}

MenuItem::~MenuItem() = default;

void MenuItem::mute()
{
    muted_ = true;
    // Recurses through the subtree, so muting the root silences every item.
    for (auto& i : items_) i->mute();
}

// Reached only for items below the root, since the root's add goes to the bar. The title copies
// the caption at creation, and setCaption keeps the two in step afterwards.
QMenu* MenuItem::submenu()
{
    if (!submenu_) {
        submenu_ = new QMenu(window_);
        submenu_->setTitle(action_->text());
        action_->setMenu(submenu_);
    }
    return submenu_;
}

MenuItem& MenuItem::add(const std::string& name, const std::string& caption, const std::string& shortcut)
{
    QAction* a = nullptr;
    if (bar_) {
        a = bar_->addAction(toQt(caption));
    } else {
        a = submenu()->addAction(toQt(caption));
    }
    if (!shortcut.empty()) {
        QKeySequence seq(toQt(shortcut));
        a->setShortcut(seq);
        // WindowShortcut lets the key fire while any widget of the window has the focus, an edit
        // box included.
        a->setShortcutContext(Qt::WindowShortcut);
        // Only the first key of the sequence is registered. Text that parses to an empty sequence
        // registers nothing.
        if (!seq.isEmpty()) registerMenuShortcut(seq[0].toCombined());
    }
    // Children get no bar, so anything added to them goes into a submenu.
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(name, a, nullptr, window_, this)));
    return *items_.back();
}

MenuItem& MenuItem::addSeparator(const std::string& name)
{
    QAction* a = bar_ ? bar_->addSeparator() : submenu()->addSeparator();
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(name, a, nullptr, window_, this)));
    return *items_.back();
}

MenuItem* MenuItem::find(const std::string& name)
{
    // Depth-first with this item first; when names repeat, the first one found wins.
    if (name_ == name) return this;
    for (auto& i : items_)
        if (auto* f = i->find(name)) return f;
    return nullptr;
}

void MenuItem::setCaption(const std::string& caption)
{
    if (!action_) return;
    action_->setText(toQt(caption));
    if (submenu_) submenu_->setTitle(toQt(caption));
}
std::string MenuItem::caption() const { return action_ ? fromQt(action_->text()) : std::string(); }
void MenuItem::setHint(const std::string& hint)
{
    if (action_) action_->setStatusTip(toQt(hint));
}
std::string MenuItem::hint() const
{
    return action_ ? fromQt(action_->statusTip()) : std::string();
}
void MenuItem::setEnabled(bool on)
{
    if (action_) action_->setEnabled(on);
}
// The root has no action, so it counts as enabled and visible, and click's walk up the parents
// ends there.
bool MenuItem::enabled() const { return !action_ || action_->isEnabled(); }
void MenuItem::setVisible(bool on)
{
    if (action_) action_->setVisible(on);
}
bool MenuItem::visible() const { return !action_ || action_->isVisible(); }
std::string MenuItem::shortcut() const
{
    return action_ ? fromQt(action_->shortcut().toString(QKeySequence::PortableText)) : std::string();
}

void MenuItem::click()
{
    // Walks from this item up to the root; any disabled or hidden item on the way cancels the
    // click.
    for (MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled() || !m->visible()) return;
    if (window_ && !window_->isEnabled()) return;
    // trigger emits triggered, so onClick runs through the constructor's connection and a muted
    // item stays silent.
    if (action_) action_->trigger();
}

}  // namespace qp::ui
