// The PartParameter sheet: what a refresh shows and greys out, and what each value sends.
#include <QTest>

#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {

// Every test starts after stopStartUpTransfer(). The helpers find controls by the "Pfm_Part_"
// prefix, so a row stem such as "Volume" names "VolumeText", "VolumeBar" and "VolumeEdit".
struct PartSheet : test::PageTest {
    PartSheet() { stopStartUpTransfer(); }
    // The plain Control view serves the enabled and visible checks that labels, lists and radio
    // groups share.
    ui::Control& control(const std::string& name) { return *form->Form().find("Pfm_Part_" + name); }
    ui::ScrollBar& bar(const std::string& stem) { return get<ui::ScrollBar>("Pfm_Part_" + stem + "Bar"); }
    ui::EditBox& edit(const std::string& stem) { return get<ui::EditBox>("Pfm_Part_" + stem + "Edit"); }
    ui::RadioGroup& radio(const std::string& name) { return get<ui::RadioGroup>("Pfm_Part_" + name); }
    ui::ComboBox& list(const std::string& name) { return get<ui::ComboBox>("Pfm_Part_" + name); }
    // Acts as typing does: the box takes focus before its text is replaced. The tests then read
    // the text back to see the clamped value.
    void type(const std::string& stem, const std::string& text)
    {
        edit(stem).setFocus();
        edit(stem).setText(text);
    }
    // One key click on the edit box's widget; the tests use it for the PageUp and PageDown steps.
    void key(const std::string& stem, Qt::Key k) { QTest::keyClick(edit(stem).widget(), k); }
    // Whether every control of the rows (label, bar, edit box) is enabled; -1 when they differ.
    int rowsEnabled(std::initializer_list<const char*> stems)
    {
        // -2 means no control has been seen yet, so an empty list of stems returns -2.
        int state = -2;
        for (const char* stem : stems)
            for (const char* role : {"Text", "Bar", "Edit"}) {
                const int on = control(std::string(stem) + role).enabled() ? 1 : 0;
                // The first control sets the state, an equal one keeps it, and any difference
                // makes it -1 for good, because 0 or 1 never equals -1. For example, label on then
                // bar off gives 1, then -1.
                state = state == -2 || state == on ? on : -1;
            }
        return state;
    }
};

// The send rows, which are greyed out while the part's InsEffectSw is 1.
const std::initializer_list<const char*> kLevels = {"DryLevel", "ReverbSend", "VariationSend"};
// The filter and second LFO rows, which are greyed out while the part's FilterSw is 0.
const std::initializer_list<const char*> kFilter = {"FilterFreq", "FilterReso", "FilterEGDepth", "LFO2Speed",
                                                    "LFO2FltMod"};

}  // namespace

// Checks the captions and list items the sheet builds, then the bar ranges and edit-box lengths
// that differ between rows.
TEST_F(PartSheet, TheLayoutsCaptionsAndItemsAsTheSynthesizerNamesThem)
{
    EXPECT_EQ(get<ui::Label>("Pfm_Part_BankNumText").caption(), "Bank & Program Number");
    EXPECT_EQ(radio("PortaSw").caption(), "Portament Sw");
    EXPECT_EQ(radio("PortaMode").items(), (std::vector<std::string>{"fingerd", "fulltime"}));
    EXPECT_EQ(radio("MonoPriority").items(), (std::vector<std::string>{"last", "top", "bottom", "first"}));
    const auto banks = list("BankNum").items();
    // Thirteen banks; index 0 is the bank-off item that a later test selects.
    ASSERT_EQ(banks.size(), 13u);
    EXPECT_EQ(banks[1], "Int");
    EXPECT_EQ(banks[12], "PrK");
    const auto channels = list("RcvCh").items();
    // Items 0 to 15 are channels "01" to "16", 16 is "pfm" and 17 is "off". These indices are the
    // RcvCh values that the store holds.
    ASSERT_EQ(channels.size(), 18u);
    EXPECT_EQ(channels[0], "01");
    EXPECT_EQ(channels[16], "pfm");
    EXPECT_EQ(channels[17], "off");
    // The range end lists only the sixteen channels.
    EXPECT_EQ(list("RcvChMax").itemCount(), 16);
    const auto notes = list("NoteLimitHigh").items();
    ASSERT_EQ(notes.size(), 128u);
    EXPECT_EQ(notes[0], "C -2");
    // Index 60 is "C 3", so the octave is index / 12 minus 2: 0 gives "C -2" and 127 gives "G 8".
    EXPECT_EQ(notes[60], "C 3");
    EXPECT_EQ(notes[127], "G 8");
    const auto pans = list("Pan").items();
    ASSERT_EQ(pans.size(), 128u);
    EXPECT_EQ(pans[0], "Rnd");
    EXPECT_EQ(pans[1], "L63");
    // Index minus 64 gives the side and amount: 1 is L63, 127 is R63, and 64 is centre, written
    // with a leading space. Index 0 is "Rnd".
    EXPECT_EQ(pans[64], " C");
    EXPECT_EQ(pans[127], "R63");
    // Ranges and lengths the rows differ in.
    EXPECT_EQ(bar("PBRange").max(), 72);
    EXPECT_EQ(bar("VelLimitLow").min(), 1);
    EXPECT_EQ(bar("PanMod").max(), 99);
    EXPECT_EQ(edit("PanMod").maxLength(), 2);
    EXPECT_EQ(edit("ReserveNote").maxLength(), 2);
}

TEST_F(PartSheet, ARefreshShowsThePartAndGreysOutWhatItsSwitchesTurnOff)
{
    // Part 3 has every switch set to grey its rows and is muted. Part 1 has the opposite settings
    // for the second half of the test.
    auto& part3 = store().PfmPart[2];
    part3.InsEffectSw = 1;
    part3.FilterSw = 0;
    part3.PortaSw = 0;
    part3.MonoPoly = 1;
    part3.EGDecayTime = 70;
    part3.LFO2FltMod = 10;
    part3.Volume = 100;
    part3.PBRangeLo = 0;
    part3.Pan = 0;
    form->State.PartMute[2] = 1;
    auto& part1 = store().PfmPart[0];
    part1.InsEffectSw = 0;
    part1.FilterSw = 1;
    part1.PortaSw = 1;
    part1.MonoPoly = 0;
    showPart(0);

    // Choosing the tab refreshes the sheet for part 3 without sending anything or marking the
    // performance modified.
    get<ui::TabControl>("Pfm_PartTab").userSelect(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 0);
    // The range-end label and list exist only for parts 1 and 2.
    EXPECT_FALSE(control("RcvChMaxText").visible());
    EXPECT_FALSE(control("RcvChMax").visible());
    // A muted part shows volume 0 with its row greyed, while the store keeps 100.
    EXPECT_EQ(edit("Volume").text(), "0");
    EXPECT_EQ(rowsEnabled({"Volume"}), 0);
    EXPECT_EQ(part3.Volume, 100);
    EXPECT_EQ(rowsEnabled(kLevels), 0);
    EXPECT_EQ(rowsEnabled(kFilter), 0);
    EXPECT_EQ(rowsEnabled({"PortaTime"}), 0);
    EXPECT_FALSE(control("PortaMode").enabled());
    EXPECT_FALSE(control("MonoPriority").enabled());
    // These rows show the stored value minus 64: 70 gives "+6" and 10 gives "-54".
    EXPECT_EQ(edit("EGDecayTime").text(), "+6");
    EXPECT_EQ(edit("LFO2FltMod").text(), "-54");
    // The low pitch-bend range shows its value minus 48, so a stored 0 reads "-48".
    EXPECT_EQ(edit("PBRangeLo").text(), "-48");
    EXPECT_EQ(list("Pan").text(), "Rnd");
    EXPECT_EQ(radio("MonoPoly").itemIndex(), 1);

    // Part 1's switches turn everything on again; the stored volume comes back.
    get<ui::TabControl>("Pfm_PartTab").userSelect(0);
    EXPECT_TRUE(control("RcvChMax").visible());
    for (const auto rows : {kLevels, kFilter, {"Volume", "PortaTime"}}) EXPECT_EQ(rowsEnabled(rows), 1);
    EXPECT_TRUE(control("PortaMode").enabled());
    EXPECT_TRUE(control("MonoPriority").enabled());
    EXPECT_EQ(edit("Volume").text(), "127");
    EXPECT_TRUE(sent().empty());
}

TEST_F(PartSheet, OffsetsAndPitchBendRanges)
{
    store().PfmPart[1].FilterSw = 1;
    showPart(1);
    // The bar move also moves the focus to the row's edit box. The value 70 goes out unchanged as
    // 0x46 under part 2's first byte, 0x31.
    bar("FilterFreq").setPosition(70);
    EXPECT_EQ(edit("FilterFreq").text(), "+6");
    EXPECT_TRUE(edit("FilterFreq").focused());
    // The bar runs 0 to 72 and the edit box shows position minus 48. Each position goes out as
    // position plus 16: 72 is sent as 0x58, 0 as 0x10 and 48 as 0x40.
    for (int position : {72, 0, 48}) bar("PBRange").setPosition(position);
    EXPECT_EQ(edit("PBRange").text(), "+0");
    // The store holds the bar position (70, 48), not the byte that was sent.
    EXPECT_EQ(store().PfmPart[1].FilterFreq, 70);
    EXPECT_EQ(store().PfmPart[1].PBRange, 48);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x31, 0, 0x18, 0, 0x46), pc(0x31, 0, 0x26, 0, 0x58),
                                          pc(0x31, 0, 0x26, 0, 0x10), pc(0x31, 0, 0x26, 0, 0x40)}));

    showPart(0);
    // -50 is below -48, so it clamps. The byte sent is 0x10 (position 0 plus 16), and the store's
    // 0 stays unchanged.
    type("PBRangeLo", "-50");
    EXPECT_EQ(edit("PBRangeLo").text(), "-48");
    // Note shift shows value minus 24. "+30" clamps to "+24" and is sent as 0x30 (48); PageDown
    // takes 10 off, and "+14" goes out as 0x26 (38).
    type("NoteShift", "+30");
    EXPECT_EQ(edit("NoteShift").text(), "+24");
    key("NoteShift", Qt::Key_PageDown);  // by 10
    EXPECT_EQ(edit("NoteShift").text(), "+14");
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0x27, 0, 0x10), pc(0x30, 0, 0x08, 0, 0x30),
                                          pc(0x30, 0, 0x08, 0, 0x26)}));
    EXPECT_EQ(store().PfmPart[0].PBRangeLo, 0);
}

TEST_F(PartSheet, PortamentoSendsSwitchAndModeInOneByte)
{
    store().PfmPart[0].PortaSw = 0;
    store().PfmPart[0].PortaMode = 1;  // "fulltime"
    store().PfmPart[0].MonoPoly = 0;
    showPart(0);
    // Switch and mode share address 0x24 as mode times 2 plus switch. With mode 1, switch on sends
    // 3 and switch off sends 2; mode 0 with the switch on sends 1.
    radio("PortaSw").userClick(1);
    radio("PortaSw").userClick(0);
    // Portamento off greys both the mode and the time row.
    EXPECT_FALSE(control("PortaMode").enabled());
    EXPECT_EQ(rowsEnabled({"PortaTime"}), 0);
    radio("PortaSw").userClick(1);
    EXPECT_TRUE(control("PortaMode").enabled());
    EXPECT_EQ(rowsEnabled({"PortaTime"}), 1);
    radio("PortaMode").userClick(0);  // "fingerd"
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0x24, 0, 3), pc(0x30, 0, 0x24, 0, 2), pc(0x30, 0, 0x24, 0, 3),
                                          pc(0x30, 0, 0x24, 0, 1)}));
    EXPECT_EQ(store().PfmPart[0].PortaSw, 1);
    EXPECT_EQ(store().PfmPart[0].PortaMode, 0);

    // Mono/poly greys out the priority, which it neither stores nor sends.
    midi.clearLog();
    radio("MonoPoly").userClick(1);
    EXPECT_FALSE(control("MonoPriority").enabled());
    radio("MonoPoly").userClick(0);
    EXPECT_TRUE(control("MonoPriority").enabled());
    // Priority item 3 goes out as 3 at its own address, 0x06, after the two mono/poly messages at
    // 0x05.
    radio("MonoPriority").userClick(3);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0x05, 0, 1), pc(0x30, 0, 0x05, 0, 0), pc(0x30, 0, 0x06, 0, 3)}));
}

TEST_F(PartSheet, SendsAndTheInsertionSwitch)
{
    store().PfmPart[0].DryLevel = 20;
    showPart(0);
    // Insertion on (item 1) greys the three send rows; both clicks are sent at 0x14.
    radio("InsEffectSw").userClick(1);
    EXPECT_EQ(rowsEnabled(kLevels), 0);
    radio("InsEffectSw").userClick(0);
    EXPECT_EQ(rowsEnabled(kLevels), 1);
    // 200 clamps to 127 and goes out as 0x7F at the dry level's address, 0x11.
    type("DryLevel", "200");
    EXPECT_EQ(edit("DryLevel").text(), "127");
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{pc(0x30, 0, 0x14, 0, 1), pc(0x30, 0, 0x14, 0, 0), pc(0x30, 0, 0x11, 0, 0x7F)}));
    // After showPart, sent() holds only later messages. Part 3's reverb send of 40 goes out as
    // 0x28 under 0x32, and part 1's switch keeps its last click.
    showPart(2);
    bar("ReverbSend").setPosition(40);
    EXPECT_EQ(store().PfmPart[2].ReverbSend, 40);
    EXPECT_EQ(store().PfmPart[0].InsEffectSw, 0);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x32, 0, 0x13, 0, 0x28)});
}

TEST_F(PartSheet, ReserveLimitsVelocityLimitsAndPan)
{
    // Part 1 filtered: parts 2 to 4 share 16 notes, of which parts 3 and 4 hold 4.
    auto& parts = store().PfmPart;
    const int filters[] = {1, 0, 0, 0}, reserves[] = {4, 0, 2, 2};
    for (int p = 0; p < 4; ++p) {
        parts[p].FilterSw = filters[p];
        parts[p].ReserveNote = reserves[p];
    }
    showPart(1);
    // 12 is 16 minus the 2 + 2 that parts 3 and 4 hold; part 1's 4 lies outside the shared
    // sixteen.
    EXPECT_EQ(bar("ReserveNote").max(), 12);
    // 20 clamps to the bar's 12, which goes out as 0x0C at address 0x00.
    type("ReserveNote", "20");
    EXPECT_EQ(bar("ReserveNote").position(), 12);
    EXPECT_EQ(edit("ReserveNote").text(), "12");
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x31, 0, 0x00, 0, 0x0C)});
    parts[1].ReserveNote = 7;
    parts[2].ReserveNote = 8;
    parts[3].ReserveNote = 0;
    showPart(1);
    // With parts 3 and 4 holding 8 and 0, the maximum becomes 8.
    EXPECT_EQ(bar("ReserveNote").max(), 8);
    key("ReserveNote", Qt::Key_PageUp);  // by 2, stopped at 8
    EXPECT_EQ(edit("ReserveNote").text(), "8");
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x31, 0, 0x00, 0, 0x08)});

    parts[0].VelLimitLow = 30;
    showPart(0);
    // Below the minimum of 1, the text becomes "1" with that character selected, and 1 is sent at
    // 0x2A.
    type("VelLimitLow", "0");
    EXPECT_EQ(edit("VelLimitLow").text(), "1");
    EXPECT_EQ(edit("VelLimitLow").selLength(), 1);
    EXPECT_EQ(bar("VelLimitLow").position(), 1);
    // Choosing a pan item moves the bar to that index while the focus stays on the list. Bar
    // position 0 then shows "Rnd"; both values are sent at 0x0E.
    list("Pan").userSelect(1);  // "L63"
    EXPECT_EQ(bar("Pan").position(), 1);
    EXPECT_TRUE(list("Pan").focused());
    bar("Pan").setPosition(0);
    EXPECT_EQ(list("Pan").text(), "Rnd");
    // Pan scale shows value minus 50. "-20" goes out as 0x1E (30), and "+60" clamps to "+50",
    // which is sent as 0x64 (100).
    type("PanScale", "-20");
    type("PanScale", "+60");
    EXPECT_EQ(edit("PanScale").text(), "+50");
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0x2A, 0, 0x01), pc(0x30, 0, 0x0E, 0, 0x01),
                                          pc(0x30, 0, 0x0E, 0, 0x00), pc(0x30, 0, 0x28, 0, 0x1E),
                                          pc(0x30, 0, 0x28, 0, 0x64)}));
    EXPECT_EQ(parts[0].Pan, 0);

    parts[0].PanMod = 95;
    showPart(0);
    // PageUp from 95 stops at the bar's maximum of 99, which is sent as 0x63.
    key("PanMod", Qt::Key_PageUp);
    EXPECT_EQ(bar("PanMod").position(), 99);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x30, 0, 0x29, 0, 0x63)});

    showPart(1);
    list("NoteLimitLow").userSelect(60);   // "C 3"
    list("NoteLimitHigh").userSelect(48);  // below the low limit: taken as chosen
    // Each limit is sent as its item index: 60 as 0x3C and 48 as 0x30.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x31, 0, 0x0F, 0, 0x3C), pc(0x31, 0, 0x10, 0, 0x30)}));
    EXPECT_EQ(parts[1].NoteLimitLow, 60);
}
