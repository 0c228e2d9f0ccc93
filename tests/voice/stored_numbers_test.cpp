// Numbers beyond their bars' ranges, as a document or a dump may carry them (a dump byte goes up
// to 127 where many bars stop lower): the bar stops at its end, a plain number's box shows what
// the store holds, a signed number's box the bar's end. The refresh sends and stores nothing.
#include <climits>
#include <cstring>
#include <functional>

#include "voice_fixture.h"

using namespace qp;

namespace {

struct StoredNumbers : test::VoiceTest {
    struct Case {
        const char* edit;
        std::function<void(core::ParameterStore&)> set;
        const char* shown;
    };

    // Sets every case's value, refreshes both pages, and checks the texts.
    void expectShown(const std::vector<Case>& cases)
    {
        for (const auto& c : cases) c.set(store());
        const core::ParameterStore before = store();
        form->MarkSaved();
        page->RefreshPerformancePages();
        voicePage->RefreshVoicePage(0);
        for (const auto& c : cases) EXPECT_EQ(get<ui::EditBox>(c.edit).text(), c.shown) << c.edit;
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(std::memcmp(&store(), &before, sizeof before), 0);
        EXPECT_EQ(form->Proto.Modified, 0);
    }
};

}  // namespace

TEST_F(StoredNumbers, APlainNumberShowsAsStoredASignedOneAsItsBarsEnd)
{
    expectShown({
        {"Pfm_Fseq_SpeedVelEdit", [](auto& s) { s.PfmFseq.SpeedVel = 10; }, "10"},
        {"Pfm_Fseq_StartDelayEdit", [](auto& s) { s.PfmFseq.StartDelay = 120; }, "120"},
        {"Pfm_Fseq_LoopEndEdit",
         [](auto& s) {
             s.PfmFseq.LoopEnd = 600;
             s.PfmFseq.LoopEndMax = 127;
         },
         "600"},
        {"Pfm_Part_VolumeEdit", [](auto& s) { s.PfmPart[0].Volume = 200; }, "200"},
        {"Pfm_Part_ReverbSendEdit", [](auto& s) { s.PfmPart[0].ReverbSend = 150; }, "150"},
        {"Pfm_Effect_P1DryLvlEdit", [](auto& s) { s.PfmPart[0].DryLevel = 200; }, "200"},
        {"Vc_LFO1SpeedEdit", [](auto& s) { s.Voice[0].Common.LFO1Speed = 120; }, "120"},
        {"Vc_FeedbackEdit", [](auto& s) { s.Voice[0].Common.Feedback = 9; }, "9"},
        {"Vc_NoteShiftEdit", [](auto& s) { s.Voice[0].Common.NoteShift = 60; }, "+24"},
        {"Vc_VOpOutputLvlEdit", [](auto& s) { s.Voice[0].VoicedOp[0].OutputLvl = 120; }, "120"},
        {"Vc_VOpFseqTrkEdit", [](auto& s) { s.Voice[0].VoicedOp[0].FseqTrk = 9; }, "10"},
        {"Vc_OpEGHoldEdit", [](auto& s) { s.Voice[0].VoicedOp[0].EGHold = 120; }, "-21"},
    });
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Fseq_LoopEndBar").position(), 127);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_LFO1SpeedBar").position(), 99);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_OpEGHoldBar").position(), 99);

    // The store's number stays until the user moves the bar: one step down from its end.
    get<ui::EditBox>("Vc_LFO1SpeedEdit").setFocus();
    QTest::keyClick(get<ui::EditBox>("Vc_LFO1SpeedEdit").widget(), Qt::Key_Down);
    EXPECT_EQ(get<ui::EditBox>("Vc_LFO1SpeedEdit").text(), "98");
    EXPECT_EQ(sent(), std::vector<test::Bytes>{test::pc(0x40, 0, 0x11, 98)});
}

// Whatever a document holds, the texts are worked out without overflowing.
TEST_F(StoredNumbers, TheFurthestNumbersADocumentCanHold)
{
    expectShown({
        {"Vc_LFO1SpeedEdit", [](auto& s) { s.Voice[0].Common.LFO1Speed = INT_MIN; }, "-2147483648"},
        {"Vc_VOpFseqTrkEdit", [](auto& s) { s.Voice[0].VoicedOp[0].FseqTrk = INT_MAX; }, "2147483648"},
        {"Vc_OpEGHoldEdit", [](auto& s) { s.Voice[0].VoicedOp[0].EGHold = INT_MIN; }, "2147483747"},
        {"Vc_OpEGTime1Edit", [](auto& s) { s.Voice[0].VoicedOp[0].EGTime1 = INT_MAX; }, "-2147483548"},
        {"Vc_NoteShiftEdit", [](auto& s) { s.Voice[0].Common.NoteShift = INT_MIN; }, "-24"},
    });
}
