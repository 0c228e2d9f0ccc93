/*
 * Builds, at compile time, the one table of every stored parameter field. Each row gives the
 * field's place in its record, its range and default rule, its address and bit packing on the
 * wire, its coding, and the selector field that decides whether it is sent. Rows are made with the
 * chained D setters and then stripped into kFields, which a static_assert checks against the
 * record layouts. The public functions take a field together with a Unit (unit index, operator,
 * element). From these they find its bytes in the store (readField, writeField), its message
 * address (addressOf), its position and width in a bulk dump (dumpPlaceOf), and the bits its value
 * puts on the wire (encodeValue, contributionOf).
 */
#include "protocol/field_table.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "tables/display_tables.h"

namespace qp::core {
namespace {

// A row of the table under construction; the chained setters keep each row on one line.
struct D {
    // The row being built; each setter returns a changed copy, so the whole chain stays constexpr.
    FieldDesc f;

    // A new row travels Never, has plain coding and the default-value rule, and sits in the System
    // area with no address until at() or one of its shorthands places it.
    static constexpr D make(Record r, std::string_view name, size_t offset, uint8_t size, uint8_t count, int slot,
                            int32_t lo, int32_t hi, int32_t def)
    {
        // clang-format off
        return D{FieldDesc{name, r, static_cast<uint16_t>(offset), size, count, static_cast<int16_t>(slot), lo, hi,
                           DefaultRule::Value, def, 0, Travel::Never, Area::System, AddressMode::Normal, 0, 0, 0,
                           Coding::Plain, 0, false, 0, 7, -1, 0, false}};
        // clang-format on
    }
    // Placing a row also makes it travel both ways, so a travel() call must come after the placing
    // call, as with Note1's .sys(34).travel(DumpOnly); a row never placed (ReserveNoteMax,
    // FreqCoarseMax) stays off the wire.
    constexpr D at(Area area, int am, int al) const
    {
        D d = *this;
        d.f.area = area;
        d.f.am = static_cast<uint8_t>(am);
        d.f.al = static_cast<uint8_t>(al);
        d.f.travel = Travel::Both;
        return d;
    }
    constexpr D sys(int al) const { return at(Area::System, 0, al); }
    constexpr D pfm(int am, int al) const { return at(Area::Performance, am, al); }
    constexpr D part(int al) const { return at(Area::Part, 0, al); }
    constexpr D vc(int al) const { return at(Area::VoiceCommon, 0, al); }
    constexpr D op(int al) const { return at(Area::Operator, 0, al); }
    // placeAddress adds n times the unit index to AL, so controller set k's switch pair lies at
    // 0x30 + 2k and its Dest at 0x40 + k.
    constexpr D stride(int n) const
    {
        D d = *this;
        d.f.alStride = static_cast<uint8_t>(n);
        return d;
    }
    constexpr D mode(AddressMode m) const
    {
        D d = *this;
        d.f.mode = m;
        return d;
    }
    constexpr D travel(Travel t) const
    {
        D d = *this;
        d.f.travel = t;
        return d;
    }
    constexpr D coding(Coding c, int param = 0) const
    {
        D d = *this;
        d.f.coding = c;
        d.f.codingParam = static_cast<int16_t>(param);
        return d;
    }
    // Offset coding adds n on the way out (PBRange 50 with plus(16) goes out as 66); invert coding
    // sends n minus the value (EGTime1 99 with inv(99) goes out as 0).
    constexpr D plus(int n) const { return coding(Coding::Offset, n); }
    constexpr D inv(int n) const { return coding(Coding::Invert, n); }
    // The encoded value is cut to `bits` bits and moved up by `shift`, so fields sharing one
    // address fill separate bits: PortaSw takes bit 0 and PortaMode bit 1 of part AL 0x24.
    constexpr D pack(int shift, int bits) const
    {
        D d = *this;
        d.f.shift = static_cast<uint8_t>(shift);
        d.f.bits = static_cast<uint8_t>(bits);
        return d;
    }
    // A two-byte value with a 14-bit mask, as for Speed or LoopStart.
    constexpr D pair() const
    {
        D d = *this;
        d.f.pair = true;
        d.f.bits = 14;
        return d;
    }
    // The field goes on the wire only when the int32 at condOffset in the same record has its bit
    // set in mask; `otherwise` turns that round. So FseqInt and FseqPre share 10 00 17, and
    // FseqBank 0 picks FseqInt while any other bank picks FseqPre.
    constexpr D when(size_t condOffset, uint32_t mask, bool otherwise = false) const
    {
        D d = *this;
        d.f.condOffset = static_cast<int16_t>(condOffset);
        d.f.condMask = mask;
        d.f.condElse = otherwise;
        return d;
    }
    // The default rule and its extra value (for FirstOther, FirstFive and the like), kept apart
    // from the plain default in make().
    constexpr D rule(DefaultRule r, int32_t alt = 0) const
    {
        D d = *this;
        d.f.defaultRule = r;
        d.f.defAlt = alt;
        return d;
    }
};

// SLOT makes a 4-byte scalar with a documented slot number and names it "Record.Field". BYTE makes
// a 1-byte scalar with slot -1, which slotsMatchLayout does not check.
#define SLOT(R, F, slot, lo, hi, def) D::make(recordOf<R>(), #R "." #F, offsetof(R, F), 4, 1, slot, lo, hi, def)
#define BYTE(R, F, lo, hi, def) D::make(recordOf<R>(), #R "." #F, offsetof(R, F), 1, 1, -1, lo, hi, def)
#define PC(F, s, lo, hi, def) SLOT(TPfmCommon, F, s, lo, hi, def)
#define PP(F, s, lo, hi, def) SLOT(TPfmPart, F, s, lo, hi, def)
#define PF(F, s, lo, hi, def) SLOT(TPfmFseq, F, s, lo, hi, def)
#define SY(F, s, lo, hi, def) SLOT(TSysParam, F, s, lo, hi, def)
#define EF(F, s, lo, hi, def) SLOT(TPfmEffect, F, s, lo, hi, def)
#define VC(F, s, lo, hi, def) SLOT(TVcCommon, F, s, lo, hi, def)
#define VO(F, s, lo, hi, def) SLOT(TVcVoicedOp, F, s, lo, hi, def)
#define UO(F, s, lo, hi, def) SLOT(TVcUnvoicedOp, F, s, lo, hi, def)
#define CS(F, lo, hi, def) BYTE(TCtrlSet, F, lo, hi, def)

// Masks over selector values: kZero lists value 0 only; kResonanceForms lists forms 5 and 6.
constexpr uint32_t kZero = 1u << 0;
constexpr uint32_t kResonanceForms = (1u << 5) | (1u << 6);  // "res1", "res2"
// Offsets of the selector fields used by when(); each is read as an int32 of the same record.
constexpr auto kFseqBank = offsetof(TPfmFseq, FseqBank);
constexpr auto kSpeedSelect = offsetof(TPfmFseq, SpeedSelect);
constexpr auto kForm = offsetof(TVcVoicedOp, Form);

// Each selector (FseqBank, SpeedSelect, Form, the three effect types) comes before the fields it
// chooses among. The three effect-row fields are placed at AM 0, AL 0 and carry their block in
// codingParam, because their real addresses come from the stored type. VC FilterPartSw uses the
// part's address and travels as a message only, so it never enters a dump.
constexpr auto kTable = std::to_array<D>({
    // Performance common. The name's default text is written by the initialiser.
    D::make(Record::PfmCommon, "TPfmCommon.Name", 0, 1, 12, -1, 0, 255, 0)
        .pfm(0, 0x00)
        .coding(Coding::Name)
        .rule(DefaultRule::NotSet),
    PC(Category, 0, 0, 22, 0).pfm(0, 0x0E),
    PC(Ch, 1, 0, 17, 0).sys(0x09).coding(Coding::Channel),  // a system parameter
    PC(Volume, 2, 0, 127, 127).pfm(0, 0x10),
    PC(Pan, 3, 1, 127, 64).pfm(0, 0x11),
    PC(ReverbRtn, 4, 0, 127, 64).pfm(1, 0x2A),
    PC(VariationRtn, 5, 0, 127, 64).pfm(1, 0x2D),
    PC(Noteshift, 6, 0, 48, 24).pfm(0, 0x12),

    // Parts.
    PP(BankNum, 0, 0, 12, 1).part(0x01).rule(DefaultRule::FirstOther, 0),
    PP(PrgNum, 1, 0, 127, 0).part(0x02),
    PP(RcvCh, 2, 0, 17, 0).part(0x04).coding(Coding::Channel).rule(DefaultRule::FirstOther, 17),
    PP(RcvChMax, 3, 0, 15, 0).part(0x03),
    PP(Volume, 4, 0, 127, 127).part(0x0B),
    PP(InsEffectSw, 5, 0, 1, 0).part(0x14),
    PP(DryLevel, 6, 0, 127, 127).part(0x11),
    PP(ReverbSend, 7, 0, 127, 0).part(0x13),
    PP(VariationSend, 8, 0, 127, 0).part(0x12),
    PP(Formant, 9, 0, 127, 64).part(0x1D),
    PP(Fm, 10, 0, 127, 64).part(0x1E),
    PP(VNBalance, 11, 0, 127, 64).part(0x0A),
    PP(LFO1Speed, 12, 0, 127, 64).part(0x15),
    PP(LFO1Pmod, 13, 0, 127, 64).part(0x16),
    PP(LFO1Delay, 14, 0, 127, 64).part(0x17),
    PP(FilterSw, 15, 0, 1, 0).part(0x07),
    PP(FilterFreq, 16, 0, 127, 64).part(0x18),
    PP(FilterReso, 17, 0, 127, 64).part(0x19),
    PP(FilterEGDepth, 18, 0, 127, 64).part(0x1F),
    PP(LFO2Speed, 19, 0, 127, 64).part(0x2E),
    PP(LFO2FltMod, 20, 0, 127, 64).part(0x2F),
    PP(EGAtkTime, 21, 0, 127, 64).part(0x1A),
    PP(EGDecayTime, 22, 0, 127, 64).part(0x1B),
    PP(EGReleaseTime, 23, 0, 127, 64).part(0x1C),
    PP(PEGInitLvl, 24, 0, 127, 64).part(0x20),
    PP(PEGAtkTime, 25, 0, 127, 64).part(0x21),
    PP(PEGRelLvl, 26, 0, 127, 64).part(0x22),
    PP(PEGRelTime, 27, 0, 127, 64).part(0x23),
    PP(Detune, 28, 0, 127, 64).part(0x09),
    PP(NoteShift, 29, 0, 48, 24).part(0x08),
    PP(PBRange, 30, 0, 72, 50).part(0x26).plus(16),
    PP(PBRangeLo, 31, 0, 72, 46).part(0x27).plus(16),
    PP(PortaSw, 32, 0, 1, 0).part(0x24).pack(0, 1),
    PP(PortaMode, 33, 0, 1, 1).part(0x24).pack(1, 1),
    PP(PortaTime, 34, 0, 127, 50).part(0x25),
    PP(MonoPoly, 35, 0, 1, 1).part(0x05),
    PP(MonoPriority, 36, 0, 3, 0).part(0x06),
    PP(SustainRcvSw, 37, 0, 1, 1).part(0x2D),
    PP(ReserveNote, 38, 0, 32, 4).part(0x00),
    PP(ReserveNoteMax, 39, 0, 32, 20),
    PP(NoteLimitLow, 40, 0, 127, 0).part(0x0F),
    PP(NoteLimitHigh, 41, 0, 127, 127).part(0x10),
    PP(VelLimitLow, 42, 1, 127, 1).part(0x2A),
    PP(VelLimitHigh, 43, 1, 127, 127).part(0x2B),
    PP(VelSensDepth, 44, 0, 127, 64).part(0x0C),
    PP(VelSensOffset, 45, 0, 127, 64).part(0x0D),
    PP(ExpLimitLo, 46, 0, 127, 0).part(0x2C),
    PP(Pan, 47, 0, 127, 64).part(0x0E),
    PP(PanScale, 48, 0, 100, 50).part(0x28),
    PP(PanMod, 49, 0, 99, 0).part(0x29),

    // Formant-sequence settings. Columns of the first preset: 0 pitch, 1 start delay, 2 loop
    // mode, 3 loop start, 4 loop end, 5 end step.
    PF(Part, 0, 0, 4, 0).pfm(0, 0x15),
    PF(FseqBank, 1, 0, 1, 1).pfm(0, 0x16),
    PF(FseqInt, 2, 0, 5, 0).pfm(0, 0x17).when(kFseqBank, kZero),
    PF(FseqPre, 3, 0, 89, 0).pfm(0, 0x17).when(kFseqBank, kZero, true),
    PF(Mode, 4, 1, 2, 2).pfm(0, 0x21),
    PF(KeyOnTrig, 5, 0, 1, 0).pfm(0, 0x24),
    PF(SpeedSelect, 6, 0, 1, 1),  // only chooses what 10 00 18 carries
    PF(Speedmidi, 7, 0, 4, 0).pfm(0, 0x18).pair().when(kSpeedSelect, kZero),
    PF(Speed, 8, 0, 4900, 900).pfm(0, 0x18).pair().plus(100).when(kSpeedSelect, kZero, true),
    PF(SpeedVel, 9, 0, 7, 0).pfm(0, 0x22),
    PF(LevelVel, 10, 0, 127, 64).pfm(0, 0x27),
    PF(Pitch, 11, 0, 1, 0).pfm(0, 0x23).rule(DefaultRule::FseqPresetColumn),
    PF(LoopMode, 12, 0, 1, 2).pfm(0, 0x20).rule(DefaultRule::FseqPresetColumn),
    PF(StartDelay, 13, 0, 99, 1).pfm(0, 0x26).rule(DefaultRule::FseqPresetColumn),
    PF(StartOffset, 14, 0, 511, 0).pfm(0, 0x1A).pair(),
    PF(LoopStart, 15, 0, 511, 3).pfm(0, 0x1C).pair().rule(DefaultRule::FseqPresetColumn),
    PF(LoopEnd, 16, 0, 511, 4).pfm(0, 0x1E).pair().rule(DefaultRule::FseqPresetColumn),
    PF(StartOffsetMax, 17, 0, 511, 5).rule(DefaultRule::FseqPresetColumn),
    PF(LoopStartMax, 18, 0, 511, 5).rule(DefaultRule::FseqPresetColumn),
    PF(LoopEndMax, 19, 0, 511, 5).rule(DefaultRule::FseqPresetColumn),

    // Controller sets: the 14 source switches form one 14-bit value at 10 00 30+2k (DL bits 0-6,
    // DH bits 7-13) in the synthesizer's own irregular order; the part switches one byte.
    CS(KN1, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(0, 1),
    CS(KN2, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(1, 1),
    CS(KN3, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(2, 1),
    CS(KN4, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(3, 1),
    CS(MC1, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(4, 1),
    CS(MC2, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(5, 1),
    CS(MC3, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(11, 1),
    CS(MC4, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(13, 1),
    CS(FC, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(9, 1),
    CS(BC, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(10, 1),
    CS(MW, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(12, 1),
    CS(CAT, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(7, 1),
    CS(PAT, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(8, 1),
    CS(PB, 0, 1, 0).pfm(0, 0x30).stride(2).pair().pack(6, 1),
    D::make(Record::CtrlSet, "TCtrlSet.Dest", offsetof(TCtrlSet, Dest), 4, 1, -1, 0, 47, 0).pfm(0, 0x40).stride(1),
    D::make(Record::CtrlSet, "TCtrlSet.Depth", offsetof(TCtrlSet, Depth), 4, 1, -1, 0, 127, 64).pfm(0, 0x48).stride(1),
    CS(P1, 0, 1, 1).pfm(0, 0x28).stride(1).pack(0, 1).rule(DefaultRule::FirstFive, 0),
    CS(P2, 0, 1, 1).pfm(0, 0x28).stride(1).pack(1, 1).rule(DefaultRule::FirstFive, 0),
    CS(P3, 0, 1, 1).pfm(0, 0x28).stride(1).pack(2, 1).rule(DefaultRule::FirstFive, 0),
    CS(P4, 0, 1, 1).pfm(0, 0x28).stride(1).pack(3, 1).rule(DefaultRule::FirstFive, 0),

    // System.
    SY(AssignKN1, 0, 0, 93, 15).sys(0x16).coding(Coding::Assign),
    SY(AssignKN2, 1, 0, 93, 16).sys(0x17).coding(Coding::Assign),
    SY(AssignKN3, 2, 0, 93, 17).sys(0x18).coding(Coding::Assign),
    SY(AssignKN4, 3, 0, 93, 18).sys(0x19).coding(Coding::Assign),
    SY(AssignMC1, 4, 0, 93, 19).sys(0x1A).coding(Coding::Assign),
    SY(AssignMC2, 5, 0, 93, 20).sys(0x1B).coding(Coding::Assign),
    SY(AssignMC3, 6, 0, 93, 21).sys(0x1C).coding(Coding::Assign),
    SY(AssignMC4, 7, 0, 93, 12).sys(0x1D).coding(Coding::Assign),
    SY(AssignFC, 8, 0, 93, 3).sys(0x1E).coding(Coding::Assign),
    SY(AssignBC, 9, 0, 93, 1).sys(0x1F).coding(Coding::Assign),
    SY(AssignFrm, 10, 0, 93, 78).sys(0x20).coding(Coding::Assign),
    SY(AssignFM, 11, 0, 93, 79).sys(0x21).coding(Coding::Assign),
    SY(MstrTune, 12, 0, 127, 64).sys(0x00),
    SY(MstrNote, 13, 0, 127, 64).sys(0x06),
    SY(VelCrv, 14, 0, 4, 0).sys(0x0E),
    SY(DumpInterval, 15, 0, 4, 2).sys(0x07),
    SY(RcvNote, 16, 0, 2, 0).sys(0x11),
    SY(BCCurve, 17, 0, 3, 0).sys(0x0D),
    SY(KNCtrlMode, 18, 0, 1, 0).sys(0x0B),
    SY(RcvKNCtrl, 19, 0, 1, 1).sys(0x14),
    SY(TrnKNCtrl, 20, 0, 1, 1).sys(0x15),
    SY(RcvBankSelect, 21, 0, 1, 1).sys(0x12),
    SY(RcvPgmChange, 22, 0, 1, 1).sys(0x13),
    SY(RcvPgmMode, 23, 0, 1, 0).sys(0x08),
    SY(Note1, 24, 0, 127, 60).sys(34).travel(Travel::DumpOnly),
    SY(Note2, 25, 0, 127, 60).sys(36).travel(Travel::DumpOnly),
    SY(Note3, 26, 0, 127, 60).sys(38).travel(Travel::DumpOnly),
    SY(Note4, 27, 0, 127, 60).sys(40).travel(Travel::DumpOnly),
    SY(Velocity1, 28, 0, 127, 127).sys(35).travel(Travel::DumpOnly),
    SY(Velocity2, 29, 0, 127, 127).sys(37).travel(Travel::DumpOnly),
    SY(Velocity3, 30, 0, 127, 127).sys(39).travel(Travel::DumpOnly),
    SY(Velocity4, 31, 0, 127, 127).sys(41).travel(Travel::DumpOnly),
    SY(FseqMemory, 32, 0, 1, 0).sys(71).travel(Travel::ReceiveOnly).rule(DefaultRule::NotSet),

    // Effects: each block's 18 rows take address, offset and meaning from its current type.
    EF(IndividualOutput, 0, 0, 2, 0).pfm(0, 0x14),
    EF(ReverbType, 1, 0, 16, 1).pfm(1, 0x28),
    D::make(Record::PfmEffect, "TPfmEffect.ReverbPara", offsetof(TPfmEffect, ReverbPara), 4, 18, 2, 0, 13649, 1)
        .pfm(0, 0)
        .coding(Coding::EffectRow, tables::ReverbBlock)
        .rule(DefaultRule::EffectTypeRow),
    EF(VariationType, 20, 0, 28, 20).pfm(1, 0x2B),
    D::make(Record::PfmEffect, "TPfmEffect.VariationPara", offsetof(TPfmEffect, VariationPara), 4, 18, 21, 0, 13649, 20)
        .pfm(0, 0)
        .coding(Coding::EffectRow, tables::VariationBlock)
        .rule(DefaultRule::EffectTypeRow),
    EF(InsertionType, 39, 0, 40, 1).pfm(1, 0x2F),
    D::make(Record::PfmEffect, "TPfmEffect.InsertionPara", offsetof(TPfmEffect, InsertionPara), 4, 18, 40, 0, 13649, 1)
        .pfm(0, 0)
        .coding(Coding::EffectRow, tables::InsertionBlock)
        .rule(DefaultRule::EffectTypeRow),
    EF(EQ_LowShape, 58, 0, 1, 0).pfm(1, 0x37),
    EF(EQ_HighShape, 59, 0, 1, 0).pfm(1, 0x3E),
    EF(EQ_LowFreq, 60, 0, 36, 8).pfm(1, 0x35).plus(4),
    EF(EQ_MidFreq, 61, 0, 40, 20).pfm(1, 0x39).plus(14),
    EF(EQ_HighFreq, 62, 0, 30, 26).pfm(1, 0x3C).plus(28),
    EF(EQ_LowGain, 63, 0, 24, 12).pfm(1, 0x34).plus(52),
    EF(EQ_MidGain, 64, 0, 24, 12).pfm(1, 0x38).plus(52),
    EF(EQ_HighGain, 65, 0, 24, 12).pfm(1, 0x3B).plus(52),
    EF(EQ_LowQ, 66, 0, 119, 6).pfm(1, 0x36).plus(1),
    EF(EQ_MidQ, 67, 0, 119, 6).pfm(1, 0x3A).plus(1),
    EF(EQ_HighQ, 68, 0, 119, 6).pfm(1, 0x3D).plus(1),

    // Voice name; its default text is written by the initialiser.
    D::make(Record::Voice, "TVoice.Name", 0, 1, 10, -1, 0, 255, 0)
        .vc(0x00)
        .coding(Coding::Name)
        .rule(DefaultRule::NotSet),

    // Voice common.
    VC(Category, 0, 0, 22, 0).vc(0x0E),
    VC(LFO1Waveform, 1, 0, 5, 0).vc(0x10),
    VC(LFO1KeySync, 2, 0, 1, 1).vc(0x13),
    VC(LFO1Speed, 3, 0, 99, 20).vc(0x11),
    VC(LFO1Delay, 4, 0, 99, 0).vc(0x12),
    VC(LFO1PModDepth, 5, 0, 99, 0).vc(0x15),
    VC(LFO1AModDepth, 6, 0, 99, 0).vc(0x16),
    VC(LFO1FreqModDepth, 7, 0, 99, 0).vc(0x17),
    VC(LFO1FltModDepth, 8, 0, 99, 0).vc(0x59),
    VC(LFO2Waveform, 9, 0, 5, 0).vc(0x18),
    VC(LFO2KeySync, 10, 0, 1, 1).vc(0x1D),
    VC(LFO2Speed, 11, 0, 127, 20).vc(0x19),
    VC(LFO2Phase, 12, 0, 3, 0).vc(0x1C),
    VC(LFO2FltModDepth, 13, 0, 99, 0).vc(0x5A),
    VC(FilterPartSw, 14, 0, 1, 0).part(0x07).travel(Travel::MessageOnly),  // the part's switch
    VC(FilterInputGain, 15, 0, 24, 12).vc(0x5D),
    VC(FilterType, 16, 0, 5, 0).vc(0x54),
    VC(FilterCutoffFreq, 17, 0, 127, 85).vc(0x57),
    VC(FilterResonance, 18, 0, 116, 36).vc(0x55),
    VC(FilterFreqScaling, 19, 0, 127, 69).vc(0x5B),
    VC(FilterFScaleBP, 20, 0, 127, 60).vc(0x5C),
    VC(FilterResoVelSns, 21, 0, 14, 7).vc(0x56),
    VC(FilterEGTime1, 22, 0, 99, 69).vc(0x69).inv(99),
    VC(FilterEGTime2, 23, 0, 99, 69).vc(0x6A).inv(99),
    VC(FilterEGTime3, 24, 0, 99, 69).vc(0x6B).inv(99),
    VC(FilterEGTime4, 25, 0, 99, 0).vc(0x6C).inv(99),
    VC(FilterEGLv1, 26, 0, 100, 50).vc(0x66).inv(100),
    VC(FilterEGLv2, 27, 0, 100, 25).vc(0x67).inv(100),
    VC(FilterEGLv3, 28, 0, 100, 25).vc(0x68).inv(100),
    VC(FilterEGLv4, 29, 0, 100, 50).vc(0x65).inv(100),
    VC(FilterEGTimeScaling, 30, 0, 7, 0).vc(0x6E).pack(0, 3),
    VC(FilterEGDepth, 31, 0, 127, 64).vc(0x64),
    VC(FilterEGAtkTVelSns, 32, 0, 7, 0).vc(0x6E).pack(3, 3),
    VC(FilterEGDepthVelSns, 33, 0, 14, 7).vc(0x58),
    VC(PitchEGLv0, 34, 0, 100, 50).vc(0x1F).inv(100),
    VC(PitchEGLv1, 35, 0, 100, 50).vc(0x20).inv(100),
    VC(PitchEGLv2, 36, 0, 100, 50).vc(0x21).inv(100),
    VC(PitchEGLv3, 37, 0, 100, 50).vc(0x3E).inv(100),
    VC(PitchEGLv4, 38, 0, 100, 50).vc(0x22).inv(100),
    VC(PitchEGTime1, 39, 0, 99, 79).vc(0x23).inv(99),
    VC(PitchEGTime2, 40, 0, 99, 79).vc(0x24).inv(99),
    VC(PitchEGTime3, 41, 0, 99, 79).vc(0x25).inv(99),
    VC(PitchEGTime4, 42, 0, 99, 79).vc(0x26).inv(99),
    VC(PitchEGTimeScaling, 43, 0, 7, 0).vc(0x3C),
    VC(PitchEGRange, 44, 0, 3, 0).vc(0x3B),
    VC(PitchEGVelocitySens, 45, 0, 7, 0).vc(0x27),
    VC(Frmt1Operator, 46, 0, 15, 0).vc(0x40).pack(0, 4),
    VC(Frmt1Parameter, 47, 0, 3, 0).vc(0x40).pack(4, 3),
    VC(Frmt1CtlDepth, 48, 0, 127, 64).vc(0x45),
    VC(Frmt2Operator, 49, 0, 15, 0).vc(0x41).pack(0, 4),
    VC(Frmt2Parameter, 50, 0, 3, 0).vc(0x41).pack(4, 3),
    VC(Frmt2CtlDepth, 51, 0, 127, 64).vc(0x46),
    VC(Frmt3Operator, 52, 0, 15, 0).vc(0x42).pack(0, 4),
    VC(Frmt3Parameter, 53, 0, 3, 0).vc(0x42).pack(4, 3),
    VC(Frmt3CtlDepth, 54, 0, 127, 64).vc(0x47),
    VC(Frmt4Operator, 55, 0, 15, 0).vc(0x43).pack(0, 4),
    VC(Frmt4Parameter, 56, 0, 3, 0).vc(0x43).pack(4, 3),
    VC(Frmt4CtlDepth, 57, 0, 127, 64).vc(0x48),
    VC(Frmt5Operator, 58, 0, 15, 0).vc(0x44).pack(0, 4),
    VC(Frmt5Parameter, 59, 0, 3, 0).vc(0x44).pack(4, 3),
    VC(Frmt5CtlDepth, 60, 0, 127, 64).vc(0x49),
    VC(Fm1Operator, 61, 0, 15, 0).vc(0x4A).pack(0, 4),
    VC(Fm1Parameter, 62, 0, 3, 0).vc(0x4A).pack(4, 3),
    VC(Fm1CtlDepth, 63, 0, 127, 64).vc(0x4F),
    VC(Fm2Operator, 64, 0, 15, 0).vc(0x4B).pack(0, 4),
    VC(Fm2Parameter, 65, 0, 3, 0).vc(0x4B).pack(4, 3),
    VC(Fm2CtlDepth, 66, 0, 127, 64).vc(0x50),
    VC(Fm3Operator, 67, 0, 15, 0).vc(0x4C).pack(0, 4),
    VC(Fm3Parameter, 68, 0, 3, 0).vc(0x4C).pack(4, 3),
    VC(Fm3CtlDepth, 69, 0, 127, 64).vc(0x51),
    VC(Fm4Operator, 70, 0, 15, 0).vc(0x4D).pack(0, 4),
    VC(Fm4Parameter, 71, 0, 3, 0).vc(0x4D).pack(4, 3),
    VC(Fm4CtlDepth, 72, 0, 127, 64).vc(0x52),
    VC(Fm5Operator, 73, 0, 15, 0).vc(0x4E).pack(0, 4),
    VC(Fm5Parameter, 74, 0, 3, 0).vc(0x4E).pack(4, 3),
    VC(Fm5CtlDepth, 75, 0, 127, 64).vc(0x53),
    VC(Algorithm, 76, 1, 88, 1).vc(0x2C).plus(-1),
    VC(Feedback, 77, 0, 7, 0).vc(0x3D),
    VC(NoteShift, 78, 0, 48, 24).vc(0x1E),

    // Voiced operators.
    VO(FseqSw, 0, 0, 1, 0).vc(0x28).mode(AddressMode::SwitchMask).pack(0, 1),
    VO(FseqTrk, 1, 0, 7, 0).op(0x05).pack(0, 3).rule(DefaultRule::OperatorIndex),
    VO(Form, 2, 0, 7, 0).op(0x04).pack(0, 3),
    VO(FreqMode, 3, 0, 1, 0).op(0x05).pack(6, 1),
    VO(FreqCoarse, 4, 0, 31, 1).op(0x01),
    VO(FreqCoarseMax, 5, 0, 31, 31),
    VO(FreqFine, 6, 0, 127, 0).op(0x02),
    VO(FreqFineMax, 7, 0, 127, 99),
    VO(FreqScaling, 8, 0, 99, 0).op(0x03),
    VO(Transpose, 9, 0, 48, 24).op(0x00).pack(0, 6),
    VO(Detune, 10, 0, 30, 15).op(0x07),
    VO(BandWidth, 11, 0, 99, 20).op(0x06).when(kForm, kResonanceForms, true),
    VO(Resonance, 12, 0, 99, 20).op(0x06).when(kForm, kResonanceForms),
    VO(Skirt, 13, 0, 7, 0).op(0x05).pack(3, 3),
    VO(OutputLvl, 14, 0, 99, 99).op(0x16).rule(DefaultRule::FirstOther, 0),
    VO(KeySync, 15, 0, 1, 1).op(0x00).pack(6, 1),
    VO(LSBP, 16, 0, 99, 60).op(0x17),
    VO(LSLeftDepth, 17, 0, 99, 0).op(0x18),
    VO(LSLeftCrv, 18, 0, 3, 3).op(0x1A),
    VO(LSRightDepth, 19, 0, 99, 0).op(0x19),
    VO(LSRightCrv, 20, 0, 3, 0).op(0x1B),
    VO(OPAtt, 21, 0, 15, 0).vc(0x2D).mode(AddressMode::OperatorInAM),
    VO(EGHold, 22, 0, 99, 99).op(0x14).inv(99),
    VO(EGTime1, 23, 0, 99, 99).op(0x10).inv(99),
    VO(EGTime2, 24, 0, 99, 79).op(0x11).inv(99),
    VO(EGTime3, 25, 0, 99, 79).op(0x12).inv(99),
    VO(EGTime4, 26, 0, 99, 99).op(0x13).inv(99),
    VO(EGLv1, 27, 0, 99, 0).op(0x0C).inv(99),
    VO(EGLv2, 28, 0, 99, 0).op(0x0D).inv(99),
    VO(EGLv3, 29, 0, 99, 0).op(0x0E).inv(99),
    VO(EGLv4, 30, 0, 99, 99).op(0x0F).inv(99),
    VO(EGTimeScaling, 31, 0, 7, 0).op(0x15),
    VO(FrqEGInitLvl, 32, 0, 100, 50).op(0x08),
    VO(FrqEGAtakLvl, 33, 0, 100, 50).op(0x09),
    VO(FrqEGAtakTime, 34, 0, 99, 20).op(0x0A),
    VO(FrqEGDecayTime, 35, 0, 99, 20).op(0x0B),
    VO(SnsAmpVel, 36, 0, 14, 7).op(0x21).pack(0, 4),
    VO(SnsFreqVel, 37, 0, 14, 7).op(0x20).pack(0, 4),
    VO(SnsAmpEGBias, 38, 0, 14, 7).op(0x22),
    VO(SnsFreqBias, 39, 0, 14, 7).op(0x1F).pack(3, 4),
    VO(SnsWidthBias, 40, 0, 14, 7).op(0x04).pack(3, 4),
    VO(AmpMod, 41, 0, 7, 0).op(0x21).pack(4, 3),
    VO(PitchMod, 42, 0, 7, 0).op(0x1F).pack(0, 3),
    VO(FreqMod, 43, 0, 7, 0).op(0x20).pack(4, 3),

    // Unvoiced operators.
    UO(FseqSw, 0, 0, 1, 0).vc(0x2A).mode(AddressMode::SwitchMask).pack(0, 1),
    UO(FreqMode, 1, 0, 2, 0).op(0x24).pack(5, 2),
    UO(FreqCoarse, 2, 0, 21, 14).op(0x24).pack(0, 5),
    UO(FreqFine, 3, 0, 127, 0).op(0x25),
    UO(SavedCoarse, 4, 0, 21, 0),
    UO(SavedFine, 5, 0, 127, 0),
    UO(FreqScaling, 6, 0, 99, 0).op(0x26),
    UO(Transpose, 7, 0, 48, 24).op(0x23),
    UO(BandWidth, 8, 0, 99, 20).op(0x27),
    UO(Resonance, 9, 0, 7, 0).op(0x29).pack(3, 3),
    UO(Skirt, 10, 0, 7, 0).op(0x29).pack(0, 3),
    UO(OutputLvl, 11, 0, 99, 0).op(0x2E),
    UO(LvlScaling, 12, 0, 14, 7).op(0x2F),
    UO(EGHold, 13, 0, 99, 99).op(0x38).inv(99),
    UO(EGTime1, 14, 0, 99, 99).op(0x34).inv(99),
    UO(EGTime2, 15, 0, 99, 79).op(0x35).inv(99),
    UO(EGTime3, 16, 0, 99, 79).op(0x36).inv(99),
    UO(EGTime4, 17, 0, 99, 99).op(0x37).inv(99),
    UO(EGLv1, 18, 0, 99, 0).op(0x30).inv(99),
    UO(EGLv2, 19, 0, 99, 0).op(0x31).inv(99),
    UO(EGLv3, 20, 0, 99, 0).op(0x32).inv(99),
    UO(EGLv4, 21, 0, 99, 99).op(0x33).inv(99),
    UO(EGTimeScaling, 22, 0, 7, 0).op(0x39),
    UO(FrqEGInitLvl, 23, 0, 100, 50).op(0x2A),
    UO(FrqEGAtakLvl, 24, 0, 100, 50).op(0x2B),
    UO(FrqEGAtakTime, 25, 0, 99, 20).op(0x2C),
    UO(FrqEGDecayTime, 26, 0, 99, 20).op(0x2D),
    UO(SnsAmpVel, 27, 0, 14, 7).op(0x3C).pack(0, 4),
    UO(SnsFreqVel, 28, 0, 14, 7).op(0x3B).pack(0, 4),
    UO(SnsAmpEGBias, 29, 0, 14, 7).op(0x3D),
    UO(SnsFreqBias, 30, 0, 14, 7).op(0x3A),
    UO(SnsWidthBias, 31, 0, 14, 7).op(0x28),
    UO(AmpMod, 32, 0, 7, 0).op(0x3C).pack(4, 3),
    UO(PitchMod, 33, 0, 0, 0),
    UO(FreqMod, 34, 0, 7, 0).op(0x3B).pack(4, 3),
});

// Strips the builder wrapper so the table is a plain array of FieldDesc, which is what fieldTable
// exposes.
constexpr std::array<FieldDesc, kTable.size()> unwrap()
{
    std::array<FieldDesc, kTable.size()> out{};
    for (size_t i = 0; i < kTable.size(); ++i) out[i] = kTable[i].f;
    return out;
}
constexpr auto kFields = unwrap();

// The documented slot numbers pin the record layouts field by field (the performance common
// slots follow its 16-byte name).
constexpr bool slotsMatchLayout()
{
    // Slot k must lie at byte 4k of its record, so PP(Volume, 4) must be at offset 16. In the
    // performance common record the slots count from Category's offset, past the name. Rows with
    // slot -1 are not checked.
    for (const auto& f : kFields) {
        const int first = f.record == Record::PfmCommon ? offsetof(TPfmCommon, Category) : 0;
        if (f.slot >= 0 && f.offset != first + f.slot * 4) return false;
    }
    return true;
}
static_assert(slotsMatchLayout(), "a record member is out of its documented slot");

// The first address byte of each area. placeAddress adds the unit index to it for part,
// voice-common and operator fields, so part 2 is addressed at 0x32.
constexpr uint8_t areaBase(Area area)
{
    switch (area) {
        case Area::System:
            return 0x00;
        case Area::Performance:
            return 0x10;
        case Area::Part:
            return 0x30;
        case Area::VoiceCommon:
            return 0x40;
        case Area::Operator:
            return 0x60;
    }
    return 0;
}

// Uses u.index and u.op without checking them; readField, writeField and isOnWire call isValidUnit
// before reaching here.
const uint8_t* recordBase(const ParameterStore& s, Record r, Unit u)
{
    switch (r) {
        case Record::PfmCommon:
            return reinterpret_cast<const uint8_t*>(&s.PfmCommon);
        case Record::PfmPart:
            return reinterpret_cast<const uint8_t*>(&s.PfmPart[u.index]);
        case Record::PfmFseq:
            return reinterpret_cast<const uint8_t*>(&s.PfmFseq);
        case Record::CtrlSet:
            return reinterpret_cast<const uint8_t*>(&s.CtrlSet[u.index]);
        case Record::SysParam:
            return reinterpret_cast<const uint8_t*>(&s.SysParam);
        case Record::PfmEffect:
            return reinterpret_cast<const uint8_t*>(&s.PfmEffect);
        case Record::Voice:
            return reinterpret_cast<const uint8_t*>(&s.Voice[u.index]);
        case Record::VcCommon:
            return reinterpret_cast<const uint8_t*>(&s.Voice[u.index].Common);
        case Record::VcVoicedOp:
            return reinterpret_cast<const uint8_t*>(&s.Voice[u.index].VoicedOp[u.op]);
        case Record::VcUnvoicedOp:
            return reinterpret_cast<const uint8_t*>(&s.Voice[u.index].UnvoicedOp[u.op]);
    }
    return nullptr;
}

// A 1-byte field is read unsigned; a 4-byte one through memcpy, which needs no alignment at that
// offset.
int32_t readAt(const uint8_t* base, int offset, int size)
{
    if (size == 1) return base[offset];
    int32_t v;
    std::memcpy(&v, base + offset, sizeof v);
    return v;
}

// The address a field is kept under, whether or not it is ever sent on its own.
std::optional<Address> placeAddress(const ParameterStore& store, const FieldDesc& f, Unit u,
                                    const tables::DisplayTables* tables)
{
    // An effect row takes its AM and AL from the block's stored type, always under high byte 0x10.
    // It has no address when no tables are given or when the row lies past that type's row count.
    if (f.coding == Coding::EffectRow) {
        if (tables == nullptr) return std::nullopt;
        const auto& type = tables->effectType(effectTypeOf(store.PfmEffect, f.codingParam), f.codingParam);
        if (u.elem >= type.RowCount) return std::nullopt;
        return Address{0x10, type.ParamAM[u.elem], type.ParamAL[u.elem]};
    }
    const bool byUnit = f.area == Area::Part || f.area == Area::VoiceCommon || f.area == Area::Operator;
    // Only part, voice-common and operator fields take the unit index into the high byte;
    // performance and system fields ignore it there.
    Address a{static_cast<uint8_t>(areaBase(f.area) + (byUnit ? u.index : 0)), f.am, f.al};
    // Operator fields, and operator attenuation kept in voice common, move AM up by the operator
    // number.
    if (f.area == Area::Operator || f.mode == AddressMode::OperatorInAM) a.am = static_cast<uint8_t>(a.am + u.op);
    a.al = static_cast<uint8_t>(a.al + f.alStride * u.index);
    // A name is sent one character per address, so character e lies at AL + e.
    if (f.coding == Coding::Name) a.al = static_cast<uint8_t>(a.al + u.elem);
    // Switch-mask fields put every operator but the last one at AL + 1 and the last one at AL
    // itself. shiftOf then gives operator k bit k of AL + 1 and the last operator bit 0 of AL.
    if (f.mode == AddressMode::SwitchMask && u.op != kOperatorCount - 1) a.al = static_cast<uint8_t>(a.al + 1);
    return a;
}

}  // namespace

std::span<const FieldDesc> fieldTable()
{
    return kFields;
}

// An unknown block gives type 0.
int32_t effectTypeOf(const TPfmEffect& effect, int block)
{
    switch (block) {
        case tables::ReverbBlock:
            return effect.ReverbType;
        case tables::VariationBlock:
            return effect.VariationType;
        case tables::InsertionBlock:
            return effect.InsertionType;
    }
    return 0;
}

const int32_t* effectRowsOf(const TPfmEffect& effect, int block)
{
    switch (block) {
        case tables::ReverbBlock:
            return effect.ReverbPara;
        case tables::VariationBlock:
            return effect.VariationPara;
        case tables::InsertionBlock:
            return effect.InsertionPara;
    }
    return nullptr;
}

// The writable overload reuses the const one, so both map blocks the same way; an unknown block
// gives nullptr.
int32_t* effectRowsOf(TPfmEffect& effect, int block)
{
    return const_cast<int32_t*>(effectRowsOf(std::as_const(effect), block));
}

// Linear search over the whole table; nullptr when no row matches.
const FieldDesc* findField(Record record, int offset)
{
    for (const auto& f : kFields)
        if (f.record == record && f.offset == offset) return &f;
    return nullptr;
}

// Names take the form "TPfmPart.Volume"; nullptr when none matches.
const FieldDesc* findField(std::string_view name)
{
    for (const auto& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

// Every voice record, from the whole voice down to an operator, is counted per voice; every record
// not listed has a single unit.
int unitCount(Record record)
{
    switch (record) {
        case Record::PfmPart:
            return kPartCount;
        case Record::CtrlSet:
            return kCtrlSetCount;
        case Record::Voice:
        case Record::VcCommon:
        case Record::VcVoicedOp:
        case Record::VcUnvoicedOp:
            return kVoiceCount;
        default:
            return 1;
    }
}

int operatorCount(Record record)
{
    return record == Record::VcVoicedOp || record == Record::VcUnvoicedOp ? kOperatorCount : 1;
}

// The element must be below the field's count, so a scalar allows element 0 only and a
// 12-character name elements 0..11.
bool isValidUnit(const FieldDesc& f, Unit u)
{
    return u.index >= 0 && u.index < unitCount(f.record) && u.op >= 0 && u.op < operatorCount(f.record) &&
           u.elem >= 0 && u.elem < f.count;
}

// A bad unit reads as 0, which a caller cannot tell from a stored 0.
int32_t readField(const ParameterStore& store, const FieldDesc& f, Unit u)
{
    if (!isValidUnit(f, u)) return 0;
    // Element e of an array field lies e * size bytes past the field's offset.
    return readAt(recordBase(store, f.record, u), f.offset + u.elem * f.size, f.size);
}

// A bad unit is ignored. A 1-byte field keeps only the value's low 8 bits.
void writeField(ParameterStore& store, const FieldDesc& f, Unit u, int32_t value)
{
    if (!isValidUnit(f, u)) return;
    auto* at = const_cast<uint8_t*>(recordBase(store, f.record, u)) + f.offset + u.elem * f.size;
    if (f.size == 1) {
        *at = static_cast<uint8_t>(value);
    } else {
        std::memcpy(at, &value, sizeof value);
    }
}

// A document may hold any value in any slot: the sum wraps around, as only its low bits go
// out, instead of overflowing.
static int32_t wrapped(int64_t v)
{
    // Example: INT32_MAX + 16 comes back as a negative int32 whose low bits match that sum.
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

int32_t encodeValue(const FieldDesc& f, int32_t v)
{
    switch (f.coding) {
        case Coding::Offset:
            return wrapped(int64_t{v} + f.codingParam);
        case Coding::Invert:
            return wrapped(int64_t{f.codingParam} - v);
        case Coding::Channel:
            // Stored 16 goes out as 0x10 and 17 as 0x7F; every other value goes out unchanged.
            return v == 16 ? 0x10 : v == 17 ? 0x7F : v;
        case Coding::Assign:
            return controllerOfAssignItem(v);
        default:
            return v;
    }
}

// Switch-mask fields take their bit from the operator number, and the last operator's from bit 0;
// every other field uses its fixed shift.
int shiftOf(const FieldDesc& f, Unit u)
{
    if (f.mode == AddressMode::SwitchMask) return u.op == kOperatorCount - 1 ? 0 : u.op;
    return f.shift;
}

// The bits this field adds to the byte or pair it shares. Example: PortaMode 1 with pack(1, 1)
// gives 2; a pair's 14-bit mask keeps 0..16383.
int32_t contributionOf(const ParameterStore& store, const FieldDesc& f, Unit u)
{
    const int32_t mask = (1 << f.bits) - 1;
    return (encodeValue(f, readField(store, f, u)) & mask) << shiftOf(f, u);
}

bool isOnWire(const ParameterStore& store, const FieldDesc& f, Unit u)
{
    if (!isValidUnit(f, u)) return false;
    if (f.condOffset < 0) return true;
    const int32_t selector = readAt(recordBase(store, f.record, u), f.condOffset, 4);
    const bool listed = selector >= 0 && selector < 32 && ((f.condMask >> selector) & 1u) != 0;
    return listed != f.condElse;
}

std::optional<Address> addressOf(const ParameterStore& store, const FieldDesc& f, Unit u,
                                 const tables::DisplayTables* tables)
{
    // Only fields that travel Both or MessageOnly have a message address; dump-only and
    // receive-only fields get none.
    if (!isValidUnit(f, u) || (f.travel != Travel::Both && f.travel != Travel::MessageOnly)) return std::nullopt;
    return placeAddress(store, f, u, tables);
}

std::optional<DumpPlace> dumpPlaceOf(const ParameterStore& store, const FieldDesc& f, Unit u,
                                     const tables::DisplayTables* tables)
{
    // Dump-only and receive-only fields have dump places even without a message address; Never and
    // MessageOnly fields have none.
    if (!isValidUnit(f, u) || f.travel == Travel::Never || f.travel == Travel::MessageOnly) return std::nullopt;
    const auto a = placeAddress(store, f, u, tables);
    if (!a) return std::nullopt;
    int bytes = f.pair ? 2 : 1;
    if (f.coding == Coding::EffectRow) {
        // Reached only after placeAddress gave an effect row an address, which it does only when
        // tables are given.
        bytes = tables->effectRowDumpBytes(f.codingParam, effectTypeOf(store.PfmEffect, f.codingParam), u.elem).count;
    }
    switch (f.area) {
        case Area::System:
            // A system field lies at its AL, so Note1 lies at byte 34 of the system dump.
            return DumpPlace{DumpBlock::System, a->al, bytes};
        case Area::Performance:
            // Example: ReverbType at AM 1, AL 0x28 lies at 128 + 40 = 168.
            return DumpPlace{DumpBlock::Performance, a->am * 128 + a->al, bytes};
        case Area::Part:
            // Parts follow the performance bytes at 52 bytes each: part 1's Volume (AL 0x0B) lies
            // at 192 + 52 + 11 = 255.
            return DumpPlace{DumpBlock::Performance, 192 + 52 * u.index + a->al, bytes};
        case Area::VoiceCommon:
            // Operator attenuation is addressed with the operator in AM but kept at 45 + k.
            return DumpPlace{DumpBlock::Voice, a->al + (f.mode == AddressMode::OperatorInAM ? u.op : 0), bytes};
        case Area::Operator:
            // Operators follow at 62 bytes each from byte 112: operator 2's voiced OutputLvl (AL
            // 0x16) lies at 112 + 124 + 22 = 258.
            return DumpPlace{DumpBlock::Voice, 112 + 62 * u.op + a->al, bytes};
    }
    return std::nullopt;
}

}  // namespace qp::core
