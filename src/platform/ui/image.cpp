/*
 * Provides the Image control, a label showing a bitmap it owns, and Canvas, a drawing surface over
 * that bitmap. Image::canvas hands out a Canvas pointing at the bitmap with a callback that
 * schedules a repaint. The Canvas opens a QPainter on the first drawing call and ends it on clear,
 * on pixel reads and in its destructor, which then runs the callback. Each drawing call reapplies
 * the stored pen and brush, so setters take effect on the next call. ImageLabel paints the bitmap
 * directly and forwards mouse and wheel input to the owner's handlers unless the owner is muted.
 */
#include "platform/ui/image.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include "platform/ui/key_map.h"
#include "platform/ui/picture.h"
#include "platform/ui/qt_text.h"

namespace qp::ui {

namespace {
// Color packs red, green and blue in bits 16-23, 8-15 and 0-7; 0x3366CC gives red 0x33, green
// 0x66, blue 0xCC, and higher bits are ignored.
QColor qcolor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Any button other than right or middle, side buttons included, is reported as Left.
MouseButton buttonOf(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

// Paints the owner's bitmap straight from memory: drawing on it and showing it copy nothing.
class ImageLabel : public QLabel {
public:
    explicit ImageLabel(Image* owner, QWidget* parent) : QLabel(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& bitmap = owner_->bitmap();
        // A cleared bitmap is null, and then nothing is drawn at all.
        if (bitmap.isNull()) return;
        QPainter p(this);
        // Stretched, the bitmap is scaled smoothly to the whole label; otherwise it sits at the
        // top-left at its own size and is clipped.
        if (owner_->stretched()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), bitmap);
        } else {
            p.drawImage(0, 0, bitmap);
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (!owner_->muted() && owner_->onMouseDown)
            owner_->onMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), e->position().toPoint().x(),
                                e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!owner_->muted() && owner_->onMouseMove)
            owner_->onMouseMove(shiftOf(e->modifiers()), e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const auto p = e->position().toPoint();
        if (!owner_->muted() && owner_->onMouseUp) owner_->onMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), p.x(), p.y());
        // onClick fires after onMouseUp and only for a left release inside the label, so dragging
        // off before releasing does not click.
        if (e->button() == Qt::LeftButton && rect().contains(p) && !owner_->muted() && owner_->onClick) owner_->onClick();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // Without a double-click handler the second press is passed on as an ordinary press, so
        // onMouseDown still sees it.
        if (!owner_->muted() && owner_->onDoubleClick) owner_->onDoubleClick();
        else
            mousePressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        if (!owner_->muted() && owner_->onWheel) owner_->onWheel(e->angleDelta().y());
        // Accepted even when muted or unhandled, so Qt does not pass the wheel on to the parent
        // widget.
        e->accept();
    }

private:
    Image* owner_;
};
}  // namespace

// ---- canvas -----------------------------------------------------------------------------

Canvas::Canvas(QImage* target, std::function<void()> done) : target_(target), done_(std::move(done)) {}
// The painter is ended before done_ runs, so the bitmap is no longer being painted when the
// callback asks for a repaint.
Canvas::~Canvas()
{
    if (painter_) painter_->end();
    painter_.reset();
    if (done_) done_();
}

void Canvas::beginPaint()
{
    // The painter is kept between calls, but pen and brush are set again each time because textOut
    // leaves the pen in the font colour.
    if (!painter_) painter_ = std::make_unique<QPainter>(target_);
    QPen pen(qcolor(pen_));
    pen.setWidth(penWidth_);
    if (penStyle_ == PenStyle::Dot) pen.setDashPattern({1.0, 1.0});  // in pen widths
    painter_->setPen(pen);
    if (brushClear_)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(qcolor(brush_));
}

void Canvas::setPen(Color c, int width, PenStyle style)
{
    pen_ = c;
    // Widths below 1 are raised to 1; 0 or -3 both give 1-pixel lines.
    penWidth_ = width < 1 ? 1 : width;
    penStyle_ = style;
}
void Canvas::setBrush(Color c)
{
    brush_ = c;
    // A later setBrush undoes setBrushClear.
    brushClear_ = false;
}
void Canvas::setBrushClear() { brushClear_ = true; }
void Canvas::setFont(int pixelSize, bool bold)
{
    fontSize_ = pixelSize;
    fontBold_ = bold;
}
void Canvas::setFontColor(Color c) { fontColor_ = c; }

void Canvas::moveTo(int x, int y) { current_ = {x, y}; }
void Canvas::lineTo(int x, int y)
{
    line(current_.x, current_.y, x, y);
    current_ = {x, y};
}
void Canvas::line(int x1, int y1, int x2, int y2)
{
    beginPaint();
    painter_->drawLine(x1, y1, x2, y2);
}
void Canvas::polyline(const std::vector<Point>& points)
{
    // Each consecutive pair is joined; fewer than two points draws nothing, and an empty list
    // leaves the current point as it was.
    for (size_t i = 1; i < points.size(); ++i) line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    if (!points.empty()) current_ = points.back();
}
void Canvas::polygon(const std::vector<Point>& points)
{
    beginPaint();
    QPolygon poly;
    for (auto p : points) poly << QPoint(p.x, p.y);
    painter_->drawPolygon(poly);
}
void Canvas::rectangle(const Rect& r)
{
    beginPaint();
    // The outline lies inside the rectangle, as the right and bottom edges are exclusive.
    painter_->drawRect(r.x, r.y, r.width - 1, r.height - 1);
}
void Canvas::fillRect(const Rect& r)
{
    beginPaint();
    // Always fills with the brush colour, even after setBrushClear, and covers the full width and
    // height without the outline's one-pixel shrink.
    painter_->fillRect(r.x, r.y, r.width, r.height, qcolor(brush_));
}
void Canvas::ellipse(const Rect& r)
{
    beginPaint();
    painter_->drawEllipse(r.x, r.y, r.width - 1, r.height - 1);
}
void Canvas::textOut(int x, int y, const std::string& text)
{
    beginPaint();
    QFont f = painter_->font();
    f.setPixelSize(fontSize_);
    f.setBold(fontBold_);
    painter_->setFont(f);
    painter_->setPen(qcolor(fontColor_));
    QFontMetrics m(f);
    // y is the top of the text; adding the ascent gives the baseline Qt draws from, so y 10 with
    // ascent 12 puts the baseline at 22.
    painter_->drawText(x, y + m.ascent(), toQt(text));
}
int Canvas::textWidth(const std::string& text) const
{
    // Measured with a fresh font of the stored size and weight, so no painter is opened.
    QFont f;
    f.setPixelSize(fontSize_);
    f.setBold(fontBold_);
    return QFontMetrics(f).horizontalAdvance(toQt(text));
}
int Canvas::textHeight() const
{
    QFont f;
    f.setPixelSize(fontSize_);
    f.setBold(fontBold_);
    return QFontMetrics(f).height();
}
void Canvas::clear(Color c)
{
    // The open painter is ended and dropped first; the next drawing call opens a new one.
    if (painter_) painter_->end(), painter_.reset();
    target_->fill(qcolor(c));
}
void Canvas::draw(int x, int y, const Picture& picture)
{
    if (picture.isNull()) return;
    beginPaint();
    painter_->drawImage(x, y, picture.image());
}
void Canvas::stretchDraw(const Rect& r, const Picture& picture)
{
    if (picture.isNull()) return;
    beginPaint();
    painter_->drawImage(QRect(r.x, r.y, r.width, r.height), picture.image());
}
Color Canvas::pixel(int x, int y) const
{
    // Ending the painter means later draws open a new one; coordinates outside the bitmap return 0
    // instead of being read.
    if (painter_) painter_->end(), const_cast<Canvas*>(this)->painter_.reset();
    if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return 0;
    // The top byte of the RGB32 pixel is masked off to match the Color layout.
    return target_->pixel(x, y) & 0xFFFFFF;
}
int Canvas::width() const { return target_->width(); }
int Canvas::height() const { return target_->height(); }

// ---- image control ----------------------------------------------------------------------

Image::Image(std::string name, QWidget* parent) : Control(std::move(name), nullptr)
{
    // The label gets the given parent while Control is built with none; setWidget then takes the
    // label, fetched back as a QLabel for alignment and updates.
    setWidget(new ImageLabel(this, parent));
    label_ = static_cast<QLabel*>(widget());
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bitmap_ = std::make_unique<QImage>();
}

Image::~Image() = default;

void Image::setBitmapSize(int width, int height)
{
    *bitmap_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // Width and height are at least 1, and the fresh bitmap starts in the face colour.
    bitmap_->fill(qcolor(Colors::Face));
    refresh();
}

std::unique_ptr<Canvas> Image::canvas()
{
    // A canvas on an empty bitmap first sizes it to the control's bounds, at least 1x1.
    if (bitmap_->isNull()) setBitmapSize(std::max(1, bounds().width), std::max(1, bounds().height));
    // The callback captures this, so the canvas must be destroyed before the Image; destroying it
    // schedules a repaint.
    return std::make_unique<Canvas>(bitmap_.get(), [this] { refresh(); });
}

void Image::setPicture(const Picture& picture)
{
    // A null picture leaves the current bitmap unchanged, unlike clearPicture.
    if (picture.isNull()) return;
    setBitmap(picture.image());
}

void Image::setBitmap(const QImage& image)
{
    *bitmap_ = image.convertToFormat(QImage::Format_RGB32);
    refresh();
}

void Image::clearPicture()
{
    *bitmap_ = QImage();
    refresh();
}

const QImage& Image::bitmap() const { return *bitmap_; }

void Image::setStretch(bool on)
{
    stretch_ = on;
    refresh();
}

// update() only schedules a repaint for the event loop.
void Image::refresh() { label_->update(); }

void Image::repaintWindowNow()
{
    // Qt collects a window's dirty regions into one posted request; sending it now paints
    // just those regions, as the next turn of the event loop would. A window off screen has
    // nothing to paint and is spared the search through the posted events.
    QWidget* window = label_->window();
    if (window->isVisible()) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

}  // namespace qp::ui
