// The one main() of every test program: a Qt application on the offscreen platform when
// there is no display, then GoogleTest.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/timer.h"

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qp::ui::useEditorStyle();
    // Timers never tick by themselves in a test: the test ticks them.
    qp::ui::Timer::setManualMode(true);
    return RUN_ALL_TESTS();
}
