/*
 * Changes a control's cursor, font and text colour by copying its widget's current font or
 * palette, changing one part and setting it back, and centres a window over another.
 */
#include "platform/ui/appearance.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "platform/ui/window.h"

namespace qp::ui {

void setHandCursor(Control& control) { control.widget()->setCursor(Qt::PointingHandCursor); }

void setFont(Control& control, int pixelSize, bool bold)
{
    QFont f = control.widget()->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    control.widget()->setFont(f);
}

void setTextColor(Control& control, std::uint32_t rgb)
{
    QPalette p = control.widget()->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    p.setColor(QPalette::Text, QColor::fromRgb(rgb));
    control.widget()->setPalette(p);
}

void centreOver(Window& window, const Window& owner)
{
    QWidget* w = window.widget();
    // adjustSize runs first, so a window not yet shown has its laid-out size when its frame is
    // measured.
    w->adjustSize();
    const QRect frame = w->frameGeometry();
    const QPoint centre = owner.widget()->frameGeometry().center();
    w->move(centre - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace qp::ui
