// The main window's dumps: SendBulkDump by kind, and the answer to a request taken through the
// synthesizer's input, first from injected messages, then end to end from the simulated RO1V.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "protocol/bulk_dump.h"
#include "core/main_form.h"
#include "protocol/param_change_templates.h"
#include "protocol/field_units.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"

namespace qp::core {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies any byte range into a vector, so that a built dump, whatever buffer type its builder
// returns, compares directly with a recorded message.
template <class Buffer>
Bytes bytesOf(const Buffer& b)
{
    return Bytes(b.begin(), b.end());
}

// Fixture for the sending and receiving tests: a recording backend with exactly one input and one
// output, and a main window that opens the devices at index 0 before any test sends or injects
// anything.
class SendBulkDumpTest : public ::testing::Test {
protected:
    SendBulkDumpTest()
    {
        midi.addInput("RO1V In");
        midi.addOutput("RO1V Out");
        form = std::make_unique<TMainForm>(midi, os::programFolder());
        form->OpenDevices(0, 0, std::nullopt);
    }

    midi::RecordingBackend midi;
    std::unique_ptr<TMainForm> form;
};

TEST_F(SendBulkDumpTest, EachKindGoesOutWithItsAddressAndTheDeviceNumber)
{
    // The dump builders take no device number, so every expected message is built as is and then
    // has byte 2 replaced by this number in the loop below.
    form->Proto.DeviceNumber = 3;
    // The nine letters and their terminator; kind 52 with number 5 carries voice 2, so this name
    // is what the check after the loop reads at the start of the data.
    std::memcpy(form->Store().Voice[2].Name, "Voice Two", 10);
    const ParameterStore& s = form->Store();
    struct Case {
        int kind, number;
        Bytes expected;
    };
    // Kinds 0 to 3 are voices at 40 to 43, kind 4 the performance at 10, kind 6 a performance
    // memory at 11 00 number, kind 7 the system, and kinds 50 to 53 voice (kind − 50) at 51 00
    // number; for example kind 52, number 5 sends voice 2 at 51 00 05.
    const std::vector<Case> cases = {
        {0, 0, bytesOf(BuildVoiceDump(s, 0, Address{0x40, 0, 0}))},
        {3, 9, bytesOf(BuildVoiceDump(s, 3, Address{0x43, 0, 0}))},
        {4, 0, bytesOf(BuildPerformanceDump(s, form->Tables, Address{0x10, 0, 0}))},
        {6, 126, bytesOf(BuildPerformanceDump(s, form->Tables, Address{0x11, 0, 0x7E}))},
        {7, 0, bytesOf(BuildSystemDump(s))},
        {50, 0, bytesOf(BuildVoiceDump(s, 0, Address{0x51, 0, 0x00}))},
        {52, 5, bytesOf(BuildVoiceDump(s, 2, Address{0x51, 0, 0x05}))},
        {53, 63, bytesOf(BuildVoiceDump(s, 3, Address{0x51, 0, 0x3F}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        midi.clearLog();
        form->SendBulkDump(c.kind, c.number);
        const auto sent = midi.sentMessages();
        ASSERT_EQ(sent.size(), 1u);
        Bytes expected = c.expected;
        // Only byte 2 is patched and the rest must match exactly, so the test depends on the
        // checksum not covering the device number.
        expected[2] = 0x03;
        EXPECT_EQ(sent[0], expected);
    }
    // The memory headers by hand: 11 00 m and 51 00 m, the voice of part 3 in its data.
    midi.clearLog();
    form->SendBulkDump(52, 5);
    const Bytes m = midi.sentMessages().at(0);
    // The first nine bytes run up to and including the three address bytes; the data begins at
    // byte 9.
    EXPECT_EQ(Bytes(m.begin(), m.begin() + 9), (Bytes{0xF0, 0x43, 0x03, 0x5E, 0x04, 0x60, 0x51, 0x00, 0x05}));
    EXPECT_EQ(std::string(m.begin() + 9, m.begin() + 18), "Voice Two");
    midi.clearLog();
    form->SendBulkDump(6, 126);
    const Bytes p = midi.sentMessages().at(0);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 9), (Bytes{0xF0, 0x43, 0x03, 0x5E, 0x03, 0x10, 0x11, 0x00, 0x7E}));
}

// Kinds outside the table and memory numbers outside the accepted range, such as 128 for kind 6 or
// −1 and 200 for the voice memories, must send nothing at all.
TEST_F(SendBulkDumpTest, OtherKindsAndMemoryNumbersSendNothing)
{
    for (auto [kind, number] : {std::pair{5, 0}, {8, 0}, {49, 0}, {54, 0}, {-1, 0}, {6, 128}, {50, -1}, {51, 200}}) {
        form->SendBulkDump(kind, number);
        EXPECT_TRUE(midi.sentMessages().empty()) << kind << " " << number;
    }
}

// ---- receiving ------------------------------------------------------------------------------

class ReceiveBulkDumpTest : public SendBulkDumpTest {
protected:
    // Works on a copy of the store, so the form's own performance is unchanged until a dump is
    // actually taken; the terminator is copied along with the name.
    Bytes performanceNamed(const char* name)
    {
        ParameterStore store = form->Store();
        std::memcpy(store.PfmCommon.Name, name, std::strlen(name) + 1);
        return bytesOf(BuildPerformanceDump(store, form->Tables));
    }
    // Reads the stored name as a C string, so the comparison ends at the first zero byte.
    std::string storedName() { return reinterpret_cast<const char*>(form->Store().PfmCommon.Name); }
};

TEST_F(ReceiveBulkDumpTest, ARefusedMessageQueuesTheBufferAgainSoTheGoodDumpIsStillTaken)
{
    // The block has to be set before the receive starts, because it decides which answer is
    // accepted.
    form->RequestedBlock = kRequestPerformance;
    form->StartSysExReceive();
    Bytes broken = performanceNamed("Broken");
    // A single flipped bit inside the dump; the message must be refused even though its header is
    // correct.
    broken[409] ^= 0x01;
    const Bytes stray = {0xF0, 0x43, 0x10, 0x5E, 0x10, 0x00, 0x10, 0x00, 0x40, 0xF7};
    for (const Bytes& bad : {broken, stray}) {
        midi.injectSysEx("RO1V In", bad);
        midi::deliverMidiEvents();
        EXPECT_EQ(form->BulkReceived, 0);
        EXPECT_EQ(storedName(), "InitPerfrmnc");
        // Each refused message gives its buffer back to the input, so exactly one buffer is
        // waiting for the next answer.
        EXPECT_EQ(midi.queuedBuffers("RO1V In"), 1u);
    }
    midi.injectSysEx("RO1V In", performanceNamed("Received"));
    midi::deliverMidiEvents();
    EXPECT_EQ(form->BulkReceived, 1);
    // The dump carries a twelve-character name field, so "Received" arrives padded with four
    // spaces, the same length as "InitPerfrmnc".
    EXPECT_EQ(storedName(), "Received    ");  // as the dump carries it
    // Once the dump is taken the receive is over, and its buffer is not queued again.
    EXPECT_EQ(midi.queuedBuffers("RO1V In"), 0u);
}

TEST_F(ReceiveBulkDumpTest, ABufferHandedBackByTheCollectingStepIsNotQueuedAgain)
{
    form->RequestedBlock = kRequestPerformance;
    form->StartSysExReceive();
    // Stopping and restarting before any events are delivered: when the first buffer comes back it
    // must not be queued beside the new request's buffer, so the count stays at one.
    form->StopSysExReceive();
    form->StartSysExReceive();  // the next request, before the first buffer came back
    midi::deliverMidiEvents();
    EXPECT_EQ(midi.queuedBuffers("RO1V In"), 1u);
    EXPECT_EQ(form->BulkReceived, 0);

    // Nor is the buffer of a refused message once no request waits any more.
    Bytes broken = performanceNamed("Broken");
    broken[409] ^= 0x01;
    midi.injectSysEx("RO1V In", broken);
    // The receive stops before delivery, so the refused message's buffer finds no waiting request
    // and the count drops to zero.
    form->StopSysExReceive();
    midi::deliverMidiEvents();
    EXPECT_EQ(midi.queuedBuffers("RO1V In"), 0u);
}

// ---- end to end -------------------------------------------------------------------------------

class SimulatedSynthTest : public ::testing::Test {
protected:
    SimulatedSynthTest()
    {
        // With no delay, each answer arrives during the next deliverMidiEvents call inside
        // request().
        sim.setAnswerDelay(0);
        form = std::make_unique<TMainForm>(sim, os::programFolder());
        form->OpenDevices(0, 0, std::nullopt);
    }

    // Asks for a block as the transfers do and lets the answer arrive.
    void request(int block)
    {
        // Reset so that each request is judged by its own answer alone.
        form->BulkReceived = 0;
        form->RequestedBlock = block;
        form->StartSysExReceive();
        BulkDumpRequest r = block == kRequestPerformance ? ParamChangeTemplates::PerformanceRequest
                            : block == kRequestSystem    ? ParamChangeTemplates::SystemRequest
                                                         : ParamChangeTemplates::VoiceRequest;
        // Block numbers below kVoiceCount are voice indices added to byte 4 of the voice template;
        // for example block 2 raises it by 2.
        if (block < kVoiceCount) r[4] = static_cast<uint8_t>(r[4] + block);
        form->SendSysEx(r);
        midi::deliverMidiEvents();
    }

    midi::SimulatorBackend sim;
    std::unique_ptr<TMainForm> form;
};

TEST_F(SimulatedSynthTest, EveryBlockArrivesAsTheSynthesizerHoldsItAndInRange)
{
    for (int block : {kRequestPerformance, 0, 1, 2, 3, kRequestSystem}) {
        request(block);
        EXPECT_EQ(form->BulkReceived, 1) << block;
    }
    const ParameterStore& s = form->Store();
    // Strips the nine header bytes and the last two, leaving only the data that the simulator
    // holds.
    auto data = [](const auto& dump) { return Bytes(dump.begin() + 9, dump.end() - 2); };
    auto held = [](std::span<const uint8_t> b) { return Bytes(b.begin(), b.end()); };
    EXPECT_EQ(data(BuildPerformanceDump(s, form->Tables)), held(sim.synth().performance()));
    for (int v = 0; v < kVoiceCount; ++v) EXPECT_EQ(data(BuildVoiceDump(s, v)), held(sim.synth().voice(v)));
    EXPECT_EQ(data(BuildSystemDump(s)), held(sim.synth().system()));

    // The factory image differs from the editor's initial store and is valid in every field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.PfmCommon.Name)), "Sim Ensemble");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.Voice[3].Name)), "Sim Voice4");
    // Every field that is on the wire and has a place in a dump, names excepted, must lie between
    // its minimum and its maximum.
    for (const auto& f : fieldTable())
        forEachUnit(f, [&](Unit u) {
            if (f.coding == Coding::Name || !isOnWire(s, f, u) || !dumpPlaceOf(s, f, u, &form->Tables)) return;
            const int32_t v = readField(s, f, u);
            int32_t max = f.max;
            // An effect row's maximum depends on the element's parameter kind in the effect type
            // currently selected, not on the field's own maximum.
            if (f.coding == Coding::EffectRow) {
                const auto& type = form->Tables.effectType(effectTypeOf(s.PfmEffect, f.codingParam), f.codingParam);
                max = form->Tables.valueMax(type.ParamKind[u.elem]);
            }
            EXPECT_GE(v, f.min) << f.name << " " << u.index << "/" << u.op << "/" << u.elem;
            EXPECT_LE(v, max) << f.name << " " << u.index << "/" << u.op << "/" << u.elem;
        });
}

TEST_F(SimulatedSynthTest, ASilentBrokenOrWrongAnswerIsNotTaken)
{
    for (auto mode : {midi::AnswerMode::Silent, midi::AnswerMode::BrokenChecksum, midi::AnswerMode::WrongBlock}) {
        SCOPED_TRACE(static_cast<int>(mode));
        sim.setAnswerMode(mode);
        const ParameterStore before = form->Store();
        for (int block : {kRequestPerformance, 1, kRequestSystem}) {
            request(block);
            EXPECT_EQ(form->BulkReceived, 0) << block;
            // Ending each receive and delivering any leftovers keeps one refused answer from
            // reaching the next request.
            form->StopSysExReceive();
            midi::deliverMidiEvents();
        }
        // The whole store is compared byte for byte, so no refused answer may have changed even
        // part of it.
        EXPECT_EQ(std::memcmp(&before, &form->Store(), sizeof before), 0);
    }
}

TEST_F(SimulatedSynthTest, ALateAnswerArrivesWhenReleased)
{
    sim.setAnswerMode(midi::AnswerMode::Late);
    // In Late mode the answer is held back, and the receive is left running, not stopped, so that
    // it can still take the answer once it is released.
    request(kRequestPerformance);
    EXPECT_EQ(form->BulkReceived, 0);
    sim.releaseLateAnswers();
    midi::deliverMidiEvents();
    EXPECT_EQ(form->BulkReceived, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(form->Store().PfmCommon.Name)), "Sim Ensemble");
}

}  // namespace
}  // namespace qp::core
