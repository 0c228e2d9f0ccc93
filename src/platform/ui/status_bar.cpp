#include "platform/ui/status_bar.h"

#include <QLabel>
#include <QStatusBar>

#include "platform/ui/qt_text.h"

namespace qp::ui {

StatusBar::StatusBar(std::string name, QWidget* parent) : Control(std::move(name), new QStatusBar(parent))
{
    auto* bar = static_cast<QStatusBar*>(widget());
    bar->setSizeGripEnabled(false);
    // A permanent label rather than showMessage(), which hovering over a control could clear.
    text_ = new QLabel(bar);
    bar->addWidget(text_, 1);
}

void StatusBar::setSimpleText(const std::string& text) { text_->setText(toQt(text)); }
std::string StatusBar::simpleText() const { return fromQt(text_->text()); }

}  // namespace qp::ui
