// The operator groups of the Voice page: the voiced and the unvoiced oscillator (one place,
// one shown at a time), the sensitivities and the modulation depths.
#include "forms/note_names.h"
#include "forms/voice_layout.h"
#include "forms/voice_rows.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

namespace {

// Both oscillator groups take this one rectangle at the right column (x 280, y 215); the unvoiced
// group starts hidden, so only one of them shows at a time.
constexpr ui::Rect kOscillator{kRightColumn, kOperatorRow, 376, 258};
// Two columns of rows in an oscillator group.
constexpr RowColumns kLeft{.x = 6, .labelWidth = 58, .barWidth = 58, .editWidth = 30};
// With row(), the bar starts at 190 + 72 + 2 = 264 and the edit at 264 + 62 + 4 = 330, so a
// 30-wide edit ends at 360, inside the 376-wide group.
constexpr RowColumns kRight{.x = 190, .labelWidth = 72, .barWidth = 62, .editWidth = 30};
const std::vector<std::string> kOffOn = {"off", "on"};

// The coarse and fine bars, and the one edit that shows the frequency of both, with "Hz".
void frequency(std::vector<ControlSpec>& s, const std::string& grp, const std::string& op, int top, int coarseMax,
               int coarseRest, int fineMax, const std::string& text, ui::Rect editAt)
{
    // row() pushes a label, a bar and an edit, so pop_back removes that edit. The coarse bar sits
    // on line top and the fine bar on top + 18; for the voiced group (top 110), editAt y 117 puts
    // the shared edit between them.
    row(s, grp, op + "FreqCoarse", "FreqCoarse", kLeft, top, {.max = coarseMax, .position = coarseRest, .largeStep = 5});
    s.pop_back();  // the coarse edit shows both bars: it comes below, between them
    row(s, grp, op + "FreqFine", "FreqFine", kLeft, top + 18, {.max = fineMax, .largeStep = 10});
    s.pop_back();  // the fine bar has no edit of its own
    // One read-only edit, at most five characters, carries the frequency text that both bars set.
    s.push_back({.kind = ControlKind::EditBox, .name = op + "FreqCoarseEdit", .parent = grp,
                 .bounds = editAt, .maxLength = 5, .readOnly = true, .text = text});
    // The unit sits 2 pixels right of the edit and 3 lower; for {128, 117, 38, 20} that is x 168,
    // y 120.
    s.push_back(label(op + "FreqCoarseText2", grp, "Hz", {editAt.x + editAt.width + 2, editAt.y + 3, 14, 14}));
}

}  // namespace

// Left-column rows run down the group in 18-pixel steps from y 54 to 238; the right column starts
// again at y 16 with the output level.
void voicedOscillator(std::vector<ControlSpec>& s)
{
    const std::string g = "Vc_VOpOSCGrp";
    s.push_back(group(g, kVoiceFrame, "OSC", kOscillator));
    s.push_back(radio("Vc_VOpFseqSw", g, "Fseq Switch", {6, 14, 98, 34}, kOffOn, 2));
    s.push_back(label("Vc_VOpFormText", g, "Form", {108, 16, 40, 14}));
    s.push_back(combo("Vc_VOpForm", g, {108, 30, 68, 20}, {"sine", "all1", "all2", "odd1", "odd2", "res1", "res2", "frmt"}));
    row(s, g, "Vc_VOpFseqTrk", "FseqTrack", kLeft, 54, {.max = 7, .largeStep = 5, .maxLength = 1, .text = "1"});
    s.push_back(radio("Vc_VOpFreqMode", g, "FreqMode", {6, 72, 120, 34}, {"ratio", "fixed"}, 2));
    // Coarse runs 0..31 and rests at 1; fine runs 0..99; the edit starts at "1.000".
    frequency(s, g, "Vc_VOp", 110, 31, 1, 99, "1.000", {128, 117, 38, 20});
    row(s, g, "Vc_VOpFreqScaling", "FreqScaling", kLeft, 148, {.max = 99, .largeStep = 10});
    // signedValues(48, 24, 4, 3) gives a 0..48 bar resting at its centre 24, a large step of 4, a
    // three-character edit and the text "+0".
    row(s, g, "Vc_VOpTranspose", "Transpose", kLeft, 166, signedValues(48, 24, 4, 3));
    row(s, g, "Vc_VOpDetune", "Detune", kLeft, 184, signedValues(30, 15, 10, 3));
    row(s, g, "Vc_VOpBandWidth", "BandWidth", kLeft, 202, {.max = 99, .largeStep = 10});
    row(s, g, "Vc_VOpResonance", "Resonance", kLeft, 220, {.max = 99, .largeStep = 10});
    row(s, g, "Vc_VOpSkirt", "Skirt", kLeft, 238, {.max = 7, .maxLength = 1});

    row(s, g, "Vc_VOpOutputLvl", "Output Level", kRight, 16, {.max = 99, .largeStep = 10});
    s.push_back(radio("Vc_VOpKeySync", g, "KeySync", {186, 34, 98, 34}, kOffOn, 2));
    s.push_back(label("Vc_VOpLSBPText", g, "LS BP", {288, 46, 28, 14}));
    // The level-scaling break points run from "A -1" (note 21) to "C 8".
    std::vector<std::string> breakPoints;
    // Offsetting by 21 gives 100 items, notes 21 to 120.
    for (int n = 0; n < 100; ++n) breakPoints.push_back(noteName(n + 21));
    s.push_back(combo("Vc_VOpLSBP", g, {318, 42, 54, 20}, breakPoints));
    const std::vector<std::string> curves = {"-lin", "-exp", "+exp", "+lin"};
    row(s, g, "Vc_VOpLSLeftDepth", "LS LeftDepth", kRight, 74, {.max = 99, .largeStep = 10});
    s.push_back(radio("Vc_VOpLSLeftCrv", g, "LS LeftCrv", {186, 92, 184, 48}, curves, 2));
    row(s, g, "Vc_VOpLSRightDepth", "LS RightDepth", kRight, 146, {.max = 99, .largeStep = 10});
    s.push_back(radio("Vc_VOpLSRightCrv", g, "LS RightCrv", {186, 164, 184, 48}, curves, 2));
    // The attenuation's edit is read-only and is followed by its unit.
    row(s, g, "Vc_VOpOPAtt", "Attenuation", {.x = 190, .labelWidth = 72, .barWidth = 52, .editWidth = 34}, 220,
        {.max = 15, .largeStep = 4, .maxLength = 5, .text = "-0.0"});
    // The last control pushed by row() is the edit, so this makes the attenuation edit read-only.
    s.back().readOnly = true;
    // The edit here starts at 190 + 72 + 2 + 52 + 4 = 320 and is 34 wide, so the unit starts right
    // where it ends, at x 354.
    s.push_back(label("Vc_VOpOPAttText2", g, "dB", {354, 221, 14, 14}));
}

// Laid out like the voiced group, in the same rectangle, but hidden at start; the voiced group
// stays the one shown.
void unvoicedOscillator(std::vector<ControlSpec>& s)
{
    const std::string g = "Vc_UOpOSCGrp";
    auto box = group(g, kVoiceFrame, "OSC", kOscillator);
    box.visible = false;
    s.push_back(box);
    s.push_back(radio("Vc_UOpFseqSw", g, "Fseq Switch", {6, 14, 98, 34}, kOffOn, 2));
    s.push_back(label("Vc_UOpFseqTrkText", g, "FseqTrack", {108, 30, 84, 14}));
    // "LinkFF" joins while the voiced partner has the form "frmt".
    s.push_back(radio("Vc_UOpFreqMode", g, "FreqMode", {6, 50, 196, 34}, {"normal", "LinkF0"}, 3));
    // The framed presentation of the shared edit is used here; coarse runs 0..21 resting at 14,
    // and fine runs 0..127.
    frequency(s, g, "Vc_UOp", 88, 21, 14, 127, "110.0", kUOpFreqCoarseEditNormal);
    row(s, g, "Vc_UOpFreqScaling", "FreqScaling", kLeft, 128, {.max = 99, .largeStep = 10});
    row(s, g, "Vc_UOpTranspose", "Transpose", kLeft, 146, signedValues(48, 24, 4, 3));

    // The right column leaves the frequency modes their room.
    RowColumns right = kRight;
    right.x = 204;
    right.labelWidth = 66;
    row(s, g, "Vc_UOpBandWidth", "BandWidth", right, 16, {.max = 99, .largeStep = 10});
    row(s, g, "Vc_UOpResonance", "Resonance", right, 34, {.max = 7, .maxLength = 1});
    row(s, g, "Vc_UOpSkirt", "Skirt", right, 52, {.max = 7, .maxLength = 1});
    row(s, g, "Vc_UOpOutputLvl", "Output Level", right, 70, {.max = 99, .largeStep = 10});
    row(s, g, "Vc_UOpLvlScaling", "Level Scaling", right, 88, signedValues(14, 7, 2, 2));
}

void operatorSensitivities(std::vector<ControlSpec>& s)
{
    const std::string sns = "Vc_OpSnsGrp";
    // The Sns group starts 350 right of the oscillator (x 630) and, at 160 wide, ends at 790; the
    // Mod group follows at 794.
    s.push_back(group(sns, kVoiceFrame, "Sns", {kRightColumn + 350, kOperatorLowerRow, 160, 108}));
    const std::pair<const char*, const char*> rows[] = {{"Vc_OpSnsAmpVel", "AmpVelocity"},
                                                        {"Vc_OpSnsFreqVel", "FreqVelocity"},
                                                        {"Vc_OpSnsAmpEGBias", "AmpEGBias"},
                                                        {"Vc_OpSnsFreqBias", "FreqBias"},
                                                        {"Vc_OpSnsWidthBias", "WidthBias"}};
    // Five rows step by 18 from y 14, so the last sits at 86, inside the 108-high group.
    int y = 14;
    for (const auto& [stem, caption] : rows) {
        // Each sensitivity is a 0..14 bar resting at 7, shown as "+0", with a large step of 1.
        row(s, sns, stem, caption, {.x = 6, .labelWidth = 64, .barWidth = 54, .editWidth = 26}, y,
            signedValues(14, 7, 1, 2));
        y += 18;
    }

    const std::string mod = "Vc_OpModGrp";
    s.push_back(group(mod, kVoiceFrame, "Mod", {kRightColumn + 514, kOperatorLowerRow, 139, 108}));
    // The Mod rows step by 20 instead: y 16, 36 and 56.
    y = 16;
    for (const auto& [stem, caption] :
         {std::pair{"Vc_OpAmpMod", "AmpMod"}, std::pair{"Vc_OpPitchMod", "PitchMod"}, std::pair{"Vc_OpFreqMod", "FreqMod"}}) {
        row(s, mod, stem, caption, {.x = 6, .labelWidth = 48, .barWidth = 56, .editWidth = 20}, y,
            {.max = 7, .maxLength = 1});
        y += 20;
    }
}

}  // namespace qp::forms
