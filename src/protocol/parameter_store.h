/*
 * Lays out the editor's whole parameter image as nested plain structs. ParameterStore holds, in
 * order, the performance common block, four part blocks, the formant-sequence block, eight
 * controller sets, the system block, the effect block and four voices. Each voice is a name, a
 * common block, and eight voiced and eight unvoiced operator blocks. The static_asserts pin every
 * size and the key offsets, so an added, removed or reordered field fails to compile instead of
 * shifting saved documents. Field order inside a block also fixes the slot numbers the
 * initialisers use, and EditorState wraps the store with in-memory mirrors, slot information and
 * mute flags.
 */
#pragma once
// The editor's parameter image: a byte-exact little-endian block of 12,980 bytes that mirrors
// the synthesizer's edit buffers and is, copied verbatim, the body of a document. Every number
// is a signed 32-bit slot holding a control position (never a device value); names and the
// controller-set switches are single bytes. Nothing here is a bool, a string or padding, so the
// in-memory object is the document image.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qp::core {

// Documents are the raw bytes of this struct, so a big-endian build would write every int32 slot
// byte-reversed; the build is refused instead of producing incompatible files.
static_assert(std::endian::native == std::endian::little,
              "the store is the document image and must be little-endian in memory");

// These counts size the arrays below and bound the initialisers' loops; changing any of them
// changes the image size pinned at the end of the file.
constexpr int kPartCount = 4;
constexpr int kVoiceCount = 4;
constexpr int kOperatorCount = 8;
constexpr int kCtrlSetCount = 8;
constexpr int kEffectRowCount = 18;

struct TPfmCommon {
    uint8_t Name[16];  // up to 12 characters, a zero in byte 12 at the latest, then filler
    int32_t Category;
    int32_t Ch;
    int32_t Volume;
    int32_t Pan;
    int32_t ReverbRtn;
    int32_t VariationRtn;
    int32_t Noteshift;
};

// One block per part, 50 int32 slots; a field's slot number is its position here counted from 0,
// so BankNum is slot 0 and PanMod slot 49.
struct TPfmPart {
    int32_t BankNum;
    int32_t PrgNum;
    // Slots 2 and 3; InitPart re-defaults these for all four parts whenever any one part is
    // initialised.
    int32_t RcvCh;
    int32_t RcvChMax;
    int32_t Volume;
    int32_t InsEffectSw;
    int32_t DryLevel;
    int32_t ReverbSend;
    int32_t VariationSend;
    int32_t Formant;
    int32_t Fm;
    int32_t VNBalance;
    int32_t LFO1Speed;
    int32_t LFO1Pmod;
    int32_t LFO1Delay;
    // Slot 15; note-reserve sharing puts a part in the filter pool only when this is exactly 1, so
    // any other value counts as off, and InitPart re-defaults it for every part at once.
    int32_t FilterSw;
    int32_t FilterFreq;
    int32_t FilterReso;
    int32_t FilterEGDepth;
    int32_t LFO2Speed;
    int32_t LFO2FltMod;
    int32_t EGAtkTime;
    int32_t EGDecayTime;
    int32_t EGReleaseTime;
    int32_t PEGInitLvl;
    int32_t PEGAtkTime;
    int32_t PEGRelLvl;
    int32_t PEGRelTime;
    int32_t Detune;
    int32_t NoteShift;
    int32_t PBRange;
    int32_t PBRangeLo;
    int32_t PortaSw;
    int32_t PortaMode;
    int32_t PortaTime;
    int32_t MonoPoly;
    int32_t MonoPriority;
    int32_t SustainRcvSw;
    // Slots 38 and 39; a stored reserve may be out of range, so the note-reserve code clamps it to
    // 0..pool size before use, and InitPart re-defaults both for every part.
    int32_t ReserveNote;
    int32_t ReserveNoteMax;
    int32_t NoteLimitLow;
    int32_t NoteLimitHigh;
    int32_t VelLimitLow;
    int32_t VelLimitHigh;
    int32_t VelSensDepth;
    int32_t VelSensOffset;
    int32_t ExpLimitLo;
    int32_t Pan;
    int32_t PanScale;
    int32_t PanMod;
};

struct TPfmFseq {
    int32_t Part;
    int32_t FseqBank;
    int32_t FseqInt;
    int32_t FseqPre;
    int32_t Mode;
    int32_t KeyOnTrig;
    int32_t SpeedSelect;
    int32_t Speedmidi;
    int32_t Speed;
    int32_t SpeedVel;
    int32_t LevelVel;
    int32_t Pitch;
    int32_t LoopMode;
    int32_t StartDelay;
    int32_t StartOffset;
    int32_t LoopStart;
    int32_t LoopEnd;
    int32_t StartOffsetMax;
    int32_t LoopStartMax;
    int32_t LoopEndMax;
};

// Fourteen single-byte source switches, two filler bytes that bring Dest to offset 16, then the
// int32 destination and depth and four single bytes: 28 bytes in all.
struct TCtrlSet {
    // Initialisation sets one of these switches to 1 (MW, KN1, KN2, KN3 or KN4) in each of the
    // first five sets, paired with that set's Dest and Depth.
    uint8_t KN1, KN2, KN3, KN4;
    uint8_t MC1, MC2, MC3, MC4;
    uint8_t FC, BC, MW, CAT, PAT, PB;
    uint8_t Filler[2];  // written only by whole-block copies
    int32_t Dest;
    int32_t Depth;
    uint8_t P1, P2, P3, P4;
};

struct TSysParam {
    int32_t AssignKN1;
    int32_t AssignKN2;
    int32_t AssignKN3;
    int32_t AssignKN4;
    int32_t AssignMC1;
    int32_t AssignMC2;
    int32_t AssignMC3;
    int32_t AssignMC4;
    int32_t AssignFC;
    int32_t AssignBC;
    int32_t AssignFrm;
    int32_t AssignFM;
    int32_t MstrTune;
    int32_t MstrNote;
    int32_t VelCrv;
    int32_t DumpInterval;
    int32_t RcvNote;
    int32_t BCCurve;
    int32_t KNCtrlMode;
    int32_t RcvKNCtrl;
    int32_t TrnKNCtrl;
    int32_t RcvBankSelect;
    int32_t RcvPgmChange;
    int32_t RcvPgmMode;
    int32_t Note1, Note2, Note3, Note4;
    int32_t Velocity1, Velocity2, Velocity3, Velocity4;
    int32_t FseqMemory;  // describes the synthesizer's memory; only a received system dump sets it
};

// Three effect blocks, each a type slot followed by 18 parameter rows, then eleven EQ slots: 69
// slots, 276 bytes.
struct TPfmEffect {
    int32_t IndividualOutput;
    int32_t ReverbType;
    // InitEffects writes all 18 rows for the initial type, including rows that type does not use.
    int32_t ReverbPara[kEffectRowCount];
    int32_t VariationType;
    int32_t VariationPara[kEffectRowCount];
    int32_t InsertionType;
    int32_t InsertionPara[kEffectRowCount];
    int32_t EQ_LowShape;
    int32_t EQ_HighShape;
    int32_t EQ_LowFreq;
    int32_t EQ_MidFreq;
    int32_t EQ_HighFreq;
    int32_t EQ_LowGain;
    int32_t EQ_MidGain;
    int32_t EQ_HighGain;
    int32_t EQ_LowQ;
    int32_t EQ_MidQ;
    int32_t EQ_HighQ;
};

struct TVcCommon {
    int32_t Category;
    int32_t LFO1Waveform;
    int32_t LFO1KeySync;
    int32_t LFO1Speed;
    int32_t LFO1Delay;
    int32_t LFO1PModDepth;
    int32_t LFO1AModDepth;
    int32_t LFO1FreqModDepth;
    int32_t LFO1FltModDepth;
    int32_t LFO2Waveform;
    int32_t LFO2KeySync;
    int32_t LFO2Speed;
    int32_t LFO2Phase;
    int32_t LFO2FltModDepth;
    int32_t FilterPartSw;  // copy of TPfmPart.FilterSw of the part with the same number
    int32_t FilterInputGain;
    int32_t FilterType;
    int32_t FilterCutoffFreq;
    int32_t FilterResonance;
    int32_t FilterFreqScaling;
    int32_t FilterFScaleBP;
    int32_t FilterResoVelSns;
    int32_t FilterEGTime1, FilterEGTime2, FilterEGTime3, FilterEGTime4;
    int32_t FilterEGLv1, FilterEGLv2, FilterEGLv3, FilterEGLv4;
    int32_t FilterEGTimeScaling;
    int32_t FilterEGDepth;
    int32_t FilterEGAtkTVelSns;
    int32_t FilterEGDepthVelSns;
    int32_t PitchEGLv0, PitchEGLv1, PitchEGLv2, PitchEGLv3, PitchEGLv4;
    int32_t PitchEGTime1, PitchEGTime2, PitchEGTime3, PitchEGTime4;
    int32_t PitchEGTimeScaling;
    int32_t PitchEGRange;
    int32_t PitchEGVelocitySens;
    int32_t Frmt1Operator, Frmt1Parameter, Frmt1CtlDepth;
    int32_t Frmt2Operator, Frmt2Parameter, Frmt2CtlDepth;
    int32_t Frmt3Operator, Frmt3Parameter, Frmt3CtlDepth;
    int32_t Frmt4Operator, Frmt4Parameter, Frmt4CtlDepth;
    int32_t Frmt5Operator, Frmt5Parameter, Frmt5CtlDepth;
    int32_t Fm1Operator, Fm1Parameter, Fm1CtlDepth;
    int32_t Fm2Operator, Fm2Parameter, Fm2CtlDepth;
    int32_t Fm3Operator, Fm3Parameter, Fm3CtlDepth;
    int32_t Fm4Operator, Fm4Parameter, Fm4CtlDepth;
    int32_t Fm5Operator, Fm5Parameter, Fm5CtlDepth;
    int32_t Algorithm;  // 1..88 as shown
    int32_t Feedback;
    int32_t NoteShift;
};

struct TVcVoicedOp {
    int32_t FseqSw;
    int32_t FseqTrk;
    int32_t Form;
    int32_t FreqMode;
    int32_t FreqCoarse;
    int32_t FreqCoarseMax;
    int32_t FreqFine;
    int32_t FreqFineMax;
    int32_t FreqScaling;
    int32_t Transpose;
    int32_t Detune;
    int32_t BandWidth;
    int32_t Resonance;
    int32_t Skirt;
    int32_t OutputLvl;
    int32_t KeySync;
    int32_t LSBP;
    int32_t LSLeftDepth;
    int32_t LSLeftCrv;
    int32_t LSRightDepth;
    int32_t LSRightCrv;
    int32_t OPAtt;
    int32_t EGHold;
    int32_t EGTime1, EGTime2, EGTime3, EGTime4;
    int32_t EGLv1, EGLv2, EGLv3, EGLv4;
    int32_t EGTimeScaling;
    int32_t FrqEGInitLvl;
    int32_t FrqEGAtakLvl;
    int32_t FrqEGAtakTime;
    int32_t FrqEGDecayTime;
    int32_t SnsAmpVel;
    int32_t SnsFreqVel;
    int32_t SnsAmpEGBias;
    int32_t SnsFreqBias;
    int32_t SnsWidthBias;
    int32_t AmpMod;
    int32_t PitchMod;
    int32_t FreqMod;
};

// 35 slots, 140 bytes, against 44 for a voiced operator, so same-named fields lie at different
// offsets: OutputLvl is slot 11 here but slot 14 in TVcVoicedOp.
struct TVcUnvoicedOp {
    int32_t FseqSw;
    int32_t FreqMode;
    int32_t FreqCoarse;
    int32_t FreqFine;
    int32_t SavedCoarse;
    int32_t SavedFine;
    int32_t FreqScaling;
    int32_t Transpose;
    int32_t BandWidth;
    int32_t Resonance;
    int32_t Skirt;
    int32_t OutputLvl;
    int32_t LvlScaling;
    int32_t EGHold;
    int32_t EGTime1, EGTime2, EGTime3, EGTime4;
    int32_t EGLv1, EGLv2, EGLv3, EGLv4;
    int32_t EGTimeScaling;
    int32_t FrqEGInitLvl;
    int32_t FrqEGAtakLvl;
    int32_t FrqEGAtakTime;
    int32_t FrqEGDecayTime;
    int32_t SnsAmpVel;
    int32_t SnsFreqVel;
    int32_t SnsAmpEGBias;
    int32_t SnsFreqBias;
    int32_t SnsWidthBias;
    int32_t AmpMod;
    int32_t PitchMod;  // unvoiced operators have no pitch modulation; kept 0, never sent
    int32_t FreqMod;
};

struct TVoice {
    uint8_t Name[12];  // up to 10 characters, a zero in byte 10 at the latest, filler byte 11
    TVcCommon Common;
    TVcVoicedOp VoicedOp[kOperatorCount];
    TVcUnvoicedOp UnvoicedOp[kOperatorCount];
};

struct ParameterStore {
    TPfmCommon PfmCommon;
    TPfmPart PfmPart[kPartCount];
    TPfmFseq PfmFseq;
    TCtrlSet CtrlSet[kCtrlSetCount];
    TSysParam SysParam;
    TPfmEffect PfmEffect;
    TVoice Voice[kVoiceCount];
};

// Pinned sizes and offsets: a change here would break every saved document.
static_assert(sizeof(TPfmCommon) == 44 && offsetof(TPfmCommon, Category) == 16 &&
              offsetof(TPfmCommon, Noteshift) == 40);
// Offsets are written as slot index times 4, so each check confirms that the block is an unpadded
// run of int32 slots.
static_assert(sizeof(TPfmPart) == 200 && offsetof(TPfmPart, ReserveNoteMax) == 39 * 4 &&
              offsetof(TPfmPart, PanMod) == 49 * 4);
static_assert(sizeof(TPfmFseq) == 80 && offsetof(TPfmFseq, LoopEndMax) == 19 * 4);
static_assert(sizeof(TCtrlSet) == 28 && offsetof(TCtrlSet, PB) == 13 && offsetof(TCtrlSet, Filler) == 14 &&
              offsetof(TCtrlSet, Dest) == 16 && offsetof(TCtrlSet, Depth) == 20 && offsetof(TCtrlSet, P1) == 24 &&
              offsetof(TCtrlSet, P4) == 27);
static_assert(sizeof(TSysParam) == 132 && offsetof(TSysParam, Note1) == 24 * 4 &&
              offsetof(TSysParam, Velocity1) == 28 * 4 && offsetof(TSysParam, FseqMemory) == 32 * 4);
static_assert(sizeof(TPfmEffect) == 276 && offsetof(TPfmEffect, ReverbPara) == 2 * 4 &&
              offsetof(TPfmEffect, VariationType) == 20 * 4 && offsetof(TPfmEffect, VariationPara) == 21 * 4 &&
              offsetof(TPfmEffect, InsertionType) == 39 * 4 && offsetof(TPfmEffect, InsertionPara) == 40 * 4 &&
              offsetof(TPfmEffect, EQ_LowShape) == 58 * 4 && offsetof(TPfmEffect, EQ_HighQ) == 68 * 4);
static_assert(sizeof(TVcCommon) == 316 && offsetof(TVcCommon, FilterPartSw) == 14 * 4 &&
              offsetof(TVcCommon, Frmt1Operator) == 46 * 4 && offsetof(TVcCommon, Fm1Operator) == 61 * 4 &&
              offsetof(TVcCommon, Algorithm) == 76 * 4 && offsetof(TVcCommon, NoteShift) == 78 * 4);
static_assert(sizeof(TVcVoicedOp) == 176 && offsetof(TVcVoicedOp, OPAtt) == 21 * 4 &&
              offsetof(TVcVoicedOp, FreqMod) == 43 * 4);
static_assert(sizeof(TVcUnvoicedOp) == 140 && offsetof(TVcUnvoicedOp, OutputLvl) == 11 * 4 &&
              offsetof(TVcUnvoicedOp, FreqMod) == 34 * 4);
static_assert(sizeof(TVoice) == 2856 && offsetof(TVoice, Common) == 12 && offsetof(TVoice, VoicedOp) == 328 &&
              offsetof(TVoice, UnvoicedOp) == 1736);
// This is the document body length: 44 + 4·200 + 80 + 8·28 + 132 + 276 + 4·2856 = 12,980 bytes.
static_assert(sizeof(ParameterStore) == 12980);
static_assert(offsetof(ParameterStore, PfmCommon) == 0 && offsetof(ParameterStore, PfmPart) == 44 &&
              offsetof(ParameterStore, PfmFseq) == 844 && offsetof(ParameterStore, CtrlSet) == 924 &&
              offsetof(ParameterStore, SysParam) == 1148 && offsetof(ParameterStore, PfmEffect) == 1280 &&
              offsetof(ParameterStore, Voice) == 1556);
// Parts start at byte 44, so the part at index 2 begins at 44 + 2·200 = 444.
static_assert(offsetof(ParameterStore, PfmPart) + 2 * sizeof(TPfmPart) == 444);  // part 3
// 1556 + 2856 + 328 + 2·176 = 5092: the start of the voices, past voice index 0, past the name and
// common block of the next voice, then past two voiced operators.
static_assert(offsetof(ParameterStore, Voice) + sizeof(TVoice) + offsetof(TVoice, VoicedOp) + 2 * sizeof(TVcVoicedOp) ==
              5092);  // voiced operator 3 of voice 2
static_assert(offsetof(ParameterStore, Voice) + offsetof(TVoice, UnvoicedOp) == 3292);
// Trivial copyability lets the store be copied byte-for-byte, and standard layout makes the
// offsetof checks above well defined.
static_assert(std::is_trivially_copyable_v<ParameterStore> && std::is_standard_layout_v<ParameterStore>);

// State kept beside the store: not saved in documents, not changed by opening one.

// Columns of EffectTailMirror: the tail-row positions of the three effect blocks.
enum TailRow : int { ReverbPan, SendVarRev, VarPan, InsDryLevel, SendInsVar, SendInsRev, InsPan, kTailRowCount };

// Columns of an FseqSlotInfo row: one of the synthesizer's six internal formant-sequence slots.
enum FseqSlotColumn : int {
    // ResetFseqSlotInfo fills each row from the first preset row, except that SlotHeaderByte30 and
    // SlotSpeedVel are set to 0 and SlotLevelVel to 64.
    SlotLoopStart,
    SlotLoopEnd,
    SlotLoopMode,
    SlotHeaderByte30,
    SlotSpeedVel,
    SlotPitch,
    SlotLevelVel,
    SlotStartDelay,
    SlotEndStep,
    kFseqSlotColumnCount
};
constexpr int kFseqSlotCount = 6;

// The store and the state beside it, as the main window owns them. The mute flags are 1 while
// the part or operator is silenced on the synthesizer (only 1 counts).
struct EditorState {
    // Value-initialised, so every slot is 0 until an Init function writes defaults.
    ParameterStore Store{};
    // Indexed by TailRow; InitEffects reloads it after writing the effect defaults.
    int32_t EffectTailMirror[kTailRowCount]{};
    // One row per internal slot, indexed by FseqSlotColumn; a reset gives all six rows the same
    // values.
    int32_t FseqSlotInfo[kFseqSlotCount][kFseqSlotColumnCount]{};
    uint8_t PartMute[kPartCount]{};
    // Indexed by voice and then operator; InitVoiceCommon clears both arrays for every voice, not
    // only for the voice being initialised.
    uint8_t VoicedOpMute[kVoiceCount][kOperatorCount]{};
    uint8_t UnvoicedOpMute[kVoiceCount][kOperatorCount]{};
};

}  // namespace qp::core
