#pragma once
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace qp::ui {

enum class ControlKind {
    Label,
    GroupBox,
    Panel,  // a plain container without caption
    ScrollBar,
    VScrollBar,
    EditBox,
    RadioGroup,
    CheckBox,
    ComboBox,
    Button,
    ToggleButton,
    ProgressBar,
    PageControl,
    TabSheet,  // parent: its page control
    TabControl,
    Image,
    ScrollBox,  // scrolls its children vertically
    UpDown,     // min, max, position; shows its position in `associate`
    Bevel,      // a sunken line across its bounds
};

// One control of a window layout, as data. Fields that a kind does not use are ignored.
struct ControlSpec {
    ControlKind kind;
    std::string name;
    std::string parent;  // container name; empty = the window's client area
    Rect bounds;
    std::string caption;             // labels, boxes, buttons, tab sheets
    std::vector<std::string> items;  // radio items, combo items, tab texts
    int min = 0;
    int max = 100;
    int position = 0;
    int largeStep = 10;
    int maxLength = 0;
    bool readOnly = false;
    int columns = 1;
    int itemIndex = -1;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool tabStop = false;
    bool centred = false;      // labels
    bool bold = false;         // labels
    bool isDefault = false;    // buttons: clicked by Return
    bool isCancel = false;     // buttons: clicked by Escape
    std::string text;  // initial text of an edit box
    std::string hint;
    // A font of this many pixels for the control and the controls it holds (0: inherited). Set
    // as the control is made, so that its children take it as they are made.
    int fontPixels = 0;
    std::string associate;  // up-down: the edit box (laid out before it) that shows its position
    int tabsPerRow = 0;     // tab and page controls: tabs in each row; 0 = all in one row
    bool flat = false;      // edit boxes: drawn without a border
    bool holdsControls = false;  // tab controls: framed, holding the controls whose parent they are
};

// One menu item of a window layout. The parent is a menu item's name; empty = the menu bar.
struct MenuSpec {
    std::string name;
    std::string parent;
    std::string caption;  // "-" makes a separator
    std::string shortcut;
    bool enabled = true;
    bool visible = true;
    std::string hint;  // shown by the platform while the item is hovered
};

void buildMenu(Window& window, const std::vector<MenuSpec>& specs);

// Creates the controls in order (a parent before its children) and sets their properties
// without firing any handler (none is attached yet).
void buildControls(Window& window, const std::vector<ControlSpec>& specs);

// A plain container control.
class Panel : public Control {
public:
    Panel(std::string name, QWidget* parent);
};

}  // namespace qp::ui
