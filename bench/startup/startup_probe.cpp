// One start of a program, up to its first painted main window, then an immediate exit:
//   startup_probe editor   the editor as the program builds it (both pages), against recorded
//                          MIDI devices that are configured, so no dialog comes first
//   startup_probe bare     a bare Qt main window with a menu, the yardstick
// It prints how long the process took from its own start to the end of the first paint.
// compare_startup.py runs both many times and compares them.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "voice/voice_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/application.h"

namespace {

// Milliseconds since the process started, from the kernel's start time of this process.
double msSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    // Field 22 (starttime, clock ticks after boot) follows the command name's closing ')'.
    auto pos = all.rfind(')');
    unsigned long long start = 0;
    const char* p = all.c_str() + pos + 2;
    for (int field = 3; field < 22; ++field) p = std::strchr(p, ' ') + 1;
    start = std::strtoull(p, nullptr, 10);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Ends the process once the watched window's first paint is done.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted_ms=%.2f\n", msSinceProcessStart());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool seen_ = false;
};

int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* file = window.menuBar()->addMenu("&File");
    for (const char* item : {"&New", "&Open...", "&Save", "Save &As...", "E&xit"}) file->addAction(item);
    window.menuBar()->addMenu("&Edit")->addAction("&Copy");
    window.menuBar()->addMenu("&Help")->addAction("&About");
    window.resize(941, 637);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}

int runEditor(int argc, char** argv)
{
    // Configured devices that exist, so the start goes straight to the window.
    const auto home = std::filesystem::temp_directory_path() / ("qp_startup_probe_" + std::to_string(getuid()));
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    qp::core::writeMidiSettings(qp::os::settingsFilePath(qp::os::settingsBasePath(qp::os::programFileName())),
                                {"RO1V In", "RO1V Out", "", 0});
    qp::ui::Application app(argc, argv, "Quillon Pad");
    qp::midi::RecordingBackend midi;
    midi.addInput("RO1V In");
    midi.addOutput("RO1V Out");
    auto form = std::make_unique<qp::core::TMainForm>(midi, qp::os::programFolder());
    qp::performance::PerformancePage performancePage(*form);
    qp::voice::VoicePage voicePage(*form);
    FirstPaint probe;
    form->Form().client()->window()->installEventFilter(&probe);
    form->Form().show();
    return app.run();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return runBare(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "editor") == 0) return runEditor(argc, argv);
    std::fprintf(stderr, "usage: startup_probe editor|bare\n");
    return 2;
}
