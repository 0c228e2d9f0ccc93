// The simulated RO1V: its answers, the addressing rule it applies parameter changes by, the dumps
// and formant-sequence files it takes, and the backend around it (delays, answer modes, log,
// keyboard). Expected bytes are worked out by hand from the message formats.
#include "platform/midi/simulator_backend.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "platform/midi/recording_backend.h"

namespace qp::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a bulk dump: F0 43, the device byte, 5E, the data length in two 7-bit bytes, three
// address bytes, the data, a checksum, F7. For 400 data bytes the length bytes are 400 >> 7 = 3
// and 400 & 7F = 16, so the data must have fewer than 16384 bytes.
Bytes dumpMessage(std::uint8_t ah, std::uint8_t am, std::uint8_t al, const Bytes& data, std::uint8_t device = 0)
{
    Bytes m{0xF0, 0x43, device, 0x5E, static_cast<std::uint8_t>(data.size() >> 7),
            static_cast<std::uint8_t>(data.size() & 0x7F), ah, am, al};
    m.insert(m.end(), data.begin(), data.end());
    // The checksum makes the bytes from the length through the checksum sum to a multiple of 128;
    // a sum of 300 leaves 300 % 128 = 44, so the checksum is 84. The outer % 128 turns a remainder
    // of 0 into 0 rather than 128.
    const int sum = std::accumulate(m.begin() + 4, m.end(), 0);
    m.push_back(static_cast<std::uint8_t>((128 - sum % 128) % 128));
    m.push_back(0xF7);
    return m;
}

// A parameter change: device byte 10, the three address bytes, then a high and a low data byte.
Bytes change(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t dh, std::uint8_t dl)
{
    return {0xF0, 0x43, 0x10, 0x5E, ah, am, al, dh, dl, 0xF7};
}

Bytes bytes(std::span<const std::uint8_t> s) { return Bytes(s.begin(), s.end()); }

// n must not exceed the span's size.
std::string text(std::span<const std::uint8_t> s, std::size_t n) { return std::string(s.begin(), s.begin() + n); }

TEST(SimulatedRO1V, AnswersEachRequestWithAWellFormedDumpOfTheBlock)
{
    SimulatedRO1V synth;
    struct Case {
        std::uint8_t ah, am, al;
        std::size_t count;
        std::string name;
    };
    const Case cases[] = {{0x10, 0, 0, 400, "Sim Ensemble"}, {0x40, 0, 0, 608, "Sim Voice1"},
                          {0x43, 0, 0, 608, "Sim Voice4"},   {0x00, 0, 0, 76, ""},
                          {0x11, 0, 5, 400, "Sim Pfm  006"}, {0x51, 0, 0x7F, 608, "Sim Vc 128"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A request with device byte 23 and the block's address; the expected answer at the next
        // lines carries device byte 03.
        const auto answers = synth.receive(Bytes{0xF0, 0x43, 0x23, 0x5E, c.ah, c.am, c.al, 0xF7});
        ASSERT_EQ(answers.size(), 1u);
        const Bytes& m = answers[0];
        // 11 bytes surround the data: 9 header bytes, then the checksum and F7.
        ASSERT_EQ(m.size(), c.count + 11);
        EXPECT_EQ(Bytes(m.begin(), m.begin() + 9),
                  (Bytes{0xF0, 0x43, 0x03, 0x5E, static_cast<std::uint8_t>(c.count >> 7),
                         static_cast<std::uint8_t>(c.count & 0x7F), c.ah, c.am, c.al}));
        // The checksum rule holds: from the length bytes through the checksum, the sum is a
        // multiple of 128.
        EXPECT_EQ(std::accumulate(m.begin() + 4, m.end() - 1, 0) % 128, 0);
        EXPECT_EQ(m.back(), 0xF7);
        // Every byte between F0 and F7 must be a data byte, below 80h.
        for (std::size_t i = 1; i + 1 < m.size(); ++i) EXPECT_LT(m[i], 0x80) << i;
        // Each block's data starts with its name; the system block at address 00 has an empty
        // expected name.
        EXPECT_EQ(std::string(m.begin() + 9, m.begin() + 9 + static_cast<long>(c.name.size())), c.name);
    }
    // Answered requests are not counted as refused.
    EXPECT_TRUE(synth.refused().empty());
    // Blocks it does not have get no answer.
    for (Bytes r : {Bytes{0xF0, 0x43, 0x20, 0x5E, 0x44, 0, 0, 0xF7}, Bytes{0xF0, 0x43, 0x20, 0x5E, 0x10, 0, 1, 0xF7},
                    Bytes{0xF0, 0x43, 0x20, 0x5E, 0x12, 0, 0, 0xF7}})
        EXPECT_TRUE(synth.receive(r).empty());
    // Each of the three requests without an answer is recorded once in refused().
    EXPECT_EQ(synth.refused().size(), 3u);
}

TEST(SimulatedRO1V, ParameterChangesLandByTheAddressingRule)
{
    // The order matters: c.block - Voice0 gives the voice index, and the loop below walks System
    // to Voice3 by value.
    enum Block { System, Performance, Voice0, Voice1, Voice2, Voice3 };
    struct Case {
        const char* what;
        Bytes message;
        Block block;
        // Index into the block's data, and the value expected there.
        std::vector<std::pair<int, int>> bytes;  // data byte, value
    };
    // The indices follow from the cases themselves; for example address 10 01 2A lands at 1 * 128
    // + 2Ah = 170, and part 3's volume at 32 00 0B lands at 192 + 2 * 52 + 11.
    const std::vector<Case> cases = {
        {"the performance channel, a system parameter", change(0x00, 0, 0x09, 0, 0x10), System, {{9, 0x10}}},
        {"the reverb return", change(0x10, 1, 0x2A, 0, 0x21), Performance, {{170, 0x21}}},
        {"the formant-sequence speed, two bytes", change(0x10, 0, 0x18, 0x07, 0x68), Performance, {{24, 7}, {25, 0x68}}},
        {"controller set 8's sources, two bytes", change(0x10, 0, 0x3E, 0x20, 0x41), Performance, {{62, 0x20}, {63, 0x41}}},
        {"a reverb parameter below 60h, two bytes", change(0x10, 0, 0x50, 0x1A, 0x05), Performance, {{80, 0x1A}, {81, 5}}},
        {"a reverb parameter from 60h, one byte", change(0x10, 0, 0x62, 0, 0x22), Performance, {{98, 0x22}}},
        {"a variation parameter, two bytes", change(0x10, 1, 0x06, 0, 0x40), Performance, {{134, 0}, {135, 0x40}}},
        {"an insertion parameter, two bytes", change(0x10, 1, 0x26, 0x01, 0x02), Performance, {{166, 1}, {167, 2}}},
        {"part 3's volume", change(0x32, 0, 0x0B, 0, 0x50), Performance, {{192 + 104 + 11, 0x50}}},
        {"the voice's filter switch, a part parameter", change(0x31, 0, 0x07, 0, 1), Performance, {{192 + 52 + 7, 1}}},
        {"operator 4's attenuation in voice common", change(0x41, 3, 0x2D, 0, 5), Voice1, {{48, 5}}},
        {"the voiced formant-sequence mask", change(0x42, 0, 0x29, 0, 0x05), Voice2, {{41, 5}}},
        {"unvoiced operator 8's last byte", change(0x63, 7, 0x3D, 0, 9), Voice3, {{112 + 434 + 61, 9}}},
        {"a voice name character", change(0x40, 0, 0x09, 0, 'Z'), Voice0, {{9, 'Z'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedRO1V synth;
        // A copy taken before the change, so the result can be compared with the factory state.
        const SimulatedRO1V before = synth;
        // A parameter change gets no answer.
        EXPECT_TRUE(synth.receive(c.message).empty());
        EXPECT_TRUE(synth.refused().empty());
        auto blockOf = [&](const SimulatedRO1V& s) {
            return c.block == System ? bytes(s.system()) : c.block == Performance ? bytes(s.performance())
                                                                                  : bytes(s.voice(c.block - Voice0));
        };
        Bytes expected = blockOf(before);
        // The expected block is the old block with only the listed bytes changed; a two-byte
        // parameter sets two neighbouring bytes.
        for (auto [d, v] : c.bytes) expected[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(v);
        EXPECT_EQ(blockOf(synth), expected);
        // Every other block must stay as it was, so a change cannot spill into the wrong block.
        for (int b = System; b <= Voice3; ++b)
            if (b != c.block) {
                const Block other = static_cast<Block>(b);
                const Bytes now = other == System ? bytes(synth.system()) : other == Performance ? bytes(synth.performance())
                                                                                                  : bytes(synth.voice(b - Voice0));
                const Bytes was = other == System ? bytes(before.system()) : other == Performance ? bytes(before.performance())
                                                                                                   : bytes(before.voice(b - Voice0));
                EXPECT_EQ(now, was) << "block " << b;
            }
    }
}

TEST(SimulatedRO1V, RefusesParameterChangesOutsideItsMap)
{
    const Bytes refused[] = {
        change(0x10, 0, 0x10, 0x01, 0x00),  // a one-byte parameter with a high byte
        change(0x10, 0, 0x19, 0x00, 0x05),  // the low half of the speed on its own
        change(0x10, 1, 0x40, 0x00, 0x05),  // past the performance common block
        change(0x30, 0, 0x34, 0x00, 0x05),  // past a part's 52 bytes
        change(0x34, 0, 0x00, 0x00, 0x05),  // a fifth part
        change(0x40, 1, 0x10, 0x00, 0x05),  // an operator in voice common, not the attenuation
        change(0x40, 8, 0x2D, 0x00, 0x05),  // a ninth operator's attenuation
        change(0x60, 0, 0x3E, 0x00, 0x05),  // past an operator's 62 bytes
        change(0x00, 0, 0x4C, 0x00, 0x05),  // past the system block
        change(0x10, 0, 0x10, 0x00, 0x85),  // a data byte over 7Fh
        {0xF0, 0x43, 0x10, 0x5E, 0x10, 0x00, 0x10, 0x05, 0xF7},  // a byte short
    };
    SimulatedRO1V synth;
    const SimulatedRO1V before = synth;
    for (const Bytes& m : refused) EXPECT_TRUE(synth.receive(m).empty());
    // Each bad change is counted once in refused().
    EXPECT_EQ(synth.refused().size(), std::size(refused));
    // None of the refused changes touched any block.
    EXPECT_EQ(bytes(synth.performance()), bytes(before.performance()));
    EXPECT_EQ(bytes(synth.voice(0)), bytes(before.voice(0)));
    EXPECT_EQ(bytes(synth.system()), bytes(before.system()));
}

TEST(SimulatedRO1V, BulkDumpsGoToTheEditBuffersAndInternalMemory)
{
    SimulatedRO1V synth;
    // 400, 608 and 76 bytes are the sizes the request test expects for a performance, a voice and
    // the system block.
    Bytes performance(400, 0x11);
    Bytes voice(608, 0x22);
    Bytes system(76, 0x33);
    // The second dump uses device byte 5 and is still accepted, and address low bytes 7E and 3F
    // pick memory slots 126 and 63.
    for (const Bytes& m : {dumpMessage(0x10, 0, 0, performance), dumpMessage(0x11, 0, 0x7E, performance, 5),
                           dumpMessage(0x42, 0, 0, voice), dumpMessage(0x51, 0, 0x3F, voice), dumpMessage(0, 0, 0, system)})
        EXPECT_TRUE(synth.receive(m).empty());
    EXPECT_TRUE(synth.refused().empty());
    EXPECT_EQ(bytes(synth.performance()), performance);
    EXPECT_EQ(bytes(synth.performanceMemory(126)), performance);
    EXPECT_EQ(bytes(synth.voice(2)), voice);
    EXPECT_EQ(bytes(synth.voiceMemory(63)), voice);
    EXPECT_EQ(bytes(synth.system()), system);
    // Voice 1 was not dumped and keeps its factory name; the voice names count from 1, so voice(1)
    // is "Sim Voice2".
    EXPECT_EQ(text(synth.voice(1), 10), "Sim Voice2");

    // Damaged or misaddressed dumps change nothing.
    Bytes badSum = dumpMessage(0x40, 0, 0, voice);
    // Flips the low bit of the checksum, which breaks the sum by one.
    badSum[badSum.size() - 2] ^= 1;
    Bytes noEnd = dumpMessage(0x40, 0, 0, voice);
    noEnd.back() = 0x00;
    const SimulatedRO1V before = synth;
    // Refused in turn: a bad checksum, no F7, performance-sized data at a voice address, voice
    // address 44, voice data at a performance memory address, and a dump cut to 100 bytes.
    const Bytes refused[] = {badSum, noEnd, dumpMessage(0x40, 0, 0, performance), dumpMessage(0x44, 0, 0, voice),
                             dumpMessage(0x11, 0, 0, voice), Bytes(badSum.begin(), badSum.begin() + 100)};
    for (const Bytes& m : refused) EXPECT_TRUE(synth.receive(m).empty());
    EXPECT_EQ(synth.refused().size(), std::size(refused));
    // Nothing a refused dump carried reached the edit buffer or memory.
    EXPECT_EQ(bytes(synth.voice(0)), bytes(before.voice(0)));
    EXPECT_EQ(bytes(synth.performanceMemory(0)), bytes(before.performanceMemory(0)));
}

TEST(SimulatedRO1V, FormantSequenceFilesFillTheEditBufferOrSlots)
{
    Bytes sequence(64, 0);
    // The first 8 data bytes hold the name.
    for (std::size_t i = 0; i < 8; ++i) sequence[i] = static_cast<std::uint8_t>("Vowels 1"[i]);
    sequence[36 - 9] = 2;  // header byte 36: two further slots
    SimulatedRO1V synth;
    // Address 61 00 02 writes slot 2, and 60 00 00 writes the edit buffer.
    EXPECT_TRUE(synth.receive(dumpMessage(0x61, 0, 2, sequence)).empty());
    EXPECT_TRUE(synth.receive(dumpMessage(0x60, 0, 0, sequence)).empty());
    EXPECT_TRUE(synth.refused().empty());
    EXPECT_EQ(synth.fseqSlot(2).data, sequence);
    // The two further slots the header asks for are marked as continuations of slot 2.
    EXPECT_TRUE(synth.fseqSlot(3).continuation);
    EXPECT_TRUE(synth.fseqSlot(4).continuation);
    // Slot 5 lies past the sequence and is left empty, with no continuation mark.
    EXPECT_TRUE(synth.fseqSlot(5).data.empty() && !synth.fseqSlot(5).continuation);
    EXPECT_EQ(synth.fseqEditBuffer(), sequence);

    // Running past slot 6, or a seventh slot, is refused.
    EXPECT_TRUE(synth.receive(dumpMessage(0x61, 0, 4, sequence)).empty());
    EXPECT_TRUE(synth.receive(dumpMessage(0x61, 0, 6, sequence)).empty());
    // Both dumps are refused, and slot 4 keeps the continuation mark from the first dump instead
    // of being overwritten.
    EXPECT_EQ(synth.refused().size(), 2u);
    EXPECT_TRUE(synth.fseqSlot(4).continuation);
}

TEST(SimulatedRO1V, StartsFromAnImageOfDumps)
{
    Bytes performance(400, 0);
    for (std::size_t i = 0; i < 12; ++i) performance[i] = static_cast<std::uint8_t>("From A File "[i]);
    Bytes image = dumpMessage(0x10, 0, 0, performance);
    const Bytes voice = dumpMessage(0x51, 0, 9, Bytes(608, 0x41));
    image.insert(image.end(), voice.begin(), voice.end());
    // The process id in the name keeps parallel test runs from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("qp_sim_image_" + std::to_string(::getpid()) + ".syx");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));
    // Options: the answer delay, then the image file, then the log file; empty means none.
    SimulatorBackend sim({30, path.string(), ""});
    // The file is removed right after construction, so the image must have been read while the
    // backend was built.
    std::filesystem::remove(path);
    EXPECT_EQ(text(sim.synth().performance(), 12), "From A File ");
    EXPECT_EQ(text(sim.synth().voiceMemory(9), 10), "AAAAAAAAAA");
    // Voice 0 is not in the image and keeps its factory name.
    EXPECT_EQ(text(sim.synth().voice(0), 10), "Sim Voice1");

    // A parameter change is no image.
    SimulatedRO1V synth;
    // loadImage rejects a parameter change and leaves performance byte 16 at its factory value of
    // 110.
    EXPECT_FALSE(synth.loadImage(change(0x10, 0, 0x10, 0, 0x40)));
    EXPECT_EQ(synth.performance()[16], 110);
    // The same image loads directly into a fresh synthesizer.
    EXPECT_TRUE(synth.loadImage(image));
}

// ---- the backend ------------------------------------------------------------------------------

struct Received {
    std::vector<Bytes> sysEx;
    std::vector<std::uint32_t> shortMessages;
    InputHandlers handlers()
    {
        return {[this](std::uint32_t m) { shortMessages.push_back(m); },
                [this](ReceiveBuffer b) { sysEx.emplace_back(b.data.begin(), b.data.begin() + b.bytesRecorded); }};
    }
};

class SimulatorBackendTest : public ::testing::Test {
protected:
    // By default there is no delay, no image and no log. Input 0 and output 0 are opened and the
    // input started, but no buffer is queued yet.
    explicit SimulatorBackendTest(SimulatorBackend::Options options = {0, "", ""}) : sim(std::move(options))
    {
        in = sim.openInput(0, received.handlers()).port;
        out = sim.openOutput(0).port;
        in->start();
    }

    const Bytes performanceRequest{0xF0, 0x43, 0x20, 0x5E, 0x10, 0x00, 0x00, 0xF7};

    SimulatorBackend sim;
    Received received;
    std::unique_ptr<MidiInput> in;
    std::unique_ptr<MidiOutput> out;
};

TEST_F(SimulatorBackendTest, ListsTheSynthesizerAndTheKeyboard)
{
    ASSERT_EQ(sim.inputDevices().size(), 2u);
    EXPECT_EQ(sim.inputDevices()[0].name, "Simulated RO1V");
    EXPECT_EQ(sim.inputDevices()[1].name, "Simulated Keyboard");
    ASSERT_EQ(sim.outputDevices().size(), 1u);
    EXPECT_EQ(sim.outputDevices()[0].name, "Simulated RO1V");
    EXPECT_TRUE(sim.unavailableReason().empty());
    // An index past the listed devices yields a null port.
    EXPECT_EQ(sim.openInput(2, {}).port, nullptr);
    EXPECT_EQ(sim.openOutput(1).port, nullptr);
}

TEST_F(SimulatorBackendTest, AnswersOnTheEventLoopIntoAQueuedBuffer)
{
    // With no buffer queued, the answer is lost rather than kept for later.
    out->sendSysEx(performanceRequest);  // no buffer queued: lost, as on a real input
    deliverMidiEvents();
    EXPECT_TRUE(received.sysEx.empty());

    in->addBuffer(32768);
    out->sendSysEx(performanceRequest);
    // The answer is not delivered from inside the send call.
    EXPECT_TRUE(received.sysEx.empty()) << "answered from inside the send";
    deliverMidiEvents();
    ASSERT_EQ(received.sysEx.size(), 1u);
    // The answer is the synthesizer's own dump of the performance block.
    EXPECT_EQ(received.sysEx[0], sim.synth().dump(0x10, 0, 0));
}

TEST_F(SimulatorBackendTest, AnswersAfterItsDelayWithoutBlocking)
{
    // With a delay of 40 ms the first delivery is still empty; qWaitFor then keeps delivering
    // until the answer comes or its default timeout runs out.
    sim.setAnswerDelay(40);
    in->addBuffer(32768);
    out->sendSysEx(performanceRequest);
    deliverMidiEvents();
    EXPECT_TRUE(received.sysEx.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        deliverMidiEvents();
        return !received.sysEx.empty();
    }));
}

TEST_F(SimulatorBackendTest, AnswerModes)
{
    const Bytes right = sim.synth().dump(0x10, 0, 0);
    // ask stops the input, which hands back any unused buffer, then clears what was received and
    // starts again with one fresh buffer, so each mode is judged on a single request.
    auto ask = [&] {
        in->reset();  // hands back an unused buffer empty
        deliverMidiEvents();
        received.sysEx.clear();
        in->start();
        in->addBuffer(32768);
        out->sendSysEx(performanceRequest);
        deliverMidiEvents();
    };

    sim.setAnswerMode(AnswerMode::Silent);
    ask();
    EXPECT_TRUE(received.sysEx.empty());

    sim.setAnswerMode(AnswerMode::BrokenChecksum);
    ask();
    ASSERT_EQ(received.sysEx.size(), 1u);
    Bytes broken = right;
    // Byte 409 comes after 9 header bytes and 400 data bytes, so it is the checksum; this mode
    // adds 1 to it, modulo 128.
    broken[409] = (broken[409] + 1) & 0x7F;
    EXPECT_EQ(received.sysEx[0], broken);

    sim.setAnswerMode(AnswerMode::WrongBlock);
    ask();
    ASSERT_EQ(received.sysEx.size(), 1u);
    // The length bytes 03 10 still say 400, but the address is 11 00 00 instead of the 10 00 00
    // that was asked for.
    EXPECT_EQ(Bytes(received.sysEx[0].begin() + 4, received.sysEx[0].begin() + 9),
              (Bytes{0x03, 0x10, 0x11, 0x00, 0x00}));

    sim.setAnswerMode(AnswerMode::Late);
    ask();
    EXPECT_TRUE(received.sysEx.empty());
    sim.setAnswerMode(AnswerMode::Normal);
    // Held answers come out only on release, even after the mode is back to Normal, and they carry
    // the correct dump.
    sim.releaseLateAnswers();
    deliverMidiEvents();
    ASSERT_EQ(received.sysEx.size(), 1u);
    EXPECT_EQ(received.sysEx[0], right);
}

// A person or a black-box test picks the fault from the environment.
TEST(SimulatorEnvironment, TheAnswerModeComesFromQuillonpadSimAnswer)
{
    struct Case {
        const char* value;  // nullptr: unset
        AnswerMode mode;
        int delayMs;
    };
    // Unset, empty, unknown and wrongly cased values all give Normal with 30 ms; "late" sets no
    // mode of its own but a delay of 8000 ms.
    const Case cases[] = {{nullptr, AnswerMode::Normal, 30},
                          {"normal", AnswerMode::Normal, 30},
                          {"silent", AnswerMode::Silent, 30},
                          {"late", AnswerMode::Normal, 8000},
                          {"broken-checksum", AnswerMode::BrokenChecksum, 30},
                          {"wrong-block", AnswerMode::WrongBlock, 30},
                          {"Silent", AnswerMode::Normal, 30},
                          {"", AnswerMode::Normal, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            setenv("QUILLONPAD_SIM_ANSWER", c.value, 1);
        else
            unsetenv("QUILLONPAD_SIM_ANSWER");
        const auto options = SimulatorBackend::environmentOptions();
        EXPECT_EQ(options.answerMode, c.mode);
        EXPECT_EQ(options.answerDelayMs, c.delayMs);
    }
    // Unset again so no later test picks up the last value.
    unsetenv("QUILLONPAD_SIM_ANSWER");

    // The mode reaches the backend made from the options.
    SimulatorBackend sim({0, "", "", AnswerMode::Silent});
    Received received;
    auto in = sim.openInput(0, received.handlers()).port;
    auto out = sim.openOutput(0).port;
    in->start();
    in->addBuffer(32768);
    out->sendSysEx(Bytes{0xF0, 0x43, 0x20, 0x5E, 0x10, 0x00, 0x00, 0xF7});
    deliverMidiEvents();
    EXPECT_TRUE(received.sysEx.empty());
}

TEST_F(SimulatorBackendTest, TheKeyboardReachesItsInputAndThroughTheThruTheSynthesizer)
{
    Received keys;
    auto keyboard = sim.openInput(1, keys.handlers()).port;
    keyboard->start();
    // A played key reaches only the keyboard's own input until a thru connects it to the
    // synthesizer.
    sim.playKeyboard(0x90, 0x3C, 0x64);
    deliverMidiEvents();
    EXPECT_EQ(keys.shortMessages, (std::vector<std::uint32_t>{packShortMessage(0x90, 0x3C, 0x64)}));
    EXPECT_TRUE(received.shortMessages.empty());
    EXPECT_TRUE(keyboard->connectThru(*out).ok());
    // Connecting twice fails the second time, as does cutting twice.
    EXPECT_FALSE(keyboard->connectThru(*out).ok());
    EXPECT_TRUE(keyboard->disconnectThru(*out).ok());
    EXPECT_FALSE(keyboard->disconnectThru(*out).ok());
    RecordingBackend other;
    other.addOutput("Other");
    auto foreign = other.openOutput(0).port;
    // A thru to an output from another backend is refused.
    EXPECT_FALSE(keyboard->connectThru(*foreign).ok());
}

class SimulatorLogTest : public SimulatorBackendTest {
protected:
    static std::string logPath()
    {
        return (std::filesystem::temp_directory_path() / ("qp_sim_log_" + std::to_string(::getpid()) + ".txt")).string();
    }
    // The log path goes in as the third option; the file is removed after each test.
    SimulatorLogTest() : SimulatorBackendTest({0, "", logPath()}) {}
    ~SimulatorLogTest() override { std::filesystem::remove(logPath()); }

    std::vector<std::string> lines()
    {
        std::ifstream file(logPath());
        std::vector<std::string> all;
        for (std::string line; std::getline(file, line);) all.push_back(line);
        return all;
    }
};

TEST_F(SimulatorLogTest, LogsEveryMessageInAndOutAsHex)
{
    // The system block's answer: 76 bytes from the factory image; the device number 0.
    std::string answer = "out";
    // The expected answer is built before the parameter change below is sent, because that change
    // rewrites system byte 9 and the logged answer comes before it.
    for (std::uint8_t b : sim.synth().dump(0, 0, 0)) {
        char hex[4];
        // Four characters fit a space, two hex digits and the terminator.
        std::snprintf(hex, sizeof hex, " %02X", b);
        answer += hex;
    }
    // The keyboard is opened with no handlers; its thru into the synthesizer is what puts its note
    // into the log.
    auto keyboard = sim.openInput(1, {}).port;
    ASSERT_TRUE(keyboard->connectThru(*out).ok());
    in->addBuffer(32768);
    // One send carries a request for the system block and a parameter change; the log shows them
    // as two lines with the answer between them.
    out->sendSysEx(Bytes{0xF0, 0x43, 0x20, 0x5E, 0x00, 0x00, 0x00, 0xF7, 0xF0, 0x43, 0x10, 0x5E, 0x00, 0x00, 0x09,
                         0x00, 0x0F, 0xF7});
    out->sendShortMessage(0xB0, 0x07, 0x64);
    sim.playKeyboard(0x80, 0x3C, 0x00);
    const auto all = lines();
    // Five lines: the request, its answer, the change, the controller message, and the keyboard
    // note that came through the thru.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], "in F0 43 20 5E 00 00 00 F7");
    // 00 4C gives 76 data bytes, and the answer carries device byte 00.
    EXPECT_EQ(all[1].substr(0, 31), "out F0 43 00 5E 00 4C 00 00 00 ");
    EXPECT_EQ(all[1], answer);
    EXPECT_EQ(all[2], "in F0 43 10 5E 00 00 09 00 0F F7");
    EXPECT_EQ(all[3], "in B0 07 64");
    EXPECT_EQ(all[4], "in 80 3C 00");
}

}  // namespace
}  // namespace qp::midi
