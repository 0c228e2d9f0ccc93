// The Voice page's frame: its tabs, the remembered operator tab and the refresh of the page.
#include <cstring>

#include "support/recorded_sleep.h"
#include "voice_fixture.h"

using namespace qp;
using test::pc;

namespace {
struct Frame : test::VoiceTest {
    // Each voice named after itself, so that the page shows which one it holds.
    void nameVoices()
    {
        for (int v = 0; v < core::kVoiceCount; ++v) {
            std::memset(store().Voice[v].Name, 0, sizeof store().Voice[v].Name);
            std::memcpy(store().Voice[v].Name, ("Voice " + std::to_string(v)).c_str(), 7);
            store().Voice[v].Common.LFO1Speed = 10 + v;
        }
    }
    std::string shownName() { return get<ui::EditBox>("Vc_Name").text(); }
    int operatorTab() { return get<ui::TabControl>("Vc_OperatorTab").tabIndex(); }
};
}  // namespace

TEST_F(Frame, EachVoiceTabComesBackWithTheOperatorTabLastChosenUnderIt)
{
    nameVoices();
    form->MarkModified();
    voicePage->RefreshVoicePage(0);
    chooseOperator(9);  // UOp2 under Voice1
    EXPECT_EQ(form->RememberedOperatorTab[0], 9);

    chooseVoice(2);
    EXPECT_EQ(shownName(), "Voice 2");
    EXPECT_EQ(get<ui::EditBox>("Vc_LFO1SpeedEdit").text(), "12");
    EXPECT_EQ(operatorTab(), 0);

    chooseVoice(0);
    EXPECT_EQ(shownName(), "Voice 0");
    EXPECT_EQ(operatorTab(), 9);

    // Nothing of this reaches the synthesizer or the data's state.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 1);
    EXPECT_EQ(form->UpdatingControls, 0);
}

TEST_F(Frame, ARefreshForAnotherVoiceFillsThePageFromTheShownOneAndClearsTheFlag)
{
    nameVoices();
    form->UpdatingControls = 1;
    voicePage->RefreshVoicePage(3);
    EXPECT_EQ(shownName(), "Voice 0");
    EXPECT_EQ(get<ui::EditBox>("Vc_LFO1SpeedEdit").text(), "10");
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_TRUE(sent().empty());

    // What the page shows is what its controls edit.
    get<ui::EditBox>("Vc_LFO1SpeedEdit").setText("11");
    EXPECT_EQ(sent(), (std::vector<test::Bytes>{pc(0x40, 0, 0x11, 11)}));
    EXPECT_EQ(store().Voice[0].Common.LFO1Speed, 11);
    EXPECT_EQ(store().Voice[3].Common.LFO1Speed, 13);
}

TEST_F(Frame, TheMuteButtonsShowTheShownVoicesFlags)
{
    form->State.VoicedOpMute[1][1] = 1;
    form->State.UnvoicedOpMute[1][7] = 1;
    chooseVoice(1);
    EXPECT_TRUE(get<ui::ToggleButton>("Vc_OpMute_VOp2").down());
    EXPECT_TRUE(get<ui::ToggleButton>("Vc_OpMute_UOp8").down());
    EXPECT_FALSE(get<ui::ToggleButton>("Vc_OpMute_VOp1").down());
    chooseVoice(0);
    EXPECT_FALSE(get<ui::ToggleButton>("Vc_OpMute_VOp2").down());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Frame, AnOperatorTabChangeKeepsAMutedOperatorsTrackDisabledWithItsSwitch)
{
    get<ui::RadioGroup>("Vc_VOpFseqSw").setEnabled(false);
    chooseOperator(3);
    for (const char* name : {"Vc_VOpFseqTrkText", "Vc_VOpFseqTrkBar", "Vc_VOpFseqTrkEdit"})
        EXPECT_FALSE(form->Form().find(name)->enabled()) << name;
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_EQ(form->RememberedOperatorTab[0], 3);
}

TEST_F(Frame, ReceiveAndTransmitWorkOnTheShownVoice)
{
    test::RecordedSleep sleeps;
    chooseVoice(2);
    get<ui::Button>("Vc_SendDataBtn").click();
    const auto buffers = sent();  // the dump, then the mutes again
    ASSERT_GE(buffers.size(), 1u);
    // The voice dump of part 3: F0 43 02 5E, 608 bytes, to 42 00 00.
    EXPECT_EQ(buffers[0].size(), 619u);
    EXPECT_EQ((test::Bytes(buffers[0].begin(), buffers[0].begin() + 9)),
              (test::Bytes{0xF0, 0x43, 0x02, 0x5E, 0x04, 0x60, 0x42, 0x00, 0x00}));

    midi.clearLog();
    get<ui::Button>("Vc_GetDataBtn").click();
    EXPECT_TRUE(form->TransferRunning());
    EXPECT_EQ(form->RequestedBlock, 2);
}
