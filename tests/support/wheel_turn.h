#pragma once
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace qp::test {

// A turn of the wheel over the middle of the widget, delivered as the window system does: to
// the widget under the mouse first. 120 is one notch; negative turns towards the user.
inline void turnWheel(QWidget* over, int delta)
{
    const QPointF at(over->width() / 2, over->height() / 2);
    QWheelEvent e(at, over->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(over, &e);
}

}  // namespace qp::test
