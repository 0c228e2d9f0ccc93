// The unvoiced operator's frequency modes: its own frequency kept aside while it follows the
// voiced partner, the "LinkFF" item that comes and goes with the partner's form, and the edit
// that turns into plain text.
#include <limits>

#include "voice/operator_states.h"
#include "voice_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;
using Messages = std::vector<Bytes>;

namespace {
struct Unvoiced : test::VoiceTest {
    Unvoiced()
    {
        // Voiced operator 1 in "frmt" at 440.2 Hz; unvoiced operator 1 at its initial 14 / 0.
        auto& partner = store().Voice[0].VoicedOp[0];
        partner.Form = voice::FormFrmt;
        partner.FreqMode = voice::ModeFixed;
        partner.FreqCoarse = 16;
        partner.FreqFine = 0;
        chooseOperator(8);
        voicePage->RefreshVoicePage(0);
        midi.clearLog();
    }
    core::TVcUnvoicedOp& op() { return store().Voice[0].UnvoicedOp[0]; }
    ui::RadioGroup& mode() { return get<ui::RadioGroup>("Vc_UOpFreqMode"); }
    ui::EditBox& freq() { return get<ui::EditBox>("Vc_UOpFreqCoarseEdit"); }
    bool enabled(const char* name) { return get<ui::Control>(name).enabled(); }
    int coarse() { return get<ui::ScrollBar>("Vc_UOpFreqCoarseBar").position(); }
    int fine() { return get<ui::ScrollBar>("Vc_UOpFreqFineBar").position(); }
};
}  // namespace

TEST_F(Unvoiced, TheLinkModesSetTheOwnFrequencyAsideAndBringItBack)
{
    EXPECT_EQ(mode().itemCount(), 3);
    EXPECT_EQ(freq().text(), "110.0");
    const struct {
        int mode;
        std::uint8_t sent;
        const char* text;
        bool barsEnabled, textEnabled, flat;
    } steps[] = {
        {voice::ModeLinkF0, 0x2E, "110.0", false, false, false},
        {voice::ModeNormal, 0x0E, "110.0", true, true, false},
        {voice::ModeLinkFF, 0x50, "440.2", false, true, true},
        {voice::ModeLinkF0, 0x2E, "110.0", false, false, false},
        {voice::ModeLinkFF, 0x50, "440.2", false, true, true},
        {voice::ModeNormal, 0x0E, "110.0", true, true, false},
    };
    for (const auto& s : steps) {
        midi.clearLog();
        mode().userClick(s.mode);
        EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x24, s.sent)})) << "mode " << s.mode;
        EXPECT_EQ(freq().text(), s.text) << "mode " << s.mode;
        EXPECT_EQ(enabled("Vc_UOpFreqCoarseBar"), s.barsEnabled);
        EXPECT_EQ(enabled("Vc_UOpFreqFineBar"), s.barsEnabled);
        EXPECT_EQ(enabled("Vc_UOpFreqCoarseEdit"), s.textEnabled);
        EXPECT_EQ(enabled("Vc_UOpFreqCoarseText2"), s.textEnabled);
        EXPECT_EQ(!freq().border(), s.flat);
        EXPECT_EQ(freq().arrowCursor(), s.flat);
        EXPECT_EQ(freq().tabStop(), s.barsEnabled);
        EXPECT_EQ(enabled("Vc_OpFreqModBar"), s.mode == voice::ModeNormal);
        EXPECT_EQ(enabled("Vc_UOpFreqScalingEdit"), s.mode == voice::ModeNormal);
        EXPECT_EQ(op().FreqMode, s.mode);
        // The operator's own frequency is never written by a mode.
        EXPECT_EQ(op().FreqCoarse, 14);
        EXPECT_EQ(op().FreqFine, 0);
    }
    EXPECT_EQ(op().SavedCoarse, 14);
    EXPECT_EQ(op().SavedFine, 0);
    EXPECT_EQ(freq().background(), ui::EditBox::Background::Window);
}

TEST_F(Unvoiced, TheKeysStepTheOwnFrequencyOnlyInNormal)
{
    key("Vc_UOpFreqCoarseEdit", Qt::Key_PageUp);
    key("Vc_UOpFreqCoarseEdit", Qt::Key_Up);
    EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x24, 0x0F), pc(0x60, 0, 0x25, 0x01)}));
    EXPECT_EQ(freq().text(), "221.3");
    mode().userClick(voice::ModeLinkFF);
    midi.clearLog();
    key("Vc_UOpFreqCoarseEdit", Qt::Key_PageUp);
    freq().setFocus();
    QTest::keyClick(freq().widget(), Qt::Key_Down);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(coarse(), 16);
    EXPECT_EQ(fine(), 0);
}

TEST_F(Unvoiced, ReturningToNormalSendsTheCoarseAndModeOnlyAndWritesNoFrequency)
{
    // Into LinkF0 from normal at 14 / 0, then a voice arrives with fine 9 and the same mode.
    mode().userClick(voice::ModeLinkF0);
    op().FreqFine = 9;
    voicePage->RefreshVoicePage(0);
    EXPECT_EQ(fine(), 9);
    midi.clearLog();
    mode().userClick(voice::ModeNormal);
    EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x24, 0x0E)}));
    EXPECT_EQ(op().FreqCoarse, 14);
    EXPECT_EQ(op().FreqFine, 9);
}

TEST_F(Unvoiced, LinkFFComesAndGoesWithThePartnersForm)
{
    mode().userClick(voice::ModeLinkFF);
    chooseOperator(0);
    midi.clearLog();
    // The partner leaves "frmt": the unvoiced group drops the item, nothing goes out for it.
    get<ui::ComboBox>("Vc_VOpForm").userSelect(voice::FormSine);
    EXPECT_EQ(mode().itemCount(), 2);
    EXPECT_EQ(mode().itemIndex(), voice::ModeLinkF0);
    EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x04, 0x38), pc(0x60, 0, 0x01, 0x01), pc(0x60, 0, 0x05, 0x00)}));
    EXPECT_EQ(op().FreqMode, voice::ModeLinkFF) << "the stored mode is kept";

    // Shown again, the operator stored in LinkFF reads as LinkF0, with its own frequency.
    midi.clearLog();
    chooseOperator(8);
    EXPECT_EQ(mode().itemCount(), 2);
    EXPECT_EQ(mode().itemIndex(), voice::ModeLinkF0);
    EXPECT_EQ(freq().text(), "110.0");
    EXPECT_TRUE(freq().border());
    EXPECT_FALSE(enabled("Vc_UOpFreqCoarseEdit"));
    EXPECT_FALSE(get<ui::Control>("Vc_OpPitchModBar").visible());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Unvoiced, ARefreshInLinkFFShowsThePartnersFrequencyAsPlainText)
{
    op().FreqMode = voice::ModeLinkFF;
    store().Voice[0].VoicedOp[0].FseqTrk = 4;
    op().FseqSw = 0;
    voicePage->RefreshVoicePage(0);
    EXPECT_EQ(mode().itemIndex(), voice::ModeLinkFF);
    EXPECT_EQ(coarse(), 16);
    EXPECT_EQ(freq().text(), "440.2");
    EXPECT_FALSE(freq().border());
    EXPECT_EQ(freq().background(), ui::EditBox::Background::ButtonFace);
    EXPECT_TRUE(enabled("Vc_UOpFreqCoarseEdit"));
    EXPECT_FALSE(enabled("Vc_UOpFreqCoarseBar"));
    EXPECT_FALSE(get<ui::Label>("Vc_UOpFseqTrkText").visible());
    EXPECT_EQ(get<ui::Label>("Vc_UOpFseqTrkText").caption(), "FseqTrack = 5");
    EXPECT_TRUE(sent().empty());

    // The next operator in "normal" has its edit box back.
    chooseOperator(9);
    EXPECT_TRUE(freq().border());
    EXPECT_EQ(freq().background(), ui::EditBox::Background::Window);
    EXPECT_TRUE(freq().tabStop());
    EXPECT_EQ(mode().itemCount(), 2);
}

// A document may hold any number as the partner's track: the label names the track that the
// partner's own track bar shows for it, the nearest of 1..8.
TEST_F(Unvoiced, APartnersTrackBeyondItsRangeNamesTheNearestTrack)
{
    op().FseqSw = 1;
    for (const auto& [stored, caption] : {std::pair{std::numeric_limits<std::int32_t>::max(), "FseqTrack = 8"},
                                          std::pair{std::numeric_limits<std::int32_t>::min(), "FseqTrack = 1"}}) {
        store().Voice[0].VoicedOp[0].FseqTrk = stored;
        voicePage->RefreshVoicePage(0);
        EXPECT_EQ(get<ui::Label>("Vc_UOpFseqTrkText").caption(), caption) << stored;
    }
}
