/*
 * The box is a frame holding a viewport, which clips a content widget that may be taller, and a
 * vertical bar beside it; scrolling moves the content up by the position. arrange() runs on each
 * resize and show of the frame: it lays out the viewport and the bar, sizes the content, and
 * reclamps the position. The bar and the position follow each other both ways, with the bar's
 * signals blocked whenever code sets it so that no loop starts. Wheel turns over the viewport or
 * the bar go to onWheel when it is set, or else scroll the box.
 */
#include "platform/ui/scroll_box.h"

#include <QEvent>
#include <QFrame>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace qp::ui {

namespace {
constexpr int kWheelNotch = 120;
constexpr int kStepsPerNotch = 48;  // pixels scrolled by one notch when nobody takes the wheel

class BoxFrame : public QFrame {
public:
    BoxFrame(ScrollBox* owner, QWidget* parent) : QFrame(parent), owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QFrame::resizeEvent(e);
        owner_->arrange();
    }
    void showEvent(QShowEvent* e) override
    {
        QFrame::showEvent(e);
        owner_->arrange();
    }

private:
    ScrollBox* owner_;
};

// Takes the wheel over the box's visible part and its bar.
class WheelFilter : public QObject {
public:
    WheelFilter(ScrollBox* owner, QObject* parent) : QObject(parent), owner_(owner) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        // A muted box still swallows the wheel, so the turn reaches no parent.
        if (owner_->muted()) return true;
        // Without a handler one notch (delta 120) moves 120 * 48 / 120 = 48 pixels back toward the
        // top.
        if (owner_->onWheel)
            owner_->onWheel(delta);
        else
            owner_->setPosition(owner_->position() - delta * kStepsPerNotch / kWheelNotch);
        return true;
    }

private:
    ScrollBox* owner_;
};
}  // namespace

ScrollBox::ScrollBox(std::string name, QWidget* parent) : Control(std::move(name), nullptr)
{
    auto* frame = new BoxFrame(this, parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setWidget(frame);
    viewport_ = new QWidget(frame);
    content_ = new QWidget(viewport_);
    bar_ = new QScrollBar(Qt::Vertical, frame);
    // An arrow click on the bar moves 16 pixels, a third of a wheel notch.
    bar_->setSingleStep(kStepsPerNotch / 3);
    // A drag on the bar goes through setPosition, which blocks the bar's signals while it sets the
    // value.
    QObject::connect(bar_, &QScrollBar::valueChanged, frame, [this](int v) { setPosition(v); });
    auto* filter = new WheelFilter(this, frame);
    viewport_->installEventFilter(filter);
    bar_->installEventFilter(filter);
}

void ScrollBox::arrange()
{
    QWidget* frame = widget();
    if (!frame) return;
    const QRect inside = static_cast<QFrame*>(frame)->contentsRect();
    const int barWidth = bar_->sizeHint().width();
    viewport_->setGeometry(inside.x(), inside.y(), inside.width() - barWidth, inside.height());
    bar_->setGeometry(inside.right() + 1 - barWidth, inside.y(), barWidth, inside.height());
    // The content is never shorter than the viewport, so its background fills the visible part.
    content_->resize(viewport_->width(), std::max(contentHeight(), viewport_->height()));
    // setRange can clamp the bar's value and emit valueChanged; blocking keeps position_ from
    // changing here.
    const QSignalBlocker quiet(bar_);
    bar_->setRange(0, max());
    bar_->setPageStep(viewport_->height());
    // Reclamps after a size change: with content 300 tall and a view growing from 200 to 250, max
    // falls to 50 and a position of 80 becomes 50.
    setPosition(position_);
}

int ScrollBox::contentHeight() const
{
    int bottom = 0;
    for (QObject* o : content_->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) bottom = std::max(bottom, w->geometry().bottom() + 1);
    return bottom;
}

// From the geometry, which is there before the box was ever shown.
int ScrollBox::max() const
{
    return std::max(0, contentHeight() - static_cast<QFrame*>(widget())->contentsRect().height());
}

void ScrollBox::setPosition(int p)
{
    position_ = std::clamp(p, 0, max());
    content_->move(0, -position_);
    const QSignalBlocker quiet(bar_);
    bar_->setValue(position_);
}

void ScrollBox::setBackground(std::uint32_t rgb)
{
    QPalette pal = viewport_->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(rgb));
    for (QWidget* w : {viewport_, content_}) {
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

}  // namespace qp::ui
