#pragma once
#include <vector>

#include "platform/os/sleep.h"

namespace qp::test {

// Records every pause asked of os::sleepMs() while it lives, instead of waiting.
class RecordedSleep {
public:
    RecordedSleep() : override_([this](int ms) { pauses.push_back(ms); }) {}
    std::vector<int> pauses;

private:
    os::SleepOverride override_;
};

}  // namespace qp::test
