/*
 * Implements the dialog service on Qt and the switch that decides which service dialogs() returns.
 * Message and file dialogs are built as local modal Qt dialogs over the active window, and their
 * outcome is mapped back to the neutral answer and result types. One pointer, a function-local
 * static, starts at the built-in Qt service; DialogServiceOverride saves it and swaps it in its
 * constructor and restores it in its destructor, so overrides must end in reverse order of
 * creation. The shorthands go through whatever service is current.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <stdexcept>

#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"

namespace qp::ui {

namespace {

// QApplication::activeWindow gives null when no window of the application is active, and the
// dialog then opens without a parent.
QWidget* activeParent() { return QApplication::activeWindow(); }

class QtDialogService : public DialogService {
public:
    MessageAnswer messageBox(const MessageBoxRequest& r) override
    {
        QMessageBox box(activeParent());
        box.setWindowTitle(toQt(r.caption));
        box.setText(toQt(r.text));
        switch (r.icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        switch (r.buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        }
        // Any result other than Ok, Yes or No, such as the box being dismissed, is reported as
        // Cancel.
        switch (box.exec()) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: return MessageAnswer::Cancel;
        }
    }

    FileDialogResult openFile(const FileDialogRequest& r) override { return run(r, false); }
    FileDialogResult saveFile(const FileDialogRequest& r) override { return run(r, true); }

    int runModal(Window& window) override
    {
        auto* d = qobject_cast<QDialog*>(window.widget());
        // Only a widget that is a QDialog can be run with exec(); any other window is rejected
        // with an exception naming it.
        if (!d) throw std::logic_error("only a dialog window runs modally: " + window.name());
        d->exec();
        // The return of exec() is ignored; the answer is the modal result the window itself set.
        return window.modalResult();
    }

private:
    static FileDialogResult run(const FileDialogRequest& r, bool save)
    {
        QFileDialog dlg(activeParent(), toQt(r.title));
        QStringList filters;
        // Each filter is shown as "description (pattern)", the form Qt reads the pattern from;
        // e.g. "Text" and "*.txt" give "Text (*.txt)".
        for (const auto& f : r.filters) filters << toQt(f.description + " (" + f.pattern + ")");
        dlg.setNameFilters(filters);
        // filterIndex is 1-based; 0, negative or past-the-end values leave Qt's own choice of
        // filter.
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg.selectNameFilter(filters[r.filterIndex - 1]);
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!r.defaultExtension.empty()) dlg.setDefaultSuffix(toQt(r.defaultExtension));
        // Qt asks before overwriting by default, so the option is only set to turn that off.
        if (save && !r.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!r.initialFolder.empty()) dlg.setDirectory(toQt(r.initialFolder));
        if (!r.fileName.empty()) dlg.selectFile(toQt(r.fileName));
        FileDialogResult out;
        // Cancel, or an accept with no file, returns the default result: not accepted, empty path,
        // filterIndex 1.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return out;
        out.accepted = true;
        out.path = fromQt(dlg.selectedFiles().first());
        // indexOf gives -1 for an unknown filter text, which becomes 0 and falls back to the
        // requested index; the second filter gives 1 + 1 = 2.
        out.filterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
        if (out.filterIndex < 1) out.filterIndex = r.filterIndex;
        return out;
    }
};

DialogService*& current()
{
    // Built on first call, so the Qt service exists before any override saves the pointer as its
    // previous one.
    static QtDialogService qtService;
    static DialogService* c = &qtService;
    return c;
}

}  // namespace

DialogService& dialogs() { return *current(); }

DialogServiceOverride::DialogServiceOverride(DialogService& service) : previous_(current())
{
    current() = &service;
}
DialogServiceOverride::~DialogServiceOverride() { current() = previous_; }

MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                         MessageButtons buttons)
{
    return dialogs().messageBox({caption, text, icon, buttons});
}

void showError(const std::string& text)
{
    messageBox(Application::title(), text, MessageIcon::Error, MessageButtons::Ok);
}

}  // namespace qp::ui
