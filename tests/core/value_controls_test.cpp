// The value-control families on controls of their own: what each text, key, drag and refresh
// leaves in the edit box, on the bar, in the store and on the wire.
#include "core/value_controls.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/midi/recording_backend.h"

using namespace qp;
using core::BarMember;
using core::Family;
using core::fieldOf;
using core::Select;
using core::Shown;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A parameter change as it leaves with device number 0.
Bytes pc(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t dh, std::uint8_t dl)
{
    // Ten bytes in order: the exclusive start F0, a fixed three-byte head, the address high, mid
    // and low bytes, the data high and low bytes, and the end byte F7. A value below 128 goes in
    // dl with dh 0.
    return {0xF0, 0x43, 0x10, 0x5E, ah, am, al, dh, dl, 0xF7};
}

// Every test gets a fresh window with the part, voice and operator tabs and eight bar/edit pairs
// registered with one ValueControls, and an output that records every message sent.
struct Families : ::testing::Test {
    midi::RecordingBackend midi;
    std::unique_ptr<midi::MidiOutput> out;
    ui::Window window{"Families", ui::WindowKind::Main};
    core::ParameterStore store{};
    tables::DisplayTables tables;
    core::Protocol proto;
    std::uint8_t updating = 0;
    // Declared after window, updating, store, tables and proto because the context holds
    // references to all five, and members are built in declaration order.
    core::ValueControls families{core::FamilyContext{window, updating, store, tables, proto}};
    // Maps each stem to the BarPair that families.add returned, so tests can reach a pair by name.
    std::map<std::string, const core::BarPair*> pairs;

    Families()
    {
        // One recorded output, opened as index 0 and handed to the protocol, so each send shows up
        // in midi.sentMessages().
        midi.addOutput("RO1V Out");
        out = midi.openOutput(0).port;
        proto.setOutput(out.get());
        // The display tables are filled before any pair is shown.
        tables::InitDisplayTables(tables);
        store.PfmFseq.SpeedSelect = 1;  // the speed in percent is on the wire
        window.add<ui::TabControl>("Pfm_PartTab", "").setTabs({"Part1", "Part2", "Part3", "Part4"});
        window.add<ui::TabControl>("Vc_VoiceTab", "").setTabs({"Voice1", "Voice2", "Voice3", "Voice4"});
        // Sixteen tabs: VOp1..VOp8 at indexes 0..7, then UOp1..UOp8 at 8..15. Index 10 is
        // therefore UOp3, which the operator test relies on.
        std::vector<std::string> ops;
        for (const char* kind : {"VOp", "UOp"})
            for (int k = 1; k <= 8; ++k) ops.push_back(kind + std::to_string(k));
        window.add<ui::TabControl>("Vc_OperatorTab", "").setTabs(ops);
        // A plain edit box with no family, used only to move the focus off the pair under test.
        window.add<ui::EditBox>("Elsewhere", "");

        // Part volume: plain 0..127, part from the tab.
        add({.stem = "Volume", .field = &fieldOf(&core::TPfmPart::Volume), .select = Select::Part, .largeStep = 10});
        // A formant offset: signed around 64.
        add({.stem = "Formant", .family = Family::Signed, .field = &fieldOf(&core::TPfmPart::Formant),
             .select = Select::Part, .largeStep = 10, .shown = Shown::Signed, .centre = 64});
        // The strip's note shift: signed around 24, Page keys by 4.
        add({.stem = "Noteshift", .family = Family::Signed, .field = &fieldOf(&core::TPfmCommon::Noteshift),
             .largeStep = 10, .pageStep = 4, .shown = Shown::Signed, .centre = 24});
        // A loop end: 0..511, sent in two 7-bit halves.
        add({.stem = "LoopEnd", .field = &fieldOf(&core::TPfmFseq::LoopEnd), .min = 0, .max = 511, .largeStep = 10});
        // A value 0..7 shown 1..8.
        add({.stem = "PlusOne", .field = &fieldOf(&core::TPfmFseq::SpeedVel), .largeStep = 1, .shown = Shown::PlusOne});
        // Filter EG time and level on vertical bars: shown 99 - p and +-(50 - p), keys reversed.
        add({.stem = "EGTime", .field = &fieldOf(&core::TVcCommon::FilterEGTime1), .select = Select::Voice,
             .largeStep = 1, .reversedKeys = true, .shown = Shown::Reversed99},
            ui::Orientation::Vertical);
        // Shown 50 - p, while the tests expect 100 - p on the wire. For example, p 40 is shown
        // "+10" and sent as 60.
        add({.stem = "EGLevel", .family = Family::Signed, .field = &fieldOf(&core::TVcCommon::FilterEGLv1),
             .select = Select::Voice, .rest = 50, .largeStep = 1, .reversedKeys = true,
             .shown = Shown::SignedReversed, .centre = 50},
            ui::Orientation::Vertical);
        // The formant-sequence speed: read-only text p x 0.1 + 10, Page keys by 500.
        add({.stem = "Speed", .family = Family::ReadOnly, .field = &fieldOf(&core::TPfmFseq::Speed), .rest = 900,
             .largeStep = 100, .pageStep = 500, .shown = Shown::Text, .maxLength = 5,
             .text = [](int p) { return std::to_string((p + 100) / 10) + "." + std::to_string((p + 100) % 10); }});

        // QTest key clicks and focus checks need a visible, active window, so the constructor
        // waits until activation is confirmed.
        window.setClientSize(400, 300);
        window.show();
        window.widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    }

    // Creates the "<stem>Bar" and "<stem>Edit" controls before families.add is called, so the
    // pair's controls already exist under those names when it is registered.
    void add(BarMember m, ui::Orientation o = ui::Orientation::Horizontal)
    {
        window.add<ui::ScrollBar>(m.stem + "Bar", "", o);
        window.add<ui::EditBox>(m.stem + "Edit", "");
        // Copied before the move, because m.stem can't be used as the map key once m has been
        // moved into families.add.
        const std::string stem = m.stem;
        pairs[stem] = &families.add(std::move(m));
    }

    // pairs.at throws std::out_of_range for a stem that was never added.
    const core::BarPair& pair(const std::string& stem) { return *pairs.at(stem); }

    // Shows a stored position as a refresh does, then forgets what was sent.
    void start(const core::BarPair& p, int position)
    {
        // With the flag raised, show only sets the bar and edit box. Clearing the log and Modified
        // afterwards means each case sees only what its own input causes.
        updating = 1;
        families.show(p, position);
        updating = 0;
        midi.clearLog();
        proto.Modified = 0;
    }
};

// One typed-text case. start is the position shown first, typed replaces the whole edit text, and
// text, selection, position and sent are the expected state afterwards.
struct EditCase {
    const char* what;
    std::string stem;
    int start;
    std::string typed;
    std::string text;  // the edit box afterwards
    int selStart, selLength;
    int position;
    std::vector<Bytes> sent;
};

}  // namespace

TEST_F(Families, TypedTextIsRepairedAndMovesTheBar)
{
    // Worked numbers: 300 = 2*128 + 44 gives data 02 2C, and 511 = 3*128 + 127 gives 03 7F.
    // Formant "5" is 64 + 5 = 69 = 0x45. "+99" clamps to +63 (127) and "-70" to -64 (0). An
    // emptied box shows the rest value with it selected (0,1 or 0,2). A rejected letter restores
    // the bar's text, such as 10 - 64 = "-54".
    const std::vector<EditCase> cases = {
        // Plain numbers, part 1 (AH 30), range 0..127.
        {"letter", "Volume", 45, "x", "45", 1, 0, 45, {}},
        {"letter after digits", "Volume", 45, "4x", "45", 2, 0, 45, {}},
        {"sign in a plain number", "Volume", 45, "-5", "45", 2, 0, 45, {}},
        {"non-ASCII character", "Volume", 45, "4\xC3\xA9", "45", 2, 0, 45, {}},
        {"emptied", "Volume", 45, "", "0", 0, 1, 0, {pc(0x30, 0, 0x0B, 0, 0)}},
        {"inside", "Volume", 10, "64", "64", 2, 0, 64, {pc(0x30, 0, 0x0B, 0, 0x40)}},
        {"above", "Volume", 10, "200", "127", 3, 0, 127, {pc(0x30, 0, 0x0B, 0, 0x7F)}},
        {"above, bar already at the end", "Volume", 127, "200", "127", 3, 0, 127, {}},
        {"leading zeros", "Volume", 10, "007", "7", 1, 0, 7, {pc(0x30, 0, 0x0B, 0, 0x07)}},
        {"leading zero, same value", "Volume", 5, "05", "05", 2, 0, 5, {}},
        // The range is the bar's own: 300 stands in 0..511.
        {"wide range", "LoopEnd", 10, "300", "300", 3, 0, 300, {pc(0x10, 0, 0x1E, 0x02, 0x2C)}},
        {"wide range, above", "LoopEnd", 10, "600", "511", 3, 0, 511, {pc(0x10, 0, 0x1E, 0x03, 0x7F)}},
        // Shown p + 1.
        {"p+1 below", "PlusOne", 3, "0", "1", 1, 0, 0, {pc(0x10, 0, 0x22, 0, 0)}},
        {"p+1 above", "PlusOne", 3, "9", "8", 1, 0, 7, {pc(0x10, 0, 0x22, 0, 7)}},
        {"p+1 emptied", "PlusOne", 3, "", "1", 0, 1, 0, {pc(0x10, 0, 0x22, 0, 0)}},
        // Shown 99 - p, sent 99 - p (voice 1: AH 40).
        {"99-p emptied", "EGTime", 45, "", "0", 0, 1, 99, {pc(0x40, 0, 0x69, 0, 0)}},
        {"99-p typed", "EGTime", 45, "30", "30", 2, 0, 69, {pc(0x40, 0, 0x69, 0, 30)}},
        {"99-p letter", "EGTime", 45, "x", "54", 1, 0, 45, {}},
        // Signed around 64.
        {"signed digit", "Formant", 64, "5", "+5", 2, 0, 69, {pc(0x30, 0, 0x1D, 0, 0x45)}},
        {"signed, same value", "Formant", 69, "5", "+5", 2, 0, 69, {}},
        {"signed +05, same value", "Formant", 69, "+05", "+5", 2, 0, 69, {}},
        {"signed -0", "Formant", 64, "-0", "+0", 2, 0, 64, {}},
        {"signed lone minus", "Formant", 64, "-", "-", 1, 0, 64, {}},
        {"signed lone plus", "Formant", 70, "+", "+", 1, 0, 70, {}},
        {"signed above", "Formant", 64, "+99", "+63", 3, 0, 127, {pc(0x30, 0, 0x1D, 0, 0x7F)}},
        {"signed above, bar already at the end", "Formant", 127, "+70", "+63", 3, 0, 127, {}},
        {"signed below", "Formant", 64, "-70", "-64", 3, 0, 0, {pc(0x30, 0, 0x1D, 0, 0)}},
        {"signed misplaced sign", "Formant", 69, "5-", "+5", 0, 2, 69, {}},
        {"signed letter", "Formant", 10, "x", "-54", 2, 0, 10, {}},
        {"signed emptied", "Formant", 10, "", "+0", 0, 2, 64, {pc(0x30, 0, 0x1D, 0, 0x40)}},
        // Signed around 50 the other way round: shown 50 - p, sent 100 - p.
        {"reversed signed", "EGLevel", 50, "+10", "+10", 3, 0, 40, {pc(0x40, 0, 0x66, 0, 60)}},
        {"reversed signed emptied", "EGLevel", 40, "", "+0", 0, 2, 50, {pc(0x40, 0, 0x66, 0, 50)}},
    };
    // Each case restarts from its own position under the flag, so the cases don't depend on their
    // order for what is shown, only for what is stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& p = pair(c.stem);
        start(p, c.start);
        p.edit.setFocus();  // typing happens where the focus is
        p.edit.setText(c.typed);
        EXPECT_EQ(p.edit.text(), c.text);
        EXPECT_EQ(p.edit.selStart(), c.selStart);
        EXPECT_EQ(p.edit.selLength(), c.selLength);
        EXPECT_EQ(p.bar.position(), c.position);
        EXPECT_EQ(midi.sentMessages(), c.sent);
        // Modified is 1 exactly when the case sent something. A repaired text that lands on the
        // current position leaves both untouched.
        EXPECT_EQ(proto.Modified, c.sent.empty() ? 0 : 1);
    }
    // What was sent is what is stored, in the part and voice the tabs chose.
    EXPECT_EQ(store.PfmPart[0].Volume, 7);
    // The store keeps each member's last sent position, not the later start positions, since start
    // runs under the flag. Volume's last send was 7 even though a later case started at 5. EGTime
    // stores p = 69 while the wire carried 99 - 69 = 30.
    EXPECT_EQ(store.PfmFseq.LoopEnd, 511);
    EXPECT_EQ(store.Voice[0].Common.FilterEGTime1, 69);
    EXPECT_EQ(store.Voice[0].Common.FilterEGLv1, 50);
}

// A lone sign is kept as typed until a digit arrives. If it is still alone when the focus leaves,
// the box gets back the bar's text and nothing is sent.
TEST_F(Families, ALoneSignWaitsForDigitsAndLeavingRestoresTheBarsText)
{
    const auto& p = pair("Formant");
    start(p, 64);
    p.edit.setFocus();
    QTest::keyClicks(p.edit.widget(), "-");  // replaces the selected "+0"
    EXPECT_EQ(p.edit.text(), "-");
    // "-3" around centre 64 is position 61, which is sent as the data byte 61.
    QTest::keyClicks(p.edit.widget(), "3");
    EXPECT_EQ(p.edit.text(), "-3");
    EXPECT_EQ(p.bar.position(), 61);
    EXPECT_EQ(midi.sentMessages(), (std::vector<Bytes>{pc(0x30, 0, 0x1D, 0, 61)}));

    midi.clearLog();
    // The lone "-" sends nothing, and moving the focus to another box restores "-3" from the bar.
    p.edit.setText("-");
    window.get<ui::EditBox>("Elsewhere").setFocus();
    EXPECT_EQ(p.edit.text(), "-3");
    EXPECT_EQ(p.bar.position(), 61);
    EXPECT_TRUE(midi.sentMessages().empty());
}

// Taking the focus selects the whole text. Backspace then empties the box, which becomes a
// selected "0" and sends 0. The next digit replaces that zero, giving "7" rather than "07".
TEST_F(Families, AnEmptiedBoxTakesTheNextDigitTyped)
{
    const auto& p = pair("Volume");
    start(p, 45);
    p.edit.setFocus();
    QTest::keyClick(p.edit.widget(), Qt::Key_Backspace);  // the focus selected all
    EXPECT_EQ(p.edit.text(), "0");
    QTest::keyClicks(p.edit.widget(), "7");
    EXPECT_EQ(p.edit.text(), "7");
    EXPECT_EQ(midi.sentMessages(), (std::vector<Bytes>{pc(0x30, 0, 0x0B, 0, 0), pc(0x30, 0, 0x0B, 0, 7)}));
}

// Page keys move by the member's pageStep where one is set (4 for Noteshift, 500 for Speed) and by
// 10 in the other cases here. Arrow keys move by 1. Every move clamps to the bar's range and sends
// only when the position changes.
TEST_F(Families, StepKeysMoveTheBarByTheMembersStep)
{
    struct Case {
        const char* what;
        std::string stem;
        int start;
        int key;
        int position;
        std::string text;
        std::vector<Bytes> sent;
    };
    // Noteshift 46 + 4 clamps at 48, shown 48 - 24 = "+24". EGTime page up from 5 clamps at 0,
    // shown 99 - 0 = "99". EGLevel Up from 50 goes to 49, shown "+1" and sent 100 - 49 = 51. The
    // Speed text for 1400 is (1400 + 100) / 10 = 150 and remainder 0, giving "150.0".
    const std::vector<Case> cases = {
        {"page up to the end", "Volume", 120, Qt::Key_PageUp, 127, "127", {pc(0x30, 0, 0x0B, 0, 0x7F)}},
        {"page up at the end", "Volume", 127, Qt::Key_PageUp, 127, "127", {}},
        {"page down", "Volume", 50, Qt::Key_PageDown, 40, "40", {pc(0x30, 0, 0x0B, 0, 40)}},
        {"up", "Volume", 50, Qt::Key_Up, 51, "51", {pc(0x30, 0, 0x0B, 0, 51)}},
        {"down at the start", "Volume", 0, Qt::Key_Down, 0, "0", {}},
        {"other key", "Volume", 50, Qt::Key_Home, 50, "50", {}},
        {"step 4 up to the end", "Noteshift", 46, Qt::Key_PageUp, 48, "+24", {pc(0x10, 0, 0x12, 0, 48)}},
        {"step 4 down", "Noteshift", 24, Qt::Key_PageDown, 20, "-4", {pc(0x10, 0, 0x12, 0, 20)}},
        // Vertical envelope bars: the keys raise the shown value.
        {"reversed page up", "EGTime", 5, Qt::Key_PageUp, 0, "99", {pc(0x40, 0, 0x69, 0, 99)}},
        {"reversed page down", "EGTime", 5, Qt::Key_PageDown, 15, "84", {pc(0x40, 0, 0x69, 0, 84)}},
        {"reversed up", "EGLevel", 50, Qt::Key_Up, 49, "+1", {pc(0x40, 0, 0x66, 0, 51)}},
        {"reversed down", "EGLevel", 50, Qt::Key_Down, 51, "-1", {pc(0x40, 0, 0x66, 0, 49)}},
        // Read-only text, 14 bits: 1400 + 100 = 0B 5C.
        {"read-only page up", "Speed", 900, Qt::Key_PageUp, 1400, "150.0", {pc(0x10, 0, 0x18, 0x0B, 0x5C)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& p = pair(c.stem);
        start(p, c.start);
        // The key goes straight to the edit box widget. No setFocus is needed because QTest
        // delivers the event to that widget.
        QTest::keyClick(p.edit.widget(), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(p.bar.position(), c.position);
        EXPECT_EQ(p.edit.text(), c.text);
        EXPECT_EQ(midi.sentMessages(), c.sent);
    }
}

TEST_F(Families, DraggingSendsEveryPositionAndLeavesTheFocusInTheEditBox)
{
    const auto& p = pair("Volume");
    // Tab index 2 selects part 3, so the address high byte becomes 0x32 instead of 0x30.
    window.get<ui::TabControl>("Pfm_PartTab").userSelect(2);  // part 3: AH 32
    start(p, 10);
    window.get<ui::EditBox>("Elsewhere").setFocus();
    auto* bar = static_cast<QScrollBar*>(p.bar.widget());
    // Holding the slider down while setting positions is a drag. Each of the three intermediate
    // positions is sent, not only the final one.
    bar->setSliderDown(true);
    for (int position : {11, 12, 13}) bar->setSliderPosition(position);
    bar->setSliderDown(false);
    EXPECT_EQ(midi.sentMessages(), (std::vector<Bytes>{pc(0x32, 0, 0x0B, 0, 11), pc(0x32, 0, 0x0B, 0, 12),
                                                        pc(0x32, 0, 0x0B, 0, 13)}));
    // After the drag the focus ends in the pair's edit box, though it was in "Elsewhere" before.
    EXPECT_TRUE(p.edit.focused());
    EXPECT_EQ(p.edit.text(), "13");
    EXPECT_EQ(store.PfmPart[2].Volume, 13);
    // Only part 3's volume changes. Part 1 keeps 0 because the part tab decides which part is
    // written.
    EXPECT_EQ(store.PfmPart[0].Volume, 0);
}

// Shows bars, choices and a pan pair under the flag. Each must set its control only: nothing is
// stored, nothing is sent, and Modified stays 0.
TEST_F(Families, ARefreshUnderTheFlagStoresAndSendsNothing)
{
    window.add<ui::ComboBox>("Ch", "").setItems({"1", "2", "all", "off"});
    window.add<ui::RadioGroup>("InsSw", "").setItems({"off", "on"});
    window.add<ui::ScrollBar>("PanBar", "");
    window.add<ui::ComboBox>("Pan", "").setItems({"L", "C", "R"});
    const auto& ch = families.add(core::ChoiceMember{.name = "Ch", .field = &fieldOf(&core::TPfmCommon::Ch)});
    const auto& insSw = families.add(
        core::ChoiceMember{.name = "InsSw", .field = &fieldOf(&core::TPfmPart::InsEffectSw), .select = Select::Part});
    const auto& pan =
        families.add(core::PanMember{.stem = "Pan", .field = &fieldOf(&core::TPfmCommon::Pan), .offset = 1});

    updating = 1;
    families.show(pair("Volume"), 100);
    families.show(pair("Formant"), 70);
    families.show(ch, 2);
    families.show(insSw, 1);
    families.show(pan, 64);
    // Text typed under the flag still moves the bar: 24 + 5 = 29. The store and the wire stay
    // untouched.
    pair("Noteshift").edit.setText("+5");  // the edit handlers run: the bar moves, nothing more
    updating = 0;

    EXPECT_TRUE(midi.sentMessages().empty());
    EXPECT_EQ(proto.Modified, 0);
    EXPECT_EQ(store.PfmPart[0].Volume, 0);
    EXPECT_EQ(store.PfmCommon.Noteshift, 0);
    EXPECT_EQ(pair("Volume").edit.text(), "100");
    // Formant position 70 is shown as 70 - 64 = "+6".
    EXPECT_EQ(pair("Formant").edit.text(), "+6");
    EXPECT_EQ(pair("Noteshift").bar.position(), 29);
    EXPECT_EQ(pan.bar.position(), 64);
    EXPECT_EQ(dynamic_cast<ui::ComboBox&>(ch.control).itemIndex(), 2);
    EXPECT_EQ(dynamic_cast<ui::RadioGroup&>(insSw.control).itemIndex(), 1);
    // The radio group shows item 1 while the store keeps 0, since show does not write the store.
    EXPECT_EQ(store.PfmPart[0].InsEffectSw, 0);
}

// A choice stores its item index and sends it. The channel list sends index 16 as 0x10 and 17 as
// 0x7F, as the expected messages show.
TEST_F(Families, ChoicesStoreAndSendTheirIndex)
{
    window.add<ui::ComboBox>("Ch", "").setItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                                   "14", "15", "16", "all", "off"});
    window.add<ui::RadioGroup>("InsSw", "").setItems({"off", "on"});
    window.add<ui::CheckBox>("Sustain", "");
    families.add(core::ChoiceMember{.name = "Ch", .field = &fieldOf(&core::TPfmCommon::Ch)});
    std::vector<int> seen;
    // The also callback runs after a user change and receives the chosen index. Here it fires
    // once, with 1.
    families.add(core::ChoiceMember{.name = "InsSw", .field = &fieldOf(&core::TPfmPart::InsEffectSw),
                                    .select = Select::Part, .also = [&](int i) { seen.push_back(i); }});
    families.add(core::ChoiceMember{.name = "Sustain", .field = &fieldOf(&core::TPfmPart::SustainRcvSw),
                                    .select = Select::Part});
    window.get<ui::EditBox>("VolumeEdit").setFocus();
    // Part tab index 1 selects part 2, so the part choices go to address high 0x31 and to
    // PfmPart[1].
    window.get<ui::TabControl>("Pfm_PartTab").userSelect(1);

    window.get<ui::ComboBox>("Ch").userSelect(16);
    window.get<ui::ComboBox>("Ch").userSelect(17);
    window.get<ui::ComboBox>("Ch").userSelect(3);
    window.get<ui::RadioGroup>("InsSw").userClick(1);
    // Checking the box stores and sends 1 at its own address, as a choice with two states.
    window.get<ui::CheckBox>("Sustain").setChecked(true);

    EXPECT_EQ(midi.sentMessages(), (std::vector<Bytes>{pc(0x00, 0, 0x09, 0, 0x10), pc(0x00, 0, 0x09, 0, 0x7F),
                                                        pc(0x00, 0, 0x09, 0, 3), pc(0x31, 0, 0x14, 0, 1),
                                                        pc(0x31, 0, 0x2D, 0, 1)}));
    EXPECT_EQ(store.PfmCommon.Ch, 3);
    EXPECT_EQ(store.PfmPart[1].InsEffectSw, 1);
    EXPECT_EQ(store.PfmPart[1].SustainRcvSw, 1);
    EXPECT_EQ(seen, std::vector<int>{1});
    // The focus stays where it was.
    EXPECT_TRUE(window.get<ui::EditBox>("VolumeEdit").focused());
}

// A pan pair is a bar and a list kept in step. With offset 1, list item i stands for position i +
// 1. Picking an item moves the bar, and the bar's move is what is sent.
TEST_F(Families, PanBarAndListMoveTogetherAndOnlyTheBarSends)
{
    window.add<ui::ScrollBar>("PanBar", "");
    std::vector<std::string> texts;
    for (int p = 1; p <= 127; ++p) texts.push_back(std::to_string(p));
    window.add<ui::ComboBox>("Pan", "").setItems(texts);
    const auto& pan =
        families.add(core::PanMember{.stem = "Pan", .field = &fieldOf(&core::TPfmCommon::Pan), .offset = 1});
    updating = 1;
    families.show(pan, 10);
    updating = 0;
    window.get<ui::EditBox>("Elsewhere").setFocus();

    // Index 63 plus the offset gives position 64, which is sent. Picking the same item again
    // changes nothing and sends nothing.
    pan.list.userSelect(63);  // the centre, 64
    pan.list.userSelect(63);  // the item already shown
    pan.bar.setPosition(127);
    EXPECT_EQ(midi.sentMessages(), (std::vector<Bytes>{pc(0x10, 0, 0x11, 0, 64), pc(0x10, 0, 0x11, 0, 127)}));
    // Bar position 127 minus the offset selects item 126.
    EXPECT_EQ(pan.list.itemIndex(), 126);
    EXPECT_EQ(store.PfmCommon.Pan, 127);
    // The list ends with the focus, after the user's pick moved it away from "Elsewhere".
    EXPECT_TRUE(pan.list.focused());
}

// Select::Operator takes the voice from the voice tab and the operator from the operator tab. Tabs
// 8..15 switch to unvoicedField and the unvoiced addresses.
TEST_F(Families, OperatorMembersFollowTheVoiceAndOperatorTabs)
{
    window.add<ui::ScrollBar>("Vc_OpOutLvlBar", "");
    window.add<ui::EditBox>("Vc_OpOutLvlEdit", "");
    const auto& level = families.add(BarMember{.stem = "Vc_OpOutLvl", .field = &fieldOf(&core::TVcVoicedOp::OutputLvl),
                                               .select = Select::Operator, .largeStep = 1,
                                               .unvoicedField = &fieldOf(&core::TVcUnvoicedOp::OutputLvl)});
    window.get<ui::TabControl>("Vc_VoiceTab").userSelect(2);
    window.get<ui::TabControl>("Vc_OperatorTab").userSelect(3);  // voiced operator 4
    level.bar.setPosition(40);
    window.get<ui::TabControl>("Vc_OperatorTab").userSelect(10);  // unvoiced operator 3
    level.bar.setPosition(41);
    // Voice tab 2 gives voice 3 (high byte 0x62). Voiced operator 4 is mid 3, low 0x16. Unvoiced
    // operator 3 is mid 2, low 0x2E.
    EXPECT_EQ(midi.sentMessages(), (std::vector<Bytes>{pc(0x62, 3, 0x16, 0, 40), pc(0x62, 2, 0x2E, 0, 41)}));
    EXPECT_EQ(store.Voice[2].VoicedOp[3].OutputLvl, 40);
    EXPECT_EQ(store.Voice[2].UnvoicedOp[2].OutputLvl, 41);
}

// add throws std::logic_error when no largeStep is given, when Shown::Signed is used without the
// Signed family, or when the Signed family is used with the default display.
TEST_F(Families, AMemberThatCantReadBackItsTextIsRefused)
{
    window.add<ui::ScrollBar>("BadBar", "");
    window.add<ui::EditBox>("BadEdit", "");
    const auto& field = fieldOf(&core::TPfmPart::Volume);
    EXPECT_THROW(families.add(BarMember{.stem = "Bad", .field = &field}), std::logic_error);  // no large step
    EXPECT_THROW(families.add(BarMember{.stem = "Bad", .field = &field, .largeStep = 1, .shown = Shown::Signed}),
                 std::logic_error);
    EXPECT_THROW(families.add(BarMember{.stem = "Bad", .family = Family::Signed, .field = &field, .largeStep = 1}),
                 std::logic_error);
}
