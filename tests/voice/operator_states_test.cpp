/*
 * Tests OperatorStates, which takes an event (a refresh or a form, mode, switch or mute change)
 * and a description of the shown operator, and returns which control rows it decides and which of
 * those are on. A local Screen lays each result over the rows left by earlier results. This lets
 * the tests compare what a chain of handlers leaves on screen with what one fresh refresh shows.
 * The unvoiced operator's mode item count and shown mode, which depend on the voiced partner's
 * form, are checked at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "voice/operator_states.h"

using namespace qp::voice;
using enum OpRow;

namespace {

// A voiced operator with its switch on; muted and carrier keep OperatorShown's own defaults.
OperatorShown voiced(int form, int mode)
{
    return {.voiced = true, .form = form, .mode = mode, .switchOn = true};
}

// The form is always FormSine here, since the unvoiced cases vary only mode, switch and mute.
OperatorShown unvoiced(int mode, bool switchOn = true, bool muted = false)
{
    return {.voiced = false, .form = FormSine, .mode = mode, .switchOn = switchOn, .muted = muted};
}

// What the user sees: the states a refresh left, with later handlers' rows laid over them.
struct Screen {
    // One bit per OpRow, all off at first, so a row no applied result decides reads as disabled.
    std::bitset<kOpRowCount> on;
    // Rows in s.decided take s.on's value and every other row keeps its earlier value, because a
    // handler changes only the rows it decides.
    void apply(const OperatorControlStates& s) { on = (on & ~s.decided) | (s.on & s.decided); }
    bool operator[](OpRow r) const { return on.test(static_cast<std::size_t>(r)); }
};

// The screen exactly as one refresh leaves it, starting from all rows off.
Screen refreshed(const OperatorShown& o)
{
    Screen s;
    s.apply(OperatorStates(StateEvent::Refresh, o));
    return s;
}

// '.' enabled, 'x' disabled, groups as the columns of the voiced state table.
std::string columns(const Screen& s)
{
    // Each group becomes one column; the frequency scaling group joins four rows, so it reads as
    // four characters such as "xxxx".
    const std::vector<std::vector<OpRow>> groups = {
        {VFreqMode}, {VTranspose}, {VBandWidth}, {VResonance},
        {VKeySync},  {FreqMod},    {PitchMod},   {VFreqScaling, SnsFreqVel, SnsFreqBias, SnsWidthBias},
        {VSkirt}};
    std::string out;
    for (const auto& g : groups) {
        // A space goes between groups, giving strings like ". x x x . x . xxxx x".
        if (!out.empty()) out += ' ';
        for (OpRow r : g) out += s[r] ? '.' : 'x';
    }
    return out;
}

}  // namespace

TEST(OperatorStates, VoicedRefreshByFormAndMode)
{
    const struct {
        int form, mode;
        const char* states;  // FreqMode Transpose BandWidth Resonance KeySync FreqMod PitchMod
                             // FreqScl/SnsFV/SnsFB/SnsWB Skirt
    } cases[] = {
        {FormSine, ModeRatio, ". x x x . x . xxxx x"}, {FormSine, ModeFixed, ". x x x . . x .... x"},
        {FormAll1, ModeRatio, ". x x x . x . xxxx ."}, {FormOdd2, ModeFixed, ". x x x . . x .... ."},
        {FormRes1, ModeRatio, ". x x . . x . xxxx ."}, {FormRes2, ModeFixed, ". x x . . x x .... ."},
        {FormFrmt, ModeFixed, "x . . x x . . .... ."}, {FormFrmt, ModeRatio, "x . . x x . . xxxx ."},
    };
    for (const auto& c : cases) {
        const Screen s = refreshed(voiced(c.form, c.mode));
        EXPECT_EQ(columns(s), c.states) << "form " << c.form << " mode " << c.mode;
        // Whatever the form and mode, these rows stay enabled for these unmuted operators with
        // their switch on.
        for (OpRow r : {VFseqSw, VFseqTrk, VOutputLvl, VOPAtt, FrqEG, PitchModShown}) EXPECT_TRUE(s[r]);
    }
}

TEST(OperatorStates, VoicedRefreshOfASwitchOffAMuteAndANonCarrier)
{
    auto o = voiced(FormFrmt, ModeFixed);
    o.switchOn = false;
    Screen s = refreshed(o);
    // With the switch off, only the track row goes off; the switch itself can still be changed.
    EXPECT_FALSE(s[VFseqTrk]);
    EXPECT_TRUE(s[VFseqSw]);

    o.switchOn = true;
    o.muted = true;
    s = refreshed(o);
    // A mute disables the switch, the track and the level together.
    for (OpRow r : {VFseqSw, VFseqTrk, VOutputLvl}) EXPECT_FALSE(s[r]);
    EXPECT_EQ(columns(s), "x . . x x . . .... .") << "a mute changes nothing else";

    o.muted = false;
    // An operator that is not a carrier loses only the attenuation row and keeps its level.
    o.carrier = false;
    s = refreshed(o);
    EXPECT_FALSE(s[VOPAtt]);
    EXPECT_TRUE(s[VOutputLvl]);
}

TEST(OperatorStates, AFormChangeLeavesWhatARefreshShowsAfterIt)
{
    // The form handler makes the mode group show "fixed" for "frmt" and "ratio" otherwise,
    // which runs the mode handler first when the mode changes.
    for (int from = FormSine; from <= FormFrmt; ++from)
        for (int to = FormSine; to <= FormFrmt; ++to) {
            // frmt always runs in fixed and any other form in ratio, so the mode handler runs only
            // when the two forms' modes differ.
            const int fromMode = from == FormFrmt ? ModeFixed : ModeRatio;
            const int toMode = to == FormFrmt ? ModeFixed : ModeRatio;
            Screen s = refreshed(voiced(from, fromMode));
            if (toMode != fromMode) s.apply(OperatorStates(StateEvent::ModeChange, voiced(to, toMode)));
            s.apply(OperatorStates(StateEvent::FormChange, voiced(to, toMode)));
            // After both handlers, every column must match a fresh refresh of the target form.
            EXPECT_EQ(columns(s), columns(refreshed(voiced(to, toMode)))) << from << " -> " << to;
        }
}

TEST(OperatorStates, TheModeHandlerChangesOnlyItsOwnRows)
{
    // "fixed" enables FreqMod also for res1/res2, where a refresh disables it.
    Screen s = refreshed(voiced(FormRes1, ModeRatio));
    // The ratio refresh disabled FreqMod and left the width bias bit off; fixed turns FreqMod on
    // but does not decide width bias, hence "...x".
    s.apply(OperatorStates(StateEvent::ModeChange, voiced(FormRes1, ModeFixed)));
    EXPECT_EQ(columns(s), ". x x . . . x ...x .");

    // "sine" then "fixed": WidthBias stays as the form left it until the next refresh.
    s = refreshed(voiced(FormSine, ModeRatio));
    s.apply(OperatorStates(StateEvent::ModeChange, voiced(FormSine, ModeFixed)));
    EXPECT_EQ(columns(s), ". x x x . . x ...x x");
    // A fresh refresh in fixed does enable width bias, which is the difference from the handler's
    // "...x".
    EXPECT_EQ(columns(refreshed(voiced(FormSine, ModeFixed))), ". x x x . . x .... x");

    // Back to "ratio": frequency scaling stays only for "frmt"; WidthBias is not touched.
    s.apply(OperatorStates(StateEvent::ModeChange, voiced(FormSine, ModeRatio)));
    EXPECT_EQ(columns(s), ". x x x . x . xxxx x");
    // frmt in ratio keeps frequency scaling on and leaves transpose and width bias undecided.
    const auto frmt = OperatorStates(StateEvent::ModeChange, voiced(FormFrmt, ModeRatio));
    EXPECT_TRUE(frmt.isOn(VFreqScaling));
    EXPECT_FALSE(frmt.decides(SnsWidthBias));
    EXPECT_FALSE(frmt.decides(VTranspose));
}

TEST(OperatorStates, UnvoicedRefreshByModeSwitchAndMute)
{
    const struct {
        int mode;
        bool switchOn, muted;
        bool text, bars, ownRows, trackShown, levelAndSwitch;
        FreqEditLook look;
    } cases[] = {
        {ModeNormal, true, false, true, true, true, true, true, FreqEditLook::Normal},
        {ModeNormal, false, false, true, true, true, false, true, FreqEditLook::Normal},
        {ModeLinkF0, true, false, false, false, false, true, true, FreqEditLook::Normal},
        {ModeLinkFF, true, false, true, false, false, true, true, FreqEditLook::Flat},
        {ModeNormal, true, true, true, true, true, false, false, FreqEditLook::Normal},
    };
    for (const auto& c : cases) {
        // Each result is applied to an empty Screen, so only the rows it decides can read as on.
        const auto st = OperatorStates(StateEvent::Refresh, unvoiced(c.mode, c.switchOn, c.muted));
        Screen s;
        s.apply(st);
        const auto where = ::testing::Message()
                           << "mode " << c.mode << " switch " << c.switchOn << " muted " << c.muted;
        EXPECT_EQ(s[UFreqText], c.text) << where;
        EXPECT_EQ(s[UFreqBars], c.bars) << where;
        // These rows follow the mode: the cases expect them on only in ModeNormal.
        for (OpRow r : {UFreqScaling, FrqEG, SnsFreqVel, SnsFreqBias, FreqMod}) EXPECT_EQ(s[r], c.ownRows) << where;
        EXPECT_EQ(s[UFseqTrkShown], c.trackShown) << where;
        EXPECT_EQ(s[UFseqSw], c.levelAndSwitch) << where;
        EXPECT_EQ(s[UOutputLvl], c.levelAndSwitch) << where;
        // Width bias stays enabled and the pitch modulation bar stays hidden in every one of these
        // cases.
        EXPECT_TRUE(s[SnsWidthBias]) << where;
        EXPECT_FALSE(s[PitchModShown]) << where;
        EXPECT_TRUE(st.lookDecided);
        EXPECT_EQ(st.look, c.look) << where;
        // A mode handler leaves the switch, the track and the level alone.
        const auto handler = OperatorStates(StateEvent::ModeChange, unvoiced(c.mode));
        for (OpRow r : {UFreqText, UFreqBars, FreqMod}) EXPECT_EQ(handler.isOn(r), st.isOn(r)) << where;
        for (OpRow r : {UFseqSw, UFseqTrkShown, UOutputLvl, SnsWidthBias}) EXPECT_FALSE(handler.decides(r)) << where;
    }
}

TEST(OperatorStates, SwitchAndMuteButtonsDecideTheTrackLevelAndSwitch)
{
    auto o = voiced(FormSine, ModeRatio);
    o.muted = true;
    auto s = OperatorStates(StateEvent::MuteChange, o);
    // The mute handler decides exactly its three rows and no others.
    EXPECT_EQ(s.decided.count(), 3u);
    for (OpRow r : {VFseqSw, VFseqTrk, VOutputLvl}) EXPECT_FALSE(s.isOn(r));
    o.muted = false;
    s = OperatorStates(StateEvent::MuteChange, o);
    for (OpRow r : {VFseqSw, VFseqTrk, VOutputLvl}) EXPECT_TRUE(s.isOn(r));
    o.switchOn = false;
    EXPECT_FALSE(OperatorStates(StateEvent::MuteChange, o).isOn(VFseqTrk)) << "unmuted, its switch still off";

    // The switch handler: the track counts a muted operator as off.
    o.switchOn = true;
    o.muted = true;
    s = OperatorStates(StateEvent::SwitchChange, o);
    // The switch handler decides only the track row, and a muted operator's track stays off even
    // with its switch on.
    EXPECT_EQ(s.decided.count(), 1u);
    EXPECT_FALSE(s.isOn(VFseqTrk));
    s = OperatorStates(StateEvent::SwitchChange, unvoiced(ModeNormal, true, false));
    EXPECT_TRUE(s.isOn(UFseqTrkShown));
}

TEST(OperatorStates, UnvoicedModeItemsFollowThePartnersForm)
{
    const struct {
        int stored, partnerForm, items, shown;
    } cases[] = {
        {ModeLinkFF, FormFrmt, 3, ModeLinkFF}, {ModeLinkFF, FormSine, 2, ModeLinkF0},
        {ModeLinkF0, FormRes1, 2, ModeLinkF0}, {3, FormFrmt, 3, ModeLinkFF},
        {ModeNormal, FormFrmt, 3, ModeNormal},
    };
    for (const auto& c : cases) {
        // A frmt partner gives three mode items; any other form gives two.
        EXPECT_EQ(UnvoicedModeItemCount(c.partnerForm), c.items);
        // A stored LinkFF shows as LinkF0 beside a form other than frmt, a stored 3 shows as
        // ModeLinkFF beside frmt, and normal stays normal.
        EXPECT_EQ(UnvoicedShownMode(c.stored, c.partnerForm), c.shown) << c.stored << " with form " << c.partnerForm;
    }
}
