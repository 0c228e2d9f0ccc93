/*
 * Opens addresses in the desktop's default program, or hands them to a hook kept in a
 * function-local static, and reads the primary screen's DPI. OpenUrlOverride moves the current
 * hook aside and restores it on destruction, so overrides nest.
 */
#include "platform/os/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace qp::os {
namespace {
std::function<bool(const std::string&)>& hook()
{
    static std::function<bool(const std::string&)> h;
    return h;
}
}  // namespace

bool openUrl(const std::string& url)
{
    if (hook()) return hook()(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

OpenUrlOverride::OpenUrlOverride(std::function<bool(const std::string&)> h)
    : previous_(std::move(hook()))
{
    hook() = std::move(h);
}

OpenUrlOverride::~OpenUrlOverride() { hook() = std::move(previous_); }

int screenLogicalDpiX()
{
    if (!qGuiApp) return 96;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 96;
    // Adding 0.5 before truncating rounds to the nearest whole value: 119.6 gives 120, and a
    // reading of zero or below falls back to 96.
    int dpi = static_cast<int>(s->logicalDotsPerInchX() + 0.5);
    return dpi > 0 ? dpi : 96;
}

}  // namespace qp::os
