/*
 * Drives the virtual MIDI keyboard window and checks the short messages it sends through a
 * KeyboardOutput that only records them. KeyAtPoint, the pixel-to-note hit test, is checked by
 * itself and also against the drawn keyboard image. The Keyboard fixture shows and activates the
 * window, drops what was sent up to then, and feeds it real mouse, key and wheel events. Octave,
 * channel, velocity and controller settings live in the window's named controls, and each test
 * traces how they change the note numbers and status bytes sent. Note-offs go out as note-ons with
 * velocity 0.
 */
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

#include "core/midi_keyboard.h"
#include "forms/midi_keyboard_layout.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/up_down.h"

using namespace qp;
using core::KeyAtPoint;
using Msg = std::vector<int>;
using Msgs = std::vector<Msg>;

namespace {

// Records what the keyboard sends as the three bytes of each short message.
struct RecordingOutput : core::KeyboardOutput {
    // Each entry is status, first data byte and second data byte; the status is 90h or B0h plus
    // the zero-based channel, so channel 1 gives 90h and channel 16 gives 9Fh.
    Msgs sent;
    void SendNoteOn(int ch, int note, int vel) override { sent.push_back({0x90 + ch, note, vel}); }
    void SendControlChange(int ch, int cc, int val) override { sent.push_back({0xB0 + ch, cc, val}); }
    // Returns everything recorded so far and leaves the record empty, so each check sees only the
    // messages sent since the last take.
    Msgs take() { return std::exchange(sent, {}); }
};

// The reset on channel 1 is controllers 120, 121 and 123 with value 0, which MIDI defines as all
// sound off, reset all controllers and all notes off.
const Msgs kResetCh1 = {{0xB0, 120, 0}, {0xB0, 121, 0}, {0xB0, 123, 0}};

struct Keyboard : ::testing::Test {
    RecordingOutput out;
    core::TV_MIDIKeyboard kb{out};

    void SetUp() override
    {
        kb.showKeyboard();
        kb.widget()->activateWindow();
        // Key events reach the window only once it is active, so setup waits for that; take then
        // drops anything sent so far, so each test starts from an empty record.
        ASSERT_TRUE(QTest::qWaitForWindowActive(kb.widget()));
        out.take();
    }
    QWidget* keys() { return kb.get<ui::Image>("KeyboardImage").widget(); }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(keys(), b, {}, QPoint(x, y)); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(keys(), b, {}, QPoint(x, y)); }
    void keyDown(Qt::Key k, bool repeat = false)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, QString(), repeat);
        // The event goes to the focused widget, as a real key press would, or to the window itself
        // when nothing has focus.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : kb.widget(), &e);
    }
    void keyUp(Qt::Key k, bool repeat = false)
    {
        QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : kb.widget(), &e);
    }
    void wheel(int delta)
    {
        // The point (10, 150) lies below the keys, where KeyAtPoint gives kBelowKeys, so the wheel
        // never lands on a key. The delta is vertical, 120 per notch.
        QWheelEvent e(QPointF(10, 150), keys()->mapToGlobal(QPointF(10, 150)), {}, QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(keys(), &e);
    }
    ui::ComboBox& octave() { return kb.get<ui::ComboBox>("OctComboBox"); }
    void setOctave(const std::string& text)
    {
        // Selects by text through setItemIndex, which runs no user-selection handler; that is why
        // no reset appears after setOctave in the tests.
        for (int i = 0; i < octave().itemCount(); ++i)
            if (octave().items()[i] == text) octave().setItemIndex(i);
    }
    std::string status() { return kb.get<ui::StatusBar>("StatusBar").simpleText(); }
};

}  // namespace

TEST(KeyboardWindow, StartsAsLaidOutAndIsCentredOnTheMainWindowOnlyWhenFirstShown)
{
    RecordingOutput out;
    ui::Window main("MainForm", ui::WindowKind::Main);
    main.setClientSize(941, 637);
    main.widget()->move(50, 40);
    main.show();
    // The main window is passed as owner, but the keyboard stays hidden until showKeyboard.
    core::TV_MIDIKeyboard kb(out, &main);
    EXPECT_EQ(kb.caption(), "Virtual MIDI Keyboard");
    EXPECT_EQ(kb.clientWidth(), 672);
    EXPECT_EQ(kb.clientHeight(), 198);
    EXPECT_TRUE(kb.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(kb.widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(kb.showing());
    EXPECT_EQ(kb.get<ui::ComboBox>("OctComboBox").text(), "+0");
    EXPECT_EQ(kb.get<ui::EditBox>("ChEdit").text(), "1");
    EXPECT_EQ(kb.get<ui::EditBox>("VelocityEdit").text(), "100");

    kb.showKeyboard();
    EXPECT_TRUE(kb.showing());
    const QPoint off = kb.widget()->frameGeometry().center() - main.widget()->frameGeometry().center();
    EXPECT_LE(std::abs(off.x()) + std::abs(off.y()), 4);  // a frame is known only once shown
    kb.hide();
    // After a hide and a move, showing again keeps the moved position, so centring happens only on
    // the first show.
    kb.widget()->move(5, 6);
    kb.showKeyboard();
    EXPECT_EQ(kb.widget()->pos(), QPoint(5, 6));
}

TEST(KeyAtPoint, BlackKeysFirstBordersToTheLeftNothingOutside)
{
    struct Case {
        // White keys are 20 pixels wide, and each border column belongs to the key on its left: x
        // 0 to 20 give note 35 and x 21 starts 36. Black key 37 covers x 33 to 47 and y 2 to 60.
        int x, y, note;
    } cases[] = {
        {40, 30, 37},   // black C# over the border of C and D
        {33, 30, 37},   {47, 30, 37},  // its edges, both included
        {32, 30, 36},   {48, 30, 38},  // just beside it: the white keys
        {40, 60, 37},   {40, 61, 36},  // the black key's lowest row, then white below it
        {40, 2, 37},    {40, 1, 36},   // its top row; the row above is white only
        {40, 80, 36},   // a border between white keys belongs to the left key
        {0, 50, 35},    {20, 50, 35},  {21, 50, 36},
        {80, 30, 40},   // E-F: no black key between them
        {93, 30, 42},   {100, 100, 41},  // F#; the lowest white row
        {793, 30, 102}, {807, 30, 102}, {800, 80, 101},  // the last keys, past the window's edge
        {801, 80, core::kNoKey},  {-1, 50, core::kNoKey},    // beside the keys
        {40, 0, core::kNoKey},    {40, -5, core::kNoKey},    // above them
        {40, 101, core::kBelowKeys}, {900, 150, core::kBelowKeys},  // below them
    };
    for (const auto& c : cases) EXPECT_EQ(KeyAtPoint(c.x, c.y), c.note) << c.x << "," << c.y;
}

TEST(KeyAtPoint, CoversNotes35To102WithoutGaps)
{
    std::set<int> notes;
    // The two rows cover both kinds of key, since y 30 crosses the black keys and y 80 only the
    // white ones. x runs past the last key edge at 800 into kNoKey.
    for (int x = 0; x <= 810; ++x)
        for (int y : {30, 80}) notes.insert(KeyAtPoint(x, y));
    notes.erase(core::kNoKey);
    // 68 distinct notes from 35 to 102 mean no note is skipped, since 102 - 35 + 1 = 68.
    EXPECT_EQ(notes.size(), 68u);
    EXPECT_EQ(*notes.begin(), 35);
    EXPECT_EQ(*notes.rbegin(), 102);
}

TEST_F(Keyboard, DrawnKeysMatchTheHitTest)
{
    const QImage& img = kb.get<ui::Image>("KeyboardImage").bitmap();
    // Masking with FFFFFFh drops the alpha byte, so pixels compare as plain RGB.
    auto colour = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    for (int x = 0; x < forms::kKeyboardClientWidth; ++x) {
        if (x % 20 == 0 || x % 20 == 19) continue;  // the white keys' outlines
        // A column counts as black-key ground where the two rows give different notes, because
        // only y 30 can meet a black key.
        auto blackAt = [](int x) { return KeyAtPoint(x, 30) != KeyAtPoint(x, 80); };
        // The hit area of a black key takes in the column just right of the drawn key.
        const bool black = blackAt(x) && blackAt(x + 1);
        EXPECT_EQ(colour(x, 30), black ? ui::Colors::Black : ui::Colors::White) << x;
        EXPECT_EQ(colour(x, 80), ui::Colors::White) << x;
    }
    // Column 20 at y 80 is the outline between the first two white keys and is drawn black.
    EXPECT_EQ(colour(20, 80), ui::Colors::Black);
    EXPECT_NE(colour(100, 150), ui::Colors::White);  // the window's face below the keys
}

TEST_F(Keyboard, MousePlaysTheKeyUnderItAndTheReleaseTurnsItOff)
{
    press(40, 30);
    // Octave numbers run note / 12 - 2, so 37 is C#1, 36 is C1 and note 0 is C -2.
    EXPECT_EQ(status(), "KEY = C#1");
    release(40, 30);
    setOctave("-3");
    press(40, 80);  // white C 36 - 36 = 0
    EXPECT_EQ(status(), "KEY = C -2");
    release(40, 80);
    EXPECT_EQ(out.take(), (Msgs{{0x90, 37, 100}, {0x90, 37, 0}, {0x90, 0, 100}, {0x90, 0, 0}}));

    setOctave("+3");  // 102 + 36 is past the last note
    press(800, 30);
    release(800, 30);
    // A right-button press sends nothing either, even on a key.
    press(300, 80, Qt::RightButton);
    EXPECT_EQ(out.take(), Msgs{});
}

TEST_F(Keyboard, APointOnNoKeyPlaysNothingAtAnyOctave)
{
    for (const char* o : {"+0", "+3"}) {
        setOctave(o);
        // The click on a key first makes the status non-empty, so an empty status afterwards shows
        // that the click off the keys cleared it.
        press(40, 30);
        release(40, 30);
        out.take();
        EXPECT_EQ(status().substr(0, 6), "KEY = ");
        for (QPoint p : {QPoint(40, 0), QPoint(300, 150)}) {  // above the keys, below them
            press(p.x(), p.y());
            release(p.x(), p.y());
            EXPECT_EQ(status(), "");
            EXPECT_EQ(out.take(), Msgs{}) << o << " " << p.y();
        }
    }
}

TEST_F(Keyboard, LetterKeysPlayOneNoteWhileHeldWithAutoRepeatIgnored)
{
    // At octave +0, Z is C at note 60 (3Ch), with the default velocity 100 (64h).
    keyDown(Qt::Key_Z);
    keyDown(Qt::Key_Z, true);
    keyUp(Qt::Key_Z, true);  // auto-repeat sends a release with each repeat
    keyDown(Qt::Key_Z, true);
    // Only the first press counts; presses and releases marked as auto-repeat change nothing.
    EXPECT_EQ(out.take(), (Msgs{{0x90, 0x3C, 0x64}}));
    keyUp(Qt::Key_Z);
    EXPECT_EQ(out.take(), (Msgs{{0x90, 0x3C, 0x00}}));

    struct Case {
        const char* octave;
        Qt::Key key;
        int note;
    } cases[] = {{"-3", Qt::Key_Z, 24}, {"+3", Qt::Key_M, 107}, {"+0", Qt::Key_S, 61}, {"+1", Qt::Key_J, 82}};
    for (const auto& c : cases) {
        setOctave(c.octave);
        keyDown(c.key);
        keyUp(c.key);
        EXPECT_EQ(out.take(), (Msgs{{0x90, c.note, 100}, {0x90, c.note, 0}})) << c.octave;
    }
    // A has no note, so it sends nothing.
    keyDown(Qt::Key_A);
    keyUp(Qt::Key_A);
    EXPECT_EQ(out.take(), Msgs{});
}

TEST_F(Keyboard, PageKeysShiftTheOctaveWithinItsRangeWithoutTheListHandler)
{
    std::vector<std::string> seen;
    // PageUp steps from +0 to +1, +2 and +3, then stays on the top item.
    for (int i = 0; i < 4; ++i) {
        keyDown(Qt::Key_PageUp);
        seen.push_back(octave().text());
    }
    // From +3, six PageDowns reach -3, and the seventh is held at the bottom.
    for (int i = 0; i < 7; ++i) keyDown(Qt::Key_PageDown);
    seen.push_back(octave().text());
    EXPECT_EQ(seen, (std::vector<std::string>{"+1", "+2", "+3", "+3", "-3"}));
    EXPECT_EQ(out.take(), Msgs{});  // no reset: the list's handler did not run

    // Index 3 is "+0" because the list runs from -3 to +3.
    octave().userSelect(3);  // the user's pick from the list does reset
    EXPECT_EQ(octave().text(), "+0");
    EXPECT_EQ(out.take(), kResetCh1);
}

TEST_F(Keyboard, ReleaseTurnsOffTheNoteThatWasSentWhateverTheOctaveOrChannelNow)
{
    auto& ch = kb.get<ui::UpDown>("ChUpDown");
    keyDown(Qt::Key_Z);
    press(40, 30);
    // Between the two presses and their releases the octave goes to +1 and the channel to 2.
    keyDown(Qt::Key_PageUp);
    ch.userClick(ui::UpDownButton::Up);
    keyUp(Qt::Key_Z);
    release(40, 30);
    // The releases still carry notes 60 and 37 on status 90h, the octave and channel they were
    // sent with; only the channel change itself goes out on B1h.
    EXPECT_EQ(out.take(), (Msgs{{0x90, 60, 100},
                                {0x90, 37, 100},
                                {0xB1, 120, 0}, {0xB1, 121, 0}, {0xB1, 123, 0},  // the new channel's reset
                                {0x90, 60, 0},
                                {0x90, 37, 0}}));
}

TEST_F(Keyboard, Channel16SendsOnStatus9FAndBF)
{
    auto& ch = kb.get<ui::UpDown>("ChUpDown");
    // Twenty clicks from channel 1 would pass 16, but the channel stops there.
    for (int i = 0; i < 20; ++i) ch.userClick(ui::UpDownButton::Up);
    EXPECT_EQ(kb.get<ui::EditBox>("ChEdit").text(), "16");
    out.take();
    keyDown(Qt::Key_Z);
    keyUp(Qt::Key_Z);
    // Up raises the first controller, number 1, by 2 from 0, hence value 2 on BFh.
    keyDown(Qt::Key_Up);
    EXPECT_EQ(out.take(), (Msgs{{0x9F, 60, 100}, {0x9F, 60, 0}, {0xBF, 1, 2}}));
}

TEST_F(Keyboard, ControllerRowsSendTheirItemsNumberSkipping32)
{
    auto& num = kb.get<ui::ComboBox>("CtrlChngNum");
    auto& bar = kb.get<ui::ScrollBar>("CtrlChngBar");
    ASSERT_EQ(num.itemCount(), 94);
    // Every item sends the number its text shows.
    for (int i = 0; i < num.itemCount(); ++i) {
        num.userSelect(i);
        // Alternating the bar between 5 and 6 makes every pass a real change of position, so each
        // selection gives exactly one message to check.
        bar.setPosition(bar.position() == 5 ? 6 : 5);
        ASSERT_EQ(out.sent.size(), 1u);
        // The expected number is read from the item's first two digits, so the list's text and the
        // number sent must agree.
        EXPECT_EQ(out.sent[0][1], std::stoi(num.items()[i].substr(0, 2))) << num.items()[i];
        out.take();
    }
    EXPECT_EQ(num.items()[30], "31:-------");
    EXPECT_EQ(num.items()[31], "33:-------");
    // CtrlChngNumber maps an item index to its controller number and jumps from 31 to 33, past 32.
    EXPECT_EQ(core::CtrlChngNumber(30), 31);
    EXPECT_EQ(core::CtrlChngNumber(31), 33);
}

TEST_F(Keyboard, ArrowKeysAndBarsSendTheControllersAndShowTheirValues)
{
    // The first row starts on controller 1 and the second on 74 (4Ah).
    EXPECT_EQ(kb.get<ui::ComboBox>("CtrlChngNum").text(), "01:MW");
    EXPECT_EQ(kb.get<ui::ComboBox>("CtrlChngNum2").text(), "74:Bright");
    // Up and Down move the first bar by 2, giving 2, 4, 2 and 0, and a press at 0 sends nothing;
    // Right and Left step the second row the same way.
    keyDown(Qt::Key_Up);
    keyDown(Qt::Key_Up);
    keyDown(Qt::Key_Down);
    keyDown(Qt::Key_Down);
    keyDown(Qt::Key_Down);  // already 0: nothing moves
    keyDown(Qt::Key_Right);
    // Setting the bar directly also sends, here 40h = 64, and Left then steps it down to 62.
    kb.get<ui::ScrollBar>("CtrlChngBar2").setPosition(64);
    keyDown(Qt::Key_Left);
    EXPECT_EQ(kb.get<ui::EditBox>("CtrlChngEdit2").text(), "62");
    kb.get<ui::ComboBox>("CtrlChngNum2").userSelect(0);  // a new choice sends nothing by itself
    EXPECT_EQ(out.take(), (Msgs{{0xB0, 1, 2}, {0xB0, 1, 4}, {0xB0, 1, 2}, {0xB0, 1, 0},
                                {0xB0, 0x4A, 2}, {0xB0, 0x4A, 0x40}, {0xB0, 0x4A, 62}}));
}

TEST_F(Keyboard, ResetGoesOutFromTheButtonTheMenuAndOnDeactivation)
{
    // The button click and the menu handler ResetButtonClick send the same three controllers.
    kb.get<ui::Button>("ResetButton").click();
    EXPECT_EQ(out.take(), kResetCh1);
    kb.ResetButtonClick();
    EXPECT_EQ(out.take(), kResetCh1);

    // setPosition moves the channel to 5 without sending a reset, so the later messages go out on
    // 94h and B4h.
    kb.get<ui::UpDown>("ChUpDown").setPosition(5);
    keyDown(Qt::Key_Z);  // held while the user switches to another window
    ui::Window other("MainForm", ui::WindowKind::Main);
    other.setClientSize(200, 100);
    other.show();
    other.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.widget()));
    // Losing activation sends the reset on the current channel, and no note-off follows Z's
    // note-on.
    EXPECT_EQ(out.take(), (Msgs{{0x94, 60, 100}, {0xB4, 120, 0}, {0xB4, 121, 0}, {0xB4, 123, 0}}));

    // Z's release went to the other window; back here, Z plays again at once.
    kb.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(kb.widget()));
    // A fresh note-on here shows that deactivation also forgot Z as held, even though its release
    // never arrived.
    keyDown(Qt::Key_Z);
    EXPECT_EQ(out.take(), (Msgs{{0x94, 60, 100}}));
}

TEST_F(Keyboard, WheelTurnsOffTheLastMouseNoteAndStepsTheVelocityBy4)
{
    auto& vel = kb.get<ui::EditBox>("VelocityEdit");
    // The click makes 37 the last mouse note, which each wheel notch then turns off.
    press(40, 30);
    release(40, 30);
    out.take();
    // Each full notch of 120 moves the velocity by 4: +120 gives 104, and -240 is two notches down
    // to 96.
    wheel(120);
    EXPECT_EQ(vel.text(), "104");
    wheel(-240);
    EXPECT_EQ(vel.text(), "96");
    wheel(60);  // half a notch: nothing yet
    wheel(60);
    EXPECT_EQ(vel.text(), "100");
    // Four note-offs for four notches: one, then two, then one from the two half notches together.
    EXPECT_EQ(out.take(), (Msgs{{0x90, 37, 0}, {0x90, 37, 0}, {0x90, 37, 0}, {0x90, 37, 0}}));
    // Ten notches from 100 would reach 140, but the velocity stops at 127.
    for (int i = 0; i < 10; ++i) wheel(120);
    EXPECT_EQ(vel.text(), "127");
    keyDown(Qt::Key_X);
    // X plays note 62 at the new velocity of 127.
    EXPECT_EQ(out.take().back(), (Msg{0x90, 62, 127}));
}
