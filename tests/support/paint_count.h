#pragma once
// Counts the paint events a widget receives while it lives: what the screen shows, and when.
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace qp::test {

class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace qp::test
