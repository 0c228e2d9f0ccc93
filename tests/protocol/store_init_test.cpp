// The initial store, typed slot by slot from the documented defaults, and the writes the
// initialisers make beyond the record they are named after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "protocol/field_table.h"
#include "protocol/store_init.h"
#include "tables/built_tables.h"

namespace qp::core {
namespace {

// Every byte the initialisers should leave alone is filled with this value, so a byte still
// holding it afterwards shows that no write reached it.
constexpr uint8_t kJunk = 0xA5;
// This is the same fill read as one 32-bit slot: four bytes of kJunk give this value, which is
// what slotsOf returns for an int field nobody wrote.
constexpr int32_t kJunkSlot = static_cast<int32_t>(0xA5A5A5A5u);

template <class Rec>
std::vector<int32_t> slotsOf(const Rec& record, size_t from = 0)
{
    // Counts whole 4-byte slots after skipping `from` bytes, and drops any trailing bytes that
    // don't fill a slot; skipping 16 bytes of a 44-byte record gives (44 - 16) / 4 = 7 slots.
    std::vector<int32_t> out((sizeof record - from) / 4);
    // memcpy copies the bytes rather than casting the record to int32_t, so the read does not
    // depend on how the record is aligned.
    std::memcpy(out.data(), reinterpret_cast<const uint8_t*>(&record) + from, out.size() * 4);
    return out;
}

std::vector<uint8_t> bytesOf(const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    return {b, b + n};
}

// Starts every test from a state where untouched fields read as kJunk and every mute flag is 1, so
// defaults and cleared mutes (0) stand out from what was never written.
EditorState junkState()
{
    EditorState s;
    std::memset(&s.Store, kJunk, sizeof s.Store);
    std::memset(s.EffectTailMirror, kJunk, sizeof s.EffectTailMirror);
    std::memset(s.FseqSlotInfo, kJunk, sizeof s.FseqSlotInfo);
    std::memset(s.PartMute, 1, sizeof s.PartMute);
    std::memset(s.VoicedOpMute, 1, sizeof s.VoicedOpMute);
    std::memset(s.UnvoicedOpMute, 1, sizeof s.UnvoicedOpMute);
    return s;
}

std::vector<int32_t> expectedPart(int p)
{
    // Slots follow the part record's field order. Only part 1 differs in slot 0 (1 against 0) and
    // slot 2 (0 against 17); the InitPart test relies on slots 2, 3, 15, 38 and 39.
    return {p == 0 ? 1 : 0,
            0,
            p == 0 ? 0 : 17,
            0,
            127,
            0,
            127,
            0,
            0,
            64,  // bank .. formant
            64,
            64,
            64,
            64,
            64,
            0,
            64,
            64,
            64,
            64,  // FM .. LFO2 speed
            64,
            64,
            64,
            64,
            64,
            64,
            64,
            64,
            64,
            24,  // LFO2 filter .. note shift
            50,
            46,
            0,
            1,
            50,
            1,
            0,
            1,
            4,
            20,  // pitch bend .. reserve max
            0,
            127,
            1,
            127,
            64,
            64,
            0,
            64,
            50,
            0};  // limits .. pan LFO
}

// One expectation serves all four voices, because their common records share the same defaults.
const std::vector<int32_t> kVoiceCommon = {0,  0,  1,  20, 0,  0,  0,  0,  0,                        // category, LFO1
                                           0,  1,  20, 0,  0,                                        // LFO2
                                           0,  12, 0,  85, 36, 69, 60, 7,                            // filter
                                           69, 69, 69, 0,  50, 25, 25, 50, 0,  64, 0, 7,             // filter EG
                                           50, 50, 50, 50, 50, 79, 79, 79, 79, 0,  0, 0,             // pitch EG
                                           0,  0,  64, 0,  0,  64, 0,  0,  64, 0,  0, 64, 0, 0, 64,  // formant controls
                                           0,  0,  64, 0,  0,  64, 0,  0,  64, 0,  0, 64, 0, 0, 64,  // FM controls
                                           1,  0,  24};  // algorithm, feedback, note shift

std::vector<int32_t> expectedVoicedOp(int k)
{
    // Slot 1 takes the operator's own index, and slot 14 is 99 only for the first operator.
    return {0,  k,  0,  0,  1,
            31, 0,  99, 0,  24,  // switch .. transpose
            15, 20, 20, 0,  k == 0 ? 99 : 0,
            1,  // detune .. key sync
            60, 0,  3,  0,  0,
            0,  // level scaling, attenuation
            99, 99, 79, 79, 99,
            0,  0,  0,  99, 0,  // amplitude EG
            50, 50, 20, 20, 7,
            7,  7,  7,  7,  0,
            0,  0};  // frequency EG, sensitivities
}

// Unlike the voiced operators, all eight unvoiced operators expect the same slots.
const std::vector<int32_t> kUnvoicedOp = {0,  0,  14, 0,  0,  0, 0, 24, 20, 0, 0, 0, 7,  // .. level scaling
                                          99, 99, 79, 79, 99, 0, 0, 0,  99, 0,           // amplitude EG
                                          50, 50, 20, 20, 7,  7, 7, 7,  7,  0, 0, 0};

TEST(InitAllData, GivesEveryFieldItsDefaultAndKeepsFillerAndMemoryMode)
{
    auto s = junkState();
    // InitAllData takes the built tables, which defaultOf also uses for table-derived defaults.
    InitAllData(s, test::builtTables());
    const auto& st = s.Store;

    // Thirteen bytes are the 12 characters plus the terminator. That terminator lands in byte 12,
    // which the field table counts as filler.
    EXPECT_EQ(bytesOf(st.PfmCommon.Name, 13), bytesOf("InitPerfrmnc", 13));
    // Bytes 13 to 15 keep their junk, so the name is written only up to its terminator.
    EXPECT_EQ(bytesOf(st.PfmCommon.Name + 13, 3), std::vector<uint8_t>(3, kJunk));
    // The seven slots after the 16-byte name.
    EXPECT_EQ(slotsOf(st.PfmCommon, 16), (std::vector<int32_t>{0, 0, 127, 64, 64, 64, 24}));
    for (int p = 0; p < 4; ++p) EXPECT_EQ(slotsOf(st.PfmPart[p]), expectedPart(p)) << "part " << p + 1;
    EXPECT_EQ(slotsOf(st.PfmFseq),
              (std::vector<int32_t>{0, 1, 0, 0, 2, 0, 1, 0, 900, 0, 64, 0, 0, 0, 0, 0, 498, 504, 504, 504}));

    // Controller sets: set 1 MW, 2 KN1, 3 KN2, 4 KN3, 5 KN4; parts on in sets 1 to 5.
    const int source[5] = {10, 0, 1, 2, 3};  // byte of the switch in the record
    // Sets 6 to 8 fall back to destination 0 and depth 64.
    const int32_t dest[5] = {39, 21, 22, 15, 16}, depth[5] = {78, 96, 73, 80, 80};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("controller set " + std::to_string(k + 1));
        const auto& set = st.CtrlSet[k];
        std::vector<uint8_t> switches(14, 0);
        if (k < 5) switches[source[k]] = 1;
        EXPECT_EQ(bytesOf(&set, 14), switches);
        // Bytes 14 and 15 are the fillers the field table leaves unowned, and they keep their
        // junk.
        EXPECT_EQ(bytesOf(set.Filler, 2), std::vector<uint8_t>(2, kJunk));
        EXPECT_EQ(set.Dest, k < 5 ? dest[k] : 0);
        EXPECT_EQ(set.Depth, k < 5 ? depth[k] : 64);
        // P1 and the three bytes after it are read as one run of four bytes: all 1 for sets 1 to
        // 5, all 0 for the rest.
        EXPECT_EQ(bytesOf(&set.P1, 4), std::vector<uint8_t>(4, k < 5 ? 1 : 0));
    }

    // Thirty-two slots get defaults and the last one keeps its junk. That matches the test name's
    // promise to keep the memory mode.
    EXPECT_EQ(slotsOf(st.SysParam),
              (std::vector<int32_t>{15, 16, 17, 18, 19, 20, 21, 12, 3,  1,  78, 79,  64,  64,  0,   2,        0,
                                    0,  0,  1,  1,  1,  1,  0,  60, 60, 60, 60, 127, 127, 127, 127, kJunkSlot}));

    // Reverb type 1 "Hall1", variation type 20 "Delay LCR", insertion type 1 "Chorus": all 18
    // rows, tail rows included, zeros past the row count.
    std::vector<int32_t> effect = {0, 1, 17,  10,   9,    24,   15,   34, 4,   68, 9,  63, 63, 0,  0,  0, 0,  0,
                                   0, 0, 20,  3332, 1666, 4999, 4999, 73, 100, 2,  22, 12, 18, 12, 63, 0, 0,  0,
                                   0, 0, 0,   1,    6,    62,   78,   80, 18,  12, 25, 12, 0,  23, 12, 0, 63, 63,
                                   0, 0, 127, 0,    0,    0,    8,    20, 26,  12, 12, 12, 6,  6,  6};
    EXPECT_EQ(slotsOf(st.PfmEffect), effect);
    // Only the first seven entries of the mirror are checked.
    EXPECT_EQ(std::vector<int32_t>(s.EffectTailMirror, s.EffectTailMirror + 7),
              (std::vector<int32_t>{63, 0, 63, 127, 0, 0, 63}));
    // The 498 and 504 here are the same values that end the PfmFseq record above.
    for (const auto& row : s.FseqSlotInfo)
        EXPECT_EQ(std::vector<int32_t>(row, row + 9), (std::vector<int32_t>{0, 498, 0, 0, 0, 0, 64, 0, 504}));

    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE("voice " + std::to_string(v + 1));
        const auto& voice = st.Voice[v];
        // Eleven bytes are the ten characters plus the terminator, which lands in byte 10, a byte
        // the field table counts as filler.
        EXPECT_EQ(bytesOf(voice.Name, 11), bytesOf("Init Voice", 11));
        EXPECT_EQ(voice.Name[11], kJunk);
        EXPECT_EQ(slotsOf(voice.Common), kVoiceCommon);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(slotsOf(voice.VoicedOp[k]), expectedVoicedOp(k)) << "voiced operator " << k + 1;
            EXPECT_EQ(slotsOf(voice.UnvoicedOp[k]), kUnvoicedOp) << "unvoiced operator " << k + 1;
        }
    }
    // All three mute arrays, filled with 1 by junkState, are cleared.
    EXPECT_EQ(bytesOf(s.PartMute, 4), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(bytesOf(s.VoicedOpMute, 32), std::vector<uint8_t>(32, 0));
    EXPECT_EQ(bytesOf(s.UnvoicedOpMute, 32), std::vector<uint8_t>(32, 0));
}

TEST(InitPart, AlsoSetsChannelsFilterSwitchesAndReservesOfTheOtherParts)
{
    auto s = junkState();
    // Part index 3 is the fourth part. InitPart takes no tables.
    InitPart(s, 3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE("part " + std::to_string(p + 1));
        auto slots = slotsOf(s.Store.PfmPart[p]);
        const auto want = expectedPart(p);
        for (int i = 0; i < 50; ++i) {
            // These five slots of every other part are rewritten too, each with that part's own
            // default rather than part 4's. All the other slots stay junk.
            const bool shared = i == 2 || i == 3 || i == 15 || i == 38 || i == 39;
            EXPECT_EQ(slots[i], shared ? want[i] : kJunkSlot) << "slot " << i;
        }
    }
    auto slots = slotsOf(s.Store.PfmPart[3]);
    const auto want = expectedPart(3);
    // Even the target part keeps its first two slots.
    EXPECT_EQ(slots[0], kJunkSlot);  // bank and program are InitPerformance's
    EXPECT_EQ(slots[1], kJunkSlot);
    for (int i = 2; i < 50; ++i) EXPECT_EQ(slots[i], want[i]) << "slot " << i;
    // InitPart leaves the part's mute flag as it was.
    EXPECT_EQ(s.PartMute[3], 1);
}

TEST(InitPerformance, ClearsPartMutesButLeavesVoicesAndSystemAlone)
{
    auto s = junkState();
    // A snapshot taken before the call proves the voices come through byte for byte.
    const auto voices = bytesOf(s.Store.Voice, sizeof s.Store.Voice);
    InitPerformance(s, test::builtTables());
    EXPECT_EQ(bytesOf(s.PartMute, 4), std::vector<uint8_t>(4, 0));
    // Part 1 and the other parts get their different bank defaults.
    EXPECT_EQ(s.Store.PfmPart[0].BankNum, 1);
    EXPECT_EQ(s.Store.PfmPart[1].BankNum, 0);
    EXPECT_EQ(s.Store.PfmPart[3].PrgNum, 0);
    EXPECT_EQ(bytesOf(s.Store.Voice, sizeof s.Store.Voice), voices);
    // A system slot left as junk shows that the system record is not touched.
    EXPECT_EQ(s.Store.SysParam.AssignKN1, kJunkSlot);
    // Only part mutes are cleared; operator mutes keep the 1 from junkState.
    EXPECT_EQ(bytesOf(s.VoicedOpMute, 32), std::vector<uint8_t>(32, 1));
}

TEST(InitVoice, ClearsEveryOperatorMuteAndOnlyTheVoicesFilterSwitch)
{
    auto s = junkState();
    // The part switch and the voice switch are given the same known value, so the check can tell
    // which of them InitVoice clears.
    s.Store.PfmPart[2].FilterSw = 1;
    s.Store.Voice[2].Common.FilterPartSw = 1;
    const auto otherVoice = bytesOf(&s.Store.Voice[1], sizeof(TVoice));
    InitVoice(s, 2);
    // Every one of the 32 operator mutes is cleared, not just those of voice 3.
    EXPECT_EQ(bytesOf(s.VoicedOpMute, 32), std::vector<uint8_t>(32, 0));
    EXPECT_EQ(bytesOf(s.UnvoicedOpMute, 32), std::vector<uint8_t>(32, 0));
    EXPECT_EQ(s.Store.Voice[2].Common.FilterPartSw, 0);
    EXPECT_EQ(s.Store.PfmPart[2].FilterSw, 1);
    // The neighbouring voice is unchanged.
    EXPECT_EQ(bytesOf(&s.Store.Voice[1], sizeof(TVoice)), otherVoice);
    // Part mutes stay as they were.
    EXPECT_EQ(bytesOf(s.PartMute, 4), std::vector<uint8_t>(4, 1));
}

TEST(InitSystem, KeepsTheMemoryModeOfTheLastSystemDump)
{
    auto s = junkState();
    // The memory mode is set before the call and must still read 1 after it, while the
    // neighbouring fields take their defaults.
    s.Store.SysParam.FseqMemory = 1;
    InitSystem(s);
    EXPECT_EQ(s.Store.SysParam.FseqMemory, 1);
    EXPECT_EQ(s.Store.SysParam.AssignFM, 79);
    EXPECT_EQ(s.Store.SysParam.Velocity4, 127);
}

TEST(InitPerformanceCommon, WritesTheNameUpToItsTerminatorOnly)
{
    auto s = junkState();
    InitPerformanceCommon(s);
    EXPECT_EQ(bytesOf(s.Store.PfmCommon.Name, 13), bytesOf("InitPerfrmnc", 13));
    EXPECT_EQ(bytesOf(s.Store.PfmCommon.Name + 13, 3), std::vector<uint8_t>(3, kJunk));
    // A part field staying junk shows that InitPerformanceCommon writes only the common record.
    EXPECT_EQ(s.Store.PfmPart[0].Volume, kJunkSlot);
}

// Every fixed default lies in its field's range, and every byte of a record but its fillers
// belongs to exactly one descriptor.
TEST(FieldTable, DefaultsLieInRangeAndDescriptorsCoverEveryRecordByte)
{
    const auto& tables = test::builtTables();
    for (const auto& f : fieldTable()) {
        if (f.defaultRule == DefaultRule::NotSet || f.defaultRule == DefaultRule::EffectTypeRow) continue;
        // Each default is checked for every unit and operator of its record, so a default that
        // differs by part or operator is tested in every case.
        for (int index = 0; index < unitCount(f.record); ++index)
            for (int op = 0; op < operatorCount(f.record); ++op) {
                const auto d = defaultOf(f, Unit{index, op}, &tables);
                // ASSERT ends the test at the first field that yields no default, because the
                // range checks below dereference it.
                ASSERT_TRUE(d.has_value()) << f.name;
                EXPECT_GE(*d, f.min) << f.name;
                EXPECT_LE(*d, f.max) << f.name;
            }
    }

    // A record's byte extent, plus the offsets that no descriptor may own.
    struct Extent {
        Record record;
        size_t size;
        std::vector<int> fillers;
    };
    const Extent extents[] = {{Record::PfmCommon, sizeof(TPfmCommon), {12, 13, 14, 15}},
                              {Record::PfmPart, sizeof(TPfmPart), {}},
                              {Record::PfmFseq, sizeof(TPfmFseq), {}},
                              {Record::CtrlSet, sizeof(TCtrlSet), {14, 15}},
                              {Record::SysParam, sizeof(TSysParam), {}},
                              {Record::PfmEffect, sizeof(TPfmEffect), {}},
                              {Record::Voice, offsetof(TVoice, Common), {10, 11}},
                              {Record::VcCommon, sizeof(TVcCommon), {}},
                              {Record::VcVoicedOp, sizeof(TVcVoicedOp), {}},
                              {Record::VcUnvoicedOp, sizeof(TVcUnvoicedOp), {}}};
    for (const auto& e : extents) {
        // Each byte counts its owners: fillers start at 1, and each descriptor adds 1 over size ×
        // count bytes from its offset. A count of 0 means the byte is uncovered, and 2 or more
        // means descriptors overlap.
        std::vector<int> owners(e.size, 0);
        for (int b : e.fillers) owners[b] = 1;
        for (const auto& f : fieldTable())
            if (f.record == e.record)
                for (int b = f.offset; b < f.offset + f.size * f.count; ++b) ++owners.at(b);
        for (size_t b = 0; b < e.size; ++b) EXPECT_EQ(owners[b], 1) << "record " << int(e.record) << " byte " << b;
    }
}

TEST(FieldTable, MembersFindTheirDescriptors)
{
    // Looking up by member pointer and by the "Record.Member" name must reach the same table
    // entry.
    EXPECT_EQ(&fieldOf(&TPfmPart::Volume), findField("TPfmPart.Volume"));
    EXPECT_EQ(&fieldOf(&TCtrlSet::PB), findField("TCtrlSet.PB"));
    EXPECT_EQ(&fieldOf(&TPfmEffect::VariationPara), findField("TPfmEffect.VariationPara"));
    EXPECT_EQ(&fieldOf(&TVcUnvoicedOp::FreqMod), findField("TVcUnvoicedOp.FreqMod"));
    // Filler has no descriptor, so looking it up throws.
    EXPECT_THROW(fieldOf(&TCtrlSet::Filler), std::logic_error);
}

}  // namespace
}  // namespace qp::core
