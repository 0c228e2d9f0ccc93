/*
 * Forwards the Control wrapper's calls to its QWidget and gives the widget the control's name as
 * its object name whenever a widget is attached.
 */
#include "platform/ui/control.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/qt_text.h"

namespace qp::ui {

Control::Control(std::string name, QWidget* widget) : name_(std::move(name)), widget_(widget)
{
    if (widget_) widget_->setObjectName(toQt(name_));
}

Control::~Control() = default;

void Control::setWidget(QWidget* w)
{
    widget_ = w;
    if (widget_) widget_->setObjectName(toQt(name_));
}

void Control::setEnabled(bool on) { widget_->setEnabled(on); }
// Reads the widget's own disabled flag rather than isEnabled(), so a control disabled only through
// a parent still reports true here.
bool Control::enabled() const { return widget_->testAttribute(Qt::WA_ForceDisabled) == false; }
bool Control::effectivelyEnabled() const { return widget_->isEnabled(); }
void Control::setVisible(bool on) { widget_->setVisible(on); }
// isHidden() rather than isVisible(): a control not hidden on its own counts as visible even while
// its window is not shown.
bool Control::visible() const { return !widget_->isHidden(); }
void Control::setBounds(const Rect& r) { widget_->setGeometry(r.x, r.y, r.width, r.height); }
Rect Control::bounds() const
{
    auto g = widget_->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}
void Control::setHint(const std::string& text) { widget_->setToolTip(toQt(text)); }

void Control::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool Control::focused() const { return widget_->window()->focusWidget() == widget_; }

}  // namespace qp::ui
