/*
 * Tests RecordingBackend, a backend held in memory whose devices are added by name, whose input
 * the test injects, and whose output calls go to a log. Injected input waits in a queue and
 * reaches the handlers only when deliverMidiEvents runs, so each test injects, then delivers, then
 * inspects. SysEx fills the buffers queued with addBuffer, one message per buffer. Input that
 * arrives while the port is stopped, has no buffer, or is closed is lost. Sends, resets, thru
 * changes and the gaps between calls appear in log() in order. An onSent hook can inject an answer
 * to what was sent.
 */
#include "platform/midi/recording_backend.h"

#include <gtest/gtest.h>

#include "platform/os/sleep.h"

using namespace qp::midi;
using ByteVector = std::vector<std::uint8_t>;
using Entry = RecordingBackend::Entry;
using Kind = Entry::Kind;

namespace {

// What the handlers of an input saw, in order: "short 643C90" or "buffer 10/32768".
struct Seen {
    // Handler calls rendered as text, in the order they happened, across every input opened with
    // these handlers.
    std::vector<std::string> events;
    // Buffers handed back, kept whole so a test can check their bytes past bytesRecorded.
    std::vector<ReceiveBuffer> buffers;

    // Both lambdas capture this, so the Seen must outlive every input opened with its handlers.
    InputHandlers handlers()
    {
        return {[this](std::uint32_t packed) {
                    char text[16];
                    // 16 characters fit "short " plus at most eight hex digits and the terminator.
                    std::snprintf(text, sizeof text, "short %X", packed);
                    events.push_back(text);
                },
                [this](ReceiveBuffer b) {
                    // Written as recorded/capacity, for example "buffer 10/32768" for kChange in a
                    // 32 KiB buffer.
                    events.push_back("buffer " + std::to_string(b.bytesRecorded) + "/" + std::to_string(b.data.size()));
                    buffers.push_back(std::move(b));
                }};
    }
};

// Three whole SysEx messages of 8, 10 and 6 bytes; the tests rely on these lengths in
// bytesRecorded checks.
const ByteVector kRequest = {0xF0, 0x43, 0x20, 0x5E, 0x10, 0x00, 0x00, 0xF7};
const ByteVector kChange = {0xF0, 0x43, 0x10, 0x5E, 0x30, 0x00, 0x0B, 0x00, 0x00, 0xF7};
const ByteVector kIdentity = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

class RecordingBackendTest : public ::testing::Test {
protected:
    // The order of adding fixes the indices: input 0 is "RO1V In", input 1 "Keyboard", output 0
    // "RO1V Out", output 1 "Soft Synth".
    RecordingBackendTest()
    {
        midi.addInput("RO1V In");
        midi.addInput("Keyboard");
        midi.addOutput("RO1V Out");
        midi.addOutput("Soft Synth", OutputKind::Synthesizer);
    }

    // Opens and starts at once, because input that arrives before start() is lost, as a later test
    // shows.
    std::unique_ptr<MidiInput> openStarted(int index, Seen& seen)
    {
        auto opened = midi.openInput(index, seen.handlers());
        EXPECT_TRUE(opened.port) << opened.error;
        opened.port->start();
        return std::move(opened.port);
    }

    RecordingBackend midi;
};

}  // namespace

TEST_F(RecordingBackendTest, ListsItsDevicesWithTheirKinds)
{
    ASSERT_EQ(midi.inputDevices().size(), 2u);
    EXPECT_EQ(midi.inputDevices()[1].name, "Keyboard");
    auto outputs = midi.outputDevices();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].kind, OutputKind::MidiPort);
    EXPECT_EQ(outputs[1].name, "Soft Synth");
    EXPECT_EQ(outputs[1].kind, OutputKind::Synthesizer);
    // An empty reason means the backend is available.
    EXPECT_EQ(midi.unavailableReason(), "");

    // Once a reason is set, every device disappears and opening fails, as with a missing
    // sequencer.
    midi.setUnavailable("no sequencer");
    EXPECT_TRUE(midi.inputDevices().empty());
    EXPECT_TRUE(midi.outputDevices().empty());
    EXPECT_EQ(midi.unavailableReason(), "no sequencer");
    EXPECT_FALSE(midi.openOutput(0).port);
}

TEST_F(RecordingBackendTest, InputFromBothInputsReachesTheHandlersInArrivalOrderThroughTheEventLoop)
{
    Seen seen;
    auto synth = openStarted(0, seen);
    auto keyboard = openStarted(1, seen);
    // Only the synthesizer input gets a buffer; its one SysEx fills it.
    synth->addBuffer(32768);

    midi.injectShortMessage("RO1V In", 0x90, 0x3C, 0x64);
    midi.injectSysEx("RO1V In", kChange);
    midi.injectShortMessage("Keyboard", 0xB0, 0x07, 0x64);
    midi.injectShortMessage("RO1V In", 0xF8);  // clock and active sensing are handed on too
    midi.injectShortMessage("Keyboard", 0xFE);
    // Injection only queues; no handler runs until the event loop delivers.
    EXPECT_TRUE(seen.events.empty()) << "nothing is delivered outside the event loop";

    deliverMidiEvents();
    // Messages from both inputs interleave in injection order; clock F8 and active sensing FE
    // reach the short-message handler like any other message.
    EXPECT_EQ(seen.events,
              (std::vector<std::string>{"short 643C90", "buffer 10/32768", "short 6407B0", "short F8", "short FE"}));
}

TEST_F(RecordingBackendTest, AQueuedBufferTakesExactlyOneMessageAndTheNextIsLost)
{
    Seen seen;
    auto synth = openStarted(0, seen);
    synth->addBuffer(32768);

    // Two messages joined in one injection: the buffer takes only the first, and kIdentity has
    // nowhere to go.
    ByteVector two = kChange;
    two.insert(two.end(), kIdentity.begin(), kIdentity.end());
    midi.injectSysEx("RO1V In", two);
    deliverMidiEvents();

    ASSERT_EQ(seen.buffers.size(), 1u);
    const ReceiveBuffer& b = seen.buffers[0];
    // bytesRecorded is 10, the length of kChange, not the 16 bytes injected.
    EXPECT_EQ(b.bytesRecorded, kChange.size());
    ASSERT_EQ(b.data.size(), 32768u);
    EXPECT_EQ(ByteVector(b.data.begin(), b.data.begin() + 10), kChange);
    // The buffer keeps its full capacity, and every byte past the recorded message stays zero.
    EXPECT_TRUE(std::all_of(b.data.begin() + 10, b.data.end(), [](std::uint8_t x) { return x == 0; }));
    // A buffer handed back is no longer queued.
    EXPECT_EQ(midi.queuedBuffers("RO1V In"), 0u);

    // The lost message does not turn up in a buffer queued later; the next one does.
    synth->addBuffer(32768);
    deliverMidiEvents();
    EXPECT_EQ(seen.buffers.size(), 1u);
    midi.injectSysEx("RO1V In", kRequest);
    deliverMidiEvents();
    ASSERT_EQ(seen.buffers.size(), 2u);
    EXPECT_EQ(ByteVector(seen.buffers[1].data.begin(), seen.buffers[1].data.begin() + 8), kRequest);
}

TEST_F(RecordingBackendTest, AMessageLongerThanTheBufferIsCutToItsSize)
{
    Seen seen;
    auto synth = openStarted(0, seen);
    // A buffer of 4 bytes keeps only the first 4 bytes of the 10-byte message, and bytesRecorded
    // says 4.
    synth->addBuffer(4);
    midi.injectSysEx("RO1V In", kChange);
    deliverMidiEvents();
    ASSERT_EQ(seen.buffers.size(), 1u);
    EXPECT_EQ(seen.buffers[0].bytesRecorded, 4u);
    EXPECT_EQ(seen.buffers[0].data, (ByteVector{0xF0, 0x43, 0x10, 0x5E}));
}

TEST_F(RecordingBackendTest, AResetHandsTheBufferBackEmptyAndStopsTheInput)
{
    Seen seen;
    auto synth = openStarted(0, seen);
    synth->addBuffer(32768);
    // reset() stops the input and hands back each queued buffer, but only through the event loop.
    synth->reset();
    EXPECT_TRUE(seen.events.empty()) << "handed back through the event loop, not from inside reset()";
    EXPECT_FALSE(midi.isStarted("RO1V In"));

    midi.injectSysEx("RO1V In", kChange);
    midi.injectShortMessage("RO1V In", 0x90, 0x3C, 0x64);
    deliverMidiEvents();
    // Only the empty buffer comes back, as 0 of 32768; the SysEx and the note injected after reset
    // are both lost.
    ASSERT_EQ(seen.events, (std::vector<std::string>{"buffer 0/32768"}));
    EXPECT_TRUE(std::all_of(seen.buffers[0].data.begin(), seen.buffers[0].data.end(), [](auto x) { return x == 0; }));
}

TEST_F(RecordingBackendTest, WhatArrivesWhileStoppedIsLostEvenIfTheInputStartsBeforeDelivery)
{
    Seen seen;
    auto synth = midi.openInput(0, seen.handlers()).port;
    synth->addBuffer(32768);
    midi.injectShortMessage("RO1V In", 0x90, 0x3C, 0x64);
    midi.injectSysEx("RO1V In", kChange);
    // Starting before delivery does not save input that arrived while stopped; the unused buffer
    // stays queued.
    synth->start();
    deliverMidiEvents();
    EXPECT_TRUE(seen.events.empty());
    EXPECT_EQ(midi.queuedBuffers("RO1V In"), 1u);
}

TEST_F(RecordingBackendTest, ClosingAnInputDropsWhatWasNotYetDelivered)
{
    Seen seen;
    auto synth = openStarted(0, seen);
    synth->addBuffer(32768);
    midi.injectShortMessage("RO1V In", 0x90, 0x3C, 0x64);
    // Stop first, then destroy the port; what was queued but not yet delivered must not reach the
    // handlers afterwards.
    synth->reset();
    synth.reset();
    deliverMidiEvents();
    EXPECT_TRUE(seen.events.empty());
    EXPECT_FALSE(midi.isOpen("RO1V In"));
    // Injecting into a closed input reports failure.
    EXPECT_FALSE(midi.injectShortMessage("RO1V In", 0x90, 0x3C, 0x64));
}

TEST_F(RecordingBackendTest, AHandlerMayCloseItsOwnInput)
{
    // The handler destroys the port it is called for; delivery must then stop for that port, so
    // the second message never arrives and calls stays 1.
    std::unique_ptr<MidiInput> synth;
    int calls = 0;
    synth = midi.openInput(0, {[&](std::uint32_t) {
                                   ++calls;
                                   synth.reset();
                               },
                               {}})
                .port;
    synth->start();
    midi.injectShortMessage("RO1V In", 0x90, 0x3C, 0x64);
    midi.injectShortMessage("RO1V In", 0x80, 0x3C, 0x00);
    deliverMidiEvents();
    EXPECT_EQ(calls, 1);
}

TEST_F(RecordingBackendTest, AnOpenFailureCarriesTheDriverText)
{
    // failOpen makes opening the named device fail with the given text, which open returns as its
    // error.
    midi.failOpen("RO1V Out", "The device is already in use.");
    auto out = midi.openOutput(0);
    EXPECT_FALSE(out.port);
    EXPECT_EQ(out.error, "The device is already in use.");
    EXPECT_FALSE(midi.isOpen("RO1V Out"));

    midi.failOpen("Keyboard", "Keyboard unplugged.");
    Seen seen;
    EXPECT_EQ(midi.openInput(1, seen.handlers()).error, "Keyboard unplugged.");
    EXPECT_TRUE(midi.openInput(0, seen.handlers()).port) << "other devices still open";
    // Index 2 is past the two inputs, so opening it must fail with some error text.
    EXPECT_FALSE(midi.openInput(2, seen.handlers()).error.empty()) << "no such device";

    // An empty text clears the planned failure, and the device opens again.
    midi.failOpen("RO1V Out", "");
    EXPECT_TRUE(midi.openOutput(0).port);
}

TEST_F(RecordingBackendTest, ABufferOfThreeSysExMessagesIsSentAsThreeIntactMessages)
{
    auto out = midi.openOutput(0).port;
    ByteVector buffer;
    for (const ByteVector* m : {&kRequest, &kChange, &kIdentity}) buffer.insert(buffer.end(), m->begin(), m->end());
    // One send of three joined messages is logged as three separate SysEx entries, so the backend
    // splits its buffer into messages.
    out->sendSysEx(buffer);
    EXPECT_EQ(midi.log(), (std::vector<Entry>{{Kind::SysEx, "RO1V Out", kRequest, 0, {}},
                                                 {Kind::SysEx, "RO1V Out", kChange, 0, {}},
                                                 {Kind::SysEx, "RO1V Out", kIdentity, 0, {}}}));
}

TEST_F(RecordingBackendTest, ShortMessagesResetsAndPausesAreLoggedInOrder)
{
    auto out = midi.openOutput(0).port;
    EXPECT_TRUE(out->sendShortMessage(0x9F, 0x3C, 0x00));
    // The one-second gap between sends is logged as a Pause entry of 1000 with no port name.
    qp::os::sleepMs(1000);
    EXPECT_TRUE(out->sendShortMessage(0xC3, 0x05));
    // A message with a data byte over 7F is refused and leaves no log entry.
    EXPECT_FALSE(out->sendShortMessage(0x90, 0x80, 0x40)) << "a data byte over 7F is refused";
    out->reset();
    EXPECT_EQ(midi.log(), (std::vector<Entry>{{Kind::ShortMessage, "RO1V Out", {0x9F, 0x3C, 0x00}, 0, {}},
                                                 {Kind::Pause, "", {}, 1000, {}},
                                                 {Kind::ShortMessage, "RO1V Out", {0xC3, 0x05}, 0, {}},
                                                 {Kind::Reset, "RO1V Out", {}, 0, {}}}));
    // sentMessages keeps only the bytes sent, without pauses or resets.
    EXPECT_EQ(midi.sentMessages(), (std::vector<ByteVector>{{0x9F, 0x3C, 0x00}, {0xC3, 0x05}}));
}

TEST_F(RecordingBackendTest, ASentMessageCanBeAnsweredFromTheHook)
{
    Seen seen;
    auto synth = openStarted(0, seen);
    auto out = midi.openOutput(0).port;
    synth->addBuffer(32768);
    // The hook runs on each logged send and here injects kIdentity as the answer; it arrives only
    // after delivery, as 6 recorded bytes.
    midi.onSent([&](const Entry& e) {
        if (e.bytes == kRequest) midi.injectSysEx("RO1V In", kIdentity);
    });
    out->sendSysEx(kRequest);
    deliverMidiEvents();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"buffer 6/32768"}));
}

TEST_F(RecordingBackendTest, TheThruIsConnectedAndCutAndClosingTheInputCutsIt)
{
    Seen seen;
    auto keyboard = openStarted(1, seen);
    auto out = midi.openOutput(0).port;

    // Thru entries are logged under the output's name, with the input's name in the last field.
    EXPECT_TRUE(keyboard->connectThru(*out).ok());
    EXPECT_TRUE(midi.isThruConnected("Keyboard", "RO1V Out"));
    EXPECT_TRUE(keyboard->disconnectThru(*out).ok());
    EXPECT_FALSE(midi.isThruConnected("Keyboard", "RO1V Out"));
    // Cutting a thru that is not connected fails.
    EXPECT_FALSE(keyboard->disconnectThru(*out).ok()) << "nothing left to cut";

    EXPECT_TRUE(keyboard->connectThru(*out).ok());
    // Destroying the input cuts its thru and logs the disconnect, as the fourth entry shows.
    keyboard.reset();
    EXPECT_FALSE(midi.isThruConnected("Keyboard", "RO1V Out"));
    EXPECT_EQ(midi.log(), (std::vector<Entry>{{Kind::ThruConnected, "RO1V Out", {}, 0, "Keyboard"},
                                                 {Kind::ThruDisconnected, "RO1V Out", {}, 0, "Keyboard"},
                                                 {Kind::ThruConnected, "RO1V Out", {}, 0, "Keyboard"},
                                                 {Kind::ThruDisconnected, "RO1V Out", {}, 0, "Keyboard"}}));
}
