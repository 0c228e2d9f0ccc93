/*
 * Finds the per-user settings folder from XDG_CONFIG_HOME or HOME and creates it, builds the INI
 * path inside it, and reads the executable's path from /proc/self/exe.
 */
#include "platform/os/settings_folder.h"

#include <cstdlib>
#include <system_error>

namespace qp::os {

std::filesystem::path settingsFolder()
{
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is passed over and HOME/.config used instead.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && std::filesystem::path(x).is_absolute())
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::filesystem::path(h) / ".config";
    else
        return {};
    auto folder = base / "QuillonPad";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Errors from creating the folder are ignored; what counts is whether a folder stands there
    // afterwards, so one that already existed passes.
    if (!std::filesystem::is_directory(folder, ec)) return {};
    return folder;
}

std::filesystem::path settingsBasePath(const std::string& programFileName)
{
    auto folder = settingsFolder();
    if (folder.empty()) return {};
    return folder / programFileName;
}

std::filesystem::path settingsFilePath(const std::filesystem::path& basePath)
{
    if (basePath.empty()) return {};  // no settings folder: no settings file either
    auto p = basePath;
    // replace_extension also adds an extension where there is none: "quillonpad" becomes
    // "quillonpad.INI".
    p.replace_extension(".INI");
    return p;
}

static std::filesystem::path selfExe()
{
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : p;
}

std::filesystem::path programFolder() { return selfExe().parent_path(); }

std::string programFileName()
{
    auto name = selfExe().filename().string();
    // When the link can't be read the name falls back to "quillonpad".
    return name.empty() ? std::string("quillonpad") : name;
}

}  // namespace qp::os
