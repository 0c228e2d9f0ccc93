#include "core/midi_keyboard.h"

#include <string>

#include "protocol/field_table.h"
#include "forms/midi_keyboard_layout.h"
#include "forms/note_names.h"
#include "platform/ui/appearance.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/up_down.h"

namespace qp::core {

namespace {

// The drawn keyboard: 40 white keys of 20 pixels from note 35 (B) up, 28 black keys of 14
// pixels over the borders of the white keys that have a sharp between them.
constexpr int kWhiteKeys = 40;
constexpr int kBlackKeys = 28;
constexpr int kWhiteWidth = 20;
constexpr int kBlackWidth = 14;
constexpr int kWhiteBottom = 100;
constexpr int kBlackBottom = 60;

constexpr int whiteKeyNote(int w)
{
    // From B: B C D E F G A, then the same octave after octave.
    constexpr int kStep[7] = {0, 1, 3, 5, 6, 8, 10};
    return 35 + 12 * (w / 7) + kStep[w % 7];
}

constexpr int blackKeyNote(int k)
{
    constexpr int kStep[5] = {0, 2, 5, 7, 9};  // C# D# F# G# A#
    return 37 + 12 * (k / 5) + kStep[k % 5];
}

constexpr int blackKeyLeft(int k)
{
    constexpr int kOffset[5] = {0, 20, 60, 80, 100};  // no black key between E and F, B and C
    return 33 + 140 * (k / 5) + kOffset[k % 5];
}

static_assert(whiteKeyNote(kWhiteKeys - 1) == 101 && blackKeyNote(kBlackKeys - 1) == 102);
static_assert(blackKeyLeft(kBlackKeys - 1) == 793);

// The letter keys Z S X D C V G B H N J M play the twelve notes from middle C up.
constexpr char kNoteKeys[] = "ZSXDCVGBHNJM";
constexpr int kNoteKeyBase = 60;

int noteKeyIndex(int key)
{
    for (int i = 0; i < 12; ++i)
        if (kNoteKeys[i] == key) return i;
    return -1;
}

constexpr int kWheelNotch = 120;
constexpr int kWheelVelocityStep = 4;
constexpr int kControllerKeyStep = 2;

}  // namespace

int KeyAtPoint(int x, int y)
{
    if (y > kWhiteBottom) return kBelowKeys;
    for (int k = 0; k < kBlackKeys; ++k)
        if (x >= blackKeyLeft(k) && x <= blackKeyLeft(k) + kBlackWidth && y > 1 && y <= kBlackBottom)
            return blackKeyNote(k);
    // Left to right, so that a border pixel belongs to the key on its left.
    for (int w = 0; w < kWhiteKeys; ++w)
        if (x >= kWhiteWidth * w && x <= kWhiteWidth * (w + 1) && y > 0) return whiteKeyNote(w);
    return kNoKey;
}

int CtrlChngNumber(int index) { return controllerOfAssignItem(index); }

TV_MIDIKeyboard::TV_MIDIKeyboard(KeyboardOutput& output, const ui::Window* mainWindow)
    : ui::Window("V_MIDIKeyboard", ui::WindowKind::Tool), output_(output), mainWindow_(mainWindow)
{
    setCaption("Virtual MIDI Keyboard");
    setClientSize(forms::kKeyboardClientWidth, forms::kKeyboardClientHeight);
    forms::buildMidiKeyboard(*this);
    setHandCursor(*this);
    setKeyPreview(true);
    get<ui::UpDown>("ChUpDown").setAssociate(&get<ui::EditBox>("ChEdit"));
    FormPaint();

    auto& image = get<ui::Image>("KeyboardImage");
    image.onMouseDown = [this](ui::MouseButton b, ui::ShiftState, int x, int y) { FormMouseDown(b, x, y); };
    image.onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { FormMouseUp(); };
    image.onWheel = [this](int delta) { FormMouseWheel(delta); };
    onKeyDown = [this](int& key, ui::ShiftState, bool autoRepeat) { FormKeyDown(key, autoRepeat); };
    onKeyUp = [this](int& key, ui::ShiftState, bool autoRepeat) { FormKeyUp(key, autoRepeat); };
    onDeactivate = [this] { FormDeactivate(); };
    get<ui::ScrollBar>("VelocityBar").onChange = [this] { VelocityBarChange(); };
    get<ui::ScrollBar>("CtrlChngBar").onChange = [this] {
        CtrlChngBarChange("CtrlChngNum", "CtrlChngBar", "CtrlChngEdit");
    };
    get<ui::ScrollBar>("CtrlChngBar2").onChange = [this] {
        CtrlChngBarChange("CtrlChngNum2", "CtrlChngBar2", "CtrlChngEdit2");
    };
    get<ui::UpDown>("ChUpDown").onClick = [this](ui::UpDownButton) { ResetButtonClick(); };  // on the new channel
    get<ui::Button>("ResetButton").onClick = [this] { ResetButtonClick(); };
    get<ui::ComboBox>("OctComboBox").onChange = [this] { OctComboBoxChange(); };
}

TV_MIDIKeyboard::~TV_MIDIKeyboard()
{
    // The base tears the widgets down after this object is gone: no event may reach it then.
    onKeyDown = nullptr;
    onKeyUp = nullptr;
    onDeactivate = nullptr;
}

void TV_MIDIKeyboard::showKeyboard()
{
    if (!shownBefore_ && mainWindow_) ui::centreOver(*this, *mainWindow_);
    shownBefore_ = true;
    show();
}

int TV_MIDIKeyboard::channel() const { return get<ui::UpDown>("ChUpDown").position() - 1; }

int TV_MIDIKeyboard::octave() const { return std::stoi(get<ui::ComboBox>("OctComboBox").text()); }

void TV_MIDIKeyboard::noteOff(const SentNote& n) { output_.SendNoteOn(n.channel, n.note, 0); }

void TV_MIDIKeyboard::FormPaint()
{
    auto c = get<ui::Image>("KeyboardImage").canvas();
    c->setBrush(ui::Colors::White);
    c->fillRect({0, 1, kWhiteKeys * kWhiteWidth, kWhiteBottom - 1});
    c->setPen(ui::Colors::Black);
    for (int w = 0; w < kWhiteKeys; ++w) c->rectangle({kWhiteWidth * w, 1, kWhiteWidth, kWhiteBottom - 1});
    c->setBrush(ui::Colors::Black);
    for (int k = 0; k < kBlackKeys; ++k) c->fillRect({blackKeyLeft(k), 2, kBlackWidth, kBlackBottom - 2});
}

void TV_MIDIKeyboard::FormMouseDown(ui::MouseButton button, int x, int y)
{
    if (button != ui::MouseButton::Left) return;
    auto& status = get<ui::StatusBar>("StatusBar");
    mouseNote_.reset();
    const int key = KeyAtPoint(x, y);
    // A point on no key plays nothing, whatever the octave.
    const int n = key == kNoKey || key == kBelowKeys ? -1 : 12 * octave() + key;
    if (n < 0 || n > 127) {
        status.setSimpleText("");
        return;
    }
    status.setSimpleText("KEY = " + forms::noteName(n));
    mouseNote_ = SentNote{channel(), n};
    output_.SendNoteOn(mouseNote_->channel, n, get<ui::ScrollBar>("VelocityBar").position());
}

void TV_MIDIKeyboard::FormMouseUp()
{
    if (mouseNote_)
        noteOff(*mouseNote_);
    else
        get<ui::StatusBar>("StatusBar").setSimpleText("");
}

void TV_MIDIKeyboard::FormMouseWheel(int delta)
{
    // One step per notch; fine-grained wheels add up to notches.
    wheelRest_ += delta;
    for (; wheelRest_ >= kWheelNotch; wheelRest_ -= kWheelNotch) FormMouseWheelStep(kWheelVelocityStep);
    for (; wheelRest_ <= -kWheelNotch; wheelRest_ += kWheelNotch) FormMouseWheelStep(-kWheelVelocityStep);
}

void TV_MIDIKeyboard::FormMouseWheelStep(int velocityStep)
{
    if (mouseNote_) noteOff(*mouseNote_);
    auto& bar = get<ui::ScrollBar>("VelocityBar");
    bar.setPosition(bar.position() + velocityStep);
}

void TV_MIDIKeyboard::FormKeyDown(int& key, bool autoRepeat)
{
    auto moveBar = [this](const char* name, int step) {
        auto& bar = get<ui::ScrollBar>(name);
        bar.setPosition(bar.position() + step);  // its change handler sends
    };
    // Picked here, the octave changes without the list's handler: held notes keep sounding.
    auto& oct = get<ui::ComboBox>("OctComboBox");
    switch (key) {
    case ui::Key::PageUp:
        if (oct.itemIndex() > 0) oct.setItemIndex(oct.itemIndex() - 1);
        break;
    case ui::Key::PageDown:
        if (oct.itemIndex() < oct.itemCount() - 1) oct.setItemIndex(oct.itemIndex() + 1);
        break;
    case ui::Key::Up: moveBar("CtrlChngBar", kControllerKeyStep); break;
    case ui::Key::Down: moveBar("CtrlChngBar", -kControllerKeyStep); break;
    case ui::Key::Right: moveBar("CtrlChngBar2", kControllerKeyStep); break;
    case ui::Key::Left: moveBar("CtrlChngBar2", -kControllerKeyStep); break;
    default: {
        const int i = noteKeyIndex(key);
        if (i < 0) return;
        if (!held_[i] && !autoRepeat) {
            held_[i] = SentNote{channel(), 12 * octave() + kNoteKeyBase + i};
            output_.SendNoteOn(held_[i]->channel, held_[i]->note, get<ui::ScrollBar>("VelocityBar").position());
        }
    }
    }
    // Handled here only: the focused control must not act on the same key.
    key = ui::Key::None;
}

void TV_MIDIKeyboard::FormKeyUp(int& key, bool autoRepeat)
{
    const int i = noteKeyIndex(key);
    if (i < 0) return;
    key = ui::Key::None;
    if (autoRepeat || !held_[i]) return;
    noteOff(*held_[i]);
    held_[i].reset();
}

void TV_MIDIKeyboard::FormDeactivate()
{
    ResetButtonClick();
    // Keys released while another window is active are never seen here; the reset has
    // silenced their notes, so they must play again on their next press.
    for (auto& h : held_) h.reset();
}

void TV_MIDIKeyboard::VelocityBarChange()
{
    get<ui::EditBox>("VelocityEdit").setText(std::to_string(get<ui::ScrollBar>("VelocityBar").position()));
}

void TV_MIDIKeyboard::CtrlChngBarChange(const char* list, const char* bar, const char* edit)
{
    const int value = get<ui::ScrollBar>(bar).position();
    get<ui::EditBox>(edit).setText(std::to_string(value));
    const int item = get<ui::ComboBox>(list).itemIndex();
    if (item >= 0) output_.SendControlChange(channel(), CtrlChngNumber(item), value);
}

void TV_MIDIKeyboard::ResetButtonClick()
{
    const int c = channel();
    for (int controller : {120, 121, 123})  // all sound off, reset all controllers, all notes off
        output_.SendControlChange(c, controller, 0);
}

void TV_MIDIKeyboard::OctComboBoxChange() { ResetButtonClick(); }

}  // namespace qp::core
