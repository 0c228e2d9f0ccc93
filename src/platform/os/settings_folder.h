#pragma once
#include <filesystem>
#include <string>

namespace qp::os {

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config) with the folder
// "QuillonPad" inside it, created when missing. Returns an empty path when it can't be
// created.
std::filesystem::path settingsFolder();

// settingsFolder() / programFileName: the base from which the INI path is made.
std::filesystem::path settingsBasePath(const std::string& programFileName);

// The settings file for a base path: its extension replaced by ".INI".
std::filesystem::path settingsFilePath(const std::filesystem::path& basePath);

// The running program's own folder and file name (from /proc/self/exe).
std::filesystem::path programFolder();
std::string programFileName();

}  // namespace qp::os
