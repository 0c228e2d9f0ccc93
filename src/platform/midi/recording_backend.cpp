/*
 * A backend that puts nothing on a wire: the caller sets its device lists, open failures and
 * unavailability, and every send, reset, pause and thru change becomes an Entry in a log. Input is
 * injected by name through the InputPort path. The backend, each open port and the pause callback
 * share one State through shared_ptr, so a port can outlive the backend. Ports add themselves to
 * State's open lists when built, and on destruction remove themselves and every thru link they
 * belong to; injection and the status queries walk those lists.
 */
#include "platform/midi/recording_backend.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "platform/midi/input_port.h"
#include "platform/midi/midi_stream.h"

namespace qp::midi {

// Declared ahead because State holds pointers to both types before their classes are defined.
class RecordingInput;
class RecordingOutput;
using Entry = RecordingBackend::Entry;

struct RecordingBackend::State {
    std::vector<InputDevice> inputs;
    std::vector<OutputDevice> outputs;
    std::string unavailable;
    // Maps a device name to the error that opening it returns; failOpen keeps only non-empty texts
    // here.
    std::map<std::string, std::string, std::less<>> openFailures;

    std::vector<Entry> log;
    std::function<void(const Entry&)> onSent;

    // Pointers to ports owned by the callers of openInput/openOutput; each port erases itself in
    // its destructor, so the lists hold only live ports.
    std::vector<RecordingInput*> openInputs;
    std::vector<RecordingOutput*> openOutputs;
    // Input/output pairs; connectThru refuses a pair already present, so each pair appears at most
    // once.
    std::vector<std::pair<RecordingInput*, RecordingOutput*>> thru;

    void record(Entry entry)
    {
        log.push_back(std::move(entry));
        Entry::Kind kind = log.back().kind;
        if (onSent && (kind == Entry::Kind::ShortMessage || kind == Entry::Kind::SysEx)) {
            // Pauses, resets and thru changes never reach the hook. A sending hook pushes onto
            // log, which can reallocate and invalidate log.back().
            Entry copy = log.back();  // the hook may send, and so grow the log
            onSent(copy);
        }
    }

    void cutThru(RecordingInput* input, RecordingOutput* output);
};

class RecordingOutput : public MidiOutput {
public:
    RecordingOutput(std::shared_ptr<RecordingBackend::State> state, std::string name)
        : state_(std::move(state)), name_(std::move(name))
    {
        state_->openOutputs.push_back(this);
    }

    ~RecordingOutput() override
    {
        // Cut first, so a ThruDisconnected entry is logged for each of this output's links while
        // both ports still exist.
        state_->cutThru(nullptr, this);
        std::erase(state_->openOutputs, this);
    }

    const std::string& name() const override { return name_; }

    bool sendShortMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override
    {
        std::vector<std::uint8_t> bytes = shortMessageBytes(status, data1, data2);
        if (bytes.empty()) return false;
        // An invalid message leaves no entry, only the false return.
        state_->record({Entry::Kind::ShortMessage, name_, std::move(bytes), 0, {}});
        return true;
    }

    void sendSysEx(std::span<const std::uint8_t> bytes) override
    {
        // One entry per message: a buffer holding two F0 … F7 messages logs two SysEx entries, and
        // an empty buffer logs none.
        for (Bytes message : splitSysEx(bytes))
            state_->record({Entry::Kind::SysEx, name_, {message.begin(), message.end()}, 0, {}});
    }

    void reset() override { state_->record({Entry::Kind::Reset, name_, {}, 0, {}}); }

private:
    std::shared_ptr<RecordingBackend::State> state_;
    std::string name_;
};

class RecordingInput : public InputPort {
public:
    RecordingInput(std::shared_ptr<RecordingBackend::State> state, std::string name, InputHandlers handlers)
        : InputPort(std::move(name), std::move(handlers)), state_(std::move(state))
    {
        state_->openInputs.push_back(this);
    }

    ~RecordingInput() override
    {
        state_->cutThru(this, nullptr);
        std::erase(state_->openInputs, this);
    }

    Result connectThru(MidiOutput& output) override
    {
        // An output of another backend type fails the cast and is refused.
        auto* out = dynamic_cast<RecordingOutput*>(&output);
        if (!out) return {"The thru needs an output of the same backend."};
        if (isThruConnectedTo(out)) return {"The thru is already connected."};
        state_->thru.emplace_back(this, out);
        // The output name fills the output field and this input's name the input field, which
        // operator<< prints as input -> output.
        state_->record({Entry::Kind::ThruConnected, out->name(), {}, 0, name()});
        return {};
    }

    Result disconnectThru(MidiOutput& output) override
    {
        auto* out = dynamic_cast<RecordingOutput*>(&output);
        if (!out || !isThruConnectedTo(out)) return {"The thru is not connected."};
        state_->cutThru(this, out);
        return {};
    }

private:
    bool isThruConnectedTo(RecordingOutput* out) const
    {
        // The stored pairs hold non-const pointers, so this must drop its const to compare.
        return std::find(state_->thru.begin(), state_->thru.end(), std::pair{const_cast<RecordingInput*>(this), out}) !=
               state_->thru.end();
    }

    std::shared_ptr<RecordingBackend::State> state_;
};

// Cuts the thru connections of `input` (any when null) to `output` (any when null).
void RecordingBackend::State::cutThru(RecordingInput* input, RecordingOutput* output)
{
    for (auto it = thru.begin(); it != thru.end();) {
        // A null argument matches anything. For example, an input's destructor calls cutThru(this,
        // nullptr) and removes every link of that input.
        if ((!input || it->first == input) && (!output || it->second == output)) {
            // Logged before the erase, while the iterator still points at the link.
            record({Entry::Kind::ThruDisconnected, it->second->name(), {}, 0, it->first->name()});
            it = thru.erase(it);
        } else {
            ++it;
        }
    }
}

RecordingBackend::RecordingBackend()
    : state_(std::make_shared<State>()),
      pauses_([state = state_](int ms) { state->record({Entry::Kind::Pause, {}, {}, ms, {}}); })
{
}

RecordingBackend::~RecordingBackend() = default;

void RecordingBackend::addInput(std::string name) { state_->inputs.push_back({std::move(name)}); }

void RecordingBackend::addOutput(std::string name, OutputKind kind)
{
    state_->outputs.push_back({std::move(name), kind});
}

void RecordingBackend::setUnavailable(std::string reason) { state_->unavailable = std::move(reason); }

void RecordingBackend::failOpen(const std::string& name, std::string error)
{
    // An empty error text removes the failure, so later opens of that name succeed again.
    if (error.empty())
        state_->openFailures.erase(name);
    else
        state_->openFailures[name] = std::move(error);
}

bool RecordingBackend::injectShortMessage(std::string_view input, std::uint8_t status, std::uint8_t data1,
                                          std::uint8_t data2)
{
    bool any = false;
    // Every open input of that name gets the message; whether a handler sees it depends on that
    // input being started at this moment. The result is false only when no input of that name is
    // open.
    for (RecordingInput* in : state_->openInputs) {
        if (in->name() != input) continue;
        in->received(packShortMessage(status, data1, data2));
        any = true;
    }
    return any;
}

bool RecordingBackend::injectSysEx(std::string_view input, std::span<const std::uint8_t> bytes)
{
    bool any = false;
    for (RecordingInput* in : state_->openInputs) {
        if (in->name() != input) continue;
        // Each message is received separately and takes its own receive buffer. For example, three
        // messages with two queued buffers lose the third.
        for (Bytes message : splitSysEx(bytes)) in->receivedSysEx({message.begin(), message.end()});
        any = true;
    }
    return any;
}

const std::vector<Entry>& RecordingBackend::log() const { return state_->log; }

void RecordingBackend::clearLog() { state_->log.clear(); }

std::vector<std::vector<std::uint8_t>> RecordingBackend::sentMessages() const
{
    std::vector<std::vector<std::uint8_t>> messages;
    // Only the bytes of sends, in log order; pauses, resets and thru entries are left out.
    for (const Entry& e : state_->log)
        if (e.kind == Entry::Kind::ShortMessage || e.kind == Entry::Kind::SysEx) messages.push_back(e.bytes);
    return messages;
}

void RecordingBackend::onSent(std::function<void(const Entry&)> hook) { state_->onSent = std::move(hook); }

bool RecordingBackend::isOpen(std::string_view name) const
{
    return std::any_of(state_->openInputs.begin(), state_->openInputs.end(),
                       [&](auto* in) { return in->name() == name; }) ||
           std::any_of(state_->openOutputs.begin(), state_->openOutputs.end(),
                       [&](auto* out) { return out->name() == name; });
}

// True when any open input of that name is started.
bool RecordingBackend::isStarted(std::string_view input) const
{
    return std::any_of(state_->openInputs.begin(), state_->openInputs.end(),
                       [&](auto* in) { return in->name() == input && in->isStarted(); });
}

std::size_t RecordingBackend::queuedBuffers(std::string_view input) const
{
    std::size_t count = 0;
    // Summed over every open input of that name.
    for (RecordingInput* in : state_->openInputs)
        if (in->name() == input) count += in->queuedBuffers();
    return count;
}

bool RecordingBackend::isThruConnected(std::string_view input, std::string_view output) const
{
    return std::any_of(state_->thru.begin(), state_->thru.end(), [&](const auto& link) {
        return link.first->name() == input && link.second->name() == output;
    });
}

std::string RecordingBackend::unavailableReason() const { return state_->unavailable; }

std::vector<InputDevice> RecordingBackend::inputDevices()
{
    // While an unavailable reason is set, both lists come back empty and openError refuses every
    // index.
    return state_->unavailable.empty() ? state_->inputs : std::vector<InputDevice>{};
}

std::vector<OutputDevice> RecordingBackend::outputDevices()
{
    return state_->unavailable.empty() ? state_->outputs : std::vector<OutputDevice>{};
}

namespace {
template <class Device>
std::string openError(const RecordingBackend::State& state, const std::vector<Device>& devices, int index)
{
    // Indexes count into the configured lists; an index outside them, or any index while the
    // backend is unavailable, gives the no-device text.
    if (!state.unavailable.empty() || index < 0 || std::size_t(index) >= devices.size())
        return "There is no MIDI device number " + std::to_string(index) + ".";
    auto failure = state.openFailures.find(devices[index].name);
    // An empty string here means the open succeeds.
    return failure == state.openFailures.end() ? std::string{} : failure->second;
}
}  // namespace

Opened<MidiInput> RecordingBackend::openInput(int index, InputHandlers handlers)
{
    if (std::string error = openError(*state_, state_->inputs, index); !error.empty()) return {nullptr, error};
    // The same device can be opened twice; both ports then carry the name, and injection reaches
    // both.
    return {std::make_unique<RecordingInput>(state_, state_->inputs[index].name, std::move(handlers)), {}};
}

Opened<MidiOutput> RecordingBackend::openOutput(int index)
{
    if (std::string error = openError(*state_, state_->outputs, index); !error.empty()) return {nullptr, error};
    return {std::make_unique<RecordingOutput>(state_, state_->outputs[index].name), {}};
}

std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    // The array follows the order of Entry::Kind, which the cast below indexes directly.
    static const char* const kinds[] = {"short message", "SysEx", "pause", "reset", "thru connected",
                                        "thru disconnected"};
    out << kinds[int(entry.kind)];
    // A pause prints as, for example, "pause 20 ms", with no names or bytes.
    if (entry.kind == Entry::Kind::Pause) return out << ' ' << entry.ms << " ms";
    if (!entry.input.empty()) out << ' ' << entry.input << " ->";
    out << ' ' << entry.output;
    for (std::uint8_t b : entry.bytes) {
        char hex[4];
        // Four chars hold a space, two hex digits and the terminator. For example, a note-on 90 3C
        // 64 sent to output Out prints as "short message Out 90 3C 64".
        std::snprintf(hex, sizeof hex, " %02X", b);
        out << hex;
    }
    return out;
}

// Dispatches the events posted for objects of the calling thread; these include the handler calls
// that inputs opened on it queued, which run here in order.
void deliverMidiEvents() { QCoreApplication::sendPostedEvents(); }

}  // namespace qp::midi
