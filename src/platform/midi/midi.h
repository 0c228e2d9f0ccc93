#pragma once
// The editor's view of MIDI: device lists, ports that send and receive, and the keyboard
// thru. Backends (ALSA, the recording backend of the tests, a simulated synthesizer) sit
// behind these classes. Plain C++: code that only sends (the parameter store) needs no Qt.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qp::midi {

// A short message as the editor passes it around: status in bits 0..7, the first data
// byte in bits 8..15, the second in bits 16..23; absent data bytes are 0.
constexpr std::uint32_t packShortMessage(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0)
{
    return std::uint32_t{status} | std::uint32_t{data1} << 8 | std::uint32_t{data2} << 16;
}

// Bytes a short message takes on the wire (status included), from its status byte; 0 for
// a byte that does not start a short message (a data byte, F0 or F7).
constexpr std::size_t shortMessageLength(std::uint8_t status)
{
    if (status < 0x80 || status == 0xF0 || status == 0xF7) return 0;
    if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 2 : 3;  // Cn, Dn take one data byte
    if (status == 0xF1 || status == 0xF3) return 2;
    if (status == 0xF2) return 3;
    return 1;
}

enum class OutputKind {
    MidiPort,     // leads out of the computer (a MIDI interface) or to another program
    Synthesizer,  // makes sound inside the computer (a software synth or a sound card's)
};

struct InputDevice {
    std::string name;
};

struct OutputDevice {
    std::string name;
    OutputKind kind = OutputKind::MidiPort;
};

// Outcome of a driver call: empty error text means success.
struct Result {
    std::string error;
    bool ok() const { return error.empty(); }
};

// A receive buffer handed back by an input: `data` has the size it was queued with, the
// first `bytesRecorded` bytes hold what arrived (0 when a reset handed it back).
struct ReceiveBuffer {
    std::vector<std::uint8_t> data;
    std::size_t bytesRecorded = 0;
};

// What an input reports. Both run on the thread that opened the input (the UI thread),
// as events of its Qt event loop, in the order the data arrived.
struct InputHandlers {
    std::function<void(std::uint32_t packedShortMessage)> shortMessage;
    std::function<void(ReceiveBuffer buffer)> sysExBuffer;
};

class MidiOutput;

// An open input. Destroying it closes it: the input stops, its thru is cut, buffers still
// queued are dropped and events not yet delivered are never delivered.
class MidiInput {
public:
    virtual ~MidiInput() = default;
    virtual const std::string& name() const = 0;

    // Short messages (clock and active sensing included) and SysEx reach the handlers only
    // while the input is started; what arrives while it is stopped is lost.
    virtual void start() = 0;
    virtual void stop() = 0;

    // Queues a zeroed receive buffer of `size` bytes. Each buffer takes the first complete
    // SysEx message that arrives after it (cut to its size) and is then handed back; a
    // SysEx message that finds no buffer is lost.
    virtual void addBuffer(std::size_t size) = 0;

    // Stops the input and hands every queued buffer back with no bytes recorded.
    virtual void reset() = 0;

    // The master-keyboard thru: everything arriving at this input also goes straight to
    // `output`, without passing through the editor. The output must come from the same
    // backend.
    virtual Result connectThru(MidiOutput& output) = 0;
    virtual Result disconnectThru(MidiOutput& output) = 0;
};

// An open output. Destroying it closes it; output not yet on the wire is dropped.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    virtual const std::string& name() const = 0;

    // Sends one short message; only the data bytes its status calls for are sent. Refused
    // (false) when the status does not start a short message or a data byte is over 7F.
    virtual bool sendShortMessage(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0) = 0;

    // Sends a buffer of one or several complete SysEx messages, whole and in order, after
    // everything sent before it. Returns at once; the bytes are copied.
    virtual void sendSysEx(std::span<const std::uint8_t> bytes) = 0;

    // Drops output not yet on the wire and turns off sounding notes.
    virtual void reset() = 0;
};

template <class Port>
struct Opened {
    std::unique_ptr<Port> port;  // null when the open failed
    std::string error;           // then the driver's text
};

// One MIDI system. Device indexes refer to the list returned last (listing first when
// nothing was listed yet); names are stable between sessions, so settings can keep them.
class Backend {
public:
    virtual ~Backend() = default;

    // Why the backend offers no devices at all, or empty when it works.
    virtual std::string unavailableReason() const = 0;

    virtual std::vector<InputDevice> inputDevices() = 0;
    virtual std::vector<OutputDevice> outputDevices() = 0;

    virtual Opened<MidiInput> openInput(int index, InputHandlers handlers) = 0;
    virtual Opened<MidiOutput> openOutput(int index) = 0;
};

}  // namespace qp::midi
