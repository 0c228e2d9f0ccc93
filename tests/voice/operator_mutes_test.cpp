// Operator mutes: overrides on the synthesizer only, shown on the muted operator's own tab.
#include <cstring>

#include "support/recorded_sleep.h"
#include "voice_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;
using Messages = std::vector<Bytes>;

namespace {
struct Mutes : test::VoiceTest {
    Mutes()
    {
        // Voice2: voiced operators 1, 3 and 5 switched on, operator 3 at level 80.
        auto& voice = store().Voice[1];
        for (int k : {0, 2, 4}) voice.VoicedOp[k].FseqSw = 1;
        voice.VoicedOp[2].OutputLvl = 80;
        chooseVoice(1);
        midi.clearLog();
    }
    ui::ToggleButton& button(const std::string& name) { return get<ui::ToggleButton>("Vc_OpMute_" + name); }
    bool enabled(const std::string& name) { return get<ui::Control>(name).enabled(); }
};
}  // namespace

TEST_F(Mutes, AMuteOverridesTheLevelAndSwitchOnTheSynthesizerOnly)
{
    const core::ParameterStore before = store();
    button("VOp3").click();
    EXPECT_EQ(sent(), (Messages{pc(0x41, 0, 0x29, 0x11), pc(0x61, 2, 0x16, 0x00)}));
    EXPECT_EQ(form->State.VoicedOpMute[1][2], 1);
    // Another operator's tab is shown: the screen stays as it was.
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOutputLvlEdit").text(), "99");
    EXPECT_TRUE(enabled("Vc_VOpFseqSw"));

    midi.clearLog();
    button("VOp3").click();
    EXPECT_EQ(sent(), (Messages{pc(0x41, 0, 0x29, 0x15), pc(0x61, 2, 0x16, 0x50)}));
    EXPECT_EQ(form->State.VoicedOpMute[1][2], 0);
    EXPECT_EQ(std::memcmp(&before, &store(), sizeof before), 0);
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(form->UpdatingControls, 0);

    // Operator 8 has its own switch byte, and none for operators 1-7.
    midi.clearLog();
    button("VOp8").click();
    button("UOp2").click();
    EXPECT_EQ(sent(), (Messages{pc(0x41, 0, 0x28, 0x00), pc(0x61, 7, 0x16, 0x00), pc(0x41, 0, 0x2B, 0x00),
                                pc(0x61, 1, 0x2E, 0x00)}));
}

TEST_F(Mutes, TheMutedOperatorsOwnTabShowsTheOverride)
{
    chooseOperator(2);
    button("VOp3").click();
    EXPECT_EQ(get<ui::RadioGroup>("Vc_VOpFseqSw").itemIndex(), 0);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpOutputLvlBar").position(), 0);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOutputLvlEdit").text(), "0");
    for (const char* name : {"Vc_VOpFseqSw", "Vc_VOpOutputLvlText", "Vc_VOpOutputLvlBar", "Vc_VOpOutputLvlEdit",
                             "Vc_VOpFseqTrkText", "Vc_VOpFseqTrkBar", "Vc_VOpFseqTrkEdit"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_EQ(store().Voice[1].VoicedOp[2].OutputLvl, 80);

    button("VOp3").click();
    EXPECT_EQ(get<ui::RadioGroup>("Vc_VOpFseqSw").itemIndex(), 1);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOutputLvlEdit").text(), "80");
    for (const char* name : {"Vc_VOpFseqSw", "Vc_VOpOutputLvlBar", "Vc_VOpFseqTrkBar"}) EXPECT_TRUE(enabled(name));
    // Nothing but the mute's own four messages went out.
    EXPECT_EQ(sent().size(), 4u);

    // An unvoiced operator's track label goes with its switch as the synthesizer has it.
    store().Voice[1].UnvoicedOp[3].FseqSw = 1;
    chooseOperator(11);
    EXPECT_TRUE(get<ui::Label>("Vc_UOpFseqTrkText").visible());
    button("UOp4").click();
    EXPECT_FALSE(get<ui::Label>("Vc_UOpFseqTrkText").visible());
    EXPECT_FALSE(enabled("Vc_UOpOutputLvlBar"));
    // Another unvoiced operator's button leaves the label alone.
    button("UOp4").click();
    button("UOp5").click();
    EXPECT_TRUE(get<ui::Label>("Vc_UOpFseqTrkText").visible());
}

TEST_F(Mutes, AllMutesEveryOperatorOfAKindUnlessAllAreMuted)
{
    for (int k = 1; k <= 7; ++k) button("VOp" + std::to_string(k)).click();
    midi.clearLog();
    get<ui::Button>("V_OPAllMuteButton").click();
    auto messages = sent();
    ASSERT_EQ(messages.size(), 16u);
    EXPECT_EQ(messages[14], pc(0x41, 0, 0x28, 0x00));
    EXPECT_EQ(messages[15], pc(0x61, 7, 0x16, 0x00));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(form->State.VoicedOpMute[1][k], 1);

    midi.clearLog();
    get<ui::Button>("V_OPAllMuteButton").click();
    messages = sent();
    ASSERT_EQ(messages.size(), 16u);
    EXPECT_EQ(messages[0], pc(0x41, 0, 0x29, 0x01));
    EXPECT_EQ(messages[1], pc(0x61, 0, 0x16, 99));
    EXPECT_EQ(messages[5], pc(0x61, 2, 0x16, 80));
    EXPECT_FALSE(button("VOp1").down());

    // Each voice keeps its own flags, and its tab shows them.
    button("VOp2").click();
    chooseVoice(0);
    EXPECT_FALSE(button("VOp2").down());
    chooseVoice(1);
    EXPECT_TRUE(button("VOp2").down());
}

TEST_F(Mutes, AnOperatorPasteSendsTheShownVoicesMutesAgainAfterItsDump)
{
    button("VOp2").click();
    chooseOperator(1);
    test::RecordedSleep sleep;
    form->OPCopyClick();
    midi.clearLog();
    form->OPPasteClick();
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 1u + 32u);  // the voice's dump, then two messages per operator
    EXPECT_EQ(sleep.pauses, (std::vector<int>{1000}));
    EXPECT_EQ(messages[3], pc(0x41, 0, 0x29, 0x15));  // V-OP2: the switches of 1, 3 and 5
    EXPECT_EQ(messages[4], pc(0x61, 1, 0x16, 0x00));
    EXPECT_EQ(messages[17], pc(0x41, 0, 0x2B, 0x00));  // U-OP1
    EXPECT_EQ(form->State.VoicedOpMute[1][1], 1);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOutputLvlEdit").text(), "0");
}
