#pragma once
#include <functional>
#include <string>

#include "platform/ui/controls.h"

class QToolButton;

namespace qp::ui {

enum class UpDownButton { Up, Down };

// A pair of arrow buttons that steps a position by one within min..max, shown in an
// associated edit box. Setting the position by code fires nothing; a user's click that
// moves the position fires onClick afterwards (a click at the limit moves nothing and fires
// nothing).
class UpDown : public Control {
public:
    UpDown(std::string name, QWidget* parent);

    void setRange(int min, int max);
    int min() const { return min_; }
    int max() const { return max_; }
    void setPosition(int p);  // clamped to min..max
    int position() const { return position_; }
    // The edit box that shows the position; it shows it at once.
    void setAssociate(EditBox* edit);

    std::function<void(UpDownButton)> onClick;

    // Simulates the user's click on one of the arrows (tests, and the widget itself).
    void userClick(UpDownButton button);

private:
    void showPosition();
    QToolButton* up_;
    QToolButton* down_;
    EditBox* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

}  // namespace qp::ui
