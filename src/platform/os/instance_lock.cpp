/*
 * Takes a named per-user lock with flock on a file in the runtime folder, or in /tmp with the user
 * id in its name. The lock lasts as long as the open descriptor, so the kernel drops it when the
 * process ends.
 */
#include "platform/os/instance_lock.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qp::os {
namespace {
std::string lockPath(const std::string& name)
{
    struct stat st {};
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run && ::stat(run, &st) == 0 && S_ISDIR(st.st_mode))
        return std::string(run) + "/" + name + ".lock";
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}
}  // namespace

InstanceLock::InstanceLock(const std::string& name)
{
    int fd = ::open(lockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting; fd_ stays -1 and held()
    // is false.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release()
{
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace qp::os
