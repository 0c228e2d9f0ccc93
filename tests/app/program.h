#pragma once
// A program started by a test with the test's environment, killed when the test is done.
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace qp::test {

struct Program {
    pid_t pid = 0;
    Program(const std::filesystem::path& program, const std::vector<std::string>& args)
    {
        std::vector<std::string> a{program.string()};
        a.insert(a.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    }
    ~Program()
    {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Whether it still runs.
    bool running() const
    {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    }
};

}  // namespace qp::test
