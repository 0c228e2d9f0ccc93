#pragma once
#include <array>
#include <optional>

#include "platform/ui/window.h"

namespace qp::core {

// Where the on-screen keyboard's short messages go (the main window's MIDI output).
class KeyboardOutput {
public:
    virtual ~KeyboardOutput() = default;
    // Channel 0..15; a velocity of 0 is a note off.
    virtual void SendNoteOn(int channel, int note, int velocity) = 0;
    virtual void SendControlChange(int channel, int controller, int value) = 0;
};

// Hit test of the drawn keyboard at a point of the window's client area: the note 35..102
// under it (black keys first), 999 below the keys, 0 anywhere else.
int KeyAtPoint(int x, int y);
constexpr int kNoKey = 0;
constexpr int kBelowKeys = 999;

// The controller number that item `index` of a controller list sends: 1..31, then 33..95.
int CtrlChngNumber(int index);

// The on-screen keyboard: plays notes with the mouse on a drawn keyboard and with twelve
// letter keys, and sends two controllers. Created hidden; its settings last while hidden.
class TV_MIDIKeyboard : public ui::Window {
public:
    // `mainWindow` is the window it is centred on when first shown; may be null.
    TV_MIDIKeyboard(KeyboardOutput& output, const ui::Window* mainWindow = nullptr);
    ~TV_MIDIKeyboard() override;

    // Options > Virtual MIDI Keyboard.
    void showKeyboard();
    // Turns off sound, controllers and notes on the keyboard's channel (the button, and
    // Help > Reset ALL Controller).
    void ResetButtonClick();

private:
    struct SentNote {
        int channel;
        int note;
    };

    void FormPaint();
    void FormMouseDown(ui::MouseButton button, int x, int y);
    void FormMouseUp();
    void FormMouseWheel(int delta);
    void FormMouseWheelStep(int velocityStep);
    void FormKeyDown(int& key, bool autoRepeat);
    void FormKeyUp(int& key, bool autoRepeat);
    void FormDeactivate();
    void VelocityBarChange();
    void CtrlChngBarChange(const char* list, const char* bar, const char* edit);
    void OctComboBoxChange();

    int channel() const;
    int octave() const;
    void noteOff(const SentNote& n);

    KeyboardOutput& output_;
    const ui::Window* mainWindow_;
    bool shownBefore_ = false;
    // The note each letter key sent while it is held, so that its release turns off that
    // very note whatever octave or channel is set by then.
    std::array<std::optional<SentNote>, 12> held_;
    // The last note the mouse played; the button's release and the wheel turn it off.
    std::optional<SentNote> mouseNote_;
    int wheelRest_ = 0;
};

}  // namespace qp::core
