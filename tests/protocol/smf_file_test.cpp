// The two kinds of MIDI file: the export of the store's dumps and the conversion of a
// formant-sequence file, byte by byte and as an independent reader sees them.
#include "protocol/smf_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "protocol/fseq_file.h"
#include "protocol/fseq_fixture.h"

namespace fs = std::filesystem;
using namespace qp;
using namespace qp::core;

namespace {

// Named by process id and the current test's name, so two tests never share files; created if
// missing.
fs::path tempDir()
{
    auto d = fs::temp_directory_path() /
             ("qp_smf_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(d);
    return d;
}

// A message of `size` bytes from F0 to F7 whose data bytes are recognisable.
std::vector<std::uint8_t> message(std::size_t size, std::uint8_t tag)
{
    // The first byte is F0 and the last F7. Each data byte is (tag + i) & 0x7F, so it stays below
    // 0x80 and messages with different tags differ byte for byte.
    std::vector<std::uint8_t> m(size);
    m.front() = 0xF0;
    for (std::size_t i = 1; i + 1 < size; ++i) m[i] = static_cast<std::uint8_t>((tag + i) & 0x7F);
    m.back() = 0xF7;
    return m;
}

// The 18 bytes both kinds of built file start with. The 4-byte big-endian track length follows
// them at byte 18.
const std::vector<std::uint8_t> kHead = {0x4D, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60, 0x4D, 0x54, 0x72, 0x6B};
// The 21 bytes that follow the 15-byte track name at byte 41 in both export and conversion.
const std::vector<std::uint8_t> kMeta = {0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x51,
                                         0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x59, 0x02, 0x00, 0x00};

std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n)
{
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

}  // namespace

TEST(SmfExport, LayoutOfTheFiveDumps)
{
    const auto perf = message(411, 1);
    const std::array<std::vector<std::uint8_t>, 4> voices = {message(619, 2), message(619, 3), message(619, 4),
                                                             message(619, 5)};
    const auto sys = message(87, 6);
    const auto name = exportTrackName("Perf");
    const auto f = buildExportSmf(name, perf, {voices[0], voices[1], voices[2], voices[3]}, sys);

    // 3,063 = 22 header + 4 name event + 15 name + 21 meta + (4 + 410) performance + 4 × (5 + 618)
    // voices + (4 + 86) system + 5 end.
    ASSERT_EQ(f.size(), 3063u);
    EXPECT_EQ(slice(f, 0, 18), kHead);
    // The track length counts every byte after these four: 3,063 − 22.
    EXPECT_EQ(slice(f, 18, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0x0B, 0xE1}));  // 3,041
    EXPECT_EQ(slice(f, 22, 4), (std::vector<std::uint8_t>{0x00, 0xFF, 0x03, 0x0F}));
    EXPECT_EQ(slice(f, 26, 15), (std::vector<std::uint8_t>{'P', 'e', 'r', 'f', 0, ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                           ' ', ' ', ' '}));
    EXPECT_EQ(slice(f, 41, 21), kMeta);
    // 0x83 0x1A = 3 × 128 + 26 = 410, the dump without its leading F0. The F0 is written once as
    // the event's status byte, and the length counts the remaining bytes including F7.
    EXPECT_EQ(slice(f, 62, 4), (std::vector<std::uint8_t>{0x00, 0xF0, 0x83, 0x1A}));
    EXPECT_EQ(slice(f, 66, 410), slice(perf, 1, 410));
    for (std::size_t v = 0; v < 4; ++v) {
        // 476 = 66 + 410. Each voice event takes 5 header bytes plus 618 data bytes, 623 in all.
        const std::size_t at = 476 + 623 * v;
        // A two-byte delta 0x84 0x00, then F0 and the length 0x84 0x6A = 4 × 128 + 106 = 618.
        EXPECT_EQ(slice(f, at, 5), (std::vector<std::uint8_t>{0x84, 0x00, 0xF0, 0x84, 0x6A})) << v;
        EXPECT_EQ(slice(f, at + 5, 618), slice(voices[v], 1, 618)) << v;
    }
    // 2,968 = 476 + 4 × 623. The system dump's length, 86, is below 128, so it takes a single
    // byte.
    EXPECT_EQ(slice(f, 2968, 4), (std::vector<std::uint8_t>{0x84, 0x00, 0xF0, 0x56}));
    EXPECT_EQ(slice(f, 2972, 86), slice(sys, 1, 86));
    // A delta of 0x81 0x00, then the three-byte end-of-track event closes the file.
    EXPECT_EQ(slice(f, 3058, 5), (std::vector<std::uint8_t>{0x81, 0x00, 0xFF, 0x2F, 0x00}));
}

TEST(SmfExport, TrackNamePadding)
{
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    // The name field is always 15 bytes. Up to 14 characters are followed by a zero and then
    // spaces; a name of exactly 14 leaves room only for the zero, and a longer name is cut to 15
    // bytes with no zero.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKL", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 0, ' ', ' '}},
        {"", {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
        {"ABCDEFGHIJKLMN", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 0}},
        {"ABCDEFGHIJKLMNOPQ", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O'}},
        // The 8-bit code page: é is E9; a character beyond it becomes '?'.
        {"Caf\xC3\xA9 \xE2\x82\xAC", {'C', 'a', 'f', 0xE9, ' ', '?', 0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
    };
    for (const auto& c : cases) {
        const auto n = exportTrackName(c.name);
        EXPECT_EQ(std::vector<std::uint8_t>(n.begin(), n.end()), c.bytes) << c.name;
    }
}

// Size codes 0 to 3 into the edit buffer and into internal slots.
TEST(SmfConvert, LayoutForEachSizeCodeAndTarget)
{
    struct Case {
        std::size_t size;
        int code;
        int target;
        std::uint8_t ah, al;
        std::vector<std::uint8_t> length;  // the SysEx length field: size - 1
        std::vector<std::uint8_t> trackLength;
        std::size_t fileSize;
    };
    // fileSize = 65 + length-field bytes + (size − 1) + 5, e.g. 65 + 2 + 99 + 5 = 171. The track
    // length is fileSize − 22, e.g. 149. The length field's width follows the size code, not the
    // value: codes 0 and 1 use two bytes, codes 2 and 3 three.
    const std::vector<Case> cases = {
        // 99 = 0 * 128 + 99; track 149 = 0x95
        {100, 0, 0, 0x60, 0x00, {0x80, 0x63}, {0, 0, 0x00, 0x95}, 171},
        // 299 = 2 * 128 + 43; track 349 = 0x15D
        {300, 1, 5, 0x61, 0x04, {0x82, 0x2B}, {0, 0, 0x01, 0x5D}, 371},
        // 19,999 = 1 * 16,384 + 28 * 128 + 31; track 20,050 = 0x4E52
        {20000, 2, 2, 0x61, 0x01, {0x81, 0x9C, 0x1F}, {0, 0, 0x4E, 0x52}, 20072},
        // 29,999 = 1 * 16,384 + 106 * 128 + 47; track 30,050 = 0x7562
        {30000, 3, 3, 0x61, 0x02, {0x81, 0xEA, 0x2F}, {0, 0, 0x75, 0x62}, 30072},
        // A small code-2 file still takes the three-byte field: 199 = 1 * 128 + 71
        {200, 2, 1, 0x61, 0x00, {0x80, 0x81, 0x47}, {0, 0, 0x00, 0xFA}, 272},
        // No slot of that number: the edit buffer, never an address byte above 7F.
        {100, 0, -1, 0x60, 0x00, {0x80, 0x63}, {0, 0, 0x00, 0x95}, 171},
        {100, 0, 7, 0x60, 0x00, {0x80, 0x63}, {0, 0, 0x00, 0x95}, 171},
    };
    const auto dir = tempDir();
    std::vector<fs::path> files;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // A control byte in the name shows that the track name copies name bytes as they are (0x01
        // at byte 33 below). A non-zero device byte shows that retargeting keeps it.
        auto syx = test::makeSyx({.size = c.size, .sizeCode = c.code, .name = "Seq4567\x01", .deviceByte = 0x03});
        const auto original = syx;
        // Only bytes 6 and 8 and the checksum may change; the loop below compares every other byte
        // with the copy taken before.
        retargetFseq(syx, c.target);
        EXPECT_EQ(syx[6], c.ah);
        EXPECT_EQ(syx[8], c.al);
        EXPECT_EQ(syx[2], 0x03);  // the file's device number stays
        EXPECT_EQ(syx[c.size - 2], test::checksumOf(syx));
        for (std::size_t i = 0; i < c.size; ++i) {
            if (i != 6 && i != 8 && i != c.size - 2) {
                ASSERT_EQ(syx[i], original[i]) << i;
            }
        }

        // The converted file is built from the retargeted bytes, so the new address is what the
        // MIDI file carries.
        const auto file = parseFseqFile(syx);
        ASSERT_TRUE(file);
        const auto f = buildConvertedSmf(*file);
        ASSERT_EQ(f.size(), c.fileSize);
        EXPECT_EQ(slice(f, 0, 18), kHead);
        EXPECT_EQ(slice(f, 18, 4), c.trackLength);
        EXPECT_EQ(slice(f, 22, 19), (std::vector<std::uint8_t>{0x00, 0xFF, 0x03, 0x0F, 'S', 'e', 'q', '4', '5', '6', '7',
                                                               0x01, ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
        EXPECT_EQ(slice(f, 41, 21), kMeta);
        // Delta 0x81 0x00 and the F0 status. A small length still fills its field with a 0x80 pad
        // byte: 99 in a two-byte field is 0x80 0x63.
        EXPECT_EQ(slice(f, 62, 3), (std::vector<std::uint8_t>{0x81, 0x00, 0xF0}));
        EXPECT_EQ(slice(f, 65, c.length.size()), c.length);
        const std::size_t body = 65 + c.length.size();
        // The SysEx body runs from the byte after F0 up to and including F7.
        EXPECT_EQ(slice(f, body, c.size - 1), slice(syx, 1, c.size - 1));
        // A closing delta of 0x8F 0x7F, then end of track.
        EXPECT_EQ(slice(f, body + c.size - 1, 5), (std::vector<std::uint8_t>{0x8F, 0x7F, 0xFF, 0x2F, 0x00}));

        files.push_back(dir / ("conv" + std::to_string(files.size()) + ".mid"));
        test::writeBytes(files.back(), f);
        // The reader's line gives the 15 name bytes at byte 26 and the dump without F0 and F7 as
        // hex.
        expected.push_back("type=0 tracks=1 name=" + test::hexOf(f.data() + 26, 15) +
                           " sysex=" + test::hexOf(syx.data() + 1, c.size - 2));
    }
    // All files are read in one run. If the reader could not run, the result is empty and the
    // comparison fails instead of passing unnoticed.
    EXPECT_EQ(test::readWithMido(files), expected);
    fs::remove_all(dir);
}

TEST(SmfExport, AnIndependentReaderSeesFormatZeroOneTrackAndTheFiveDumps)
{
    const auto perf = message(411, 1);
    const std::array<std::vector<std::uint8_t>, 4> voices = {message(619, 2), message(619, 3), message(619, 4),
                                                             message(619, 5)};
    const auto sys = message(87, 6);
    const auto dir = tempDir();
    const auto path = dir / "export.mid";
    test::writeBytes(path, buildExportSmf(exportTrackName("My Perf"), perf, {voices[0], voices[1], voices[2], voices[3]}, sys));
    std::string dumps;
    for (const auto* m : {&perf, &voices[0], &voices[1], &voices[2], &voices[3], &sys})
        dumps += (dumps.empty() ? "" : ",") + test::hexOf(m->data() + 1, m->size() - 2);
    const std::uint8_t name[] = {'M', 'y', ' ', 'P', 'e', 'r', 'f', 0, ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(test::readWithMido({path}),
              std::vector<std::string>{"type=0 tracks=1 name=" + test::hexOf(name, 15) + " sysex=" + dumps});
    fs::remove_all(dir);
}

TEST(FseqFile, HeaderFields)
{
    // An end step of 511 = 3 × 128 + 127 needs both of its 7-bit bytes.
    const auto syx = test::makeSyx({.size = 120, .sizeCode = 2, .name = "ABCDEFGH", .loopStart = 300, .loopEnd = 301,
                                    .loopMode = 1, .byte30 = 5, .speedVel = 6, .pitch = 1, .levelVel = 70,
                                    .startDelay = 12, .endStep = 511});
    const auto h = readFseqHeader(syx);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->name, "ABCDEFGH");
    // `slotRow` gives the nine numeric header fields in this order: loop start, loop end, loop
    // mode, byte 30, speed velocity, pitch, level velocity, start delay and end step.
    EXPECT_EQ((std::array<std::int32_t, 9>{300, 301, 1, 5, 6, 1, 70, 12, 511}), h->slotRow());
    EXPECT_EQ(h->sizeCode, 2);
    // The name ends at its first zero byte.
    EXPECT_EQ(readFseqHeader(test::makeSyx({.name = "Ab"}))->name, "Ab");
}

TEST(FseqFile, RefusedFiles)
{
    const auto dir = tempDir();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool accepted;
    };
    const auto withByte = [](std::size_t at, std::uint8_t b) {
        auto syx = test::makeSyx({});
        syx[at] = b;
        return syx;
    };
    // The header fields reach byte 40 (the end step is written at 39 and 40), so 40 bytes is one
    // short.
    auto header40 = test::makeSyx({});
    header40.resize(40);
    // The length field of codes 0 and 1 is two 7-bit bytes, at most 16,383 = 127 × 128 + 127. The
    // field holds size − 1, so 16,384 bytes is the largest such file. Code 2 has a three-byte
    // field and passes. The default file is 200 bytes, so byte 199 is its F7 and byte 198 its
    // checksum.
    const std::vector<Case> cases = {
        {"exactly the header", test::makeSyx({.size = 41}), true},
        {"one byte short of the header", header40, false},
        {"empty", {}, false},
        {"code 1 at the two-byte limit", test::makeSyx({.size = 16384, .sizeCode = 1}), true},
        {"code 1 past the two-byte limit", test::makeSyx({.size = 16385, .sizeCode = 1}), false},
        {"code 0 past the two-byte limit", test::makeSyx({.size = 16385, .sizeCode = 0}), false},
        {"code 2 past the two-byte limit", test::makeSyx({.size = 16385, .sizeCode = 2}), true},
        {"at the size limit", test::makeSyx({.size = kSysExFileLimit, .sizeCode = 3}), true},
        {"past the size limit", test::makeSyx({.size = kSysExFileLimit + 1, .sizeCode = 3}), false},
        {"not starting F0", withByte(0, 0xF8), false},
        {"another maker", withByte(1, 0x41), false},
        {"not ending F7", withByte(199, 0x00), false},
        {"a status byte inside", withByte(100, 0xF7), false},
        {"a data byte over 7F", withByte(198, 0x80), false},
    };
    for (const auto& c : cases) {
        const auto path = dir / "f.syx";
        test::writeBytes(path, c.bytes);
        const auto f = readFseqFile(path);
        EXPECT_EQ(f.has_value(), c.accepted) << c.name;
        if (f) {
            // An accepted file is handed back byte for byte.
            EXPECT_EQ(f->bytes, c.bytes) << c.name;
        }
    }
    EXPECT_FALSE(readFseqFile(dir / "missing.syx"));
    EXPECT_FALSE(readSysExFile(dir / "missing.syx"));
    fs::remove_all(dir);
}

TEST(FseqFile, WriteDecisions)
{
    // `items[s − 1]` is the text of slot s. Below, slot 2 holds another sequence and slot 5 is a
    // continuation.
    std::array<std::string, 6> items;
    for (int s = 1; s <= 6; ++s) items[static_cast<std::size_t>(s - 1)] = fseqFreeSlotText(s);
    EXPECT_EQ(items[0], "01: Store OK !");
    EXPECT_EQ(fseqContinuationText(4), "04: *********");
    EXPECT_EQ(fseqNamedSlotText(3, "MySeq"), "03: MySeq");
    items[1] = fseqNamedSlotText(2, "Other");
    items[4] = fseqContinuationText(5);

    struct Case {
        int slot, code;
        FseqWriteCheck expected;
    };
    using enum FseqWriteCheck;
    // The cases read as a write of code c taking c + 1 slots from the chosen index. Code 1 at
    // index 2 covers slots 3 and 4, both free; code 2 reaches slot 5, a continuation; code 1 at
    // index 5 needs slot 7.
    const std::vector<Case> cases = {
        {0, 0, Ok},                 // one slot, free
        {2, 1, Ok},                 // slot 4 free
        {2, 2, ContinuationTaken},  // slot 5 is a continuation
        {0, 1, ContinuationTaken},  // slot 2 holds another sequence
        {5, 0, Ok},
        {5, 1, RunsPastLastSlot},
        {4, 2, RunsPastLastSlot},
        {2, 3, ContinuationTaken},
        {0, 4, ContinuationTaken},  // fits in six slots but no sequence is that long
        {0, 6, RunsPastLastSlot},
    };
    for (const auto& c : cases) EXPECT_EQ(checkFseqWrite(items, c.slot, c.code), c.expected) << c.slot << " " << c.code;
    // A name that takes as many bytes as the free text is not free.
    items[3] = fseqNamedSlotText(4, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    // Each é is two bytes, so "04: " plus ten bytes gives 14, the same length as "01: Store OK !".
    // A slot is therefore not judged free by its text's length alone.
    EXPECT_EQ(items[3].size(), 14u);
    EXPECT_FALSE(fseqSlotFree(items, 3));
    EXPECT_EQ(checkFseqWrite(items, 2, 1), ContinuationTaken);
}
