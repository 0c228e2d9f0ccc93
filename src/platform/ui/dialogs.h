#pragma once
#include <string>
#include <vector>

namespace qp::ui {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNoCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// One filter of a file dialog: "Quillon Pad file (*.qpd)" with the pattern "*.qpd".
struct FileFilter {
    std::string description;
    std::string pattern;
};

struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 1;           // 1-based, as chosen when the dialog opens
    std::string defaultExtension;  // without the dot; added when the typed name has none
    std::string fileName;          // suggested name
    std::string initialFolder;
    bool overwritePrompt = true;   // save dialogs only
};

struct FileDialogResult {
    bool accepted = false;
    std::string path;
    int filterIndex = 1;  // 1-based filter the user had chosen
};

}  // namespace qp::ui

namespace qp::ui {

class Window;

// Every message box, file dialog and modal window goes through the current service, so
// that tests can script the answers and record what was asked.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MessageAnswer messageBox(const MessageBoxRequest& request) = 0;
    virtual FileDialogResult openFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFile(const FileDialogRequest& request) = 0;
    // Runs the window modally until it sets a modal result or closes; returns the result.
    virtual int runModal(Window& window) = 0;
};

DialogService& dialogs();

// While an instance lives, dialogs() returns `service`.
class DialogServiceOverride {
public:
    explicit DialogServiceOverride(DialogService& service);
    ~DialogServiceOverride();
    DialogServiceOverride(const DialogServiceOverride&) = delete;
    DialogServiceOverride& operator=(const DialogServiceOverride&) = delete;

private:
    DialogService* previous_;
};

// Shorthands.
MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                         MessageButtons buttons = MessageButtons::Ok);
// An error that escaped an operation, shown as the application's error display.
void showError(const std::string& text);

}  // namespace qp::ui
