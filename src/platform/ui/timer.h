#pragma once
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace qp::ui {

// A timer with an interval, an enabled state and a tag the editor uses as its step number.
// Changing the interval of an enabled timer restarts its count, as does enabling it.
class Timer {
public:
    explicit Timer(std::string name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    std::function<void()> onTimer;

    // Runs one tick by hand, as the clock would: nothing when the timer is disabled.
    void tick();

    // In manual mode (the tests) timers never tick by themselves; tick() drives them.
    static void setManualMode(bool on);
    static bool manualMode();

private:
    void restart();
    std::string name_;
    std::unique_ptr<QTimer> timer_;
    int interval_ = 1000;
    bool enabled_ = false;
    int tag_ = 0;
};

}  // namespace qp::ui
