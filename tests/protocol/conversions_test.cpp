// The send-time conversions: every expected message below was worked out by hand from the
// field lists (positions, device values and packing), starting from a blank store.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/field_table.h"
#include "protocol/sysex.h"
#include "tables/built_tables.h"

namespace qp::core {
namespace {

// Checks that building a parameter-change message from a field turns the stored value into the
// exact bytes the synthesizer expects, covering inversions, offsets and mapped values,
// wrap-around, bit packing, names and effect rows. Each case fills a blank ParameterStore through
// findField and writeField, then calls buildParameterChange for one field and unit. The result is
// compared with a complete SysEx message rebuilt from the five address and data bytes. Several
// fields share one byte, so building from any of them must give the same packed byte. Some
// conversions need the built tables, and without them nothing is sent.
struct Setting {
    const char* field;
    Unit unit;
    int32_t value;
};

// One expected message: the settings are written in order into a fresh store, then field/unit is
// built and must equal expected. An empty settings list tests the conversion of the store's zero
// value.
struct Case {
    const char* what;
    const char* field;
    Unit unit;
    std::vector<Setting> settings;
    std::array<uint8_t, 5> expected;  // AH AM AL DH DL
};

// Wraps the five address and data bytes between the fixed start bytes (F0 and three header bytes)
// and the F7 end byte, so each case lists only what varies.
ParameterChange framed(const std::array<uint8_t, 5>& a)
{
    return {0xF0, 0x43, 0x10, 0x5E, a[0], a[1], a[2], a[3], a[4], 0xF7};
}

// An ASSERT failure returns from this function, so a misspelled field name or a refused message
// also skips every later case in the same list; SCOPED_TRACE names the case that stopped it.
void runCases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A value-initialized store holds zero in every slot. Cases without settings depend on
        // this, e.g. filter EG level 1 at 0 comes out as 0x64.
        ParameterStore store{};
        for (const auto& s : c.settings) {
            const auto* f = findField(s.field);
            ASSERT_NE(f, nullptr) << s.field;
            writeField(store, *f, s.unit, s.value);
        }
        const auto* f = findField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        // The built tables are passed to every case here, even though only some conversions read
        // them.
        const auto m = buildParameterChange(store, *f, c.unit, &test::builtTables());
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, framed(c.expected));
    }
}

// Most envelope times and levels go out as 99 minus the value: time 2 at 20 gives 79 (0x4F), and
// level 4 at 10 gives 89 (0x59). Filter EG levels use 100 minus the value, so 0 gives 0x64.
// Frequency EG levels are not inverted, so 30 stays 0x1E.
TEST(Conversions, EnvelopeTimesAndLevelsAreSentInverted)
{
    runCases({
        {"voiced level 1 at 0 goes out as 99",
         "TVcVoicedOp.EGLv1",
         {1, 2},
         {{"TVcVoicedOp.EGLv1", {1, 2}, 0}},
         {0x61, 0x02, 0x0C, 0x00, 0x63}},
        {"voiced hold 99 goes out as 0",
         "TVcVoicedOp.EGHold",
         {0, 0},
         {{"TVcVoicedOp.EGHold", {0, 0}, 99}},
         {0x60, 0x00, 0x14, 0x00, 0x00}},
        {"voiced time 2 at 20 goes out as 79",
         "TVcVoicedOp.EGTime2",
         {3, 7},
         {{"TVcVoicedOp.EGTime2", {3, 7}, 20}},
         {0x63, 0x07, 0x11, 0x00, 0x4F}},
        {"unvoiced level 4 at 10 goes out as 89",
         "TVcUnvoicedOp.EGLv4",
         {2, 5},
         {{"TVcUnvoicedOp.EGLv4", {2, 5}, 10}},
         {0x62, 0x05, 0x33, 0x00, 0x59}},
        {"filter EG level 1 at 0 goes out as 100", "TVcCommon.FilterEGLv1", {0}, {}, {0x40, 0x00, 0x66, 0x00, 0x64}},
        {"filter EG time 4 at 99 goes out as 0",
         "TVcCommon.FilterEGTime4",
         {1},
         {{"TVcCommon.FilterEGTime4", {1}, 99}},
         {0x41, 0x00, 0x6C, 0x00, 0x00}},
        {"pitch EG time 1 at 99 goes out as 0",
         "TVcCommon.PitchEGTime1",
         {2},
         {{"TVcCommon.PitchEGTime1", {2}, 99}},
         {0x42, 0x00, 0x23, 0x00, 0x00}},
        {"pitch EG level 3 at 30 goes out as 70",
         "TVcCommon.PitchEGLv3",
         {3},
         {{"TVcCommon.PitchEGLv3", {3}, 30}},
         {0x43, 0x00, 0x3E, 0x00, 0x46}},
        {"frequency EG levels go out as they are",
         "TVcVoicedOp.FrqEGInitLvl",
         {0, 1},
         {{"TVcVoicedOp.FrqEGInitLvl", {0, 1}, 30}},
         {0x60, 0x01, 0x08, 0x00, 0x1E}},
    });
}

// Worked offsets: the algorithm goes out minus one (88 to 0x57). The pitch-bend range goes out
// plus 16 (72 to 0x58). Assignments go out plus one up to 30, and plus two from 31 on, so 93
// becomes 0x5F. EQ low gain goes out plus 52. Channel 16 becomes 0x10 and channel 17 becomes 0x7F.
// The AH byte shows the area: 0x00 for system, 0x10 for the performance effect, and 0x30 plus the
// part index for parts.
TEST(Conversions, OffsetsAndMappedValues)
{
    runCases({
        {"algorithm 88 as 87",
         "TVcCommon.Algorithm",
         {0},
         {{"TVcCommon.Algorithm", {0}, 88}},
         {0x40, 0x00, 0x2C, 0x00, 0x57}},
        {"algorithm 1 as 0",
         "TVcCommon.Algorithm",
         {2},
         {{"TVcCommon.Algorithm", {2}, 1}},
         {0x42, 0x00, 0x2C, 0x00, 0x00}},
        {"pitch-bend range 0 as 16", "TPfmPart.PBRange", {0}, {}, {0x30, 0x00, 0x26, 0x00, 0x10}},
        {"lower pitch-bend range 72 as 88",
         "TPfmPart.PBRangeLo",
         {3},
         {{"TPfmPart.PBRangeLo", {3}, 72}},
         {0x33, 0x00, 0x27, 0x00, 0x58}},
        {"assignment 30 as 31",
         "TSysParam.AssignKN1",
         {},
         {{"TSysParam.AssignKN1", {}, 30}},
         {0x00, 0x00, 0x16, 0x00, 0x1F}},
        {"assignment 31 as 33: number 32 is skipped",
         "TSysParam.AssignKN1",
         {},
         {{"TSysParam.AssignKN1", {}, 31}},
         {0x00, 0x00, 0x16, 0x00, 0x21}},
        {"formant control assignment 78 as 80",
         "TSysParam.AssignFrm",
         {},
         {{"TSysParam.AssignFrm", {}, 78}},
         {0x00, 0x00, 0x20, 0x00, 0x50}},
        {"last assignment 93 as 95",
         "TSysParam.AssignFM",
         {},
         {{"TSysParam.AssignFM", {}, 93}},
         {0x00, 0x00, 0x21, 0x00, 0x5F}},
        {"low gain 0 as 52", "TPfmEffect.EQ_LowGain", {}, {}, {0x10, 0x01, 0x34, 0x00, 0x34}},
        {"low gain 24 as 76",
         "TPfmEffect.EQ_LowGain",
         {},
         {{"TPfmEffect.EQ_LowGain", {}, 24}},
         {0x10, 0x01, 0x34, 0x00, 0x4C}},
        {"low frequency 0 as 4", "TPfmEffect.EQ_LowFreq", {}, {}, {0x10, 0x01, 0x35, 0x00, 0x04}},
        {"mid frequency 40 as 54",
         "TPfmEffect.EQ_MidFreq",
         {},
         {{"TPfmEffect.EQ_MidFreq", {}, 40}},
         {0x10, 0x01, 0x39, 0x00, 0x36}},
        {"high frequency 30 as 58",
         "TPfmEffect.EQ_HighFreq",
         {},
         {{"TPfmEffect.EQ_HighFreq", {}, 30}},
         {0x10, 0x01, 0x3C, 0x00, 0x3A}},
        {"high Q 119 as 120",
         "TPfmEffect.EQ_HighQ",
         {},
         {{"TPfmEffect.EQ_HighQ", {}, 119}},
         {0x10, 0x01, 0x3D, 0x00, 0x78}},
        {"mid Q 0 as 1", "TPfmEffect.EQ_MidQ", {}, {}, {0x10, 0x01, 0x3A, 0x00, 0x01}},
        {"performance channel 16 (all) as 10h, in the system area",
         "TPfmCommon.Ch",
         {},
         {{"TPfmCommon.Ch", {}, 16}},
         {0x00, 0x00, 0x09, 0x00, 0x10}},
        {"performance channel 17 (off) as 7Fh",
         "TPfmCommon.Ch",
         {},
         {{"TPfmCommon.Ch", {}, 17}},
         {0x00, 0x00, 0x09, 0x00, 0x7F}},
        {"performance channel 5 as it is",
         "TPfmCommon.Ch",
         {},
         {{"TPfmCommon.Ch", {}, 5}},
         {0x00, 0x00, 0x09, 0x00, 0x05}},
        {"receive channel 17 (off) of part 2 as 7Fh",
         "TPfmPart.RcvCh",
         {1},
         {{"TPfmPart.RcvCh", {1}, 17}},
         {0x31, 0x00, 0x04, 0x00, 0x7F}},
        {"the returns are performance parameters",
         "TPfmCommon.VariationRtn",
         {},
         {{"TPfmCommon.VariationRtn", {}, 100}},
         {0x10, 0x01, 0x2D, 0x00, 0x64}},
    });
}

// A document may hold any 32-bit value in any slot; the conversion wraps around as the wire
// keeps only the low bits, instead of overflowing.
TEST(Conversions, ExtremeStoredValuesWrapAround)
{
    // Only the data low byte is checked, and DH stays 0x00. Tracing INT32_MAX plus 2 for an
    // assignment gives 0x80000001, which leaves 0x01. The inverted level gives 99 minus INT32_MIN,
    // which leaves 0x63, the same byte a stored 0 gives.
    runCases({
        {"pitch-bend range 7FFFFFFF plus 16 as 8000000F, low bits 0F",
         "TPfmPart.PBRange",
         {0},
         {{"TPfmPart.PBRange", {0}, INT32_MAX}},
         {0x30, 0x00, 0x26, 0x00, 0x0F}},
        {"voiced level 1 at 80000000 as 99 minus it, 80000063, low bits 63",
         "TVcVoicedOp.EGLv1",
         {1, 2},
         {{"TVcVoicedOp.EGLv1", {1, 2}, INT32_MIN}},
         {0x61, 0x02, 0x0C, 0x00, 0x63}},
        {"assignment 7FFFFFFF plus 2 as 80000001, low bits 01",
         "TSysParam.AssignKN1",
         {},
         {{"TSysParam.AssignKN1", {}, INT32_MAX}},
         {0x00, 0x00, 0x16, 0x00, 0x01}},
    });
}

// The portamento switch is bit 0 and the mode is bit 1 of the same byte (on and full time gives
// 0x03), whichever of the two fields is built. The sequence speed depends on SpeedSelect. With 0,
// Speedmidi goes out as the low byte. With 1, Speed plus 100 goes out as a 7-bit pair: 4900
// becomes 5000 = 39*128+8, giving 27h 08h. Start offset 300 = 2*128+44 gives 02h 2Ch. FseqBank
// decides whether FseqInt or FseqPre fills address 0x17.
TEST(Conversions, PerformanceBytesPackedFromSeveralFields)
{
    runCases({
        {"portamento on, fingered",
         "TPfmPart.PortaSw",
         {1},
         {{"TPfmPart.PortaSw", {1}, 1}},
         {0x31, 0x00, 0x24, 0x00, 0x01}},
        {"portamento off, full time",
         "TPfmPart.PortaSw",
         {1},
         {{"TPfmPart.PortaMode", {1}, 1}},
         {0x31, 0x00, 0x24, 0x00, 0x02}},
        {"portamento on, full time, sent by the mode",
         "TPfmPart.PortaMode",
         {2},
         {{"TPfmPart.PortaSw", {2}, 1}, {"TPfmPart.PortaMode", {2}, 1}},
         {0x32, 0x00, 0x24, 0x00, 0x03}},
        {"speed as clock ratio: 00h and the ratio",
         "TPfmFseq.Speedmidi",
         {},
         {{"TPfmFseq.SpeedSelect", {}, 0}, {"TPfmFseq.Speedmidi", {}, 3}, {"TPfmFseq.Speed", {}, 4900}},
         {0x10, 0x00, 0x18, 0x00, 0x03}},
        {"speed 4900 in percent as 5000: 27h 08h",
         "TPfmFseq.Speed",
         {},
         {{"TPfmFseq.SpeedSelect", {}, 1}, {"TPfmFseq.Speed", {}, 4900}},
         {0x10, 0x00, 0x18, 0x27, 0x08}},
        {"speed 900 (100.0 %) as 1000: 07h 68h",
         "TPfmFseq.Speed",
         {},
         {{"TPfmFseq.SpeedSelect", {}, 1}, {"TPfmFseq.Speed", {}, 900}},
         {0x10, 0x00, 0x18, 0x07, 0x68}},
        {"start offset 300 as a 14-bit pair",
         "TPfmFseq.StartOffset",
         {},
         {{"TPfmFseq.StartOffset", {}, 300}},
         {0x10, 0x00, 0x1A, 0x02, 0x2C}},
        {"loop end 498 as a 14-bit pair",
         "TPfmFseq.LoopEnd",
         {},
         {{"TPfmFseq.LoopEnd", {}, 498}},
         {0x10, 0x00, 0x1E, 0x03, 0x72}},
        {"internal sequence while the bank is int",
         "TPfmFseq.FseqInt",
         {},
         {{"TPfmFseq.FseqBank", {}, 0}, {"TPfmFseq.FseqInt", {}, 4}, {"TPfmFseq.FseqPre", {}, 50}},
         {0x10, 0x00, 0x17, 0x00, 0x04}},
        {"preset sequence while the bank is pre",
         "TPfmFseq.FseqPre",
         {},
         {{"TPfmFseq.FseqBank", {}, 1}, {"TPfmFseq.FseqInt", {}, 4}, {"TPfmFseq.FseqPre", {}, 89}},
         {0x10, 0x00, 0x17, 0x00, 0x59}},
    });
}

// Each case builds one byte while the other fields of the set are also on, which proves they stay
// out of it. Part switches sit at 0x28 plus the set index and use bits 0 to 3 (set 7 with P2 and
// P4 gives 0x0A). Source switches form a 14-bit word at 0x30 plus twice the set index: set 4 goes
// to 0x36 and set 8 to 0x3E.
TEST(Conversions, ControllerSetSwitchesGoOutInTheSynthesizersBitOrder)
{
    // Set 1 with the modulation wheel, destination 39, depth 78 and all four parts on. The
    // expected bytes follow: 0x0F for parts, 0x20 in DH for the wheel, then 0x27 and 0x4E.
    const std::vector<Setting> set1Defaults = {
        {"TCtrlSet.MW", {0}, 1}, {"TCtrlSet.Dest", {0}, 39}, {"TCtrlSet.Depth", {0}, 78}, {"TCtrlSet.P1", {0}, 1},
        {"TCtrlSet.P2", {0}, 1}, {"TCtrlSet.P3", {0}, 1},    {"TCtrlSet.P4", {0}, 1}};
    runCases({
        {"set 1 part switches", "TCtrlSet.P3", {0}, set1Defaults, {0x10, 0x00, 0x28, 0x00, 0x0F}},
        {"set 1 modulation wheel: bit 5 of the high byte",
         "TCtrlSet.MW",
         {0},
         set1Defaults,
         {0x10, 0x00, 0x30, 0x20, 0x00}},
        {"set 1 destination 39", "TCtrlSet.Dest", {0}, set1Defaults, {0x10, 0x00, 0x40, 0x00, 0x27}},
        {"set 1 depth 78", "TCtrlSet.Depth", {0}, set1Defaults, {0x10, 0x00, 0x48, 0x00, 0x4E}},
        {"set 4: channel aftertouch high bit 0, pitch bend low bit 6",
         "TCtrlSet.PB",
         {3},
         {{"TCtrlSet.CAT", {3}, 1}, {"TCtrlSet.PB", {3}, 1}},
         {0x10, 0x00, 0x36, 0x01, 0x40}},
        {"set 6: MIDI controllers 3 and 4 and foot controller in the high byte",
         "TCtrlSet.FC",
         {5},
         {{"TCtrlSet.MC3", {5}, 1}, {"TCtrlSet.MC4", {5}, 1}, {"TCtrlSet.FC", {5}, 1}},
         {0x10, 0x00, 0x3A, 0x54, 0x00}},
        {"set 8: knob 4 and MIDI controller 2 low, breath and polyphonic aftertouch high",
         "TCtrlSet.KN4",
         {7},
         {{"TCtrlSet.KN4", {7}, 1}, {"TCtrlSet.MC2", {7}, 1}, {"TCtrlSet.BC", {7}, 1}, {"TCtrlSet.PAT", {7}, 1}},
         {0x10, 0x00, 0x3E, 0x0A, 0x28}},
        {"set 8: knobs 1 to 3 and MIDI controller 1",
         "TCtrlSet.MC1",
         {7},
         {{"TCtrlSet.KN1", {7}, 1}, {"TCtrlSet.KN2", {7}, 1}, {"TCtrlSet.KN3", {7}, 1}, {"TCtrlSet.MC1", {7}, 1}},
         {0x10, 0x00, 0x3E, 0x00, 0x17}},
        {"set 7: parts 2 and 4",
         "TCtrlSet.P2",
         {6},
         {{"TCtrlSet.P2", {6}, 1}, {"TCtrlSet.P4", {6}, 1}},
         {0x10, 0x00, 0x2E, 0x00, 0x0A}},
    });
}

// Several operator fields share one byte. Key sync is bit 6 above a 6-bit transpose (30 with sync
// gives 0x5E, without gives 0x1E). Skirt 5 sits in bits 3 to 5 above track 2, and the fixed
// frequency mode adds 0x40, giving 0x6A. Modulation depths sit in bits 4 to 6 above velocity, e.g.
// 7 and 14 give 0x7E. Formant and FM controls put the parameter above the operator: 2 and 9 give
// 0x29.
TEST(Conversions, VoiceBytesPackedFromSeveralFields)
{
    runCases({
        {"transpose 30 with key sync",
         "TVcVoicedOp.Transpose",
         {0, 0},
         {{"TVcVoicedOp.Transpose", {0, 0}, 30}, {"TVcVoicedOp.KeySync", {0, 0}, 1}},
         {0x60, 0x00, 0x00, 0x00, 0x5E}},
        {"transpose 30 without key sync",
         "TVcVoicedOp.KeySync",
         {0, 0},
         {{"TVcVoicedOp.Transpose", {0, 0}, 30}},
         {0x60, 0x00, 0x00, 0x00, 0x1E}},
        {"track 2, skirt 5, fixed frequency",
         "TVcVoicedOp.Skirt",
         {2, 4},
         {{"TVcVoicedOp.FseqTrk", {2, 4}, 2}, {"TVcVoicedOp.Skirt", {2, 4}, 5}, {"TVcVoicedOp.FreqMode", {2, 4}, 1}},
         {0x62, 0x04, 0x05, 0x00, 0x6A}},
        {"form 3 with width bias 14",
         "TVcVoicedOp.Form",
         {0, 0},
         {{"TVcVoicedOp.Form", {0, 0}, 3}, {"TVcVoicedOp.SnsWidthBias", {0, 0}, 14}},
         {0x60, 0x00, 0x04, 0x00, 0x73}},
        {"amplitude velocity 14 with modulation 7",
         "TVcVoicedOp.AmpMod",
         {0, 0},
         {{"TVcVoicedOp.SnsAmpVel", {0, 0}, 14}, {"TVcVoicedOp.AmpMod", {0, 0}, 7}},
         {0x60, 0x00, 0x21, 0x00, 0x7E}},
        {"frequency bias 9 with pitch modulation 5",
         "TVcVoicedOp.SnsFreqBias",
         {0, 0},
         {{"TVcVoicedOp.SnsFreqBias", {0, 0}, 9}, {"TVcVoicedOp.PitchMod", {0, 0}, 5}},
         {0x60, 0x00, 0x1F, 0x00, 0x4D}},
        {"frequency velocity 3 with frequency modulation 2",
         "TVcVoicedOp.SnsFreqVel",
         {0, 0},
         {{"TVcVoicedOp.SnsFreqVel", {0, 0}, 3}, {"TVcVoicedOp.FreqMod", {0, 0}, 2}},
         {0x60, 0x00, 0x20, 0x00, 0x23}},
        {"band width while the form is sine",
         "TVcVoicedOp.BandWidth",
         {0, 0},
         {{"TVcVoicedOp.BandWidth", {0, 0}, 40}, {"TVcVoicedOp.Resonance", {0, 0}, 70}},
         {0x60, 0x00, 0x06, 0x00, 0x28}},
        {"resonance while the form is res1",
         "TVcVoicedOp.Resonance",
         {0, 0},
         {{"TVcVoicedOp.Form", {0, 0}, 5},
          {"TVcVoicedOp.BandWidth", {0, 0}, 40},
          {"TVcVoicedOp.Resonance", {0, 0}, 70}},
         {0x60, 0x00, 0x06, 0x00, 0x46}},
        {"unvoiced LinkFF with coarse 14",
         "TVcUnvoicedOp.FreqCoarse",
         {1, 3},
         {{"TVcUnvoicedOp.FreqMode", {1, 3}, 2}, {"TVcUnvoicedOp.FreqCoarse", {1, 3}, 14}},
         {0x61, 0x03, 0x24, 0x00, 0x4E}},
        {"unvoiced skirt 3 with resonance 7",
         "TVcUnvoicedOp.Skirt",
         {0, 0},
         {{"TVcUnvoicedOp.Skirt", {0, 0}, 3}, {"TVcUnvoicedOp.Resonance", {0, 0}, 7}},
         {0x60, 0x00, 0x29, 0x00, 0x3B}},
        {"unvoiced amplitude velocity 7 with modulation 1",
         "TVcUnvoicedOp.SnsAmpVel",
         {0, 0},
         {{"TVcUnvoicedOp.SnsAmpVel", {0, 0}, 7}, {"TVcUnvoicedOp.AmpMod", {0, 0}, 1}},
         {0x60, 0x00, 0x3C, 0x00, 0x17}},
        {"unvoiced frequency modulation 7",
         "TVcUnvoicedOp.FreqMod",
         {0, 0},
         {{"TVcUnvoicedOp.FreqMod", {0, 0}, 7}},
         {0x60, 0x00, 0x3B, 0x00, 0x70}},
        {"formant control 3: N:2, freq",
         "TVcCommon.Frmt3Operator",
         {1},
         {{"TVcCommon.Frmt3Operator", {1}, 9}, {"TVcCommon.Frmt3Parameter", {1}, 2}},
         {0x41, 0x00, 0x42, 0x00, 0x29}},
        {"FM control 5: N:8, width",
         "TVcCommon.Fm5Parameter",
         {0},
         {{"TVcCommon.Fm5Operator", {0}, 15}, {"TVcCommon.Fm5Parameter", {0}, 3}},
         {0x40, 0x00, 0x4E, 0x00, 0x3F}},
        {"filter EG time scaling 5 with attack velocity 6",
         "TVcCommon.FilterEGAtkTVelSns",
         {0},
         {{"TVcCommon.FilterEGTimeScaling", {0}, 5}, {"TVcCommon.FilterEGAtkTVelSns", {0}, 6}},
         {0x40, 0x00, 0x6E, 0x00, 0x35}},
    });
}

// The sequence switches of all operators of one kind are sent together as masks in the
// voice-common area at AH 0x41. For voiced operators, operators 1 to 7 are bits 0 to 6 at 0x29 (1
// and 4 give 0x09), and operator 8 is bit 0 at 0x28. Unvoiced operators use 0x2B and 0x2A the same
// way. Building any operator's switch sends its whole mask, even when that operator's own switch
// is off.
TEST(Conversions, OperatorFieldsAddressedOutsideTheOperatorArea)
{
    const std::vector<Setting> switches = {{"TVcVoicedOp.FseqSw", {1, 0}, 1},
                                           {"TVcVoicedOp.FseqSw", {1, 3}, 1},
                                           {"TVcVoicedOp.FseqSw", {1, 7}, 1},
                                           {"TVcUnvoicedOp.FseqSw", {1, 6}, 1}};
    runCases({
        {"voiced switches of operators 1 and 4 in the mask",
         "TVcVoicedOp.FseqSw",
         {1, 3},
         switches,
         {0x41, 0x00, 0x29, 0x00, 0x09}},
        {"voiced operator 8 alone", "TVcVoicedOp.FseqSw", {1, 7}, switches, {0x41, 0x00, 0x28, 0x00, 0x01}},
        {"unvoiced operator 7 in its own mask",
         "TVcUnvoicedOp.FseqSw",
         {1, 0},
         switches,
         {0x41, 0x00, 0x2B, 0x00, 0x40}},
        {"unvoiced operator 8 off", "TVcUnvoicedOp.FseqSw", {1, 7}, switches, {0x41, 0x00, 0x2A, 0x00, 0x00}},
        {"attenuation in the voice-common area with the operator in AM",
         "TVcVoicedOp.OPAtt",
         {2, 5},
         {{"TVcVoicedOp.OPAtt", {2, 5}, 9}},
         {0x42, 0x05, 0x2D, 0x00, 0x09}},
        {"the voice's filter switch goes out as the part's",
         "TVcCommon.FilterPartSw",
         {2},
         {{"TVcCommon.FilterPartSw", {2}, 1}},
         {0x32, 0x00, 0x07, 0x00, 0x01}},
    });
}

// Names are built without the tables. A byte below 0x20 or above 0x7F goes out as a space, while
// 0x7F itself is kept.
TEST(Conversions, NamesGoOutAsPrintableCharactersAndSpaces)
{
    ParameterStore store{};
    // The zero at position 5 ends the name, so the 'X' bytes after it also go out as spaces.
    const uint8_t name[16] = {'P', 0x7F, 0x80, 0x1F, 0xE9, 0, 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'};
    std::memcpy(store.PfmCommon.Name, name, sizeof name);
    const auto& f = *findField("TPfmCommon.Name");
    const uint8_t expected[12] = {'P', 0x7F, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    for (int i = 0; i < 12; ++i) {
        // The third member of Unit selects the character position.
        const auto m = buildParameterChange(store, f, Unit{0, 0, i});
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, framed({0x10, 0x00, static_cast<uint8_t>(i), 0x00, expected[i]})) << "position " << i;
    }
    // The performance name has 12 positions (0 to 11), so position 12 is refused.
    EXPECT_FALSE(buildParameterChange(store, f, Unit{0, 0, 12}).has_value());

    // A voice name of all ten characters, without a terminator in the field.
    std::memcpy(store.Voice[3].Name, "Init Voice\xAA\xAA", 12);
    const auto& v = *findField("TVoice.Name");
    // The voice name is read only over its 10 positions: position 9 gives 'e', and the two bytes
    // written past it are never sent.
    EXPECT_EQ(*buildParameterChange(store, v, Unit{3, 0, 9}), framed({0x43, 0x00, 0x09, 0x00, 'e'}));
    EXPECT_FALSE(buildParameterChange(store, v, Unit{3, 0, 10}).has_value());
}

// Effect parameters are rows whose address and added offset depend on the block's stored type. For
// example, a delay time of 3332 plus 1 gives 3333 = 26*128+5, which goes out as 1Ah 05h. Reverb
// pan 63 goes out as 64. Compressor release and insertion dry level go out unchanged.
TEST(Conversions, EffectRowsTakeAddressAndOffsetFromTheirType)
{
    struct RowCase {
        const char* what;
        int block, type, row, position;
        std::array<uint8_t, 5> expected;
    };
    const RowCase cases[] = {
        {"delay time 3332 as 3333 in 14 bits", 0, 13, 0, 3332, {0x10, 0x00, 0x50, 0x1A, 0x05}},
        {"reverb pan 63 as 64", 0, 1, 10, 63, {0x10, 0x01, 0x29, 0x00, 0x40}},
        {"compressor release 2 goes bare", 1, 16, 1, 2, {0x10, 0x00, 0x6A, 0x00, 0x02}},
        {"insertion dry level 127", 2, 1, 16, 127, {0x10, 0x01, 0x33, 0x00, 0x7F}},
    };
    // Indexed by the block member of each case: 0 for reverb, 1 for variation, 2 for insertion.
    const char* rows[] = {"TPfmEffect.ReverbPara", "TPfmEffect.VariationPara", "TPfmEffect.InsertionPara"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParameterStore store{};
        // All three type slots get the same value, so whichever block the case picks finds its
        // type set.
        store.PfmEffect.ReverbType = store.PfmEffect.VariationType = store.PfmEffect.InsertionType = c.type;
        const auto& f = *findField(rows[c.block]);
        writeField(store, f, Unit{0, 0, c.row}, c.position);
        const auto m = buildParameterChange(store, f, Unit{0, 0, c.row}, &test::builtTables());
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, framed(c.expected));
    }
    // Rows past the type's row count, and any row without the tables, are never sent.
    ParameterStore store{};
    store.PfmEffect.ReverbType = 1;
    const auto& reverb = *findField("TPfmEffect.ReverbPara");
    // Reverb type 1 accepts row 10 (the pan case above) but not row 11.
    EXPECT_FALSE(buildParameterChange(store, reverb, Unit{0, 0, 11}, &test::builtTables()).has_value());
    // Row 0 is valid for type 1, yet it is refused because no tables are passed.
    EXPECT_FALSE(buildParameterChange(store, reverb, Unit{0, 0, 0}).has_value());
}

}  // namespace
}  // namespace qp::core
