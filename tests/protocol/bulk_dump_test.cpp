// The performance, voice and system dumps: bytes of the initial store worked out by hand from
// the byte maps and the defaults, the documented edge cases of the parser, a round trip over
// random stores for every effect type, and every way a received message is refused.
#include "protocol/bulk_dump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "protocol/store_init.h"
#include "protocol/field_units.h"
#include "tables/built_tables.h"

namespace qp::core {
namespace {

using Bytes = std::vector<uint8_t>;

const tables::DisplayTables& T()
{
    return test::builtTables();
}

// Copies any iterable buffer into a byte vector so that different buffer types compare with
// EXPECT_EQ.
template <class Buffer>
Bytes bytesOf(const Buffer& b)
{
    return Bytes(b.begin(), b.end());
}

// Drops the four frame bytes and five header bytes at the front, and the checksum and F7 at the
// end.
Bytes dataOf(const Bytes& dump)
{
    return Bytes(dump.begin() + 9, dump.end() - 2);
}

// The checksum by its definition: BH through the last data byte and the checksum sum to a
// multiple of 128.
uint8_t expectedChecksum(const Bytes& header5, const Bytes& data)
{
    // A sum of 300 leaves 44, giving 84. A sum of 256 leaves 0, and the outer % 128 keeps the
    // result 0 rather than 128.
    const int sum = std::accumulate(header5.begin(), header5.end(), 0) + std::accumulate(data.begin(), data.end(), 0);
    return static_cast<uint8_t>((128 - sum % 128) % 128);
}

// Rebuilds a whole dump around the data with device byte 00, computing the checksum from the
// header and data.
Bytes frame(const Bytes& header5, const Bytes& data)
{
    Bytes m{0xF0, 0x43, 0x00, 0x5E};
    m.insert(m.end(), header5.begin(), header5.end());
    m.insert(m.end(), data.begin(), data.end());
    m.push_back(expectedChecksum(header5, data));
    m.push_back(0xF7);
    return m;
}

// The dump with some data bytes replaced and the checksum made right again.
Bytes withData(const Bytes& dump, std::initializer_list<std::pair<int, int>> changes)
{
    Bytes data = dataOf(dump);
    for (auto [d, v] : changes) data[static_cast<size_t>(d)] = static_cast<uint8_t>(v);
    // The header bytes 4-8 are reused, so the byte count and address stay as in the original dump.
    return frame(Bytes(dump.begin() + 4, dump.begin() + 9), data);
}

void put(Bytes& d, int first, std::initializer_list<int> bytes)
{
    for (int b : bytes) d[static_cast<size_t>(first++)] = static_cast<uint8_t>(b);
}

EditorState initialState()
{
    EditorState s;
    InitAllData(s, T());
    return s;
}

// ---- building -------------------------------------------------------------------------------

TEST(BuildDumps, PerformanceDumpOfTheInitialStore)
{
    // The expected 400 data bytes of the performance dump start as zeros; only non-zero bytes are
    // filled in below.
    Bytes d(400, 0);
    put(d, 0, {'I', 'n', 'i', 't', 'P', 'e', 'r', 'f', 'r', 'm', 'n', 'c'});
    put(d, 14, {0, 0, 0x7F, 0x40, 0x18});  // category, -, volume 127, pan 64, note shift 24
    // Formant sequence: part 0, preset bank, preset 0, speed 900 + 100 = 07 68, start 0, loop
    // 0 to 498 (03 72), loop mode 0, mode 2, level velocity 64.
    put(d, 20, {0, 0, 1, 0, 0x07, 0x68, 0, 0, 0, 0, 0x03, 0x72, 0, 2, 0, 0, 0, 0, 0, 0x40});
    // Controller sets: parts of sets 1-5; sources MW (bit 5 of the high byte), KN1..KN4.
    put(d, 40, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0, 0, 0});
    // Set 0 sets 0x20 in its high byte. Sets 1-4 set bits 0-3 of their low byte in turn.
    put(d, 48, {0x20, 0, 0, 0x01, 0, 0x02, 0, 0x04, 0, 0x08});
    put(d, 64, {39, 21, 22, 15, 16, 0, 0, 0});
    put(d, 72, {78, 96, 73, 80, 80, 64, 64, 64});
    // Reverb "Hall1": 17 10 9 24 as pairs, LPF 15 + 34, then 34, 4, 68 + 1, 9 + 1, 63 + 1.
    put(d, 80, {0, 17, 0, 10, 0, 9, 0, 24, 0, 49});
    put(d, 98, {34, 4, 69, 10, 64});
    // Variation "Delay LCR": delays + 1 as pairs (3333 = 1A 05, 1667 = 0D 03, 5000 = 27 08),
    // FB 73 + 1, Cch 100, damp 2 + 1, EQ 22 + 4, 12 + 52, 18 + 28, 12 + 52.
    put(d, 104, {0x1A, 0x05, 0x0D, 0x03, 0x27, 0x08, 0x27, 0x08, 0, 74, 0, 100, 0, 3});
    put(d, 128, {0, 26, 0, 64, 0, 46, 0, 64});
    // Insertion "Chorus": LFO 6, depth 62, FB 79, offset 80, EQ low 22/64, high 51/64,
    // dry/wet 64, mid 39/64, Q 10, mode 0.
    put(d, 136, {0, 6, 0, 62, 0, 79, 0, 80, 0, 0, 0, 22, 0, 64, 0, 51, 0, 64, 0, 64, 0, 39, 0, 64, 0, 10, 0, 0, 0, 0});
    // Types, tails and returns; equalizer.
    put(d, 168, {1, 64, 64, 20, 64, 64, 0, 1, 64, 0, 0, 127});
    put(d, 180, {64, 12, 7, 0, 64, 34, 7, 64, 54, 7, 0});
    // The four parts are identical except for part 0's bank byte (offset 1) and receive channel
    // byte (offset 4, 7F for the others).
    for (int p = 0; p < 4; ++p) {
        const int b = 192 + 52 * p;
        put(d, b,
            {4, p == 0 ? 1 : 0, 0, 0, p == 0 ? 0 : 0x7F, 1, 0, 0, 24, 64, 64, 127, 64, 64, 64, 0, 127, 127, 0, 0, 0});
        // Part bytes 21-35 all default to 64.
        for (int i = 21; i <= 35; ++i) d[static_cast<size_t>(b + i)] = 64;
        put(d, b + 36, {2, 50, 66, 62, 50, 0, 1, 127, 0, 1, 64, 64});
    }
    // The byte count 03 10 is 3 × 128 + 16 = 400, the data length. It is followed by address 10 00
    // 00.
    const Bytes header{0x03, 0x10, 0x10, 0x00, 0x00};

    const Bytes dump = bytesOf(BuildPerformanceDump(initialState().Store, T()));
    // Length is 4 frame bytes + 5 header bytes + 400 data bytes + checksum + F7 = 411.
    ASSERT_EQ(dump.size(), 411u);
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 13),
              (Bytes{0xF0, 0x43, 0x00, 0x5E, 0x03, 0x10, 0x10, 0x00, 0x00, 0x49, 0x6E, 0x69, 0x74}));
    EXPECT_EQ(dump, frame(header, d));
}

TEST(BuildDumps, VoiceDumpOfTheInitialVoice)
{
    // The voice data is 112 common bytes plus eight 62-byte operator blocks: 112 + 496 = 608.
    Bytes d(608, 0);
    put(d, 0, {'I', 'n', 'i', 't', ' ', 'V', 'o', 'i', 'c', 'e'});
    put(d, 16, {0, 20, 0, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 1, 24});  // LFOs, note shift
    put(d, 31, {50, 50, 50, 50, 20, 20, 20, 20});                  // pitch EG: 100 - 50, 99 - 79
    put(d, 62, {50});
    // The five formant and five FM control depths default to 64.
    for (int i = 0; i < 5; ++i) d[static_cast<size_t>(69 + i)] = d[static_cast<size_t>(79 + i)] = 64;
    put(d, 84, {0, 36, 7, 85, 7, 0, 0, 69, 60, 12});
    put(d, 100, {64, 50, 50, 75, 75, 30, 30, 30, 99});  // filter EG: 100 - level, 99 - time
    // The first put covers the 35 voiced bytes and the second the 27 unvoiced bytes from offset
    // 35. Only operator 0 has output level 99, and byte 5 carries the operator number.
    for (int k = 0; k < 8; ++k) {
        const int o = 112 + 62 * k;
        put(d, o, {0x58, 1, 0, 0, 56, k, 20, 15, 50, 50, 20, 20, 99, 99, 99, 0, 0, 20, 20, 0, 0, 0, k == 0 ? 99 : 0,
                   60,   0, 0, 3, 0,  0, 0,  0,  56, 7,  7,  7});
        put(d, o + 35, {24, 14, 0, 0, 20, 7, 0, 50, 50, 20, 20, 0, 7, 99, 99, 99, 0, 0, 20, 20, 0, 0, 0, 7, 7, 7, 7});
    }

    const EditorState s = initialState();
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        // The count 04 60 is 4 × 128 + 96 = 608. The address high byte 40 + v picks voice v.
        EXPECT_EQ(bytesOf(BuildVoiceDump(s.Store, v)), frame({0x04, 0x60, static_cast<uint8_t>(0x40 + v), 0, 0}, d));
    }
}

TEST(BuildDumps, SystemDumpOfTheInitialStore)
{
    // The count 00 4C gives 76 data bytes at address 00 00 00, and the checksum is 09.
    const Bytes expected = {0xF0, 0x43, 0x00, 0x5E, 0x00, 0x4C, 0x00, 0x00, 0x00, 0x40, 0,    0,    0,
                            0,    0,    0x40, 0x02, 0x00, 0x00, 0,    0x00, 0,    0x00, 0x00, 0,    0,  // 0-16
                            0x00, 0x01, 0x01, 0x01, 0x01,                                               // 17-21
                            0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x0D, 0x04, 0x02, 0x50, 0x51,     // 22-33
                            0x3C, 0x7F, 0x3C, 0x7F, 0x3C, 0x7F, 0x3C, 0x7F,                             // 34-41
                            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                            0,    0,    0,    0,    0,    0,    0,    0,    0,                    // 42-63
                            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,  // 64-75
                            0x09, 0xF7};
    EditorState s = initialState();
    s.Store.SysParam.FseqMemory = 1;  // never sent
    EXPECT_EQ(bytesOf(BuildSystemDump(s.Store)), expected);
}

TEST(BuildDumps, EffectRowEdgeCases)
{
    EditorState s = initialState();
    s.Store.PfmEffect.ReverbType = 13;  // "Delay LCR"
    s.Store.PfmEffect.ReverbPara[0] = 3332;
    s.Store.PfmEffect.VariationType = 16;  // "Compressor", Release at 10 00 6A
    s.Store.PfmEffect.VariationPara[1] = 2;
    s.Store.PfmEffect.InsertionType = 24;  // "Compressor", Release at 10 01 0A
    s.Store.PfmEffect.InsertionPara[1] = 2;
    // 3332 goes out one higher: 3333 = 26 × 128 + 5 = 1A 05. Both compressors' Release value 2
    // sits on bytes 106 and 138, the addresses given above.
    const Bytes d = dataOf(bytesOf(BuildPerformanceDump(s.Store, T())));
    EXPECT_EQ(d[80], 0x1A);
    EXPECT_EQ(d[81], 0x05);
    EXPECT_EQ(d[106], 0x00);
    EXPECT_EQ(d[107], 0x02);
    EXPECT_EQ(d[138], 0x00);
    EXPECT_EQ(d[139], 0x02);
}

TEST(BuildDumps, NamesPartsAndPackedBytes)
{
    EditorState s = initialState();
    // Characters from the NUL on are sent as spaces (0x20), not as the 'x' bytes that follow it.
    std::memcpy(s.Store.Voice[1].Name, "Pad\0xxxxxxx", 11);
    s.Store.Voice[1].Common.LFO1KeySync = 0;
    // The dump carries the algorithm one lower, so 88 is expected as 87 on byte 44.
    s.Store.Voice[1].Common.Algorithm = 88;
    s.Store.Voice[1].VoicedOp[3].Form = 5;  // "res1": the resonance goes out
    s.Store.Voice[1].VoicedOp[3].Resonance = 77;
    s.Store.Voice[1].VoicedOp[0].FseqSw = 1;
    s.Store.Voice[1].VoicedOp[2].FseqSw = 1;
    // Operators 0 and 2 set bits 0 and 2 of byte 41 (0x05). Operator 7 sets byte 40 to 1.
    s.Store.Voice[1].VoicedOp[7].FseqSw = 1;
    // A receive channel of 16 shows up as 0x10 on part 2's byte 4.
    s.Store.PfmPart[2].RcvCh = 16;  // "pfm"
    s.Store.PfmPart[2].PortaSw = 1;
    // Portamento switch 1 and mode 1 share byte 36 and are expected there as 3.
    s.Store.PfmPart[2].PortaMode = 1;
    // The value 78 is expected on system byte 32 as 80.
    s.Store.SysParam.AssignFrm = 78;
    const Bytes v = dataOf(bytesOf(BuildVoiceDump(s.Store, 1)));
    EXPECT_EQ(Bytes(v.begin(), v.begin() + 10), (Bytes{0x50, 0x61, 0x64, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}));
    EXPECT_EQ(v[19], 0);
    EXPECT_EQ(v[44], 87);
    EXPECT_EQ(v[112 + 62 * 3 + 6], 77);
    EXPECT_EQ(v[40], 1);
    EXPECT_EQ(v[41], 0x05);
    const Bytes p = dataOf(bytesOf(BuildPerformanceDump(s.Store, T())));
    EXPECT_EQ(p[192 + 104 + 4], 0x10);
    EXPECT_EQ(p[192 + 104 + 36], 3);
    EXPECT_EQ(dataOf(bytesOf(BuildSystemDump(s.Store)))[32], 80);
}

// ---- parsing --------------------------------------------------------------------------------

TEST(ParseDumps, DocumentedEdgeCases)
{
    const EditorState start = initialState();
    const Bytes perf = bytesOf(BuildPerformanceDump(start.Store, T()));
    const Bytes voice = bytesOf(BuildVoiceDump(start.Store, 2));
    const Bytes sys = bytesOf(BuildSystemDump(start.Store));

    EditorState s = start;
    // Part 2: channel 7Fh is "off", a maximum of 20 and a portamento byte of 5 are not taken.
    s.Store.PfmPart[1].RcvChMax = 9;
    s.Store.PfmPart[1].PortaSw = 1;
    s.Store.PfmPart[1].PortaMode = 0;
    ASSERT_EQ(ParseBulkDump(s, T(), 4, withData(perf, {{192 + 52 + 4, 0x7F}, {192 + 52 + 3, 20}, {192 + 52 + 36, 5}})),
              DumpVerdict::Taken);
    EXPECT_EQ(s.Store.PfmPart[1].RcvCh, 17);
    EXPECT_EQ(s.Store.PfmPart[1].RcvChMax, 9);
    EXPECT_EQ(s.Store.PfmPart[1].PortaSw, 1);
    EXPECT_EQ(s.Store.PfmPart[1].PortaMode, 0);

    // The speed pair: below 100 a MIDI clock division, from 100 on a percentage; the other slot
    // keeps its value.
    s.Store.PfmFseq.Speed = 1234;
    ASSERT_EQ(ParseBulkDump(s, T(), 4, withData(perf, {{24, 0x00}, {25, 0x63}})), DumpVerdict::Taken);
    EXPECT_EQ(s.Store.PfmFseq.SpeedSelect, 0);
    EXPECT_EQ(s.Store.PfmFseq.Speedmidi, 99);
    EXPECT_EQ(s.Store.PfmFseq.Speed, 1234);
    ASSERT_EQ(ParseBulkDump(s, T(), 4, withData(perf, {{24, 0x00}, {25, 0x64}})), DumpVerdict::Taken);
    EXPECT_EQ(s.Store.PfmFseq.SpeedSelect, 1);
    EXPECT_EQ(s.Store.PfmFseq.Speed, 0);
    EXPECT_EQ(s.Store.PfmFseq.Speedmidi, 99);

    // Delay LCR's first row and the bare Release of the compressors; the tails go to the mirror.
    ASSERT_EQ(ParseBulkDump(s, T(), 4,
                            withData(perf, {{168, 13},
                                            {80, 0x1A},
                                            {81, 0x05},
                                            {169, 70},
                                            {171, 16},
                                            {106, 0},
                                            {107, 2},
                                            {172, 40},
                                            {174, 9},
                                            {175, 24},
                                            {138, 0},
                                            {139, 2},
                                            {176, 1},
                                            {177, 2},
                                            {178, 3},
                                            {179, 4}})),
              DumpVerdict::Taken);
    // Each effect value is read back one lower than sent: 1A 05 = 3333 gives 3332, and byte 169 =
    // 70 gives 69.
    EXPECT_EQ(s.Store.PfmEffect.ReverbPara[0], 3332);
    EXPECT_EQ(s.Store.PfmEffect.VariationPara[1], 2);
    EXPECT_EQ(s.Store.PfmEffect.InsertionPara[1], 2);
    EXPECT_EQ(s.Store.PfmEffect.ReverbPara[11], 69);    // "Delay LCR" has 12 rows
    EXPECT_EQ(s.Store.PfmEffect.VariationPara[5], 39);  // "Compressor" has 7 rows
    EXPECT_EQ(s.Store.PfmEffect.VariationPara[6], 9);
    EXPECT_EQ(s.Store.PfmEffect.InsertionPara[5], 0);  // 9 rows: pan, sends, dry level
    EXPECT_EQ(s.Store.PfmEffect.InsertionPara[6], 2);
    EXPECT_EQ(s.Store.PfmEffect.InsertionPara[7], 3);
    EXPECT_EQ(s.Store.PfmEffect.InsertionPara[8], 4);
    // The mirror order is the reverb's last row, the variation's last two rows from the end, then
    // the insertion's last four from the end. The round-trip test builds its expectation in the
    // same order.
    const int32_t mirror[] = {69, 9, 39, 4, 3, 2, 0};
    EXPECT_TRUE(std::equal(std::begin(mirror), std::end(mirror), s.EffectTailMirror));

    // The part filter switch also goes into the voice's copy.
    ASSERT_EQ(ParseBulkDump(s, T(), 4, withData(perf, {{192 + 3 * 52 + 7, 1}})), DumpVerdict::Taken);
    EXPECT_EQ(s.Store.PfmPart[3].FilterSw, 1);
    EXPECT_EQ(s.Store.Voice[3].Common.FilterPartSw, 1);

    // Assignments 33 and 32 come back as 31 and 30; byte 71 always sets the memory mode.
    ASSERT_EQ(ParseBulkDump(s, T(), 9, withData(sys, {{32, 33}, {33, 32}, {71, 1}})), DumpVerdict::Taken);
    EXPECT_EQ(s.Store.SysParam.AssignFrm, 31);
    EXPECT_EQ(s.Store.SysParam.AssignFM, 30);
    EXPECT_EQ(s.Store.SysParam.FseqMemory, 1);

    // Voice: switch masks, a resonance form, algorithm 87 + 1, key sync off, the name as sent.
    s.Store.Voice[2].VoicedOp[4].BandWidth = 33;
    const int op4 = 112 + 62 * 4;
    ASSERT_EQ(
        ParseBulkDump(
            s, T(), 2,
            withData(
                voice,
                {{41, 0x05}, {40, 1}, {op4 + 4, 5}, {op4 + 6, 71}, {44, 87}, {19, 0}, {0, 'P'}, {1, 'a'}, {2, 'd'}})),
        DumpVerdict::Taken);
    const TVoice& v = s.Store.Voice[2];
    // Byte 41 = 0x05 turns on operators 0 and 2, and byte 40 = 1 turns on operator 7.
    const int32_t fseq[8] = {1, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(v.VoicedOp[k].FseqSw, fseq[k]) << k;
    EXPECT_EQ(v.VoicedOp[4].Form, 5);
    EXPECT_EQ(v.VoicedOp[4].Resonance, 71);
    EXPECT_EQ(v.VoicedOp[4].BandWidth, 33);
    EXPECT_EQ(v.Common.Algorithm, 88);
    EXPECT_EQ(v.Common.LFO1KeySync, 0);
    // Only the first three name bytes were replaced, so the 't' of the initial name stays.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(v.Name)), "Padt Voice");
    // A voice dump must leave the voice's copy of the part filter switch alone.
    EXPECT_EQ(v.Common.FilterPartSw, start.Store.Voice[2].Common.FilterPartSw);
}

// Values that later pick a row of a table or a picture never point outside it.
TEST(ParseDumps, TableIndexesStayInsideTheirTables)
{
    const EditorState start = initialState();
    const Bytes perf = bytesOf(BuildPerformanceDump(start.Store, T()));
    EditorState s = start;
    // Each byte here is out of range for its field: bank 127, FseqPre 127 with bank 9, effect
    // types 99, the two EQ shape bytes 127 and 2, and a zero pan tail.
    ASSERT_EQ(
        ParseBulkDump(
            s, T(), 4,
            withData(
                perf,
                {{192 + 1, 127}, {22, 9}, {23, 127}, {168, 99}, {171, 99}, {175, 99}, {169, 0}, {183, 127}, {190, 2}})),
        DumpVerdict::Taken);
    // The out-of-range bytes are read as the last usable entries. Types 99 become 16, 28 and 40,
    // one below each block's type count.
    EXPECT_EQ(s.Store.PfmPart[0].BankNum, 12);
    EXPECT_EQ(s.Store.PfmEffect.EQ_LowShape, 1);
    EXPECT_EQ(s.Store.PfmEffect.EQ_HighShape, 1);
    EXPECT_EQ(s.Store.PfmFseq.FseqPre, 89);
    EXPECT_EQ(s.Store.PfmEffect.ReverbType, 16);
    EXPECT_EQ(s.Store.PfmEffect.VariationType, 28);
    EXPECT_EQ(s.Store.PfmEffect.InsertionType, 40);
    EXPECT_EQ(s.Store.PfmEffect.ReverbPara[9], 0);  // pan device value 0 is below the scale
    EXPECT_EQ(s.EffectTailMirror[ReverbPan], 0);
    // Every row of the clamped reverb type must stay within its own kind's maximum.
    for (int r = 0; r < kEffectRowCount; ++r) {
        const auto& type = T().effectType(16, tables::ReverbBlock);
        if (r < type.RowCount) {
            EXPECT_LE(s.Store.PfmEffect.ReverbPara[r], T().valueMax(type.ParamKind[r])) << r;
        }
    }

    // With bank byte 0, byte 23 goes into FseqInt, and 100 is read as 5.
    ASSERT_EQ(ParseBulkDump(s, T(), 4, withData(perf, {{22, 0}, {23, 100}})), DumpVerdict::Taken);
    EXPECT_EQ(s.Store.PfmFseq.FseqInt, 5);

    const Bytes voice = bytesOf(BuildVoiceDump(start.Store, 0));
    // Algorithm byte 127 is read as 88, the value that goes out as 87.
    ASSERT_EQ(ParseBulkDump(s, T(), 0, withData(voice, {{44, 127}})), DumpVerdict::Taken);
    EXPECT_EQ(s.Store.Voice[0].Common.Algorithm, 88);
}

// Every field a dump carries comes back as it went out, for every type of every effect block.
TEST(ParseDumps, RoundTripOverRandomStoresForEveryEffectType)
{
    // A fixed seed makes a failing type combination repeat on every run.
    std::mt19937 rng(20240607);
    auto randomise = [&](EditorState& s, int reverb, int variation, int insertion) {
        for (const auto& f : fieldTable())
            forEachUnit(f, [&](Unit u) {
                // Names draw from 0-127 whatever their min and max, so NULs and other raw codes
                // are sent too.
                const int32_t lo = f.coding == Coding::Name ? 0 : f.min, hi = f.coding == Coding::Name ? 127 : f.max;
                writeField(s.Store, f, u, std::uniform_int_distribution<int32_t>(lo, hi)(rng));
            });
        s.Store.PfmEffect.ReverbType = reverb;
        s.Store.PfmEffect.VariationType = variation;
        s.Store.PfmEffect.InsertionType = insertion;
        // Rows are randomised after the types are set, and only for rows the chosen type has, each
        // within its kind's maximum.
        int32_t* rows[] = {s.Store.PfmEffect.ReverbPara, s.Store.PfmEffect.VariationPara,
                           s.Store.PfmEffect.InsertionPara};
        const int types[] = {reverb, variation, insertion};
        for (int b = 0; b < 3; ++b) {
            const auto& type = T().effectType(types[b], b);
            for (int r = 0; r < type.RowCount; ++r)
                rows[b][r] = std::uniform_int_distribution<int32_t>(0, T().valueMax(type.ParamKind[r]))(rng);
        }
    };

    // t covers every insertion type, while reverb and variation cycle by modulo. b gets shifted
    // types so that every received field must overwrite a different value.
    for (int t = 0; t < tables::kEffectTypeCount; ++t) {
        SCOPED_TRACE("types " + std::to_string(t % 17) + " " + std::to_string(t % 29) + " " + std::to_string(t));
        EditorState a, b;
        randomise(a, t % 17, t % 29, t);
        randomise(b, (t + 5) % 17, (t + 11) % 29, (t + 17) % 41);
        // The performance dump is parsed before the voices. The part filter switch it writes into
        // each voice's copy is checked below.
        ASSERT_EQ(ParseBulkDump(b, T(), kRequestPerformance, BuildPerformanceDump(a.Store, T())), DumpVerdict::Taken);
        ASSERT_EQ(ParseBulkDump(b, T(), kRequestSystem, BuildSystemDump(a.Store)), DumpVerdict::Taken);
        for (int v = 0; v < kVoiceCount; ++v)
            ASSERT_EQ(ParseBulkDump(b, T(), v, BuildVoiceDump(a.Store, v)), DumpVerdict::Taken);

        int compared = 0;
        for (const auto& f : fieldTable())
            forEachUnit(f, [&](Unit u) {
                // Skipped fields are those only received, those not on the wire for a's settings
                // (such as the unused one of two alternatives), and those without a dump byte.
                if (f.travel == Travel::ReceiveOnly || !isOnWire(a.Store, f, u) || !dumpPlaceOf(a.Store, f, u, &T()))
                    return;
                SCOPED_TRACE(std::string(f.name) + " " + std::to_string(u.index) + "/" + std::to_string(u.op) + "/" +
                             std::to_string(u.elem));
                // A name comes back as the characters the dump carries, for example spaces after a
                // NUL, so it is compared with nameCharacter of a's name.
                if (f.coding == Coding::Name) {
                    const uint8_t* na =
                        f.record == Record::Voice ? a.Store.Voice[u.index].Name : a.Store.PfmCommon.Name;
                    EXPECT_EQ(readField(b.Store, f, u), nameCharacter({na, f.count}, u.elem));
                } else {
                    EXPECT_EQ(readField(b.Store, f, u), readField(a.Store, f, u));
                }
                ++compared;
            });
        EXPECT_GT(compared, 2000);
        // The speed selector is compared on its own, alongside the voice copies of the part filter
        // switch.
        EXPECT_EQ(b.Store.PfmFseq.SpeedSelect, a.Store.PfmFseq.SpeedSelect);
        for (int p = 0; p < kPartCount; ++p)
            EXPECT_EQ(b.Store.Voice[p].Common.FilterPartSw, a.Store.PfmPart[p].FilterSw);
        const int rows[] = {T().effectType(t % 17, 0).RowCount, T().effectType(t % 29, 1).RowCount,
                            T().effectType(t, 2).RowCount};
        const auto& e = a.Store.PfmEffect;
        // Built in EffectTailMirror's order: each block's last rows, counted from the end.
        const int32_t tails[] = {e.ReverbPara[rows[0] - 1],    e.VariationPara[rows[1] - 1],
                                 e.VariationPara[rows[1] - 2], e.InsertionPara[rows[2] - 1],
                                 e.InsertionPara[rows[2] - 2], e.InsertionPara[rows[2] - 3],
                                 e.InsertionPara[rows[2] - 4]};
        EXPECT_TRUE(std::equal(std::begin(tails), std::end(tails), b.EffectTailMirror));
    }
}

TEST(ParseDumps, RefusedMessagesLeaveTheStateUntouched)
{
    const EditorState start = initialState();
    const Bytes perf = bytesOf(BuildPerformanceDump(start.Store, T()));
    const Bytes voice0 = bytesOf(BuildVoiceDump(start.Store, 0));
    const Bytes voice1 = bytesOf(BuildVoiceDump(start.Store, 1));
    const Bytes sys = bytesOf(BuildSystemDump(start.Store));
    const Bytes perfData = dataOf(perf);
    Bytes badSum = perf;
    // Index 409 is the checksum, two before the end of the 411 bytes. Masking keeps the changed
    // value within seven bits.
    badSum[409] = (badSum[409] + 1) & 0x7F;
    Bytes noEnd = perf;
    // Index 410 is the closing F7.
    noEnd[410] = 0x00;
    // withData computes the checksum for 0x45. Writing 0xC5, with the same low seven bits, leaves
    // only the high-bit check to refuse it.
    Bytes highByte = withData(perf, {{100, 0x45}});
    highByte[9 + 100] = 0xC5;  // the checksum only sees the low seven bits of it

    struct Case {
        const char* what;
        int requested;
        Bytes message;
        DumpVerdict verdict;
    };
    // Each case gives a request, a message and the verdict expected for it.
    const std::vector<Case> cases = {
        {"the system block for the performance", 4, sys, DumpVerdict::WrongCount},
        {"voice 2 for voice 1", 0, voice1, DumpVerdict::WrongAddress},
        {"internal performance 1 for the edit buffer", 4, frame({0x03, 0x10, 0x11, 0x00, 0x00}, perfData),
         DumpVerdict::WrongAddress},
        {"a count one short", 4, frame({0x03, 0x0F, 0x10, 0x00, 0x00}, Bytes(perfData.begin(), perfData.end() - 1)),
         DumpVerdict::WrongCount},
        {"address 10 00 01", 4, frame({0x03, 0x10, 0x10, 0x00, 0x01}, perfData), DumpVerdict::WrongAddress},
        {"a wrong checksum", 4, badSum, DumpVerdict::BadChecksum},
        {"no F7 at its end", 4, noEnd, DumpVerdict::Incomplete},
        {"cut off after 200 bytes", 4, Bytes(perf.begin(), perf.begin() + 200), DumpVerdict::Incomplete},
        {"cut off inside the header", 4, Bytes(perf.begin(), perf.begin() + 6), DumpVerdict::Incomplete},
        {"a byte over 7Fh", 4, highByte, DumpVerdict::NotABulkDump},
        {"a stray parameter change",
         4,
         {0xF0, 0x43, 0x10, 0x5E, 0x10, 0x00, 0x10, 0x00, 0x40, 0xF7},
         DumpVerdict::NotABulkDump},
        {"a dump request", 9, {0xF0, 0x43, 0x20, 0x5E, 0x00, 0x00, 0x00, 0xF7}, DumpVerdict::NotABulkDump},
        {"another maker's dump", 4,
         [&] {
             Bytes m = perf;
             m[1] = 0x41;
             return m;
         }(),
         DumpVerdict::NotABulkDump},
        {"another model's dump", 4,
         [&] {
             Bytes m = perf;
             m[3] = 0x5F;
             return m;
         }(),
         DumpVerdict::NotABulkDump},
        {"an empty buffer", 4, {}, DumpVerdict::NotABulkDump},
        {"a dump while no block is requested", 5, perf, DumpVerdict::NoBlockRequested},
        {"a voice dump while the system is requested", 9, voice0, DumpVerdict::WrongCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorState s = start;
        // Filling the name with 'x' makes any write of a name byte show in the comparison below.
        std::memset(s.Store.PfmCommon.Name, 'x', 12);
        const EditorState before = s;
        EXPECT_EQ(ParseBulkDump(s, T(), c.requested, c.message), c.verdict);
        // The whole state, including the name and the tail mirror, must be byte-for-byte what it
        // was.
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    }
    // The device number in byte 2 is not checked.
    EditorState s = start;
    // Only the device byte differs from a good dump, and the dump is still taken.
    Bytes device5 = perf;
    device5[2] = 0x05;
    EXPECT_EQ(ParseBulkDump(s, T(), 4, device5), DumpVerdict::Taken);
}

}  // namespace
}  // namespace qp::core
