/*
 * Tests the byte-level helpers behind the MIDI stream code. sysExChunks cuts a buffer into chunks
 * of at most a given size without mixing two messages, and splitSysEx splits a buffer at message
 * starts. SysExAssembler joins arriving pieces into whole messages and drops broken or oversized
 * ones. shortMessageBytes builds a channel or system message from a status and data bytes, and
 * shortMessagesIn scans a run of bytes. Test messages come from sysExOfLength, so every payload
 * byte is known.
 */
#include "platform/midi/midi_stream.h"

#include <gtest/gtest.h>

#include "platform/midi/midi.h"

using namespace qp::midi;
using ByteVector = std::vector<std::uint8_t>;

namespace {
// F0, `length` - 2 data bytes counting up modulo 128, F7.
ByteVector sysExOfLength(std::size_t length)
{
    // length must be at least 2, or front and back overlap; for example length 5 gives F0 01 02 03
    // F7.
    ByteVector m(length);
    m.front() = 0xF0;
    // i % 128 keeps every payload byte below 80h, so none can be taken for a status byte; in a
    // 32768-byte message the values wrap every 128.
    for (std::size_t i = 1; i + 1 < length; ++i) m[i] = std::uint8_t(i % 128);
    m.back() = 0xF7;
    return m;
}

// Copies each Bytes view into an owned vector so whole results can be compared with EXPECT_EQ.
std::vector<ByteVector> copies(const std::vector<Bytes>& pieces)
{
    std::vector<ByteVector> out;
    for (Bytes p : pieces) out.emplace_back(p.begin(), p.end());
    return out;
}
}  // namespace

TEST(SysExChunks, A32KMessageGoesOutIn256ByteChunksThatJoinToTheSameBytes)
{
    ByteVector message = sysExOfLength(32768);
    std::vector<Bytes> chunks = sysExChunks(message, 256);

    // 32768 / 256 gives exactly 128 chunks, each one full.
    ASSERT_EQ(chunks.size(), 128u);
    ByteVector joined;
    for (Bytes c : chunks) {
        EXPECT_EQ(c.size(), 256u);
        joined.insert(joined.end(), c.begin(), c.end());
    }
    EXPECT_EQ(joined, message);
    EXPECT_EQ(chunks.front().front(), 0xF0);
    EXPECT_EQ(chunks.back().back(), 0xF7);
}

TEST(SysExChunks, NoChunkHoldsBytesOfTwoMessages)
{
    // 300 + 10 bytes: the first message takes a full chunk and a 44-byte rest.
    ByteVector buffer = sysExOfLength(300);
    ByteVector second = {0xF0, 0x43, 0x10, 0x5E, 0x10, 0x00, 0x00, 0x00, 0x41, 0xF7};
    buffer.insert(buffer.end(), second.begin(), second.end());

    std::vector<ByteVector> chunks = copies(sysExChunks(buffer, 256));
    // Three chunks: 256 bytes, then the first message's remaining 300 - 256 = 44, then the whole
    // 10-byte second message, because a chunk stops at F7 instead of filling up with the next
    // message.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].size(), 256u);
    EXPECT_EQ(chunks[1].size(), 44u);
    EXPECT_EQ(chunks[1].back(), 0xF7);
    EXPECT_EQ(chunks[2], second);
}

TEST(SplitSysEx, ABufferOfThreeMessagesGivesThemIntactAndKeepsStrayBytes)
{
    ByteVector request = {0xF0, 0x43, 0x20, 0x5E, 0x10, 0x00, 0x00, 0xF7};
    ByteVector change = {0xF0, 0x43, 0x10, 0x5E, 0x30, 0x00, 0x0B, 0x00, 0x00, 0xF7};
    ByteVector third = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

    ByteVector buffer;
    for (const ByteVector* m : {&request, &change, &third}) buffer.insert(buffer.end(), m->begin(), m->end());
    EXPECT_EQ(copies(splitSysEx(buffer)), (std::vector<ByteVector>{request, change, third}));

    // An unterminated message ends where the next begins; a cut-off tail stays a piece.
    ByteVector broken = {0x01, 0xF0, 0x43, 0xF0, 0x43, 0x10, 0xF7, 0xF0, 0x43};
    // Trace: the stray 01 before any F0 is a piece of its own, F0 43 ends at the next F0, F0 43 10
    // F7 is whole, and the unterminated F0 43 at the end is kept as it is.
    EXPECT_EQ(copies(splitSysEx(broken)),
              (std::vector<ByteVector>{{0x01}, {0xF0, 0x43}, {0xF0, 0x43, 0x10, 0xF7}, {0xF0, 0x43}}));
    // An empty buffer yields no pieces at all, not one empty piece.
    EXPECT_TRUE(splitSysEx({}).empty());
}

TEST(SysExAssembler, PiecesOf256BytesJoinIntoOneMessageAtItsEnd)
{
    ByteVector message = sysExOfLength(32768);
    SysExAssembler assembler;
    // The loop stops while at + 256 < 32768, so it adds the 127 pieces starting at 0 to 32256;
    // none holds the F7, so none completes a message.
    for (std::size_t at = 0; at + 256 < message.size(); at += 256)
        ASSERT_TRUE(assembler.add(Bytes(message).subspan(at, 256)).empty()) << "at " << at;

    // The last piece, starting at 32512, holds the F7; only now does the assembler return the
    // whole 32768-byte message.
    auto complete = assembler.add(Bytes(message).subspan(message.size() - 256));
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0], message);
}

TEST(SysExAssembler, BrokenInputIsDroppedAndTheNextMessageStillArrives)
{
    struct Case {
        const char* what;
        ByteVector input;
        std::vector<ByteVector> expected;
    };
    const Case cases[] = {
        {"two messages in one piece", {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}, {{0xF0, 0x01, 0xF7}, {0xF0, 0x02, 0xF7}}},
        {"a new F0 abandons the unfinished message", {0xF0, 0x01, 0xF0, 0x02, 0xF7}, {{0xF0, 0x02, 0xF7}}},
        {"a status byte abandons it", {0xF0, 0x01, 0x90, 0x3C, 0xF7, 0xF0, 0x03, 0xF7}, {{0xF0, 0x03, 0xF7}}},
        {"real-time bytes inside are skipped", {0xF0, 0x01, 0xF8, 0xFE, 0x02, 0xF7}, {{0xF0, 0x01, 0x02, 0xF7}}},
        {"bytes outside a message are ignored", {0x05, 0xF7, 0x06, 0xF0, 0x07, 0xF7}, {{0xF0, 0x07, 0xF7}}},
        {"a message past the limit is dropped", {0xF0, 1, 2, 3, 4, 0xF7, 0xF0, 1, 2, 3, 0xF7},
         {{0xF0, 1, 2, 3, 0xF7}}},
    };
    for (const Case& c : cases) {
        // The limit of 5 counts the whole message including F0 and F7: F0 1 2 3 4 F7 has 6 bytes
        // and is dropped, and F0 1 2 3 F7 has 5 and is kept.
        SysExAssembler assembler(5);
        EXPECT_EQ(assembler.add(c.input), c.expected) << c.what;
    }
}

TEST(ShortMessages, OnlyTheBytesTheStatusCallsForAndOnlyValidOnes)
{
    struct Case {
        std::uint8_t status, data1, data2;
        ByteVector expected;
    };
    const Case cases[] = {
        {0x90, 0x3C, 0x64, {0x90, 0x3C, 0x64}}, {0xBF, 0x4A, 0x40, {0xBF, 0x4A, 0x40}},
        {0xCF, 0x05, 0x33, {0xCF, 0x05}},        {0xD0, 0x10, 0x00, {0xD0, 0x10}},
        {0xE0, 0x00, 0x40, {0xE0, 0x00, 0x40}}, {0xF2, 0x01, 0x02, {0xF2, 0x01, 0x02}},
        {0xF3, 0x04, 0x00, {0xF3, 0x04}},        {0xF8, 0x12, 0x34, {0xF8}},
        {0xFE, 0x00, 0x00, {0xFE}},
        // refused: a data byte as status, SysEx bytes, data bytes over 7F
        {0x3C, 0x00, 0x00, {}}, {0xF0, 0x43, 0x00, {}}, {0xF7, 0x00, 0x00, {}},
        {0x90, 0x80, 0x64, {}}, {0x90, 0x3C, 0xFF, {}}, {0xC0, 0x85, 0x00, {}},
    };
    // The status decides how many data bytes are kept: CF and F3 keep one, so the 33 and 00 are
    // dropped, and F8 and FE keep none.
    for (const Case& c : cases)
        EXPECT_EQ(shortMessageBytes(c.status, c.data1, c.data2), c.expected) << std::hex << int(c.status);

    // A cut-off message at the end and stray data bytes give nothing.
    ByteVector run = {0x90, 0x3C, 0x64, 0x05, 0xF8, 0xC3, 0x07, 0xB0, 0x07};
    // Packing puts the status in the low byte and data1 and data2 above it, so 90 3C 64 gives
    // 643C90. Tracing the run: 05 is a stray data byte, F8 stands alone, C3 07 gives 07C3, and the
    // cut-off B0 07 gives nothing.
    EXPECT_EQ(shortMessagesIn(run), (std::vector<std::uint32_t>{0x643C90, 0xF8, 0x07C3}));
}
