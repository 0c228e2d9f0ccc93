#pragma once
#include <functional>
#include <string>

class QWidget;

namespace qp::ui {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Base of every control and window: a named wrapper around one widget. The wrapper owns
// nothing; the widget tree owns the widgets and the window owns the wrappers.
class Control {
public:
    Control(std::string name, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }

    void setEnabled(bool on);
    bool enabled() const;
    // True when the control and every parent are enabled (input can reach it).
    bool effectivelyEnabled() const;
    void setVisible(bool on);
    bool visible() const;
    void setBounds(const Rect& r);
    Rect bounds() const;
    void setHint(const std::string& text);

    void setFocus();
    bool focused() const;

    // Makes every handler of the control inert, for good: its window is being torn down and
    // the code behind the handlers may be gone already.
    void mute() { muted_ = true; }
    bool muted() const { return muted_; }

    // The underlying widget, for the window layer's own use.
    QWidget* widget() const { return widget_; }

protected:
    // For controls whose widget needs its wrapper: made after the wrapper's base.
    void setWidget(QWidget* w);

private:
    std::string name_;
    QWidget* widget_;
    bool muted_ = false;
};

}  // namespace qp::ui
