#pragma once
#include <string>

#include "platform/ui/control.h"

class QLabel;

namespace qp::ui {

// A status bar along a window's bottom edge that shows one text.
class StatusBar : public Control {
public:
    StatusBar(std::string name, QWidget* parent);
    void setSimpleText(const std::string& text);
    std::string simpleText() const;

private:
    QLabel* text_;
};

}  // namespace qp::ui
