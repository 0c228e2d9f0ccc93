/*
 * Two auto-repeating arrow buttons are stacked with no gaps. Both code and clicks clamp the
 * position to min..max and write it as decimal text into the associated edit box. Only userClick
 * fires onClick, and only when the position moved and the control is not muted.
 */
#include "platform/ui/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace qp::ui {

UpDown::UpDown(std::string name, QWidget* parent) : Control(std::move(name), new QWidget(parent))
{
    auto* box = new QVBoxLayout(widget());
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto arrow = [&](Qt::ArrowType type, UpDownButton which) {
        auto* b = new QToolButton(widget());
        b->setArrowType(type);
        b->setAutoRepeat(true);
        // The arrows take no keyboard focus, so clicking them leaves focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QObject::connect(b, &QToolButton::clicked, b, [this, which] { userClick(which); });
        box->addWidget(b);
        return b;
    };
    up_ = arrow(Qt::UpArrow, UpDownButton::Up);
    down_ = arrow(Qt::DownArrow, UpDownButton::Down);
}

void UpDown::setRange(int min, int max)
{
    min_ = min;
    // A max below min is raised to min, for example setRange(5, 2) gives 5..5.
    max_ = std::max(min, max);
    setPosition(position_);
}

void UpDown::setPosition(int p)
{
    position_ = std::clamp(p, min_, max_);
    showPosition();
}

void UpDown::setAssociate(EditBox* edit)
{
    associate_ = edit;
    showPosition();
}

void UpDown::userClick(UpDownButton button)
{
    // At the limit nothing moves: position 100 with max 100 and Up clamps back to 100 and returns.
    const int p = std::clamp(position_ + (button == UpDownButton::Up ? 1 : -1), min_, max_);
    if (p == position_) return;
    position_ = p;
    showPosition();
    if (!muted() && onClick) onClick(button);
}

void UpDown::showPosition()
{
    if (associate_) associate_->setText(std::to_string(position_));
}

}  // namespace qp::ui
