#pragma once
#include <string>

namespace qp::ui {

// The one application object of the program: made first in main(), run last.
class Application {
public:
    Application(int& argc, char** argv, const std::string& title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last main window closes. An exception that escapes an
    // event handler is shown with showError() and the loop goes on.
    int run();

    // Handles the events waiting now (tests, and long operations that must stay responsive).
    static void processEvents();

    // The program's title as given (the product name until an application is made).
    static std::string title();
};

// Every window is laid out to the pixel for one look; the desktop's own style (other margins,
// another place for a group's line) would clip and cross the editor's texts. Called once the
// Qt application exists: by Application, and by the test and benchmark programs.
void useEditorStyle();

}  // namespace qp::ui
