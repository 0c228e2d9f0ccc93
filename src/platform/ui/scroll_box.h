#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/control.h"

class QScrollBar;

namespace qp::ui {

// A box that holds more controls than it shows and scrolls them vertically. Controls whose
// parent is the box are placed in its content, which is as tall as its lowest control. The
// position is the content's offset; setting it by code clamps it to 0..max and fires nothing.
class ScrollBox : public Control {
public:
    ScrollBox(std::string name, QWidget* parent);

    // Where the box's controls live.
    QWidget* content() const { return content_; }
    void setPosition(int p);
    int position() const { return position_; }
    // The largest position: the content's height less the visible height.
    int max() const;
    void setBackground(std::uint32_t rgb);

    // A turn of the wheel over the box; while it is set, the box does not scroll by itself.
    std::function<void(int delta)> onWheel;  // positive away from the user

    // The frame, the visible part and the bar follow the box's size (the widget's own use).
    void arrange();

private:
    int contentHeight() const;
    QWidget* viewport_;
    QWidget* content_;
    QScrollBar* bar_;
    int position_ = 0;
};

}  // namespace qp::ui
