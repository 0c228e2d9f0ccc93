// Constant data, kept exactly as the synthesizer and its lists have it: inner blanks and
// spellings stand as written.
#include "tables/table_data.h"

namespace qp::tables::data {

// There are fourteen destination captions per insertion parameter layout, read by
// insertionDestName. Row r serves every insertion type whose layout is r - 1, so row 0 serves
// types with layout -1. A position whose layout has no parameter keeps the placeholder "I:(InsEF
// n)", with n the 1-based position; this keeps each row full, so a type never yields an empty name
// for an in-range index. destinationName maps destination d, from 1 to kInsertionDestCount, to
// entry d - 1 of the row. For a type with layout 0, d = 1 reads "I:LFO Freq" from row 1. Moving a
// row or entry changes the names of every type that shares it.
const std::array<std::array<const char*, kInsertionDestCount>, kInsertionDestLayoutCount>
    kInsertionDestLayouts = {{
    {  // 0: 0 "Thru"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:(InsEF  4)",
        "I:(InsEF  5)", "I:(InsEF  6)", "I:(InsEF  7)", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 1: 1 "Chorus", 2 "Celeste"
        "I:LFO Freq", "I:LFO Depth", "I:FB Level", "I:(InsEF  4)",
        "I:EQLowFreq", "I:EQLowGain", "I:EQMidFreq", "I:EQMidGain",
        "I:EQ MidQ", "I:EQ HiFreq", "I:EQ HiGain", "I:Mode",
        "I:Dry/Wet", "I:(InsEF 14)",
    },
    {  // 2: 3 "Flanger"
        "I:LFO Freq", "I:LFO Depth", "I:FB Level", "I:(InsEF  4)",
        "I:EQLowFreq", "I:EQLowGain", "I:EQMidFreq", "I:EQMidGain",
        "I:EQ MidQ", "I:EQ HiFreq", "I:EQ HiGain", "I:(InsEF 12)",
        "I:Dry/Wet", "I:(InsEF 14)",
    },
    {  // 3: 4 "Symphonic"
        "I:LFO Freq", "I:LFO Depth", "I:(InsEF  3)", "I:EQLowFreq",
        "I:EQLowGain", "I:EQMidFreq", "I:EQMidGain", "I:EQ MidQ",
        "I:EQ HiFreq", "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 4: 5 "Phaser1"
        "I:LFO Freq", "I:LFO Depth", "I:(InsEF  3)", "I:FB Level",
        "I:Stage", "I:(InsEF  6)", "I:EQLowFreq", "I:EQLowGain",
        "I:EQ HiFreq", "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 5: 6 "Phaser2"
        "I:LFO Freq", "I:LFO Depth", "I:(InsEF  3)", "I:FB Level",
        "I:Stage", "I:(InsEF  6)", "I:EQLowFreq", "I:EQLowGain",
        "I:EQ HiFreq", "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 6: 7 "Pitch Change"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:(InsEF  4)",
        "I:FB Level", "I:Pan1", "I:Out Level1", "I:Pan2",
        "I:Out Level2", "I:Dry/Wet", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 7: 8 "Ens Detune"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:EQLowFreq",
        "I:EQLowGain", "I:EQHiFreq", "I:EQHiGain", "I:Dry/Wet",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 8: 9 "Rotary SP"
        "I:LFO Freq", "I:LFO Depth", "I:EQLowFreq", "I:EQLowGain",
        "I:EQMidFreq", "I:EQMidGain", "I:EQ MidQ", "I:EQ HiFreq",
        "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 9: 10 "2WayRotary"
        "I:Rotor Spd", "I:DriveLow", "I:DriveHigh", "I:Low/High",
        "I:(InsEF  5)", "I:(InsEF  6)", "I:EQLowFreq", "I:EQLowGain",
        "I:EQ HiFreq", "I:EQ HiGain", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 10: 11 "Tremolo"
        "I:LFO Freq", "I:AM Depth", "I:PM Depth", "I:(InsEF  4)",
        "I:EQLowFreq", "I:EQLowGain", "I:EQMidFreq", "I:EQMidGain",
        "I:EQ MidQ", "I:EQ HiFreq", "I:EQ HiGain", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 11: 12 "Auto Pan"
        "I:LFO Freq", "I:L/R Depth", "I:F/L Depth", "I:(InsEF  4)",
        "I:EQLowFreq", "I:EQLowGain", "I:EQMidFreq", "I:EQMidGain",
        "I:EQ MidQ", "I:EQ HiFreq", "I:EQ HiGain", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 12: 13 "Ambience"
        "I:(InsEF  1)", "I:Phase", "I:EQLowFreq", "I:EQLowGain",
        "I:EQ HiFreq", "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 13: 14 "A-Wah +Dist", 15 "A-Wah +Odrv"
        "I:LFO Freq", "I:LFO Depth", "I:CutofFreq", "I:Resonance",
        "I:EQLowFreq", "I:EQLowGain", "I:EQ HiFreq", "I:EQ HiGain",
        "I:Drive", "I:DSLowGain", "I:DSMidGain", "I:LPFCutoff",
        "I:Out Level", "I:Dry/Wet",
    },
    {  // 14: 16 "T-Wah +Dist", 17 "T-Wah +Odrv"
        "I:Sens", "I:CutofFreq", "I:Resonance", "I:Release",
        "I:EQLowFreq", "I:EQLowGain", "I:EQ HiFreq", "I:EQ HiGain",
        "I:Drive", "I:DS LowGain", "I:DS MidGain", "I:LPF Cutoff",
        "I:Out Level", "I:Dry/Wet",
    },
    {  // 15: 18 "Wah-DS-Dly", 19 "Wah-OD-Dly"
        "I:Sens", "I:CutofFreq", "I:Resonance", "I:Release",
        "I:Drive", "I:Out Level", "I:DSLowGain", "I:DSMidGain",
        "I:(InsEF  9)", "I:FB Level", "I:Delay Mix", "I:Dry/Wet",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 16: 20 "Lo-Fi"
        "I:Smpl Freq", "I:Word Leng", "I:Out Gain", "I:LPFCutoff",
        "I:LPF Reso", "I:(InsEF  6)", "I:(InsEF  7)", "I:(InsEF  8)",
        "I:Dry/Wet", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 17: 21 "3-Band EQ"
        "I:Low Freq", "I:Low Gain", "I:Mid Freq", "I:Mid Gain",
        "I:Mid Q", "I:High Freq", "I:High Gain", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 18: 22 "HM Enhncer"
        "I:HPF Cutoff", "I:Drive", "I:Mix Level", "I:(InsEF  4)",
        "I:(InsEF  5)", "I:(InsEF  6)", "I:(InsEF  7)", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 19: 23 "Noise Gate"
        "I:Attack", "I:Release", "I:Threshold", "I:Out Level",
        "I:(InsEF  5)", "I:(InsEF  6)", "I:(InsEF  7)", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 20: 24 "Compressor"
        "I:Attack", "I:Release", "I:Threshold", "I:Ratio",
        "I:Out Level", "I:(InsEF  6)", "I:(InsEF  7)", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 21: 25 "Comp + Dist"
        "I:Attack", "I:Release", "I:Threshold", "I:Ratio",
        "I:Drive", "I:EQLowFreq", "I:EQLowGain", "I:EQMidFreq",
        "I:EQMidGain", "I:EQ Mid Q", "I:LPFCutoff", "I:Edge",
        "I:Out Level", "I:Dry/Wet",
    },
    {  // 22: 26 "Cmp+DS+Dly", 27 "Cmp+OD+Dly"
        "I:Attack", "I:Release", "I:Threshold", "I:Ratio",
        "I:Drive", "I:Out Level", "I:DSLowGain", "I:DSMidGain",
        "I:(InsEF  9)", "I:FB Level", "I:Delay Mix", "I:Dry/Wet",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 23: 28 "Distortion", 30 "Overdrive"
        "I:Drive", "I:EQLowFreq", "I:EQLowGain", "I:EQMidFreq",
        "I:EQMidGain", "I:EQ Mid Q", "I:LPFCutoff", "I:Edge",
        "I:Out Level", "I:Dry/Wet", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 24: 29 "Dist+Delay", 31 "Odrv+Delay"
        "I:Drive", "I:DS LowGain", "I:DS MidGain", "I:(InsEF  4)",
        "I:(InsEF  5)", "I:(InsEF  6)", "I:FB Level", "I:Delay Mix",
        "I:Out Level", "I:Dry/Wet", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 25: 32 "Amp Sim"
        "I:Drive", "I:(InsEF  2)", "I:LPFCutoff", "I:Edge",
        "I:Out Level", "I:Dry/Wet", "I:(InsEF  7)", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 26: 33 "Delay LCR"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:(InsEF  4)",
        "I:FB Level", "I:Cch Level", "I:(InsEF  7)", "I:EQ LowFreq",
        "I:EQ LowGain", "I:EQ HiFreq", "I:EQ HiGain", "I:Dry/Wet",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 27: 34 "Delay L,R"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:(InsEF  4)",
        "I:FB Level", "I:(InsEF  6)", "I:EQLowFreq", "I:EQLowGain",
        "I:EQ HiFreq", "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 28: 35 "Echo"
        "I:(InsEF  1)", "I:Lch FBLvl", "I:(InsEF  3)", "I:Rch FBLvl",
        "I:(InsEF  5)", "I:(InsEF  6)", "I:(InsEF  7)", "I:Delay2Lvl",
        "I:EQLowFreq", "I:EQLowGain", "I:EQ HiFreq", "I:EQ HiGain",
        "I:Dry/Wet", "I:(InsEF 14)",
    },
    {  // 29: 36 "Cross Delay"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:FB Level", "I:(InsEF  4)",
        "I:(InsEF  5)", "I:EQLowFreq", "I:EQLowGain", "I:EQ HiFreq",
        "I:EQ HiGain", "I:Dry/Wet", "I:(InsEF 11)", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 30: 37 "ER 1", 38 "ER 2"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:(InsEF  4)",
        "I:FB Level", "I:HPF Cutoff", "I:LPF Cutoff", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:Dry/Wet", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
    {  // 31: 39 "Gate Reverb", 40 "Reverse Gate"
        "I:(InsEF  1)", "I:(InsEF  2)", "I:(InsEF  3)", "I:(InsEF  4)",
        "I:FB Level", "I:HPF Cutoff", "I:LPF Cutoff", "I:(InsEF  8)",
        "I:(InsEF  9)", "I:(InsEF 10)", "I:Dry/Wet", "I:(InsEF 12)",
        "I:(InsEF 13)", "I:(InsEF 14)",
    },
}};

// These are the controller destination captions, the same for every insertion type, reached by
// destinationName past the insertion destinations. Destination d reads entry d - 1 -
// kInsertionDestCount, so d = kInsertionDestCount + 1 gives "Ins->Rev" and kInsertionDestCount + 3
// gives "Volume". Order is the index, so inserting or moving an entry shifts every later
// destination. Unlike the insertion captions, these have no "I:" prefix.
const std::array<const char*, kCtrlDestCount> kCtrlDestNames = {
    "Ins->Rev", "Ins->Var", "Volume", "Pan", "Rev Send", "Var Send",
    "Flt Freq", "Flt Reso", "Flt EGDepth", "Attack Time", "Decay Time", "Release Time",
    "PEG InitLvl", "PEGAtakTime", "PEG ReleLvl", "PEGReleTime", "V/N Balance", "Formant",
    "FM", "Pitch Bias", "Amp EG Bias", "Freq Bias", "V BandWidth", "N BandWidth",
    "LFO1 Pitch", "LFO1 Amp", "LFO1 Freq", "LFO1 Filter", "LFO1 Speed", "LFO2 Filter",
    "LFO2 Speed", "Fseq Speed", "FseqScratch",
};

}  // namespace qp::tables::data
