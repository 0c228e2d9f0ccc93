// The Voice page against the simulated synthesizer: what the start-up receives is shown, edits
// reach the synthesizer's voices, and a voice received again comes back on the page.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "performance/performance_page.h"
#include "support/simulated_start.h"
#include "voice/voice_page.h"

using namespace qp;

namespace {

// The editor with both pages against the simulated synthesizer, after the start-up's
// receive-all, with the Voice page shown.
struct EndToEnd : ::testing::Test, test::SimulatedStart {
    std::unique_ptr<performance::PerformancePage> performancePage;
    std::unique_ptr<voice::VoicePage> page;

    EndToEnd() : SimulatedStart("vc-e2e") {}
    void SetUp() override
    {
        performancePage = std::make_unique<performance::PerformancePage>(*form);
        page = std::make_unique<voice::VoicePage>(*form);
        start();
        ASSERT_TRUE(dialogs.boxes.empty());
        window().get<ui::PageControl>("RO1V_PageControl").setActivePage(window().get<ui::TabSheet>("Vc_TabSheet"));
    }
    void TearDown() override
    {
        page.reset();
        performancePage.reset();
        form.reset();
    }
    void run(const char* timer, int ticks) { test::runTimer(window(), timer, ticks); }
    // Replaces an edit box's text as typing would, and lets the messages arrive.
    void type(const char* edit, const char* text)
    {
        auto& box = window().get<ui::EditBox>(edit);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(box.widget(), text);
        midi::deliverMidiEvents();
    }
};

}  // namespace

TEST_F(EndToEnd, ThePageShowsTheSynthesizersVoicesAndAnEditReachesThem)
{
    auto& w = window();
    const auto shows = [&](const char* name, const char* category, const char* algorithm, const char* cutoff) {
        EXPECT_EQ(w.get<ui::EditBox>("Vc_Name").text(), name);
        EXPECT_EQ(w.get<ui::ComboBox>("Vc_Category").text(), category);
        EXPECT_EQ(w.get<ui::EditBox>("Vc_AlgorithmEdit").text(), algorithm);
        EXPECT_EQ(w.get<ui::EditBox>("Vc_FilterCutoffFreqEdit").text(), cutoff);
    };
    shows("Sim Voice1", "Pf:Piano", "5", "85");

    w.get<ui::TabControl>("Vc_VoiceTab").userSelect(1);
    shows("Sim Voice2", "Cp:C-Percussion", "15", "90");
    w.get<ui::EditBox>("Vc_FilterCutoffFreqEdit").setText("100");
    midi::deliverMidiEvents();
    EXPECT_EQ(sim.synth().voice(1)[0x57], 100);
    EXPECT_TRUE(sim.synth().refused().empty());

    // Received again, the voice shows what the synthesizer holds.
    form->Store().Voice[1].Common.FilterCutoffFreq = 7;
    page->RefreshVoicePage(1);
    w.mainMenu().find("DataRcvVc2")->click();
    run("Vc_Timer", 4);
    shows("Sim Voice2", "Cp:C-Percussion", "15", "100");
}

TEST_F(EndToEnd, AFilterEGLevelAndAnUnvoicedOperatorsEGLevelReachTheSynthesizersVoices)
{
    ASSERT_NE(sim.synth().voice(0)[0x66], 43);
    ASSERT_NE(sim.synth().voice(1)[285], 50);
    type("Vc_FilterEGLv1Edit", "-7");
    EXPECT_EQ(sim.synth().voice(0)[0x66], 43);

    window().get<ui::TabControl>("Vc_VoiceTab").userSelect(1);
    window().get<ui::TabControl>("Vc_OperatorTab").userSelect(10);  // UOp3
    type("Vc_OpEGLv2Edit", "50");
    // unvoiced operator 2 of the voice: 112 + 62 * 2 + 31h
    EXPECT_EQ(sim.synth().voice(1)[285], 50);
    EXPECT_TRUE(sim.synth().refused().empty());
}

TEST_F(EndToEnd, AnOperatorsFormAndMuteReachTheSynthesizersVoice)
{
    // Voice 0's first voiced operator: data bytes 112 on.
    const auto voice = [&] { return sim.synth().voice(0); };
    constexpr int kOp1 = 112;
    ASSERT_NE(voice()[kOp1 + 0x04] & 7, 7);
    ASSERT_NE(voice()[kOp1 + 0x01], 16);
    window().get<ui::ComboBox>("Vc_VOpForm").userSelect(7);  // "frmt"
    midi::deliverMidiEvents();
    EXPECT_EQ(voice()[kOp1 + 0x04] & 7, 7);
    EXPECT_EQ(voice()[kOp1 + 0x01], 16);
    EXPECT_EQ(voice()[kOp1 + 0x05] >> 6, 1) << "fixed";

    // A mute silences the operator there; the editor keeps its level.
    const int level = form->Store().Voice[0].VoicedOp[0].OutputLvl;
    ASSERT_NE(level, 0);
    auto& mute = window().get<ui::ToggleButton>("Vc_OpMute_VOp1");
    mute.click();
    midi::deliverMidiEvents();
    EXPECT_EQ(voice()[kOp1 + 0x16], 0);
    EXPECT_EQ(form->Store().Voice[0].VoicedOp[0].OutputLvl, level);
    mute.click();
    midi::deliverMidiEvents();
    EXPECT_EQ(voice()[kOp1 + 0x16], level);
    EXPECT_TRUE(sim.synth().refused().empty());
}
