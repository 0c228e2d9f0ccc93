#pragma once
// Helpers for the tests of files that are not what they seem, with no Qt: a named pipe that
// tells whether anyone opened it for reading, and a child process to run a piece of the test
// under limits that the test program itself must not take on.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qp::test {

// A named pipe. A reader that opens it would wait for a writer forever; this one opens it for
// writing whenever a reader waits there, so the reader goes on (and reads an empty pipe), and
// remembers that someone did.
class WatchedFifo {
public:
    explicit WatchedFifo(std::filesystem::path path) : path_(std::move(path))
    {
        std::filesystem::remove(path_);
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        watcher_ = std::thread([this] {
            while (!stop_) {
                // Opening for writing without blocking succeeds only while a reader has it open.
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    openedForReading_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~WatchedFifo()
    {
        stop_ = true;
        watcher_.join();
        std::filesystem::remove(path_);
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool made() const { return made_; }
    bool openedForReading() const { return openedForReading_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> openedForReading_{false};
    std::thread watcher_;
};

// How a child process ended: its exit code, or the signal that ended it.
struct ChildEnd {
    int exitCode = -1;
    int signal = 0;
};

// Runs `body` in a forked child and returns how it ended; the child ends with body's result.
inline ChildEnd runInChild(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildEnd end;
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace qp::test
