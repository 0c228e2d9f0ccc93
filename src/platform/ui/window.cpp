/*
 * Wraps one Qt top-level widget, a QMainWindow, QDialog or plain QWidget picked by WindowKind, in
 * a Window control that owns its child controls, timers and menu and finds them by name. The
 * TopLevel template passes close, show and activation events back to the Window, which turns them
 * into its handler calls. During a modal run, a close request is routed through Window::close so
 * the run ends with a result. Two application-wide event filters give key presses (when key
 * preview is on) and wheel turns to the window before the widget under them gets them. The
 * destructor mutes every handler before it deletes the widgets.
 */
#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

#include "platform/ui/dialogs.h"
#include "platform/ui/key_map.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/scroll_box.h"

namespace qp::ui {

namespace {

// The behaviour every kind of top-level widget shares: close requests go through the
// window's close query, shows and (de)activation are reported.
template <class Base>
class TopLevel : public Base {
public:
    // Extra arguments go to the Qt base. The owner is kept as a raw pointer; the Window deletes
    // this widget in its destructor, so the owner outlives it.
    template <class... A>
    explicit TopLevel(Window* owner, A&&... a) : Base(std::forward<A>(a)...), owner_(owner) {}
    Window* owner_;

protected:
    // Outside a modal run, the Qt close goes ahead only if queryClose approves, so a refusing
    // onCloseQuery keeps the window open.
    void closeEvent(QCloseEvent* e) override
    {
        // A modal run ends in one place, with Cancel unless a button set a result.
        if (owner_->inModal()) {
            e->ignore();
            owner_->close();
            return;
        }
        if (owner_->queryClose())
            e->accept();
        else
            e->ignore();
    }
    void showEvent(QShowEvent* e) override
    {
        Base::showEvent(e);
        // Only shows caused by the program fire onShow; shows the window system reports as
        // spontaneous are skipped.
        if (!e->spontaneous()) owner_->fireShow();
    }
    void changeEvent(QEvent* e) override
    {
        Base::changeEvent(e);
        if (e->type() == QEvent::ActivationChange) owner_->fireActivation(this->isActiveWindow());
    }
};

class DialogWidget : public TopLevel<QDialog> {
public:
    using TopLevel<QDialog>::TopLevel;

protected:
    // Escape clicks the dialog's cancel button, if it has one; there is no built-in reject.
    void keyPressEvent(QKeyEvent* e) override
    {
        // Escape never reaches QDialog's own handler, even when there is no cancel button, so the
        // built-in reject never runs.
        if (e->key() == Qt::Key_Escape) {
            if (owner_->cancelButton()) owner_->cancelButton()->click();
            return;
        }
        QDialog::keyPressEvent(e);
    }
};

// Hands key events of every widget in one window to that window first (key preview).
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(Window* w) : window_(w) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* widget = qobject_cast<QWidget*>(obj);
        // The filter is installed on the whole application, so it also sees keys for other
        // windows; those pass untouched.
        if (!widget || widget->window() != window_->widget()) return false;
        // Qt offers a key to its first receiver and, while ignored, to each parent up to the
        // window: preview it at the first receiver only.
        QWidget* focus = QApplication::focusWidget();
        // When the focus is in this window, only the focus widget's delivery is previewed, and
        // later deliveries of that key to its parents pass. Without focus, the same event arriving
        // at an ancestor of the last receiver is already previewed.
        if (focus && focus->window() == window_->widget()) {
            if (widget != focus) return false;
        } else if (e == last_ && last_receiver_ && widget->isAncestorOf(last_receiver_)) {
            return false;
        }
        last_ = e;
        last_receiver_ = widget;
        auto* k = static_cast<QKeyEvent*>(e);
        // The key is passed by reference, so a handler consumes it by setting it to Key::None.
        // Then dispatchKey returns false, consumed is true, and the widget never gets the key.
        int key = keyCodeOf(k->key());
        const bool consumed = !window_->dispatchKey(e->type() == QEvent::KeyPress, key, shiftOf(k->modifiers()),
                                                    k->isAutoRepeat());
        return consumed;
    }

private:
    Window* window_;
    const QEvent* last_ = nullptr;  // compared only, never followed
    // QPointer reads as null if the last receiver is deleted in the meantime.
    QPointer<QWidget> last_receiver_;
};

// Hands wheel turns over any widget of one window to that window, at the first widget that
// receives them: taken there, they reach neither that widget nor its parents.
class WindowWheelFilter : public QObject {
public:
    explicit WindowWheelFilter(Window* w) : window_(w) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        auto* widget = qobject_cast<QWidget*>(obj);
        if (!widget || widget->window() != window_->widget()) return false;
        // Returning true stops delivery, which happens only when onMouseWheel is set and the
        // window is not muted. The delta is the vertical angle in eighths of a degree.
        return window_->dispatchWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
    }

private:
    Window* window_;
};

QWidget* makeTopLevel(Window* owner, WindowKind kind)
{
    switch (kind) {
    case WindowKind::Main: {
        auto* w = new TopLevel<QMainWindow>(owner);
        // The main window gets no maximize button.
        w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        return w;
    }
    case WindowKind::Dialog: {
        auto* w = new DialogWidget(owner);
        w->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        w->setModal(true);
        return w;
    }
    case WindowKind::Tool: {
        auto* w = new TopLevel<QWidget>(owner);
        w->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        return w;
    }
    }
    return nullptr;
}

}  // namespace

Window::Window(std::string name, WindowKind kind) : Control(std::move(name), nullptr), kind_(kind)
{
    // A main window gets a separate central client widget, so the menu bar lies outside the client
    // area. Other kinds use the top-level itself as their client.
    setWidget(makeTopLevel(this, kind));
    if (kind == WindowKind::Main) {
        auto* mw = static_cast<QMainWindow*>(widget());
        client_ = new QWidget(mw);
        client_->setObjectName("client");
        mw->setCentralWidget(client_);
    } else {
        client_ = widget();
    }
    // Closing only hides the widget; the Window deletes it in its destructor.
    widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    // Application-wide, as a control that scrolls or steps takes the wheel before its window.
    wheelFilter_ = std::make_unique<WindowWheelFilter>(this);
    qApp->installEventFilter(wheelFilter_.get());
}

Window::~Window()
{
    // keyFilter_ exists only after setKeyPreview(true) has been called.
    if (keyFilter_) qApp->removeEventFilter(keyFilter_.get());
    qApp->removeEventFilter(wheelFilter_.get());
    // Deleting the widgets moves the focus and may close popups; no handler may run then, as
    // the members of a derived form are gone already.
    mute();
    for (auto& [name, c] : byName_) c->mute();
    if (menu_) menu_->mute();
    // The widgets go first: no wrapper may be asked for anything while they are torn down.
    QWidget* top = widget();
    // The Control lets go of the widget before it is deleted, so nothing reaches it through the
    // wrapper during teardown.
    setWidget(nullptr);
    delete top;
}

void Window::setCaption(const std::string& caption) { widget()->setWindowTitle(toQt(caption)); }
std::string Window::caption() const { return fromQt(widget()->windowTitle()); }

void Window::setClientSize(int width, int height)
{
    if (kind_ == WindowKind::Main) {
        // The client is fixed, and the SetFixedSize constraint makes the frame follow the client
        // plus the menu bar once adjustSize runs.
        client_->setFixedSize(width, height);
        widget()->layout()->setSizeConstraint(QLayout::SetFixedSize);
        widget()->adjustSize();
    } else {
        widget()->setFixedSize(width, height);
    }
}

int Window::clientWidth() const { return client_->width(); }
int Window::clientHeight() const { return client_->height(); }

void Window::centreOnScreen()
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    QWidget* w = widget();
    w->adjustSize();
    // Centring uses the frame size, so the title bar counts. For example, an area of 1920x1040 at
    // the origin has its centre at (959,519); a 400x300 frame then moves to (759,369).
    w->move(area.center() - QPoint(w->frameGeometry().width() / 2, w->frameGeometry().height() / 2));
}

void Window::setBorderIcons(bool on)
{
    QWidget* w = widget();
    const bool visible = w->isVisible();
    Qt::WindowFlags f = w->windowFlags();
    if (on) {
        // Clearing CustomizeWindowHint brings back the default decorations. When icons are off,
        // CustomizeWindowHint plus WindowTitleHint keeps the title but drops every button.
        f &= ~Qt::CustomizeWindowHint;
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        f &= ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowMaximizeButtonHint);
    }
    w->setWindowFlags(f);
    // setWindowFlags hides a visible widget, so it is shown again.
    if (visible) w->show();
}

void Window::show()
{
    widget()->show();
}

void Window::hide() { widget()->hide(); }

void Window::close()
{
    if (inModal_) {
        // A refused query leaves the modal run going. An approved close without a result set ends
        // it with Cancel through QDialog::done.
        if (queryClose()) {
            if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
            if (auto* d = qobject_cast<QDialog*>(widget())) d->done(modalResult_);
            else
                widget()->hide();
        }
        return;
    }
    // widget()->close() reaches closeEvent, which asks queryClose.
    widget()->close();
}

bool Window::showing() const { return widget()->isVisible(); }

int Window::showModal()
{
    // The result is reset so that one left over from a previous run cannot stand for this one.
    // inModal_ is true only while runModal runs, so closeEvent routes closes through close().
    modalResult_ = ModalResult::None;
    inModal_ = true;
    const int r = dialogs().runModal(*this);
    inModal_ = false;
    modalResult_ = r;
    return r;
}

void Window::setModalResult(int result)
{
    modalResult_ = result;
    // None, or a call outside a modal run, only stores the value. Only a visible dialog is ended.
    if (result != ModalResult::None && inModal_) {
        if (auto* d = qobject_cast<QDialog*>(widget())) {
            if (d->isVisible()) d->done(result);
        }
    }
}

MenuItem& Window::mainMenu()
{
    if (!menu_) {
        auto* mw = qobject_cast<QMainWindow*>(widget());
        if (!mw) throw std::logic_error("only the main window has a menu bar");
        // The menu is created on first use.
        menu_.reset(new MenuItem("MainMenu", nullptr, mw->menuBar(), widget(), nullptr));
    }
    return *menu_;
}

TabSheet& Window::addPage(const std::string& pageControl, const std::string& name, const std::string& caption)
{
    auto& pc = get<PageControl>(pageControl);
    checkNewName(name);
    TabSheet& sheet = pc.addPage(name, caption);
    // The page is registered by name so it can be given as a parent container later.
    byName_[name] = &sheet;
    return sheet;
}

Timer& Window::addTimer(const std::string& name)
{
    // A repeated name is accepted; timer() returns the earliest timer with that name.
    timers_.push_back(std::make_unique<Timer>(name));
    return *timers_.back();
}

Timer& Window::timer(const std::string& name) const
{
    for (auto& t : timers_)
        if (t->name() == name) return *t;
    throw std::logic_error("window " + this->name() + " has no timer " + name);
}

std::vector<Timer*> Window::timers() const
{
    std::vector<Timer*> out;
    for (auto& t : timers_) out.push_back(t.get());
    return out;
}

Control* Window::find(const std::string& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

QWidget* Window::containerFor(const std::string& parent) const
{
    // An empty name or the window's own name means the client area. A scroll box gives its content
    // widget, and a tab control gives its client only when it has one.
    if (parent.empty() || parent == this->name()) return client_;
    Control* c = find(parent);
    if (!c) throw std::logic_error("window " + name() + " has no container " + parent);
    if (auto* box = dynamic_cast<ScrollBox*>(c)) return box->content();
    if (auto* tabs = dynamic_cast<TabControl*>(c); tabs && tabs->client()) return tabs->client();
    return c->widget();
}

void Window::checkNewName(const std::string& name) const
{
    if (byName_.count(name)) throw std::logic_error("window " + this->name() + " already has " + name);
}

void Window::adopt(std::unique_ptr<Control> c)
{
    // The map keeps a raw pointer; the unique_ptr moved into controls_ keeps the object at the
    // same address.
    byName_[c->name()] = c.get();
    c->widget()->show();  // shown within its parent; hidden explicitly where the layout says so
    controls_.push_back(std::move(c));
}

bool Window::dispatchKey(bool down, int& key, ShiftState shift, bool autoRepeat)
{
    // True lets the key go on to its widget, which is what happens when preview is off or the
    // window is muted.
    if (!keyPreview_ || muted()) return true;
    auto& handler = down ? onKeyDown : onKeyUp;
    if (handler) handler(key, shift, autoRepeat);
    return key != Key::None;
}

bool Window::dispatchWheel(int delta)
{
    // Returning false leaves the turn to the widget under the mouse.
    if (muted() || !onMouseWheel) return false;
    onMouseWheel(delta);
    return true;
}

bool Window::queryClose()
{
    if (muted()) return false;
    bool canClose = true;
    // canClose starts true and the handler may clear it. onClose runs only after approval.
    if (onCloseQuery) onCloseQuery(canClose);
    if (!canClose) return false;
    if (onClose) onClose();
    return true;
}

void Window::setKeyPreview(bool on)
{
    keyPreview_ = on;
    // The filter is installed once. Turning preview off only clears the flag, and dispatchKey then
    // passes every key.
    if (on && !keyFilter_) {
        keyFilter_ = std::make_unique<KeyPreviewFilter>(this);
        qApp->installEventFilter(keyFilter_.get());
    }
}

void Window::fireShow()
{
    if (!muted() && onShow) onShow();
}

void Window::fireActivation(bool active)
{
    auto& h = active ? onActivate : onDeactivate;
    if (!muted() && h) h();
}

}  // namespace qp::ui
