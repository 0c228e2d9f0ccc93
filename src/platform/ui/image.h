#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

class QImage;
class QPainter;
class QLabel;

namespace qp::ui {

class Picture;

using Color = std::uint32_t;  // 0xRRGGBB
namespace Colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Gray = 0x808080;
constexpr Color Silver = 0xC0C0C0;
constexpr Color Red = 0xFF0000;
constexpr Color Green = 0x008000;
constexpr Color Lime = 0x00FF00;
constexpr Color Yellow = 0xFFFF00;
constexpr Color Blue = 0x0000FF;
constexpr Color Navy = 0x000080;
constexpr Color Maroon = 0x800000;
constexpr Color Face = 0xF0F0F0;  // the window background
}  // namespace Colors

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class PenStyle : std::uint8_t {
    Solid,
    Dot,  // one pixel drawn, one left, along the line
};

// Drawing on an image's bitmap: a pen (colour, width) for lines and outlines, a brush
// for fills, a font for text, and a current point for moveTo/lineTo.
class Canvas {
public:
    // `done` runs when the canvas is released, after the drawing is finished.
    explicit Canvas(QImage* target, std::function<void()> done = {});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPen(Color c, int width = 1, PenStyle style = PenStyle::Solid);
    void setBrush(Color c);
    void setBrushClear();  // outlines only
    void setFont(int pixelSize, bool bold = false);
    void setFontColor(Color c);

    void moveTo(int x, int y);
    void lineTo(int x, int y);  // draws from the current point, which moves to (x, y)
    void line(int x1, int y1, int x2, int y2);
    void polyline(const std::vector<Point>& points);
    void polygon(const std::vector<Point>& points);  // outlined with the pen, filled with the brush
    void rectangle(const Rect& r);                   // outlined with the pen, filled with the brush
    void fillRect(const Rect& r);                    // brush only
    void ellipse(const Rect& r);
    void textOut(int x, int y, const std::string& text);  // (x, y) is the text's top left
    int textWidth(const std::string& text) const;
    int textHeight() const;
    void clear(Color c);
    void draw(int x, int y, const Picture& picture);
    void stretchDraw(const Rect& r, const Picture& picture);

    Color pixel(int x, int y) const;
    int width() const;
    int height() const;

private:
    void beginPaint();
    QImage* target_;
    std::function<void()> done_;
    std::unique_ptr<QPainter> painter_;
    Point current_;
    Color pen_ = Colors::Black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    bool brushClear_ = false;
    Color brush_ = Colors::White;
    int fontSize_ = 11;
    bool fontBold_ = false;
    Color fontColor_ = Colors::Black;
};

// A control that shows a bitmap the editor draws on, or a picture it loads.
class Image : public Control {
public:
    Image(std::string name, QWidget* parent);
    ~Image() override;

    // Resizes the bitmap (and the control) and clears it to the window background.
    void setBitmapSize(int width, int height);
    // Draw on the bitmap; the control shows the result when the canvas is released.
    std::unique_ptr<Canvas> canvas();
    // Shows a copy of the picture: the bitmap takes the picture's size.
    void setPicture(const Picture& picture);
    void setBitmap(const QImage& image);
    // Shows nothing until the next picture or drawing.
    void clearPicture();
    const QImage& bitmap() const;
    void setStretch(bool on);
    bool stretched() const { return stretch_; }
    // Repaints the control from the bitmap.
    void refresh();
    // Paints at once whatever the control's window has waiting, this bitmap included. Left to
    // itself that waits for the event loop, which a handler that pauses holds up.
    void repaintWindowNow();

    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseDown;
    std::function<void(ShiftState, int x, int y)> onMouseMove;
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseUp;
    std::function<void(int delta)> onWheel;  // positive away from the user
    Handler onClick;
    Handler onDoubleClick;

private:
    QLabel* label_;
    std::unique_ptr<QImage> bitmap_;
    bool stretch_ = false;
};

}  // namespace qp::ui
