/*
 * Pauses the thread, or hands the time to a hook kept in a function-local static; SleepOverride
 * swaps hooks and restores the previous one. A hook receives every request, zero or negative
 * included.
 */
#include "platform/os/sleep.h"

#include <chrono>
#include <thread>

namespace qp::os {
namespace {
std::function<void(int)>& hook()
{
    static std::function<void(int)> h;
    return h;
}
}  // namespace

void sleepMs(int ms)
{
    if (hook()) {
        hook()(ms);
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

SleepOverride::SleepOverride(std::function<void(int)> h) : previous_(std::move(hook()))
{
    hook() = std::move(h);
}

SleepOverride::~SleepOverride() { hook() = std::move(previous_); }

}  // namespace qp::os
