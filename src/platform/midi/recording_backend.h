#pragma once
// A MIDI backend for tests (library qp_midi_testing): named fake devices, a log of
// everything sent, data injected as if it arrived, and open failures on demand.
//
//     qp::midi::RecordingBackend midi;
//     midi.addInput("RO1V In");
//     midi.addOutput("RO1V Out");
//     auto out = midi.openOutput(0).port;
//     ... code under test sends through *out ...
//     EXPECT_EQ(midi.sentMessages(), (std::vector<std::vector<std::uint8_t>>{{0xF0, ...}}));
//
// Injected data reaches the input's handlers through the Qt event loop, as real input
// does; call deliverMidiEvents() (or run the loop) before looking at what arrived.
//
// While the backend lives, pauses taken through qp::os::sleepMs() are recorded in its log,
// in order with the messages, and do not wait. A qp::test::RecordedSleep made after it
// takes the pauses over for its own lifetime.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/midi/midi.h"
#include "platform/os/sleep.h"

namespace qp::midi {

class RecordingBackend : public Backend {
public:
    struct Entry {
        enum class Kind { ShortMessage, SysEx, Pause, Reset, ThruConnected, ThruDisconnected };

        Kind kind = Kind::ShortMessage;
        std::string output;               // the output concerned; empty for a pause
        std::vector<std::uint8_t> bytes;  // ShortMessage, SysEx: the message's bytes
        int ms = 0;                       // Pause
        std::string input;                // ThruConnected, ThruDisconnected: the input

        bool operator==(const Entry&) const = default;
    };

    RecordingBackend();
    ~RecordingBackend() override;

    // Devices are listed in the order they are added; names may repeat.
    void addInput(std::string name);
    void addOutput(std::string name, OutputKind kind = OutputKind::MidiPort);

    // Lists no devices and gives this reason, as a backend without a MIDI system does.
    void setUnavailable(std::string reason);

    // Every open of a device of this name fails with `error`; an empty text lifts it.
    void failOpen(const std::string& name, std::string error);

    // Data arriving at every open input of that name; false when none is open. A SysEx
    // buffer may hold several messages, which arrive one after the other.
    bool injectShortMessage(std::string_view input, std::uint8_t status, std::uint8_t data1 = 0,
                            std::uint8_t data2 = 0);
    bool injectSysEx(std::string_view input, std::span<const std::uint8_t> bytes);

    // Everything sent, in order: each SysEx message of a buffer is an entry of its own.
    const std::vector<Entry>& log() const;
    void clearLog();
    // The bytes of the short and SysEx messages of the log, in order, nothing else.
    std::vector<std::vector<std::uint8_t>> sentMessages() const;
    // Called with each message entry as it is logged, e.g. to answer a request.
    void onSent(std::function<void(const Entry&)> hook);

    bool isOpen(std::string_view name) const;  // an input or an output of that name
    bool isStarted(std::string_view input) const;
    std::size_t queuedBuffers(std::string_view input) const;
    bool isThruConnected(std::string_view input, std::string_view output) const;

    std::string unavailableReason() const override;
    std::vector<InputDevice> inputDevices() override;
    std::vector<OutputDevice> outputDevices() override;
    Opened<MidiInput> openInput(int index, InputHandlers handlers) override;
    Opened<MidiOutput> openOutput(int index) override;

    struct State;

private:
    std::shared_ptr<State> state_;
    os::SleepOverride pauses_;
};

std::ostream& operator<<(std::ostream& out, const RecordingBackend::Entry& entry);

// Hands every MIDI event posted so far to its handlers.
void deliverMidiEvents();

}  // namespace qp::midi
