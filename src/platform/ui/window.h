#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"
#include "platform/ui/pages.h"
#include "platform/ui/timer.h"

class QObject;

namespace qp::ui {

enum class WindowKind {
    Main,    // fixed-size main window with a menu bar
    Dialog,  // modal dialog
    Tool,    // always-on-top tool window
};

// Results of a modal window, as its buttons set them.
namespace ModalResult {
constexpr int None = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
}  // namespace ModalResult

using WindowKeyHandler = std::function<void(int& key, ShiftState shift, bool autoRepeat)>;

// A top-level window that owns its controls, menu and timers, and finds them by name.
class Window : public Control {
public:
    Window(std::string name, WindowKind kind);
    ~Window() override;

    WindowKind kind() const { return kind_; }
    void setCaption(const std::string& caption);
    std::string caption() const;
    // The client area (inside the frame, below the menu bar) is fixed at this size.
    void setClientSize(int width, int height);
    int clientWidth() const;
    int clientHeight() const;
    void centreOnScreen();
    // A window without border icons offers no close button; the title stays.
    void setBorderIcons(bool on);

    void show();
    void hide();
    // Asks the window to close: onCloseQuery may refuse; then onClose runs and it hides.
    void close();
    bool showing() const;
    // Runs the window modally through the dialog service and returns its modal result.
    int showModal();
    // Ends a modal run with the result (a button's job).
    void setModalResult(int result);
    int modalResult() const { return modalResult_; }
    bool inModal() const { return inModal_; }

    // Key events of every control in the window reach these first when keyPreview is set.
    void setKeyPreview(bool on);
    WindowKeyHandler onKeyDown;
    WindowKeyHandler onKeyUp;
    // A turn of the wheel over any control of the window, or over the window itself. While it
    // is set the window takes every turn: the control under the mouse neither scrolls nor
    // steps by itself, so one turn does one thing.
    std::function<void(int delta)> onMouseWheel;  // positive away from the user

    Handler onShow;    // every time the window is shown
    std::function<void(bool& canClose)> onCloseQuery;
    Handler onClose;
    Handler onActivate;
    Handler onDeactivate;

    MenuItem& mainMenu();
    // The button that Escape clicks in this window.
    void setCancelButton(Button* b) { cancelButton_ = b; }
    Button* cancelButton() const { return cancelButton_; }

    // Controls. The parent is a container (window, group box, panel, tab sheet, scroll box or
    // a tab control that holds controls) given by name; empty means the window's client area.
    template <class T, class... Args>
    T& add(const std::string& name, const std::string& parent, Args&&... args)
    {
        checkNewName(name);  // before the widget exists, so a refused one leaves nothing behind
        auto c = std::make_unique<T>(name, containerFor(parent), std::forward<Args>(args)...);
        T& ref = *c;
        adopt(std::move(c));
        return ref;
    }
    TabSheet& addPage(const std::string& pageControl, const std::string& name, const std::string& caption);
    Timer& addTimer(const std::string& name);

    Control* find(const std::string& name) const;
    template <class T>
    T& get(const std::string& name) const
    {
        auto* t = dynamic_cast<T*>(find(name));
        if (!t) throw std::logic_error("window " + this->name() + " has no control " + name + " of that kind");
        return *t;
    }
    Timer& timer(const std::string& name) const;
    std::vector<Timer*> timers() const;

    // Called by the widget; not for the editor's code.
    bool dispatchKey(bool down, int& key, ShiftState shift, bool autoRepeat);
    bool dispatchWheel(int delta);
    bool queryClose();
    void fireShow();
    void fireActivation(bool active);

    QWidget* client() const { return client_; }

private:
    QWidget* containerFor(const std::string& parent) const;
    void checkNewName(const std::string& name) const;
    void adopt(std::unique_ptr<Control> c);

    WindowKind kind_;
    QWidget* client_ = nullptr;
    std::unique_ptr<MenuItem> menu_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool keyPreview_ = false;
    Button* cancelButton_ = nullptr;
    int modalResult_ = ModalResult::None;
    bool inModal_ = false;
    std::unique_ptr<QObject> keyFilter_;
    std::unique_ptr<QObject> wheelFilter_;
};

}  // namespace qp::ui
