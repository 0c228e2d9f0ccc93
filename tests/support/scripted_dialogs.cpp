/*
 * Acts as the program's dialog service in tests. Each request is logged before it is answered from
 * the front of its queue, and a fixed fallback applies when that queue is empty. Constructing the
 * object installs the override.
 */
#include "support/scripted_dialogs.h"

namespace qp::test {

ScriptedDialogs::ScriptedDialogs() : override_(*this) {}

ui::MessageAnswer ScriptedDialogs::messageBox(const ui::MessageBoxRequest& request)
{
    boxes.push_back(request);
    // whileOpen runs before any answer is taken, as if the box were still on screen.
    if (whileOpen) whileOpen(request);
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (request.buttons) {
    case ui::MessageButtons::YesNoCancel:
    case ui::MessageButtons::YesNo: return ui::MessageAnswer::Yes;
    default: return ui::MessageAnswer::Ok;
    }
}

ui::FileDialogResult ScriptedDialogs::nextFile()
{
    // The open and save dialogs draw from this one shared queue, so answers are used in call order
    // across both kinds.
    if (files.empty()) return {};
    auto f = files.front();
    files.pop_front();
    return f;
}

ui::FileDialogResult ScriptedDialogs::openFile(const ui::FileDialogRequest& request)
{
    openRequests.push_back(request);
    return nextFile();
}

ui::FileDialogResult ScriptedDialogs::saveFile(const ui::FileDialogRequest& request)
{
    saveRequests.push_back(request);
    return nextFile();
}

int ScriptedDialogs::runModal(ui::Window& window)
{
    modalWindows.push_back(window.name());
    window.show();
    if (!modalScripts.empty()) {
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        script(window);
    }
    window.hide();
    // A script that sets no result leaves None, and that is reported as Cancel.
    return window.modalResult() == ui::ModalResult::None ? ui::ModalResult::Cancel : window.modalResult();
}

std::vector<std::string> ScriptedDialogs::boxTexts() const
{
    std::vector<std::string> out;
    for (const auto& b : boxes) out.push_back(b.text);
    return out;
}

}  // namespace qp::test
