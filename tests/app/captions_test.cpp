// Window captions as the window system shows them: the real program on an X server of the
// test's own (skipped where Xvfb is not installed), its windows' names read back from the
// server. Every caption is a text of the editor and stands exactly as written.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/os/settings_folder.h"
#include "program.h"

// Xlib last: its macros (None, Status, Bool) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Xvfb on a display number it picks itself and reports through a pipe.
class XServer {
public:
    XServer()
    {
        const char* xvfb = "/usr/bin/Xvfb";
        if (::access(xvfb, X_OK) != 0) return;
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const bool spawned = posix_spawn(&pid_, xvfb, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (!spawned) pid_ = 0;
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (spawned && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
        if (!display_.empty()) x_ = XOpenDisplay(display_.c_str());
    }
    ~XServer()
    {
        if (x_) XCloseDisplay(x_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    Display* connection() const { return x_; }
    const std::string& display() const { return display_; }

    // The names of the windows shown on the screen, as a window manager would read them.
    std::multiset<std::string> shownWindowNames() const
    {
        std::multiset<std::string> names;
        ::Window root = DefaultRootWindow(x_), parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x_, root, &root, &parent, &children, &count)) return names;
        const Atom netName = XInternAtom(x_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(x_, "UTF8_STRING", False);
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a{};
            if (!XGetWindowAttributes(x_, children[i], &a) || a.map_state != IsViewable) continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(x_, children[i], netName, 0, 1024, False, utf8, &type, &format, &items, &after,
                                   &value) == Success &&
                value) {
                names.insert(std::string(reinterpret_cast<char*>(value), items));
                XFree(value);
            }
        }
        if (children) XFree(children);
        return names;
    }

private:
    pid_t pid_ = 0;
    std::string display_;
    Display* x_ = nullptr;
};

}  // namespace

// Two starts: the first, without settings, meets the MIDI setup dialog (before the main
// window appears); the next, against a synthesizer that does not answer, the receive-all's
// failure box over the main window and the progress window.
TEST(Captions, TheWindowSystemShowsTheEditorsCaptionsAsWritten)
{
    XServer x;
    if (!x.connection()) GTEST_SKIP() << "no Xvfb to show windows on";
    const auto dir = fs::temp_directory_path() / ("qp_captions_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "run");
    ::chmod((dir / "run").c_str(), 0700);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
    setenv("QUILLONPAD_MIDI", "simulator", 1);
    setenv("QUILLONPAD_SIM_ANSWER", "silent", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", x.display().c_str(), 1);

    struct Case {
        const char* name;
        bool settings;
        std::set<std::string> captions;
    };
    const Case cases[] = {
        {"first start", false, {"MIDI Interface Setup"}},
        {"silent synthesizer", true, {"Quillon Pad", "Quillon Pad : MIDI setting error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ini = dir / "QuillonPad" / "quillonpad.INI";
        fs::remove(ini);
        if (c.settings) {
            fs::create_directories(ini.parent_path());
            std::ofstream(ini) << "[MIDISetting]\nMIDIIN=Simulated RO1V\nMIDIOUT=Simulated RO1V\n";
        }
        std::set<std::string> shown;
        {
            qp::test::Program editor(qp::os::programFolder() / "quillonpad", {});
            const auto until = std::chrono::steady_clock::now() + 30s;
            while (std::chrono::steady_clock::now() < until && shown.size() < c.captions.size()) {
                std::this_thread::sleep_for(200ms);
                const auto names = x.shownWindowNames();
                shown = std::set<std::string>(names.begin(), names.end());
            }
        }
        EXPECT_EQ(shown, c.captions);
    }
    unsetenv("DISPLAY");
    unsetenv("QUILLONPAD_SIM_ANSWER");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    fs::remove_all(dir);
}
