#include "platform/os/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using qp::os::InstanceLock;

namespace {
// Runs a child process that tries the lock and exits 0 when it got it, 1 when not.
int childTries(const std::string& name)
{
    pid_t pid = fork();
    if (pid == 0) {
        InstanceLock lock(name);
        _exit(lock.held() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(InstanceLock, ASecondProcessIsRefusedUntilTheFirstReleases)
{
    const std::string name = "QuillonPadTest" + std::to_string(getpid());
    {
        InstanceLock first(name);
        ASSERT_TRUE(first.held());
        EXPECT_EQ(childTries(name), 1);
        first.release();
        EXPECT_FALSE(first.held());
        EXPECT_EQ(childTries(name), 0);
    }
}
