#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"

namespace qp::test {

// A dialog service for tests: records every message box, file dialog and modal window and
// answers them from queues. While it lives it is the program's dialog service.
class ScriptedDialogs : public ui::DialogService {
public:
    ScriptedDialogs();

    // Message boxes: answered from `answers`; with the queue empty, by the first button.
    std::vector<ui::MessageBoxRequest> boxes;
    std::deque<ui::MessageAnswer> answers;
    // Runs while a box is "open" (for example to tick a timer that should be stopped).
    std::function<void(const ui::MessageBoxRequest&)> whileOpen;

    // File dialogs: answered from `files`; with the queue empty, cancelled.
    std::vector<ui::FileDialogRequest> openRequests;
    std::vector<ui::FileDialogRequest> saveRequests;
    std::deque<ui::FileDialogResult> files;
    void chooseFile(const std::string& path, int filterIndex = 1) { files.push_back({true, path, filterIndex}); }
    void cancelFile() { files.push_back({false, {}, 1}); }

    // Modal windows: each run shows the window, calls the next script (which may work its
    // controls and set a modal result) and hides it again; with no script, Cancel.
    std::vector<std::string> modalWindows;
    std::deque<std::function<void(ui::Window&)>> modalScripts;

    ui::MessageAnswer messageBox(const ui::MessageBoxRequest& request) override;
    ui::FileDialogResult openFile(const ui::FileDialogRequest& request) override;
    ui::FileDialogResult saveFile(const ui::FileDialogRequest& request) override;
    int runModal(ui::Window& window) override;

    // The texts of the boxes shown so far, in order.
    std::vector<std::string> boxTexts() const;

private:
    ui::FileDialogResult nextFile();
    ui::DialogServiceOverride override_;
};

}  // namespace qp::test
