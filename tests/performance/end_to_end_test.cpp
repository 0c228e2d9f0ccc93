// The Performance page against the simulated synthesizer: what the start-up receives is shown,
// on the strip, the part sheet, the Effect sheet and the "FSEQ , Control & System" sheet, and an
// edit reaches the synthesizer's own data.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "performance/performance_page.h"
#include "support/simulated_start.h"

using namespace qp;

namespace {

// The editor with its Performance page against the simulated synthesizer, after the start-up's
// receive-all.
struct EndToEnd : ::testing::Test, test::SimulatedStart {
    // The page is built on *form, so TearDown releases it before the form.
    std::unique_ptr<performance::PerformancePage> page;

    EndToEnd() : SimulatedStart("e2e") {}
    void SetUp() override
    {
        // The page is made before start() so the start-up's receive-all finds it in place;
        // start-up must raise no message box.
        page = std::make_unique<performance::PerformancePage>(*form);
        start();
        ASSERT_TRUE(dialogs.boxes.empty());
    }
    void TearDown() override
    {
        page.reset();
        form.reset();
    }
};

}  // namespace

TEST_F(EndToEnd, TheStripShowsTheSynthesizersPerformanceAndAnEditReachesIt)
{
    ASSERT_TRUE(dialogs.boxes.empty());
    const auto perf = sim.synth().performance();
    // The first 12 bytes of the performance hold the name; trailing spaces are cut, and an
    // all-space name becomes empty because npos plus one is 0.
    std::string simName(reinterpret_cast<const char*>(perf.data()), 12);
    simName.erase(simName.find_last_not_of(' ') + 1);
    EXPECT_EQ(form->Form().get<ui::EditBox>("Pfm_Name").text(), simName);
    auto& volume = form->Form().get<ui::ScrollBar>("Pfm_VolumeBar");
    EXPECT_EQ(volume.position(), perf[0x10]);

    // Choosing 34 when the volume is 33 and 33 otherwise makes the move a change whatever the
    // synthesizer held.
    volume.setPosition(perf[0x10] == 33 ? 34 : 33);
    // Delivers the queued MIDI events before the simulator's data is read back.
    midi::deliverMidiEvents();
    EXPECT_EQ(sim.synth().performance()[0x10], volume.position());
    // An empty refused list means the simulator took every message sent to it.
    EXPECT_TRUE(sim.synth().refused().empty());
}

TEST_F(EndToEnd, TheEffectSheetShowsTheReceivedEffectsAndAReverbEditReachesTheSynthesizer)
{
    ASSERT_TRUE(dialogs.boxes.empty());
    auto& w = form->Form();
    w.get<ui::PageControl>("Pfm_PageControl").setActivePage(w.get<ui::TabSheet>("Pfm_Effect_TabSheet"));

    // The simulator's part 1 runs through the insertion effect.
    EXPECT_EQ(w.get<ui::Label>("Pfm_Effect_ImageDryLvl1").caption(), "***");
    EXPECT_FALSE(w.get<ui::ScrollBar>("Pfm_Effect_P1RevSendBar").enabled());
    EXPECT_EQ(w.get<ui::Label>("Pfm_Effect_ImageRevSend2").caption(), "20");
    // Its equalizer: shelving at 80 Hz and 10.0 kHz, the mid band at 1.0 kHz.
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Effect_EQ_LowFreqEdit").text(), "80");
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Effect_EQ_MidFreqEdit").text(), "1.0k");
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Effect_EQ_HighFreqEdit").text(), "10.0k");
    // Both Q bars are off because the received low and high bands are shelving.
    EXPECT_FALSE(w.get<ui::ScrollBar>("Pfm_Effect_EQ_LowQBar").enabled());
    EXPECT_FALSE(w.get<ui::ScrollBar>("Pfm_Effect_EQ_HighQBar").enabled());

    w.get<ui::TabControl>("Pfm_Effect_Tab").userSelect(1);
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Effect_Type").text(), "Room1");
    auto& time = w.get<ui::EditBox>("Pfm_Effect_Para1Edit");
    EXPECT_EQ(time.text(), "1.4");
    // One page-up on the reverb time; the first reverb row sits in bytes 80 and 81, which read
    // 0x00 and 0x15 afterwards.
    QTest::keyClick(time.widget(), Qt::Key_PageUp);
    midi::deliverMidiEvents();
    const auto perf = sim.synth().performance();
    EXPECT_EQ(perf[80], 0x00);
    EXPECT_EQ(perf[81], 0x15);
    EXPECT_TRUE(sim.synth().refused().empty());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(EndToEnd, ThePartSheetShowsTheSynthesizersPartsAndItsEditsReachThem)
{
    auto& w = window();
    const auto text = [&](const std::string& name) { return w.get<ui::EditBox>("Pfm_Part_" + name + "Edit").text(); };

    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Part_BankNum").text(), "Int");
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Part_PrgNum").text(), "006 --:Internal Voice");
    EXPECT_EQ(text("Volume"), "100");
    EXPECT_FALSE(w.find("Pfm_Part_ReverbSendBar")->enabled());  // its insertion effect is on
    EXPECT_EQ(text("PBRange"), "+2");
    EXPECT_EQ(text("PBRangeLo"), "-2");
    EXPECT_EQ(text("ReserveNote"), "8");
    EXPECT_EQ(w.get<ui::ScrollBar>("Pfm_Part_ReserveNoteBar").max(), 16);

    auto& tab = w.get<ui::TabControl>("Pfm_PartTab");
    // The tab picks the part: tab 2's EG decay of 70 lands in the third 52-byte block after byte
    // 192, at 192 + 104 + 0x1B.
    tab.userSelect(2);
    w.get<ui::ScrollBar>("Pfm_Part_EGDecayTimeBar").setPosition(70);
    tab.userSelect(1);
    w.get<ui::EditBox>("Pfm_Part_PBRangeEdit").setText("+24");
    midi::deliverMidiEvents();
    const auto perf = sim.synth().performance();
    EXPECT_EQ(perf[192 + 2 * 52 + 0x1B], 0x46);
    // Pitch-bend range +24 is stored with 64 added, 88 = 0x58, in tab 1's block.
    EXPECT_EQ(perf[192 + 52 + 0x26], 0x58);
    EXPECT_TRUE(sim.synth().refused().empty());
}

TEST_F(EndToEnd, TheFseqControlSystemSheetShowsTheSynthesizerAndASwitchReachesIt)
{
    auto& w = window();
    // The synthesizer keeps no sequences: the bank stays on "pre" and can't be changed.
    EXPECT_EQ(w.get<ui::RadioGroup>("Pfm_Fseq_FseqBank").itemIndex(), 1);
    EXPECT_FALSE(w.get<ui::RadioGroup>("Pfm_Fseq_FseqBank").enabled());
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Fseq_FseqPre").text(), "01: ShoobyDo");
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Fseq_LoopEndEdit").text(), "498");
    EXPECT_TRUE(w.get<ui::CheckBox>("Pfm_Ctrl_Chk1_MW").checked());
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Ctrl_Dest1").text(), "LFO1 Pitch");
    // Depth +36 stands for 100 in the store, the depth being read around 64.
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Ctrl_Depth1Edit").text(), "+36");
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Cntl_AssignKN1").text(), "16:Generl1");

    w.get<ui::CheckBox>("Pfm_Ctrl_Chk1_KN1").setChecked(true);
    midi::deliverMidiEvents();
    // Row 1's switches share bytes 48 and 49: MW, already on, gives 0x20 in the first, and the
    // clicked KN1 gives 0x01 in the second.
    EXPECT_EQ(sim.synth().performance()[48], 0x20);
    EXPECT_EQ(sim.synth().performance()[49], 0x01);
    EXPECT_TRUE(sim.synth().refused().empty());
}
