// The voiced operator's oscillator: the form and mode cascades, the bytes packed from sibling
// values, the switch masks, the refresh's enabled states and the frequency edit.
#include "protocol/store_init.h"
#include "voice/operator_states.h"
#include "voice_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;
using Messages = std::vector<Bytes>;

namespace {
// Helpers for the voiced operator tabs on top of the Voice page fixture.
struct Voiced : test::VoiceTest {
    // Voice v's voiced operator k in the store, which tests write directly before showing it.
    core::TVcVoicedOp& op(int k, int v = 0) { return store().Voice[v].VoicedOp[k]; }
    // Chooses the voice and operator tabs and refreshes the page from the store. The log is then
    // cleared, so sent() holds only what the test's action sends.
    void show(int tab, int v = 0)
    {
        chooseVoice(v);
        chooseOperator(tab);
        // An explicit refresh makes values written straight into the store reach the controls.
        voicePage->RefreshVoicePage(v);
        midi.clearLog();
    }
    bool enabled(const std::string& name) { return get<ui::Control>(name).enabled(); }
    // A value's label, bar and edit box together.
    bool rowEnabled(const std::string& stem)
    {
        // The label, bar and edit of one row must agree; a mismatch fails the test, and the
        // label's state is returned.
        const bool text = enabled(stem + "Text");
        EXPECT_EQ(enabled(stem + "Bar"), text) << stem;
        EXPECT_EQ(enabled(stem + "Edit"), text) << stem;
        return text;
    }
    ui::ComboBox& formList() { return get<ui::ComboBox>("Vc_VOpForm"); }
    ui::RadioGroup& mode() { return get<ui::RadioGroup>("Vc_VOpFreqMode"); }
};
}  // namespace

TEST_F(Voiced, FrmtSetsUpTheFixedFrequencyAndCarriesTheResonanceOverAsBandWidth)
{
    // Coarse 3, fine 50 in ratio shows "4.500", the same text the ratio table gives for that pair.
    op(0).FreqCoarse = 3;
    op(0).FreqFine = 50;
    op(0).Resonance = 33;
    show(0);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").text(), "4.500");

    // Choosing frmt also forces the fixed mode, so the mode's messages and a band-width message
    // follow the form's own message.
    formList().userSelect(voice::FormFrmt);
    // The form with the width bias, the mode's fine and coarse and its byte, the band width.
    EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x04, 0x3F), pc(0x60, 0, 0x02, 0x00), pc(0x60, 0, 0x01, 0x10),
                                pc(0x60, 0, 0x05, 0x40), pc(0x60, 0, 0x06, 0x21)}));
    // The ratio text "4.500" becomes "440.2", the fixed rule's text for coarse 16, fine 0.
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").text(), "440.2");
    // In fixed the bars stop at 21 and 127, and the same maxima are written into the operator's
    // store.
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpFreqCoarseBar").max(), 21);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpFreqFineBar").max(), 127);
    EXPECT_EQ(op(0).FreqCoarseMax, 21);
    EXPECT_EQ(op(0).FreqFineMax, 127);
    // The band width takes over the resonance's 33.
    EXPECT_EQ(op(0).BandWidth, 33);
    EXPECT_EQ(mode().itemIndex(), voice::ModeFixed);
    // With frmt the mode group stays disabled, since that form runs only in fixed.
    EXPECT_FALSE(mode().enabled());
    EXPECT_FALSE(enabled("Vc_VOpKeySync"));
    EXPECT_FALSE(rowEnabled("Vc_VOpResonance"));
    EXPECT_TRUE(rowEnabled("Vc_VOpBandWidth"));
    // While this voiced operator is frmt, its unvoiced partner offers the third mode item.
    EXPECT_EQ(get<ui::RadioGroup>("Vc_UOpFreqMode").itemCount(), 3);

    // Back to a resonance form: ratio again; the resonance bar already holds the band width.
    midi.clearLog();
    // Leaving frmt for res2 returns to ratio, and no resonance message is sent because the
    // resonance bar already holds the band width.
    formList().userSelect(voice::FormRes2);
    EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x04, 0x3E), pc(0x60, 0, 0x01, 0x01), pc(0x60, 0, 0x05, 0x00)}));
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").text(), "1.000");
    // The partner's mode group is back to two items, and focus stays on the form list through the
    // cascade.
    EXPECT_EQ(get<ui::RadioGroup>("Vc_UOpFreqMode").itemCount(), 2);
    EXPECT_TRUE(formList().focused());

    // From "sine" the resonance stays where it was: no band-width byte.
    op(1).Resonance = 33;
    // From sine the form change sends only the form message, and the resonance keeps its 33.
    show(1);
    formList().userSelect(voice::FormRes1);
    EXPECT_EQ(sent(), (Messages{pc(0x60, 1, 0x04, 0x3D)}));
    EXPECT_EQ(op(1).Resonance, 33);
}

TEST_F(Voiced, ResonanceTakesTheBandWidthWhenFrmtIsLeft)
{
    op(2).Form = voice::FormFrmt;
    op(2).FreqMode = voice::ModeFixed;
    op(2).FreqCoarse = 16;
    op(2).BandWidth = 40;
    show(2);
    formList().userSelect(voice::FormRes2);
    // Leaving frmt for res2 copies band width 40 into the resonance and sends it as the last
    // message; both end at 40.
    EXPECT_EQ(sent(), (Messages{pc(0x60, 2, 0x04, 0x3E), pc(0x60, 2, 0x01, 0x01), pc(0x60, 2, 0x05, 0x02),
                                pc(0x60, 2, 0x06, 0x28)}));
    EXPECT_EQ(op(2).Resonance, 40);
    EXPECT_EQ(op(2).BandWidth, 40);
    // The ratio coarse maximum of 31 comes back on both the bar and the store.
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpFreqCoarseBar").max(), 31);
    EXPECT_EQ(op(2).FreqCoarseMax, 31);
}

TEST_F(Voiced, BytesPackedFromSiblingValues)
{
    struct Case {
        const char* what;
        int tab;
        std::function<void()> setUp;  // on the store, before the operator is shown
        std::function<void()> act;
        Messages sent;
        const char* edit = nullptr;  // and what it then shows
        const char* shown = nullptr;
    };
    // V lets the case lambdas reach fixture helpers such as type and get.
    auto& V = *this;
    const Case cases[] = {
        {"key sync on, transpose +0", 0, [&] { op(0).KeySync = 0; },
         [&] { get<ui::RadioGroup>("Vc_VOpKeySync").userClick(1); }, {pc(0x60, 0, 0x00, 0x58)}},
        {"transpose -24, key sync off", 0,
         [&] {
             // Transpose is enabled only for frmt, so the form is set first for the edit to take
             // "-24".
             op(0).KeySync = 0;
             op(0).Form = voice::FormFrmt;
         },
         [&] { V.get<ui::EditBox>("Vc_VOpTransposeEdit").setText("-24"); }, {pc(0x60, 0, 0x00, 0x00)},
         "Vc_VOpTransposeEdit", "-24"},
        {"track 5 in fixed with skirt 3", 1,
         [&] {
             // The switch is on so the track edit is enabled; the mode and skirt share the track's
             // message.
             op(1).FreqMode = voice::ModeFixed;
             op(1).Skirt = 3;
             op(1).FseqSw = 1;
         },
         [&] { V.type("Vc_VOpFseqTrkEdit", "5"); }, {pc(0x60, 1, 0x05, 0x5C)}},
        {"frequency bias with pitch modulation", 0,
         [&] {
             // Frequency bias is enabled in fixed, and its message also carries pitch modulation
             // 2; the box shows the sign, "+7".
             op(0).Form = voice::FormFrmt;
             op(0).FreqMode = voice::ModeFixed;
             op(0).PitchMod = 2;
         },
         [&] { V.type("Vc_OpSnsFreqBiasEdit", "7"); }, {pc(0x60, 0, 0x1F, 0x72)}, "Vc_OpSnsFreqBiasEdit", "+7"},
        {"unvoiced frequency bias alone", 8, [] {}, [&] { V.type("Vc_OpSnsFreqBiasEdit", "+7"); },
         {pc(0x60, 0, 0x3A, 0x0E)}},
        {"width bias with the form", 0,
         [&] {
             op(0).Form = voice::FormFrmt;
             op(0).FreqMode = voice::ModeFixed;
         },
         [&] { V.type("Vc_OpSnsWidthBiasEdit", "-7"); }, {pc(0x60, 0, 0x04, 0x07)}},
        {"unvoiced width bias alone", 8, [] {}, [&] { V.type("Vc_OpSnsWidthBiasEdit", "-9"); },
         {pc(0x60, 0, 0x28, 0x00)}, "Vc_OpSnsWidthBiasEdit", "-7"},
        {"amplitude velocity with modulation 3", 0, [&] { op(0).AmpMod = 3; },
         [&] {
             // Both edits send to one address, the second message carrying the new modulation
             // beside the velocity.
             V.type("Vc_OpSnsAmpVelEdit", "+5");
             V.type("Vc_OpAmpModEdit", "4");
         },
         {pc(0x60, 0, 0x21, 0x3C), pc(0x60, 0, 0x21, 0x4C)}},
        {"unvoiced amplitude velocity", 9, [&] { store().Voice[0].UnvoicedOp[1].AmpMod = 3; },
         [&] { V.type("Vc_OpSnsAmpVelEdit", "5"); }, {pc(0x60, 1, 0x3C, 0x3C)}},
        {"unvoiced resonance and skirt", 8, [&] { store().Voice[0].UnvoicedOp[0].Skirt = 2; },
         [&] {
             // The resonance and the skirt also share one address, so each edit sends that address
             // again.
             V.type("Vc_UOpResonanceEdit", "5");
             V.type("Vc_UOpSkirtEdit", "0");
         },
         {pc(0x60, 0, 0x29, 0x2A), pc(0x60, 0, 0x29, 0x28)}},
        {"level scaling", 8, [] {}, [&] { V.type("Vc_UOpLvlScalingEdit", "+7"); }, {pc(0x60, 0, 0x2F, 0x0E)}},
        {"attenuation Page Up", 2, [] {}, [&] { V.key("Vc_VOpOPAttEdit", Qt::Key_PageUp); },
         {pc(0x40, 2, 0x2D, 0x04)}, "Vc_VOpOPAttEdit", "-6.0"},
    };
    for (const auto& c : cases) {
        // Each case starts from a voice 0 reset by InitVoice, so one case's values cannot reach
        // the next.
        core::InitVoice(form->State, 0);
        c.setUp();
        show(c.tab);
        c.act();
        // The whole send log is compared, so an extra or missing message fails the case.
        EXPECT_EQ(sent(), c.sent) << c.what;
        // Cases without an edit name check only the messages.
        if (c.edit) {
            EXPECT_EQ(get<ui::EditBox>(c.edit).text(), c.shown) << c.what;
        }
    }
}

TEST_F(Voiced, SwitchMasksCountAMutedOperatorAsOff)
{
    // Operators 1 and 5 are switched on, and operator 5 is also muted.
    op(0).FseqSw = 1;
    op(4).FseqSw = 1;
    form->State.VoicedOpMute[0][4] = 1;
    show(2);
    // Operator 3's switch is off, so its track row starts disabled.
    EXPECT_FALSE(rowEnabled("Vc_VOpFseqTrk"));
    get<ui::RadioGroup>("Vc_VOpFseqSw").userClick(1);
    // The one message carries the switches shared by operators 1-7, with muted operator 5 counted
    // as off.
    EXPECT_EQ(sent(), (Messages{pc(0x40, 0, 0x29, 0x05)}));
    EXPECT_EQ(op(2).FseqSw, 1);
    EXPECT_TRUE(rowEnabled("Vc_VOpFseqTrk"));
    get<ui::RadioGroup>("Vc_VOpFseqSw").userClick(0);
    EXPECT_FALSE(rowEnabled("Vc_VOpFseqTrk"));

    // Operator 8 has a byte of its own.
    show(7);
    get<ui::RadioGroup>("Vc_VOpFseqSw").userClick(1);
    EXPECT_EQ(sent(), (Messages{pc(0x40, 0, 0x28, 0x01)}));

    // Tab 15's track label is hidden while its switch is off and appears once the switch goes on.
    show(15);
    EXPECT_FALSE(get<ui::Label>("Vc_UOpFseqTrkText").visible());
    get<ui::RadioGroup>("Vc_UOpFseqSw").userClick(1);
    EXPECT_EQ(sent(), (Messages{pc(0x40, 0, 0x2A, 0x01)}));
    EXPECT_TRUE(get<ui::Label>("Vc_UOpFseqTrkText").visible());
    EXPECT_EQ(get<ui::Label>("Vc_UOpFseqTrkText").caption(), "FseqTrack = 8");
    // The user's clicks mark the document modified.
    EXPECT_EQ(form->Proto.Modified, 1);
}

TEST_F(Voiced, ARefreshEnablesWhatTheFormTheModeTheMuteAndTheAlgorithmAllow)
{
    op(0).Form = voice::FormFrmt;
    op(0).FreqMode = voice::ModeFixed;
    op(0).FreqCoarse = 16;
    op(0).FseqSw = 1;
    show(0);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").text(), "440.2");
    // frmt disables the mode group and key sync.
    EXPECT_FALSE(enabled("Vc_VOpFreqMode"));
    EXPECT_FALSE(enabled("Vc_VOpKeySync"));
    EXPECT_FALSE(rowEnabled("Vc_VOpResonance"));
    // These rows follow the state table's frmt-in-fixed column, with the switch on for the track.
    for (const char* stem : {"Vc_VOpTranspose", "Vc_VOpBandWidth", "Vc_VOpFreqScaling", "Vc_VOpSkirt", "Vc_OpFreqMod",
                             "Vc_OpPitchMod", "Vc_OpSnsWidthBias", "Vc_VOpFseqTrk", "Vc_VOpOPAtt"})
        EXPECT_TRUE(rowEnabled(stem)) << stem;
    EXPECT_TRUE(get<ui::Control>("Vc_OpPitchModBar").visible());

    // Muted: the switch shows off and the level 0, neither can be changed; the store keeps both.
    form->State.VoicedOpMute[0][0] = 1;
    show(0);
    EXPECT_EQ(get<ui::RadioGroup>("Vc_VOpFseqSw").itemIndex(), 0);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOutputLvlEdit").text(), "0");
    EXPECT_FALSE(enabled("Vc_VOpFseqSw"));
    EXPECT_FALSE(rowEnabled("Vc_VOpOutputLvl"));
    EXPECT_FALSE(rowEnabled("Vc_VOpFseqTrk"));
    // The store keeps the switch 1 and level 99 that the screen hides.
    EXPECT_EQ(op(0).FseqSw, 1);
    EXPECT_EQ(op(0).OutputLvl, 99);
    // Another tab and back: the track stays disabled with the switch.
    chooseOperator(8);
    chooseOperator(0);
    EXPECT_FALSE(rowEnabled("Vc_VOpFseqTrk"));

    // No carrier in algorithm 2: the attenuation shows but can't be set.
    form->State.VoicedOpMute[0][0] = 0;
    store().Voice[0].Common.Algorithm = 2;
    op(0).OPAtt = 3;
    show(0);
    // OPAtt 3 shows "-4.5" even though its row is disabled.
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOPAttEdit").text(), "-4.5");
    EXPECT_FALSE(rowEnabled("Vc_VOpOPAtt"));
    EXPECT_FALSE(enabled("Vc_VOpOPAttText2"));
    EXPECT_TRUE(rowEnabled("Vc_VOpOutputLvl"));
    // A refresh sends nothing and leaves the document unmodified.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 0);
}

TEST_F(Voiced, TheModeHandlerSetsOnlyItsOwnRows)
{
    show(0);  // "sine" in "ratio"
    mode().userClick(voice::ModeFixed);
    // sine to fixed sends only the mode's messages, with no fine message since fine is already 0.
    EXPECT_EQ(sent(), (Messages{pc(0x60, 0, 0x01, 0x10), pc(0x60, 0, 0x05, 0x40)}));
    for (const char* stem : {"Vc_VOpFreqScaling", "Vc_OpSnsFreqVel", "Vc_OpSnsFreqBias", "Vc_OpFreqMod"})
        EXPECT_TRUE(rowEnabled(stem)) << stem;
    EXPECT_FALSE(rowEnabled("Vc_OpPitchMod"));
    EXPECT_FALSE(rowEnabled("Vc_OpSnsWidthBias")) << "until the next refresh";
    // The next refresh enables the width bias that the mode handler left off.
    show(0);
    EXPECT_TRUE(rowEnabled("Vc_OpSnsWidthBias"));

    // "fixed" also enables frequency modulation for a resonance form.
    op(1).Form = voice::FormRes1;
    op(1).FreqFine = 40;
    show(1);
    mode().userClick(voice::ModeFixed);
    // An extra message comes first here because fine is 40, not 0 as at the first mode click.
    EXPECT_EQ(sent(), (Messages{pc(0x60, 1, 0x02, 0x00), pc(0x60, 1, 0x01, 0x10), pc(0x60, 1, 0x05, 0x41)}));
    EXPECT_TRUE(rowEnabled("Vc_OpFreqMod"));
    show(1);
    // A refresh disables FreqMod again for res1.
    EXPECT_FALSE(rowEnabled("Vc_OpFreqMod"));
}

TEST_F(Voiced, TheFrequencyEditStepsBothBarsAndFollowsThemWhateverTheStoredMaxima)
{
    // A received voice in "fixed" leaves the ratio maxima stored: the bars still take the mode's.
    op(3).FreqMode = voice::ModeFixed;
    op(3).FreqCoarse = 25;
    op(3).FreqFine = 120;
    op(3).LSBP = 120;  // beyond the lists: no item is shown
    op(3).LSRightCrv = 5;
    show(3);
    EXPECT_EQ(get<ui::ComboBox>("Vc_VOpLSBP").itemIndex(), -1);
    EXPECT_EQ(get<ui::RadioGroup>("Vc_VOpLSRightCrv").itemIndex(), -1);
    // The stored coarse 25 is past the fixed bar's 21, so the bar stops at 21; fine 120 fits
    // within 127.
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpFreqCoarseBar").position(), 21);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpFreqFineBar").position(), 120);
    // The text follows the bar positions, not the stored coarse 25.
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").text(), "26982");
    EXPECT_EQ(op(3).FreqCoarse, 25) << "the store keeps what it holds";

    // Page Down steps coarse 21 to 20; Down and Up then step fine from 120 to 119 and back, one
    // message each.
    key("Vc_VOpFreqCoarseEdit", Qt::Key_PageDown);
    key("Vc_VOpFreqCoarseEdit", Qt::Key_Down);
    key("Vc_VOpFreqCoarseEdit", Qt::Key_Up);
    EXPECT_EQ(sent(), (Messages{pc(0x60, 3, 0x01, 20), pc(0x60, 3, 0x02, 119), pc(0x60, 3, 0x02, 120)}));
    // "13491" is the fixed text for coarse 20, fine 120.
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").text(), "13491");
    // The store now holds the coarse that was sent.
    EXPECT_EQ(op(3).FreqCoarse, 20);
    EXPECT_TRUE(get<ui::EditBox>("Vc_VOpFreqCoarseEdit").focused());
}
