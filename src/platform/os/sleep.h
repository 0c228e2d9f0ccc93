#pragma once
#include <functional>

namespace qp::os {

// Pauses the calling (UI) thread. Every fixed pause of the editor goes through here so
// that tests can record the pauses instead of waiting.
void sleepMs(int ms);

// While an instance lives, sleepMs() calls `hook` instead of sleeping.
class SleepOverride {
public:
    explicit SleepOverride(std::function<void(int)> hook);
    ~SleepOverride();
    SleepOverride(const SleepOverride&) = delete;
    SleepOverride& operator=(const SleepOverride&) = delete;

private:
    std::function<void(int)> previous_;
};

}  // namespace qp::os
