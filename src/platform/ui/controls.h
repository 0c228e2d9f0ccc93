#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"

class QScrollBar;
class QLineEdit;
class QLabel;
class QGroupBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QProgressBar;
class QButtonGroup;
class QGridLayout;

namespace qp::ui {

using Handler = std::function<void()>;
// A key handler may set `key` to Key::None to keep the control from processing it.
using KeyHandler = std::function<void(int& key, ShiftState shift)>;

enum class Orientation { Horizontal, Vertical };

// Scroll bar. A change of position fires onChange only when the position really changes,
// whether the user or the code moved it; lowering max below the position moves it and
// fires. Any change of position also enables a disabled bar.
class ScrollBar : public Control {
public:
    ScrollBar(std::string name, QWidget* parent, Orientation o = Orientation::Horizontal);

    void setRange(int min, int max);
    void setMin(int v);
    void setMax(int v);
    int min() const;
    int max() const;
    void setPosition(int p);  // clamped to min..max
    int position() const;
    void setLargeStep(int step);
    int largeStep() const;
    void setTabStop(bool on);

    Handler onChange;

private:
    QScrollBar* bar_;
};

// Single-line edit box. Setting the text by code fires onChange only when the text really
// changes. The max length limits typing only: text set by code is kept whole.
class EditBox : public Control {
public:
    EditBox(std::string name, QWidget* parent);

    void setText(const std::string& text);
    std::string text() const;
    void setMaxLength(int n);  // 0 = no limit
    int maxLength() const { return maxLength_; }
    void setReadOnly(bool on);
    bool readOnly() const;
    // Caret and selection, in characters.
    void setSelection(int start, int length);
    int selStart() const;
    int selLength() const;
    void setCaret(int pos);
    int caret() const;
    void selectAll();

    // The look, changeable while the program runs: an edit box with its frame on the window
    // colour, or plain-looking text without a frame on the button face, with the arrow
    // pointer and skipped by Tab.
    enum class Background { Window, ButtonFace };
    void setBorder(bool on);
    bool border() const;
    void setBackground(Background b);
    Background background() const { return background_; }
    void setArrowCursor(bool on);  // off: the text cursor
    bool arrowCursor() const;
    void setTabStop(bool on);  // off: reached by a click only
    bool tabStop() const;

    Handler onChange;
    Handler onExit;
    Handler onEnter;
    KeyHandler onKeyDown;

    // Called by the widget; not for the editor's code.
    void fireChange();
    void fireExit();
    void fireEnter();
    bool fireKeyDown(int& key, ShiftState shift);

private:
    QLineEdit* edit_;
    int maxLength_ = 0;
    Background background_ = Background::Window;
};

class Label : public Control {
public:
    Label(std::string name, QWidget* parent);
    void setCaption(const std::string& text);
    std::string caption() const;
    void setCentred(bool on);
    void setBold(bool on);

private:
    QLabel* label_;
};

// A captioned frame that holds other controls.
class GroupBox : public Control {
public:
    GroupBox(std::string name, QWidget* parent);
    void setCaption(const std::string& text);
    std::string caption() const;

private:
    QGroupBox* box_;
};

// A captioned group of radio buttons. Setting the item index by code fires onClick when the
// index changed; so does a user's click on another item.
class RadioGroup : public Control {
public:
    RadioGroup(std::string name, QWidget* parent);
    void setCaption(const std::string& text);
    std::string caption() const;
    void setItems(const std::vector<std::string>& items);
    std::vector<std::string> items() const { return items_; }
    void addItem(const std::string& item);
    void deleteItem(int index);
    int itemCount() const { return static_cast<int>(items_.size()); }
    void setColumns(int n);
    void setItemIndex(int index);  // -1 = none
    int itemIndex() const { return index_; }
    void setItemEnabled(int index, bool on);
    bool itemEnabled(int index) const;

    Handler onClick;

    // Simulates the user's click on an item (tests, and the widget itself).
    void userClick(int index);

private:
    void rebuild();
    QGroupBox* box_;
    QButtonGroup* buttons_;
    QGridLayout* grid_;
    std::vector<std::string> items_;
    std::vector<bool> itemEnabled_;
    int columns_ = 1;
    int index_ = -1;
};

// Check box. Setting the state by code fires onClick when the state changed.
class CheckBox : public Control {
public:
    CheckBox(std::string name, QWidget* parent);
    void setCaption(const std::string& text);
    void setChecked(bool on);
    bool checked() const;

    Handler onClick;

private:
    QCheckBox* box_;
};

// Drop-down list. Setting the items or the index by code fires nothing; only a user's
// choice of another item fires onChange.
class ComboBox : public Control {
public:
    ComboBox(std::string name, QWidget* parent);
    void setItems(const std::vector<std::string>& items);
    std::vector<std::string> items() const;
    int itemCount() const;
    void setItemIndex(int index);  // -1 = none
    int itemIndex() const;
    std::string text() const;  // the shown item's text

    Handler onChange;

    // Simulates the user's choice of an item (tests, and the widget itself).
    void userSelect(int index);

private:
    QComboBox* combo_;
    int lastIndex_ = -1;
    bool settingByCode_ = false;
};

class Button : public Control {
public:
    Button(std::string name, QWidget* parent);
    void setCaption(const std::string& text);
    std::string caption() const;
    void click();  // as if the user clicked it
    // The default button is clicked by Return anywhere in its dialog.
    void setDefault(bool on);

    Handler onClick;

private:
    QPushButton* button_;
};

// A button that stays down until clicked again. Setting `down` by code fires nothing; a
// user's click toggles it and fires onClick.
class ToggleButton : public Control {
public:
    ToggleButton(std::string name, QWidget* parent);
    void setCaption(const std::string& text);
    void setDown(bool on);
    bool down() const;
    void click();  // as if the user clicked it

    Handler onClick;

private:
    QPushButton* button_;
};

class ProgressBar : public Control {
public:
    ProgressBar(std::string name, QWidget* parent);
    void setRange(int min, int max);
    void setPosition(int p);
    int position() const;
    int min() const;
    int max() const;

private:
    QProgressBar* bar_;
};

// Registry of the menu shortcuts, so that an edit box with the focus leaves them to the menu.
void registerMenuShortcut(int qtKeyCombination);
bool isMenuShortcut(int qtKeyCombination);

}  // namespace qp::ui
