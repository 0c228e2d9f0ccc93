#pragma once
#include <string>

namespace qp::os {

// A per-user, machine-wide lock with a name. The first process that takes it holds it
// until the lock object dies (or the process ends, even by a crash); any other process
// taking the same name sees held() == false.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process owns the lock. False when another process holds it or when
    // the lock could not be created at all.
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace qp::os
