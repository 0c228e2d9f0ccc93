#pragma once
#include <functional>
#include <string>

namespace qp::os {

// Opens a web address or a "mailto:" address in the desktop's default program.
// Returns false when nothing could be started.
bool openUrl(const std::string& url);

// While an instance lives, openUrl() hands the address to `hook` instead.
class OpenUrlOverride {
public:
    explicit OpenUrlOverride(std::function<bool(const std::string&)> hook);
    ~OpenUrlOverride();
    OpenUrlOverride(const OpenUrlOverride&) = delete;
    OpenUrlOverride& operator=(const OpenUrlOverride&) = delete;

private:
    std::function<bool(const std::string&)> previous_;
};

// The primary screen's logical horizontal resolution in dots per inch (96 when unknown).
int screenLogicalDpiX();

}  // namespace qp::os
