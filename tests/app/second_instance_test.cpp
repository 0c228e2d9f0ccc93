// The program itself: a second start while one runs ends at once with exit code 1.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/os/settings_folder.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {
// Spawns the program with no arguments and the test's environment as set so far; a failed spawn is
// reported by the expectation and leaves the returned pid 0.
pid_t start(const fs::path& program)
{
    pid_t pid = 0;
    std::string p = program.string();
    char* argv[] = {p.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid, p.c_str(), nullptr, nullptr, argv, environ), 0);
    return pid;
}

// Polls every 20 ms without blocking: the exit code if the process exited, -1 if it ended another
// way, -2 if it still runs at the limit; a limit of 0 still checks once.
int waitExit(pid_t pid, std::chrono::seconds limit)
{
    auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    do {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < until);
    return -2;  // still running
}
}  // namespace

TEST(Program, ASecondInstanceExitsWithCodeOneWhileTheFirstRuns)
{
    const auto program = qp::os::programFolder() / "quillonpad";
    ASSERT_TRUE(fs::exists(program));
    const auto runtime = fs::temp_directory_path() / ("qp_instance_" + std::to_string(getpid()));
    fs::create_directories(runtime);
    // Both folders point into the test's own folder, where the loop below looks for the lock file.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUILLONPAD_MIDI", "simulator", 1);

    pid_t first = start(program);
    // The lock file appears as the first instance takes its lock.
    for (int i = 0; i < 250 && !fs::exists(runtime / "QuillonPad.lock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop gives up silently after 250 × 20 ms = 5 s; this pause and the check after it make
    // sure the first instance still runs before the second starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(waitExit(first, std::chrono::seconds(0)), -2) << "the first instance ended early";

    pid_t second = start(program);
    EXPECT_EQ(waitExit(second, std::chrono::seconds(10)), 1);

    kill(first, SIGKILL);
    waitExit(first, std::chrono::seconds(10));
    fs::remove_all(runtime);
}
