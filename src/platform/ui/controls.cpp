/*
 * Wraps Qt widgets as the editor's controls. Each constructor makes the widget under the given
 * parent, keeps a typed pointer to it and connects a Qt signal to a lambda that calls the
 * control's handler unless the control is muted. The combo box and toggle button keep values set
 * by code from reaching their handlers, while the edit box blocks Qt's signal for code-set text
 * and fires its own change once. User actions from outside go through userClick, userSelect or
 * click, which check that the control, and where it matters the item, is enabled. A process-wide
 * set of menu shortcuts lets edit boxes leave those keys to the menu.
 */
#include "platform/ui/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <set>

#include "platform/ui/key_map.h"
#include "platform/ui/qt_text.h"

namespace qp::ui {

// ---- menu shortcuts ---------------------------------------------------------------------

namespace {
// One set for the whole process, filled by registerMenuShortcut and read by every edit box on each
// ShortcutOverride event.
std::set<int>& menuShortcuts()
{
    static std::set<int> s;
    return s;
}
}  // namespace

void registerMenuShortcut(int combination) { menuShortcuts().insert(combination); }
bool isMenuShortcut(int combination) { return menuShortcuts().count(combination) != 0; }

// ---- scroll bar -------------------------------------------------------------------------

ScrollBar::ScrollBar(std::string name, QWidget* parent, Orientation o)
    : Control(std::move(name), new QScrollBar(o == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent))
{
    bar_ = static_cast<QScrollBar*>(widget());
    // Defaults: range 0..100, a small step of 1, a large step of 10, and no keyboard focus until
    // setTabStop(true).
    bar_->setRange(0, 100);
    bar_->setSingleStep(1);
    bar_->setPageStep(10);
    bar_->setFocusPolicy(Qt::NoFocus);
    // Any change of value, from code or the user, enables the bar again before the handler runs.
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int) {
        if (!enabled()) setEnabled(true);
        if (!muted() && onChange) onChange();
    });
}

// A maximum below the minimum is raised to it: setRange(10, 5) gives 10..10.
void ScrollBar::setRange(int min, int max) { bar_->setRange(min, max < min ? min : max); }
// The maximum follows a higher minimum: on 0..5, setMin(8) gives 8..8.
void ScrollBar::setMin(int v) { setRange(v, bar_->maximum() < v ? v : bar_->maximum()); }
// The minimum follows a lower maximum: on 5..10, setMax(3) gives 3..3.
void ScrollBar::setMax(int v) { setRange(bar_->minimum() > v ? v : bar_->minimum(), v); }
int ScrollBar::min() const { return bar_->minimum(); }
int ScrollBar::max() const { return bar_->maximum(); }
void ScrollBar::setPosition(int p) { bar_->setValue(p); }
int ScrollBar::position() const { return bar_->value(); }
void ScrollBar::setLargeStep(int step) { bar_->setPageStep(step); }
int ScrollBar::largeStep() const { return bar_->pageStep(); }
void ScrollBar::setTabStop(bool on) { bar_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

// ---- edit box ---------------------------------------------------------------------------

namespace {
// The edit box's widget: passes each key to the owner before acting on it, holds the length limit
// for typed characters and reports focus in and out to the owner.
class LineEdit : public QLineEdit {
public:
    LineEdit(EditBox* owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}

protected:
    bool event(QEvent* e) override
    {
        // Menu shortcuts (Ctrl+C, Ctrl+V, Ctrl+Z, ...) belong to the menu, not to the edit box.
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            // ignore() tells Qt the edit box does not want the key, and returning true keeps
            // QLineEdit from claiming it, so the key goes on to the menu's shortcut.
            if (isMenuShortcut(k->keyCombination().toCombined())) {
                e->ignore();
                return true;
            }
        }
        return QLineEdit::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        int key = keyCodeOf(e->key());
        // The handler may change key through its reference; Key::None means it took the key and
        // the edit box does nothing more with it.
        if (!owner_->fireKeyDown(key, shiftOf(e->modifiers()))) return;
        const QString typed = e->text();
        const int limit = owner_->maxLength();
        // Only a printable first character counts, and the selection is subtracted as typing
        // replaces it: with a limit of 10, ten characters and three selected, typing one character
        // gives 10 - 3 + 1 = 8, which is allowed.
        if (limit > 0 && !typed.isEmpty() && typed.at(0).isPrint()) {
            const auto len = text().size() - selectedText().size() + typed.size();
            if (len > limit) return;
        }
        QLineEdit::keyPressEvent(e);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // A mouse click leaves the caret where it landed; focus by Tab or by code selects all, so
        // typing replaces the whole value.
        if (e->reason() != Qt::MouseFocusReason) selectAll();
        owner_->fireEnter();
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        // Focus lost to a popup, such as the edit box's own context menu, is not an exit.
        if (e->reason() != Qt::PopupFocusReason) owner_->fireExit();
    }

private:
    EditBox* owner_;
};
}  // namespace

EditBox::EditBox(std::string name, QWidget* parent)
    : Control(std::move(name), new LineEdit(this, parent))
{
    edit_ = static_cast<QLineEdit*>(widget());
    edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // A user's edit (typing, deleting, pasting) arrives here; text set by code is fired by
    // setText() itself, with the signal blocked.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString&) {
        if (maxLength_ > 0 && edit_->text().size() > maxLength_) {
            // A paste may bring more than the box accepts from the user.
            QSignalBlocker block(edit_);
            edit_->setText(edit_->text().left(maxLength_));
        }
        // Fires once per user edit, after any clipping, and runs while the clipped setText above
        // is kept from re-entering this lambda.
        fireChange();
    });
}

void EditBox::setText(const std::string& text)
{
    QString t = toQt(text);
    // The same text fires no change.
    if (t == edit_->text()) return;
    {
        QSignalBlocker block(edit_);
        edit_->setText(t);
    }
    fireChange();
}

std::string EditBox::text() const { return fromQt(edit_->text()); }
// Negative limits become 0, and 0 turns off both length checks.
void EditBox::setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
void EditBox::setReadOnly(bool on) { edit_->setReadOnly(on); }
bool EditBox::readOnly() const { return edit_->isReadOnly(); }

void EditBox::setSelection(int start, int length)
{
    // Both values are clamped to the text: on "abcd", setSelection(3, 5) selects "d" alone, and a
    // length of 0 only moves the caret.
    const int size = static_cast<int>(edit_->text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (length == 0)
        edit_->setCursorPosition(start);
    else
        edit_->setSelection(start, length);
}

int EditBox::selStart() const
{
    // Without a selection the start is the caret position.
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}
int EditBox::selLength() const { return static_cast<int>(edit_->selectedText().size()); }
void EditBox::setCaret(int pos) { setSelection(pos, 0); }
int EditBox::caret() const { return edit_->cursorPosition(); }
void EditBox::selectAll() { edit_->selectAll(); }

void EditBox::setBorder(bool on) { edit_->setFrame(on); }
bool EditBox::border() const { return edit_->hasFrame(); }

void EditBox::setBackground(Background b)
{
    background_ = b;
    // Taken from the style's own palette for every state, so a disabled box still looks disabled.
    const QPalette source = QApplication::palette(edit_);
    const auto role = b == Background::ButtonFace ? QPalette::Button : QPalette::Base;
    QPalette p = edit_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(group, QPalette::Base, source.brush(group, role));
    edit_->setPalette(p);
}

void EditBox::setArrowCursor(bool on) { edit_->setCursor(on ? Qt::ArrowCursor : Qt::IBeamCursor); }
bool EditBox::arrowCursor() const { return edit_->cursor().shape() == Qt::ArrowCursor; }
void EditBox::setTabStop(bool on) { edit_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
// StrongFocus includes tab focus and ClickFocus does not, so tabStop() reads back what setTabStop
// set.
bool EditBox::tabStop() const { return (edit_->focusPolicy() & Qt::TabFocus) != 0; }

void EditBox::fireChange()
{
    if (!muted() && onChange) onChange();
}
void EditBox::fireExit()
{
    if (!muted() && onExit) onExit();
}
void EditBox::fireEnter()
{
    if (!muted() && onEnter) onEnter();
}
// Returns false only when the handler set key to Key::None; muted or without a handler, every key
// goes through.
bool EditBox::fireKeyDown(int& key, ShiftState shift)
{
    if (!muted() && onKeyDown) onKeyDown(key, shift);
    return key != Key::None;
}

// ---- label and group box ----------------------------------------------------------------

namespace {
// The editor's captions mark access keys with '&' and show "&&" as one '&'. Labels and group
// boxes show no access keys, so only the doubled ampersand is undone there.
QString plainCaption(const std::string& caption)
{
    QString out;
    const QString in = toQt(caption);
    // A single '&' is dropped and the character after it kept: "&File" gives "File", "A&&B" gives
    // "A&B", and a trailing '&' is dropped.
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&') out += '&';
            ++i;
            if (i < in.size() && in[i] != '&') out += in[i];
            continue;
        }
        out += in[i];
    }
    return out;
}

// A group box whose frame runs through the middle of its caption, the caption cutting the line.
// The layouts put a group's first row just below the caption; where the style draws the line
// below the caption instead, it would strike through that row's texts.
class CaptionedBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox box;
        initStyleOption(&box);
        // Without a caption the style draws the whole box, frame included, as it would anyway.
        if (box.text.isEmpty()) return painter.drawComplexControl(QStyle::CC_GroupBox, box);
        const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, this);
        // Fusion, the one style the editor uses, sets its line as far below the top as the
        // caption or a round mark is high, and a little more; the frame is lifted by the difference.
        const int styleLine =
            std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), box.fontMetrics.height()) + 3;
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(box);
        frame.features = box.features;
        frame.lineWidth = box.lineWidth;
        frame.midLineWidth = box.midLineWidth;
        // Only the top edge moves; the sides and bottom keep the widget's own rectangle.
        frame.rect = rect().adjusted(0, caption.center().y() - styleLine, 0, 0);
        painter.save();
        // The caption's rectangle, widened by 2 pixels on each side, is cut out of the clip, so
        // the line stops short of the text.
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
        painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);
        painter.restore();
        // The style then draws the caption and any mark but not its own frame, which would add a
        // second, lower line.
        box.subControls &= ~QStyle::SC_GroupBoxFrame;
        painter.drawComplexControl(QStyle::CC_GroupBox, box);
    }
};

// Group box titles and radio items take '&' as an access key; the text is shown as it stands.
QString literalCaption(const std::string& caption) { return plainCaption(caption).replace('&', "&&"); }
// Undoes the doubling of literalCaption: a stored "A&&B" reads back "A&B". A caption set with an
// access key reads back without it, as "&File" was stored as "File".
QString fromLiteral(const QString& shown)
{
    QString out = shown;
    return out.replace("&&", "&");
}
}  // namespace

Label::Label(std::string name, QWidget* parent) : Control(std::move(name), new QLabel(parent))
{
    label_ = static_cast<QLabel*>(widget());
    label_->setTextFormat(Qt::PlainText);
}
void Label::setCaption(const std::string& text) { label_->setText(plainCaption(text)); }
// Returns the text as shown, so a caption set as "&Name" reads back "Name".
std::string Label::caption() const { return fromQt(label_->text()); }
void Label::setBold(bool on)
{
    QFont f = label_->font();
    f.setBold(on);
    label_->setFont(f);
}
void Label::setCentred(bool on) { label_->setAlignment(on ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter); }

GroupBox::GroupBox(std::string name, QWidget* parent) : Control(std::move(name), new CaptionedBox(parent))
{
    box_ = static_cast<QGroupBox*>(widget());
}
void GroupBox::setCaption(const std::string& text) { box_->setTitle(literalCaption(text)); }
std::string GroupBox::caption() const { return fromQt(fromLiteral(box_->title())); }

// ---- radio group ------------------------------------------------------------------------

RadioGroup::RadioGroup(std::string name, QWidget* parent) : Control(std::move(name), new CaptionedBox(parent))
{
    box_ = static_cast<QGroupBox*>(widget());
    // The button group is a child of the box and is deleted with it by Qt's parent ownership.
    buttons_ = new QButtonGroup(box_);
    buttons_->setExclusive(true);
    grid_ = new QGridLayout(box_);
    // The box keeps room for its caption and frame already; a margin above and below the rows
    // would take the height a low box needs for the round marks.
    grid_->setContentsMargins(6, 0, 6, 0);
    grid_->setSpacing(0);
    // idClicked comes from clicks, not from setChecked, and is passed through userClick's checks.
    QObject::connect(buttons_, &QButtonGroup::idClicked, box_, [this](int id) { userClick(id); });
}

void RadioGroup::setCaption(const std::string& text) { box_->setTitle(literalCaption(text)); }
std::string RadioGroup::caption() const { return fromQt(fromLiteral(box_->title())); }

void RadioGroup::rebuild()
{
    // Every button is deleted and made again from items_; the selection and the enabled flags are
    // kept in the group's own members, not in the buttons.
    for (auto* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    // resize keeps the flags already there and marks any added item enabled.
    itemEnabled_.resize(items_.size(), true);
    const int cols = std::max(1, columns_);
    // Items fill columns top to bottom: 5 items in 2 columns give 3 rows, items 0 to 2 in column 0
    // and items 3 and 4 in column 1.
    const int rows = (static_cast<int>(items_.size()) + cols - 1) / cols;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        auto* b = new QRadioButton(literalCaption(items_[i]), box_);
        b->setEnabled(itemEnabled_[i]);
        buttons_->addButton(b, i);
        grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        b->show();
    }
    grid_->activate();
    // An index past the new end becomes none; a valid one is checked on its new button.
    if (index_ >= static_cast<int>(items_.size())) index_ = -1;
    if (index_ >= 0) buttons_->button(index_)->setChecked(true);
}

void RadioGroup::setItems(const std::vector<std::string>& items)
{
    items_ = items;
    // A new list drops the previous enabled flags and the selection.
    itemEnabled_.assign(items_.size(), true);
    index_ = -1;
    rebuild();
}

void RadioGroup::addItem(const std::string& item)
{
    items_.push_back(item);
    itemEnabled_.push_back(true);
    rebuild();
}

void RadioGroup::deleteItem(int index)
{
    if (index < 0 || index >= itemCount()) return;
    items_.erase(items_.begin() + index);
    itemEnabled_.erase(itemEnabled_.begin() + index);
    // The selection follows its item: deleting item 1 while item 3 is selected leaves item 2
    // selected, and deleting the selected item leaves none.
    if (index_ == index)
        index_ = -1;
    else if (index_ > index)
        --index_;
    rebuild();
}

void RadioGroup::setColumns(int n)
{
    columns_ = std::max(1, n);
    rebuild();
}

void RadioGroup::setItemIndex(int index)
{
    // Anything outside -1..itemCount()-1 means no selection.
    if (index < -1 || index >= itemCount()) index = -1;
    if (index == index_) return;
    index_ = index;
    if (index_ >= 0) {
        buttons_->button(index_)->setChecked(true);
    } else {
        // An exclusive group keeps its checked button checked, so exclusivity is turned off while
        // every button is cleared.
        buttons_->setExclusive(false);
        for (auto* b : buttons_->buttons()) b->setChecked(false);
        buttons_->setExclusive(true);
    }
    // onClick fires for changes made by code as well as by the user, but not when the index stays
    // the same.
    if (!muted() && onClick) onClick();
}

void RadioGroup::userClick(int index)
{
    // Clicks on a disabled item, or on a group disabled directly or through a parent, are ignored.
    if (index < 0 || index >= itemCount() || !itemEnabled_[index] || !effectivelyEnabled()) return;
    setItemIndex(index);
}

void RadioGroup::setItemEnabled(int index, bool on)
{
    if (index < 0 || index >= itemCount()) return;
    itemEnabled_[index] = on;
    buttons_->button(index)->setEnabled(on);
}

bool RadioGroup::itemEnabled(int index) const
{
    return index >= 0 && index < itemCount() && itemEnabled_[index];
}

// ---- check box --------------------------------------------------------------------------

CheckBox::CheckBox(std::string name, QWidget* parent) : Control(std::move(name), new QCheckBox(parent))
{
    box_ = static_cast<QCheckBox*>(widget());
    // toggled also fires for setChecked from code, so onClick runs for changes made either way.
    QObject::connect(box_, &QCheckBox::toggled, box_, [this](bool) {
        if (!muted() && onClick) onClick();
    });
}
void CheckBox::setCaption(const std::string& text) { box_->setText(toQt(text)); }
void CheckBox::setChecked(bool on) { box_->setChecked(on); }
bool CheckBox::checked() const { return box_->isChecked(); }

// ---- combo box --------------------------------------------------------------------------

ComboBox::ComboBox(std::string name, QWidget* parent) : Control(std::move(name), new QComboBox(parent))
{
    combo_ = static_cast<QComboBox*>(widget());
    combo_->setEditable(false);
    combo_->setMaxVisibleItems(20);
    // settingByCode_ silences the signals that setItems and setItemIndex cause; lastIndex_ filters
    // a signal that repeats the index already reported.
    QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this](int index) {
        if (settingByCode_) return;
        const int before = lastIndex_;
        lastIndex_ = index;
        if (index != before && !muted() && onChange) onChange();
    });
}

void ComboBox::setItems(const std::vector<std::string>& items)
{
    settingByCode_ = true;
    combo_->clear();
    // One insertion for the whole list: the model tells its views once, not once per item.
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& i : items) texts.push_back(toQt(i));
    combo_->addItems(texts);
    // The new list starts with nothing selected, and no change fires.
    combo_->setCurrentIndex(-1);
    lastIndex_ = -1;
    settingByCode_ = false;
}

std::vector<std::string> ComboBox::items() const
{
    std::vector<std::string> out;
    for (int i = 0; i < combo_->count(); ++i) out.push_back(fromQt(combo_->itemText(i)));
    return out;
}

int ComboBox::itemCount() const { return combo_->count(); }

void ComboBox::setItemIndex(int index)
{
    // Out-of-range values mean no selection; lastIndex_ takes the new value so the next user pick
    // compares against it.
    if (index < -1 || index >= combo_->count()) index = -1;
    settingByCode_ = true;
    combo_->setCurrentIndex(index);
    lastIndex_ = index;
    settingByCode_ = false;
}

int ComboBox::itemIndex() const { return combo_->currentIndex(); }
std::string ComboBox::text() const { return fromQt(combo_->currentText()); }

void ComboBox::userSelect(int index)
{
    // Does nothing for an out-of-range index or a box disabled directly or through a parent.
    if (index < 0 || index >= combo_->count() || !effectivelyEnabled()) return;
    combo_->setCurrentIndex(index);  // fires through currentIndexChanged when it changed
}

// ---- buttons ----------------------------------------------------------------------------

Button::Button(std::string name, QWidget* parent) : Control(std::move(name), new QPushButton(parent))
{
    button_ = static_cast<QPushButton*>(widget());
    // Not auto-default, so a focused button takes Enter only when made default through setDefault.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (!muted() && onClick) onClick();
    });
}
void Button::setCaption(const std::string& text) { button_->setText(toQt(text)); }
std::string Button::caption() const { return fromQt(button_->text()); }
void Button::click()
{
    // Disabled directly or through a parent, click() does nothing; otherwise the button emits
    // clicked and onClick runs as for a user click.
    if (effectivelyEnabled()) button_->click();
}
void Button::setDefault(bool on) { button_->setDefault(on); }

ToggleButton::ToggleButton(std::string name, QWidget* parent) : Control(std::move(name), new QPushButton(parent))
{
    button_ = static_cast<QPushButton*>(widget());
    button_->setCheckable(true);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (!muted() && onClick) onClick();
    });
}
void ToggleButton::setCaption(const std::string& text) { button_->setText(toQt(text)); }
void ToggleButton::setDown(bool on)
{
    // A state set from code fires no handler: onClick hangs on clicked, which setChecked does not
    // emit.
    QSignalBlocker block(button_);
    button_->setChecked(on);
}
bool ToggleButton::down() const { return button_->isChecked(); }
void ToggleButton::click()
{
    // As for Button::click(): nothing when disabled, otherwise the button toggles and onClick
    // runs.
    if (effectivelyEnabled()) button_->click();
}

// ---- progress bar -----------------------------------------------------------------------

ProgressBar::ProgressBar(std::string name, QWidget* parent) : Control(std::move(name), new QProgressBar(parent))
{
    bar_ = static_cast<QProgressBar*>(widget());
    bar_->setRange(0, 100);
    bar_->setValue(0);
}
void ProgressBar::setRange(int min, int max) { bar_->setRange(min, max); }
// Positions outside the range are clamped to its ends: 150 on 0..100 shows 100.
void ProgressBar::setPosition(int p) { bar_->setValue(std::clamp(p, bar_->minimum(), bar_->maximum())); }
int ProgressBar::position() const { return bar_->value(); }
int ProgressBar::min() const { return bar_->minimum(); }
int ProgressBar::max() const { return bar_->maximum(); }

}  // namespace qp::ui
