/*
 * Wraps a QTimer. restart() stops it and starts it again only when the timer is enabled, not in
 * the process-wide manual mode, and has a positive interval. The setters restart it only on a real
 * change.
 */
#include "platform/ui/timer.h"

#include <QTimer>

namespace qp::ui {

namespace {
bool& manual()
{
    static bool m = false;
    return m;
}
}  // namespace

void Timer::setManualMode(bool on) { manual() = on; }
bool Timer::manualMode() { return manual(); }

Timer::Timer(std::string name) : name_(std::move(name)), timer_(std::make_unique<QTimer>())
{
    // Clock ticks go through tick(), so its enabled check also applies to them.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::restart()
{
    timer_->stop();
    if (enabled_ && !manual() && interval_ > 0) timer_->start(interval_);
}

void Timer::setInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::tick()
{
    if (enabled_ && onTimer) onTimer();
}

}  // namespace qp::ui
