// The formant-sequence group: sequence selection, speed, enabling, the sheet's refresh and
// the memory's buttons.
#include <QTest>
#include <QWidget>
#include <cstring>
#include <limits>

#include "page_fixture.h"
#include "protocol/fseq_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {

struct FseqSheet : test::PageTest {
    FseqSheet() { form->StartingUp = 0; }

    ui::RadioGroup& radio(const std::string& name) { return get<ui::RadioGroup>(name); }
    std::string text(const std::string& edit) { return get<ui::EditBox>(edit).text(); }
    bool enabled(const std::string& name) { return form->Form().find(name)->enabled(); }
    void refresh()
    {
        page->RefreshPerformancePages();
        midi.clearLog();
    }
    // The three step bars' maxima.
    std::vector<int> maxima()
    {
        std::vector<int> m;
        for (const char* b : {"Pfm_Fseq_StartOffsetBar", "Pfm_Fseq_LoopStartBar", "Pfm_Fseq_LoopEndBar"})
            m.push_back(get<ui::ScrollBar>(b).max());
        return m;
    }
};

const std::vector<std::string> kInternal = {"Pfm_Fseq_FseqInt", "Pfm_Fseq_FseqIntWrite", "Pfm_Fseq_FseqTestBtn",
                                            "Pfm_Fseq_FseqIntClear"};
const std::vector<std::string> kFseqModeOnly = {
    "Pfm_Fseq_KeyOnTrig",     "Pfm_Fseq_SpeedGrp",       "Pfm_Fseq_SpeedSelect",   "Pfm_Fseq_LoopMode",
    "Pfm_Fseq_StartDelayBar", "Pfm_Fseq_StartDelayEdit", "Pfm_Fseq_LoopStartText", "Pfm_Fseq_LoopStartBar",
    "Pfm_Fseq_LoopEndBar",    "Pfm_Fseq_LoopEndEdit"};
const std::vector<std::string> kPercent = {"Pfm_Fseq_SpeedText",    "Pfm_Fseq_SpeedBar",    "Pfm_Fseq_SpeedEdit",
                                           "Pfm_Fseq_SpeedVelText", "Pfm_Fseq_SpeedVelBar", "Pfm_Fseq_SpeedVelEdit"};
const std::vector<std::string> kNeverDisabled = {"Pfm_Fseq_Part",           "Pfm_Fseq_Pitch",
                                                 "Pfm_Fseq_LevelVelBar",    "Pfm_Fseq_LevelVelEdit",
                                                 "Pfm_Fseq_StartOffsetBar", "Pfm_Fseq_StartOffsetEdit"};

}  // namespace

// The bank chooses a sequence first, then goes out itself; while the program starts, neither
// marks the data modified.
TEST_F(FseqSheet, TheBankSendsTheSequenceThenItself)
{
    for (const int startingUp : {0, 1}) {
        SCOPED_TRACE(startingUp);
        auto& fseq = store().PfmFseq;
        store().SysParam.FseqMemory = 1;
        fseq.FseqBank = 1;
        fseq.FseqInt = 2;
        fseq.FseqPre = 9;
        // Slot 3 as a write left it; its neighbours keep the reset values.
        const std::int32_t slot[] = {10, 300, 1, 0, 5, 1, 70, 7, 350};
        std::copy(std::begin(slot), std::end(slot), form->State.FseqSlotInfo[2]);
        refresh();
        form->MarkSaved();
        form->StartingUp = static_cast<std::uint8_t>(startingUp);
        const auto before = store().PfmFseq;

        radio("Pfm_Fseq_FseqBank").userClick(0);
        EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x43, 0x12, 0x5E, 0x10, 0x00, 0x17, 0x00, 0x02, 0xF7},
                                              {0xF0, 0x43, 0x12, 0x5E, 0x10, 0x00, 0x16, 0x00, 0x00, 0xF7}}));
        // The slot's values are shown, not stored.
        EXPECT_EQ(text("Pfm_Fseq_LoopStartEdit"), "10");
        EXPECT_EQ(text("Pfm_Fseq_LoopEndEdit"), "300");
        EXPECT_EQ(text("Pfm_Fseq_StartOffsetEdit"), "0");
        EXPECT_EQ(text("Pfm_Fseq_StartDelayEdit"), "7");
        EXPECT_EQ(text("Pfm_Fseq_SpeedVelEdit"), "5");
        EXPECT_EQ(text("Pfm_Fseq_LevelVelEdit"), "+6");
        EXPECT_EQ(radio("Pfm_Fseq_Pitch").itemIndex(), 1);
        EXPECT_EQ(radio("Pfm_Fseq_LoopMode").itemIndex(), 1);
        EXPECT_EQ(maxima(), (std::vector<int>{350, 350, 350}));
        auto expected = before;
        expected.FseqBank = 0;
        EXPECT_EQ(std::memcmp(&store().PfmFseq, &expected, sizeof expected), 0);
        for (const auto& c : kInternal) EXPECT_TRUE(enabled(c)) << c;
        EXPECT_FALSE(enabled("Pfm_Fseq_FseqPre"));
        EXPECT_EQ(form->Proto.Modified, startingUp ? 0 : 1);

        midi.clearLog();
        radio("Pfm_Fseq_FseqBank").userClick(1);
        EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0, 0x17, 0, 9), pc(0x10, 0, 0x16, 0, 1)}));
        EXPECT_EQ(store().PfmFseq.FseqBank, 1);
        for (const auto& c : kInternal) EXPECT_FALSE(enabled(c)) << c;
        EXPECT_TRUE(enabled("Pfm_Fseq_FseqPre"));
        EXPECT_EQ(form->Proto.Modified, startingUp ? 0 : 1);
    }
}

// A stored number outside the list: the bank still goes out and counts as an edit.
TEST_F(FseqSheet, ABankWithoutASequenceToChooseStillSendsAndMarks)
{
    store().SysParam.FseqMemory = 1;
    store().PfmFseq.FseqInt = 9;
    refresh();
    EXPECT_EQ(form->FseqIntItemIndex, -1);
    radio("Pfm_Fseq_FseqBank").userClick(0);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x16, 0, 0)});
    EXPECT_EQ(form->Proto.Modified, 1);
}

TEST_F(FseqSheet, APresetShowsItsRowAndSendsOnlyItsNumber)
{
    auto& fseq = store().PfmFseq;
    fseq.SpeedVel = 3;
    fseq.LevelVel = 80;
    refresh();
    const auto before = fseq;

    get<ui::ComboBox>("Pfm_Fseq_FseqPre").userSelect(9);  // "10: WooWaPa"
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x17, 0, 9)});
    EXPECT_EQ(radio("Pfm_Fseq_Pitch").itemIndex(), 1);
    EXPECT_EQ(radio("Pfm_Fseq_LoopMode").itemIndex(), 0);
    EXPECT_EQ(text("Pfm_Fseq_StartDelayEdit"), "0");
    EXPECT_EQ(text("Pfm_Fseq_StartOffsetEdit"), "0");
    EXPECT_EQ(text("Pfm_Fseq_LoopStartEdit"), "62");
    EXPECT_EQ(text("Pfm_Fseq_LoopEndEdit"), "125");
    EXPECT_EQ(maxima(), (std::vector<int>{127, 127, 127}));
    // The velocities are not a preset's.
    EXPECT_EQ(text("Pfm_Fseq_SpeedVelEdit"), "3");
    EXPECT_EQ(text("Pfm_Fseq_LevelVelEdit"), "+16");
    auto expected = before;
    expected.FseqPre = 9;
    EXPECT_EQ(std::memcmp(&fseq, &expected, sizeof expected), 0);
    EXPECT_EQ(form->Proto.Modified, 1);

    // The next refresh shows the store again.
    page->RefreshPerformancePages();
    EXPECT_EQ(text("Pfm_Fseq_LoopEndEdit"), "498");
    EXPECT_EQ(maxima(), (std::vector<int>{504, 504, 504}));

    // A lowered maximum holds for typing too.
    get<ui::ComboBox>("Pfm_Fseq_FseqPre").userSelect(14);  // "15: ListenVo": loop end 125, end step 127
    midi.clearLog();
    get<ui::EditBox>("Pfm_Fseq_LoopEndEdit").setText("600");
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_LoopEndBar").position(), 127);
    EXPECT_EQ(text("Pfm_Fseq_LoopEndEdit"), "127");
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x1E, 0, 0x7F)});
}

TEST_F(FseqSheet, SpeedPercentAndMidiRatioShareOneAddress)
{
    auto& bar = get<ui::ScrollBar>("Pfm_Fseq_SpeedBar");
    struct Case {
        int position;
        const char* shown;
        std::uint8_t dh, dl;
    };
    for (const Case c :
         {Case{0, "10.0", 0x00, 0x64}, Case{900, "100.0", 0x07, 0x68}, Case{4900, "500.0", 0x27, 0x08}}) {
        midi.clearLog();
        bar.setPosition(c.position);
        EXPECT_EQ(text("Pfm_Fseq_SpeedEdit"), c.shown);
        EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x18, c.dh, c.dl)}) << c.position;
    }
    // The speed edit steps by 500.
    QTest::keyClick(get<ui::EditBox>("Pfm_Fseq_SpeedEdit").widget(), Qt::Key_PageDown);
    EXPECT_EQ(bar.position(), 4400);

    store().PfmFseq.Speed = 900;
    store().PfmFseq.Speedmidi = 3;  // "midi2/1"
    refresh();
    auto& select = radio("Pfm_Fseq_SpeedSelect");
    select.userClick(0);
    // The keys go on from the ratio's buttons.
    EXPECT_TRUE(get<ui::RadioGroup>("Pfm_Fseq_Speedmidi").widget()->isAncestorOf(form->Form().widget()->focusWidget()));
    EXPECT_FALSE(bar.enabled());
    select.userClick(1);
    EXPECT_TRUE(get<ui::EditBox>("Pfm_Fseq_SpeedEdit").focused());
    EXPECT_FALSE(enabled("Pfm_Fseq_Speedmidi"));
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0, 0x18, 0, 3), pc(0x10, 0, 0x18, 0x07, 0x68)}));
    EXPECT_EQ(store().PfmFseq.SpeedSelect, 1);
    EXPECT_EQ(store().PfmFseq.Speedmidi, 3);
    EXPECT_EQ(store().PfmFseq.Speed, 900);

    // A ratio outside the list has nothing to send.
    store().PfmFseq.Speedmidi = 7;
    refresh();
    select.userClick(0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(store().PfmFseq.SpeedSelect, 0);
}

// Eight velocity curves: Page Up and Down, and a click in the trough, step one curve.
TEST_F(FseqSheet, SpeedVelocityStepsByOne)
{
    store().PfmFseq.Mode = 2;         // "fseq"
    store().PfmFseq.SpeedSelect = 1;  // "%"
    store().PfmFseq.SpeedVel = 0;
    refresh();
    auto& bar = get<ui::ScrollBar>("Pfm_Fseq_SpeedVelBar");
    auto* edit = get<ui::EditBox>("Pfm_Fseq_SpeedVelEdit").widget();
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(text("Pfm_Fseq_SpeedVelEdit"), "1");
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x22, 0, 1)});

    bar.setPosition(7);
    midi.clearLog();
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(store().PfmFseq.SpeedVel, 6);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x22, 0, 6)});
    EXPECT_EQ(bar.largeStep(), 1);
}

TEST_F(FseqSheet, EnablingFollowsModeSpeedSelectAndMemory)
{
    struct Case {
        int mode, select, memory, bank;
        bool bankOn, internalOn, presetOn, fseqOn, midiOn, percentOn;
    };
    const Case cases[] = {
        {2, 1, 1, 0, true, true, false, true, false, true},
        {2, 0, 1, 1, true, false, true, true, true, false},
        {2, 1, 0, 0, false, false, true, true, false, true},  // showing "int", but no memory
        {1, 1, 0, 1, false, false, true, false, false, false},
        {0, 0, 1, 0, true, true, false, false, false, false},  // a mode with no item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.select << c.memory << c.bank);
        store().PfmFseq.Mode = c.mode;
        store().PfmFseq.SpeedSelect = c.select;
        store().PfmFseq.FseqBank = c.bank;
        store().SysParam.FseqMemory = c.memory;
        refresh();
        EXPECT_EQ(enabled("Pfm_Fseq_FseqBank"), c.bankOn);
        for (const auto& n : kInternal) EXPECT_EQ(enabled(n), c.internalOn) << n;
        EXPECT_EQ(enabled("Pfm_Fseq_FseqPre"), c.presetOn);
        for (const auto& n : kFseqModeOnly) EXPECT_EQ(enabled(n), c.fseqOn) << n;
        EXPECT_EQ(enabled("Pfm_Fseq_Speedmidi"), c.midiOn);
        for (const auto& n : kPercent) EXPECT_EQ(enabled(n), c.percentOn) << n;
        for (const auto& n : kNeverDisabled) EXPECT_TRUE(enabled(n)) << n;
    }
    EXPECT_TRUE(sent().empty());

    // In "scratch" a chosen sequence moves the loop bars but leaves them disabled.
    store().PfmFseq.Mode = 1;
    store().PfmFseq.FseqBank = 1;
    store().SysParam.FseqMemory = 0;
    refresh();
    get<ui::ComboBox>("Pfm_Fseq_FseqPre").userSelect(9);
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_LoopEndBar").position(), 125);
    for (const auto& n : kFseqModeOnly) EXPECT_FALSE(enabled(n)) << n;
    for (const auto& n : kNeverDisabled) EXPECT_TRUE(enabled(n)) << n;

    // The mode goes out as item + 1 and opens or closes the same controls.
    midi.clearLog();
    radio("Pfm_Fseq_Mode").userClick(1);
    for (const auto& n : kFseqModeOnly) EXPECT_TRUE(enabled(n)) << n;
    radio("Pfm_Fseq_Mode").userClick(0);
    for (const auto& n : kFseqModeOnly) EXPECT_FALSE(enabled(n)) << n;
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0, 0x21, 0, 2), pc(0x10, 0, 0x21, 0, 1)}));
    EXPECT_EQ(store().PfmFseq.Mode, 1);
}

// Showing the sheet looks at the memory again without a refresh; the preset list keeps its state.
TEST_F(FseqSheet, ShowingTheSheetAppliesTheMemory)
{
    store().PfmFseq.FseqBank = 0;
    refresh();
    EXPECT_FALSE(enabled("Pfm_Fseq_FseqBank"));
    store().SysParam.FseqMemory = 1;
    get<ui::PageControl>("Pfm_PageControl").setActivePage(get<ui::TabSheet>("Pfm_FSEQ_Ctrl_TabSheet"));
    EXPECT_TRUE(enabled("Pfm_Fseq_FseqBank"));
    for (const auto& n : kInternal) EXPECT_TRUE(enabled(n)) << n;
    EXPECT_TRUE(enabled("Pfm_Fseq_FseqPre"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(FseqSheet, TheRefreshShowsTheStoreAndSendsNothing)
{
    auto& fseq = store().PfmFseq;
    fseq.LoopEnd = 300;
    fseq.LoopEndMax = 127;
    fseq.StartOffset = 20;
    fseq.StartOffsetMax = 900;  // a maximum from outside stays within the bar's range
    fseq.Mode = 0;
    fseq.Pitch = 5;
    fseq.Speed = 0;
    fseq.LevelVel = 0;
    form->UpdatingControls = 1;
    page->RefreshPerformancePages();

    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_LoopEndBar").position(), 127);
    EXPECT_EQ(text("Pfm_Fseq_LoopEndEdit"), "300");
    EXPECT_EQ(fseq.LoopEnd, 300);
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_StartOffsetBar").max(), 511);
    EXPECT_EQ(radio("Pfm_Fseq_Mode").itemIndex(), -1);
    EXPECT_EQ(radio("Pfm_Fseq_Pitch").itemIndex(), -1);
    EXPECT_EQ(text("Pfm_Fseq_SpeedEdit"), "10.0");
    EXPECT_EQ(text("Pfm_Fseq_LevelVelEdit"), "-64");
    EXPECT_EQ(fseq.Mode, 0);

    // The mode is shown one below its stored number: the lowest number a document can hold
    // shows no item too.
    fseq.Mode = std::numeric_limits<std::int32_t>::min();
    page->RefreshPerformancePages();
    EXPECT_EQ(radio("Pfm_Fseq_Mode").itemIndex(), -1);
    EXPECT_TRUE(sent().empty());
}

// The memory's buttons on the sheet: the test shows a file's values without the two velocity
// edits, within the bars' range, and the mode still decides what is usable.
TEST_F(FseqSheet, TheTestButtonShowsTheFilesValues)
{
    store().SysParam.FseqMemory = 1;
    store().PfmFseq.FseqBank = 0;
    store().PfmFseq.Mode = 1;
    store().PfmFseq.SpeedVel = 2;
    store().PfmFseq.LevelVel = 64;
    refresh();
    // The start-up receive-all gives way: no transfer runs beside it.
    form->Form().timer("AllRcvTimer").setEnabled(false);
    form->endTransfer();
    const auto path = settings.path() / "probe.syx";
    test::writeBytes(
        path, test::makeSyx(
                  {.loopStart = 40, .loopEnd = 600, .speedVel = 6, .levelVel = 70, .startDelay = 12, .endStep = 600}));
    dialogs.chooseFile(path.string());
    get<ui::Button>("Pfm_Fseq_FseqTestBtn").click();

    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_SpeedVelBar").position(), 6);
    EXPECT_EQ(text("Pfm_Fseq_SpeedVelEdit"), "2");
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_LevelVelBar").position(), 70);
    EXPECT_EQ(text("Pfm_Fseq_LevelVelEdit"), "+0");
    EXPECT_EQ(text("Pfm_Fseq_LoopStartEdit"), "40");
    EXPECT_EQ(text("Pfm_Fseq_LoopEndEdit"), "511");
    EXPECT_EQ(maxima(), (std::vector<int>{511, 511, 511}));
    for (const auto& n : kFseqModeOnly) EXPECT_FALSE(enabled(n)) << n;
    ASSERT_EQ(sent().size(), 1u);  // the file, into the edit buffer
    EXPECT_EQ(sent()[0].size(), 200u);
    EXPECT_EQ(form->Proto.Modified, 0);
}

// The write refuses a taken slot; Clear resets the list shown on the sheet and chooses slot 1.
TEST_F(FseqSheet, ClearShowsTheFreeList)
{
    store().SysParam.FseqMemory = 1;
    store().PfmFseq.FseqBank = 0;
    store().PfmFseq.FseqInt = 1;
    form->FseqIntItems[1] = "02: Voxy";
    page->ShowFseqIntItems();
    refresh();
    form->Form().timer("AllRcvTimer").setEnabled(false);
    form->endTransfer();
    auto& list = get<ui::ComboBox>("Pfm_Fseq_FseqInt");
    EXPECT_EQ(list.items()[1], "02: Voxy");
    // The write refuses a slot that holds a sequence.
    get<ui::Button>("Pfm_Fseq_FseqIntWrite").click();
    EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{"Can't overwrite this internal FSEQ data!"});

    get<ui::Button>("Pfm_Fseq_FseqIntClear").click();
    EXPECT_EQ(list.items()[1], "02: Store OK !");
    EXPECT_EQ(list.itemIndex(), 0);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x17, 0, 0)});
    EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"FSEQ_InitInfoForm"});

    // The user's choice in the list goes through the core's index.
    midi.clearLog();
    list.userSelect(4);
    EXPECT_EQ(form->FseqIntItemIndex, 4);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x17, 0, 4)});
}
