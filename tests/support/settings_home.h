#pragma once
// A settings folder of the test's own: while it lives XDG_CONFIG_HOME points at a fresh
// temporary folder, named after the process and the running test, which it removes at the end.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/os/settings_folder.h"

namespace qp::test {

class SettingsHome {
public:
    explicit SettingsHome(const std::string& tag)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("qp_" + tag + "_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "none"));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    ~SettingsHome()
    {
        unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SettingsHome(const SettingsHome&) = delete;
    SettingsHome& operator=(const SettingsHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The program's settings file under this folder.
    std::filesystem::path iniPath() const
    {
        return os::settingsFilePath(path_ / "QuillonPad" / os::programFileName());
    }

private:
    std::filesystem::path path_;
};

}  // namespace qp::test
