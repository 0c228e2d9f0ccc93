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
