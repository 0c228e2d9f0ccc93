// The name, LFO, filter, formant and FM rows of the Voice page, byte-exact on the wire.
#include <cstring>

#include "voice_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {
// Fixture that adds nothing to the shared voice test base.
struct Rows : test::VoiceTest {};
}  // namespace

TEST_F(Rows, ValuePairsOfTheSecondVoiceKeepToTheirRanges)
{
    chooseVoice(1);
    struct Case {
        const char* edit;
        const char* typed;  // or a key
        Qt::Key key;
        const char* shown;
        Bytes message;
    };
    // Each case's shown value and message reveal how the control stores its value. NoteShift typed
    // as 30 shows +24 and sends 0x30, which is 48, so the shown value is the stored one less 24.
    // FilterInputGain steps by 2 from 12 to 14 and shows +2. Depths are stored with 64 added, so
    // +63 goes out as 0x7F and -64 as 0.
    const Case cases[] = {
        {"Vc_LFO2SpeedEdit", "200", {}, "127", pc(0x41, 0, 0x19, 0x7F)},
        {"Vc_FeedbackEdit", "9", {}, "7", pc(0x41, 0, 0x3D, 0x07)},
        {"Vc_NoteShiftEdit", "30", {}, "+24", pc(0x41, 0, 0x1E, 0x30)},
        {"Vc_FilterInputGainEdit", nullptr, Qt::Key_PageUp, "+2", pc(0x41, 0, 0x5D, 0x0E)},  // steps by 2 from 12
        {"Vc_FilterResoVelSnsEdit", "-9", {}, "-7", pc(0x41, 0, 0x56, 0x00)},
        {"Vc_FilterCutoffFreqEdit", "", {}, "0", pc(0x41, 0, 0x57, 0x00)},  // emptied: the rest
        {"Vc_Frmt3CtlDepthEdit", "+70", {}, "+63", pc(0x41, 0, 0x47, 0x7F)},
        {"Vc_Fm1CtlDepthEdit", "-64", {}, "-64", pc(0x41, 0, 0x4F, 0x00)},
    };
    for (const auto& c : cases) {
        // The log is cleared for each case, so each case must send exactly one message.
        midi.clearLog();
        auto& edit = get<ui::EditBox>(c.edit);
        if (c.typed)
            edit.setText(c.typed);
        else
            key(c.edit, c.key);
        EXPECT_EQ(edit.text(), c.shown) << c.edit;
        EXPECT_EQ(sent(), (std::vector<Bytes>{c.message})) << c.edit;
    }
    EXPECT_EQ(store().Voice[1].Common.LFO2Speed, 127);
    EXPECT_EQ(store().Voice[1].Common.NoteShift, 48);
    EXPECT_EQ(store().Voice[1].Common.FilterInputGain, 14);
    // Voice 0's LFO2 speed is still 20: edits on the second voice tab reach Voice[1] only.
    EXPECT_EQ(store().Voice[0].Common.LFO2Speed, 20);
    EXPECT_EQ(form->Proto.Modified, 1);
}

TEST_F(Rows, TheFilterShowsItsSignedRangesAndNotes)
{
    store().Voice[1].Common.FilterResonance = 116;
    store().Voice[1].Common.FilterFScaleBP = 50;
    chooseVoice(1);
    // Resonance 116 shows as +100, so the shown value is the stored one less 16.
    EXPECT_EQ(get<ui::EditBox>("Vc_FilterResonanceEdit").text(), "+100");
    auto& breakPoint = get<ui::ComboBox>("Vc_FilterFScaleBP");
    // Break point 50 shows as D 2 and 60 as C 3. The chosen item number itself goes out, 60 as
    // 0x3C, and the list's last item, 127, reads G 8.
    EXPECT_EQ(breakPoint.text(), "D 2");
    breakPoint.userSelect(60);
    EXPECT_EQ(breakPoint.text(), "C 3");
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x41, 0, 0x5C, 0x3C)}));
    EXPECT_EQ(breakPoint.items()[127], "G 8");

    // The choices send their item.
    midi.clearLog();
    get<ui::ComboBox>("Vc_FilterType").userSelect(3);
    get<ui::RadioGroup>("Vc_LFO2Phase").userClick(2);
    get<ui::RadioGroup>("Vc_LFO1KeySync").userClick(0);
    get<ui::ComboBox>("Vc_Category").userSelect(22);
    // Each choice sends the index of the chosen item unchanged: filter type 3, LFO2 phase 2, key
    // sync 0 and category 22.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x41, 0, 0x54, 3), pc(0x41, 0, 0x1C, 2), pc(0x41, 0, 0x13, 0),
                                          pc(0x41, 0, 0x0E, 22)}));
}

TEST_F(Rows, ARefreshStoresAndSendsNothing)
{
    auto& common = store().Voice[0].Common;
    common.Category = 5;
    common.LFO1Waveform = 3;
    common.LFO2Phase = 1;
    common.FilterType = 2;
    common.FilterPartSw = 1;
    common.Frmt2Parameter = 3;
    common.Fm4Operator = 12;
    common.Fm5CtlDepth = 0;
    common.Feedback = 6;
    // A refresh only copies store values into the controls, so nothing is sent and the data stays
    // unmodified.
    voicePage->RefreshVoicePage(0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(get<ui::ComboBox>("Vc_Category").text(), "Ba:Bass");
    EXPECT_EQ(get<ui::ComboBox>("Vc_LFO1Waveform").text(), "squ");
    EXPECT_EQ(get<ui::RadioGroup>("Vc_LFO2Phase").itemIndex(), 1);
    EXPECT_EQ(get<ui::ComboBox>("Vc_FilterType").text(), "LPF12");
    EXPECT_EQ(get<ui::RadioGroup>("Vc_FilterPartSw").itemIndex(), 1);
    EXPECT_EQ(get<ui::RadioGroup>("Vc_Frmt2Parameter").itemIndex(), 3);
    // Operator indexes 8 to 15 read N:1 to N:8, so 12 is N:5. A stored depth of 0 shows as -64.
    EXPECT_EQ(get<ui::ComboBox>("Vc_Fm4Operator").text(), "N:5");
    EXPECT_EQ(get<ui::EditBox>("Vc_Fm5CtlDepthEdit").text(), "-64");
    EXPECT_EQ(get<ui::EditBox>("Vc_FeedbackEdit").text(), "6");
}

TEST_F(Rows, EveryKeystrokeOfTheNameSendsItsTenPositions)
{
    auto& name = get<ui::EditBox>("Vc_Name");
    EXPECT_EQ(name.text(), "Init Voice");
    type("Vc_Name", "Bas");
    midi.clearLog();
    // Only the last keystroke is checked. Typing s after Bas sends all ten name positions, with
    // the name padded with spaces to ten characters.
    QTest::keyClicks(name.widget(), "s");
    std::vector<Bytes> expected;
    const char bass[] = "Bass      ";
    for (std::uint8_t j = 0; j < 10; ++j) expected.push_back(pc(0x40, 0, j, static_cast<std::uint8_t>(bass[j])));
    EXPECT_EQ(sent(), expected);
    // The text and its terminator; what "Init Voice" left behind stays.
    const std::uint8_t field[] = {0x42, 0x61, 0x73, 0x73, 0x00, 0x56, 0x6F, 0x69, 0x63, 0x65, 0x00};
    EXPECT_EQ(std::memcmp(store().Voice[0].Name, field, sizeof field), 0);
    EXPECT_EQ(form->Proto.Modified, 1);
}

TEST_F(Rows, ASlotSendsItsOperatorAndParameterPackedInOneByte)
{
    // Formant2 on voice tab 1 shows "freq": "N:3" goes out with it.
    get<ui::RadioGroup>("Vc_Frmt2Parameter").userClick(2);
    midi.clearLog();
    get<ui::ComboBox>("Vc_Frmt2Operator").userSelect(10);
    EXPECT_EQ(store().Voice[0].Common.Frmt2Operator, 10);
    // The byte packs the parameter into the high four bits and the operator into the low four.
    // Parameter 2 with operator 10 gives 2 x 16 + 10 = 42, which is 0x2A.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x40, 0, 0x41, 0x2A)}));

    // FM5 on voice tab 4.
    chooseVoice(3);
    midi.clearLog();
    auto& parameter = get<ui::RadioGroup>("Vc_Fm5Parameter");
    auto& op = get<ui::ComboBox>("Vc_Fm5Operator");
    EXPECT_EQ(op.text(), "V:1");
    parameter.userClick(3);  // "width" with "V:1"
    EXPECT_EQ(store().Voice[3].Common.Fm5Parameter, 3);
    parameter.userClick(0);  // "off" with "V:1"
    parameter.userClick(3);
    op.userSelect(15);  // "width" with "N:8"
    // The same packing on voice tab 4. Width 3 with V:1, index 0, gives 0x30; off gives 0; width
    // with N:8, index 15, gives 0x3F.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x43, 0, 0x4E, 0x30), pc(0x43, 0, 0x4E, 0x00), pc(0x43, 0, 0x4E, 0x30),
                                          pc(0x43, 0, 0x4E, 0x3F)}));

    // A depth moved off its centre and then emptied goes back to "+0".
    chooseVoice(0);
    midi.clearLog();
    auto& depth = get<ui::EditBox>("Vc_Frmt1CtlDepthEdit");
    depth.setText("+9");
    depth.setText("");
    EXPECT_EQ(depth.text(), "+0");
    // +9 goes out as 64 + 9, which is 0x49; the emptied edit falls back to the centre, 0x40.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x40, 0, 0x45, 0x49), pc(0x40, 0, 0x45, 0x40)}));
    // The depth bars take the keyboard's focus, unlike the page's other bars.
    EXPECT_NE(get<ui::ScrollBar>("Vc_Frmt1CtlDepthBar").widget()->focusPolicy(),
              get<ui::ScrollBar>("Vc_LFO1SpeedBar").widget()->focusPolicy());
}
