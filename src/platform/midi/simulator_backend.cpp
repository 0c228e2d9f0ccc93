/*
 * Simulates an RO1V synthesizer and a master keyboard as MIDI devices over one shared State. SysEx
 * sent to the output is split into messages and handed to the synthesizer; its replies are altered
 * according to the answer mode and then delivered, either at once or by a timer, to every open
 * input except the keyboard. Inputs register themselves in State on construction and remove
 * themselves, and any thru links that name them, on destruction. Thru links are only recorded: a
 * keyboard note crossing one is logged as received, not played.
 */
#include "platform/midi/simulator_backend.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/midi/input_port.h"
#include "platform/midi/midi_stream.h"

namespace qp::midi {

class SimulatorInput;
class SimulatorOutput;

using Message = std::vector<std::uint8_t>;

// Shared by the backend and every port it opens, so ports may outlive the backend without
// dangling.
struct SimulatorBackend::State {
    SimulatedRO1V synth;
    AnswerMode mode = AnswerMode::Normal;
    int delayMs = 30;
    std::vector<Message> held;
    std::ofstream log;
    // Parent of the answer timers: destroying it with State cancels any answer still pending, so
    // no timer reaches a destroyed State.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();  // pending answers die with it
    std::vector<SimulatorInput*> inputs;
    // Each pair is an input feeding an output; connectThru keeps the pairs unique.
    std::vector<std::pair<SimulatorInput*, SimulatorOutput*>> thru;

    void logLine(const char* direction, Bytes bytes);
    void fromEditor(Bytes message);
    void answer(Message message);
    void send(const Message& message);
    void cutThru(SimulatorInput* input, SimulatorOutput* output);
};

class SimulatorInput : public InputPort {
public:
    SimulatorInput(std::shared_ptr<SimulatorBackend::State> state, std::string_view name, InputHandlers handlers)
        : InputPort(std::string(name), std::move(handlers)), state_(std::move(state))
    {
        // Registration is what lets send() and playKeyboard() reach this input.
        state_->inputs.push_back(this);
    }

    ~SimulatorInput() override
    {
        // A null output matches every link of this input, so all of them go.
        state_->cutThru(this, nullptr);
        std::erase(state_->inputs, this);
    }

    bool isKeyboard() const { return name() == kSimulatedKeyboardName; }

    Result connectThru(MidiOutput& output) override;
    Result disconnectThru(MidiOutput& output) override;

private:
    std::shared_ptr<SimulatorBackend::State> state_;
};

class SimulatorOutput : public MidiOutput {
public:
    explicit SimulatorOutput(std::shared_ptr<SimulatorBackend::State> state)
        : state_(std::move(state)), name_(kSimulatedSynthName)
    {
    }

    ~SimulatorOutput() override { state_->cutThru(nullptr, this); }

    const std::string& name() const override { return name_; }

    bool sendShortMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override
    {
        // The synthesizer does not act on short messages: they are only logged, and an empty
        // result (an invalid message) reports failure.
        const Message bytes = shortMessageBytes(status, data1, data2);
        if (bytes.empty()) return false;
        state_->logLine("in", bytes);
        return true;
    }

    void sendSysEx(std::span<const std::uint8_t> bytes) override
    {
        // A buffer holding several SysEx messages is handled as that many separate messages, in
        // order.
        for (Bytes message : splitSysEx(bytes)) state_->fromEditor(message);
    }

    // Nothing waits on this output's wire.
    void reset() override {}

private:
    std::shared_ptr<SimulatorBackend::State> state_;
    std::string name_;
};

Result SimulatorInput::connectThru(MidiOutput& output)
{
    // A link needs this backend's own output type; any other output is refused.
    auto* out = dynamic_cast<SimulatorOutput*>(&output);
    if (!out) return {"The thru needs an output of the same backend."};
    const std::pair link{this, out};
    if (std::find(state_->thru.begin(), state_->thru.end(), link) != state_->thru.end())
        return {"The thru is already connected."};
    state_->thru.push_back(link);
    return {};
}

Result SimulatorInput::disconnectThru(MidiOutput& output)
{
    auto* out = dynamic_cast<SimulatorOutput*>(&output);
    const std::pair link{this, out};
    // A foreign output casts to null and is reported as not connected.
    if (!out || std::find(state_->thru.begin(), state_->thru.end(), link) == state_->thru.end())
        return {"The thru is not connected."};
    state_->cutThru(this, out);
    return {};
}

void SimulatorBackend::State::logLine(const char* direction, Bytes bytes)
{
    if (!log.is_open()) return;
    std::string line = direction;
    for (std::uint8_t b : bytes) {
        char hex[4];
        // Each byte becomes three characters, blank and two hex digits, e.g. 0x5E gives " 5E"; the
        // fourth element holds the terminator.
        std::snprintf(hex, sizeof hex, " %02X", b);
        line += hex;
    }
    // Flushed each line so the log stays complete even if the process dies.
    log << line << '\n' << std::flush;
}

namespace {

// The block a request did not ask for: another one of the same family where there is one.
Message otherBlock(const SimulatedRO1V& synth, Bytes request)
{
    // Only reached for replies to a request, which receive() answers only at exactly eight bytes
    // (F0 43 2n 5E AH AM AL F7), so bytes 2 and 4 exist. Voice buffers 40 to 43 rotate to the next
    // one, 43 wrapping to 40; the performance gives memory slot 0; anything else gives the
    // performance.
    const std::uint8_t device = request[2] & 0x0F;
    const std::uint8_t ah = request[4];
    if (ah == 0x10) return synth.dump(0x11, 0, 0, device);
    if (ah >= 0x40 && ah < 0x44) return synth.dump(static_cast<std::uint8_t>(0x40 + (ah - 0x40 + 1) % 4), 0, 0, device);
    if (ah == 0x51) return synth.dump(0x40, 0, 0, device);
    return synth.dump(0x10, 0, 0, device);
}

}  // namespace

void SimulatorBackend::State::fromEditor(Bytes message)
{
    logLine("in", message);
    for (Message reply : synth.receive(message)) {
        // Silent and Late skip answer(); the other modes may rewrite the reply first.
        switch (mode) {
        case AnswerMode::Normal: break;
        case AnswerMode::Silent: continue;
        case AnswerMode::Late: held.push_back(std::move(reply)); continue;
        // The byte before F7 is the checksum; adding one within seven bits keeps it a valid data
        // byte, e.g. 7F becomes 00.
        case AnswerMode::BrokenChecksum: reply[reply.size() - 2] = (reply[reply.size() - 2] + 1) & 0x7F; break;
        case AnswerMode::WrongBlock: reply = otherBlock(synth, message); break;
        }
        answer(std::move(reply));
    }
}

void SimulatorBackend::State::answer(Message message)
{
    // With no delay the reply is delivered synchronously, inside the editor's sendSysEx call.
    if (delayMs <= 0) {
        send(message);
        return;
    }
    QTimer::singleShot(delayMs, context.get(), [this, m = std::move(message)] { send(m); });
}

void SimulatorBackend::State::send(const Message& message)
{
    logLine("out", message);
    // The keyboard is a separate device and never hears the synthesizer.
    for (SimulatorInput* in : inputs)
        if (!in->isKeyboard()) in->receivedSysEx(message);
}

void SimulatorBackend::State::cutThru(SimulatorInput* input, SimulatorOutput* output)
{
    std::erase_if(thru, [&](const auto& link) {
        // Null acts as a wildcard: (in, nullptr) removes every link of in, (nullptr, out) every
        // link of out.
        return (!input || link.first == input) && (!output || link.second == output);
    });
}

SimulatorBackend::SimulatorBackend(Options options) : state_(std::make_shared<State>())
{
    state_->delayMs = options.answerDelayMs;
    state_->mode = options.answerMode;
    if (!options.logFile.empty()) {
        // A log that fails to open is reported but not fatal; logLine then writes nothing.
        state_->log.open(options.logFile, std::ios::out | std::ios::trunc);
        if (!state_->log) std::fprintf(stderr, "Simulated RO1V: cannot write the log %s\n", options.logFile.c_str());
    }
    if (!options.imageFile.empty()) {
        std::ifstream in(options.imageFile, std::ios::binary);
        const Message image{std::istreambuf_iterator<char>(in), {}};
        // Reaching end of file is normal; only a stream that stopped for another reason counts as
        // unreadable.
        if (!in.good() && !in.eof())
            std::fprintf(stderr, "Simulated RO1V: cannot read the image %s\n", options.imageFile.c_str());
        else if (!state_->synth.loadImage(image))
            std::fprintf(stderr, "Simulated RO1V: the image %s holds messages that are not dumps of its blocks\n",
                         options.imageFile.c_str());
    }
}

SimulatorBackend::SimulatorBackend() : SimulatorBackend(Options{}) {}

SimulatorBackend::~SimulatorBackend() = default;

SimulatorBackend::Options SimulatorBackend::environmentOptions()
{
    Options options;
    if (const char* image = std::getenv("QUILLONPAD_SIM_IMAGE")) options.imageFile = image;
    if (const char* log = std::getenv("QUILLONPAD_SIM_LOG")) options.logFile = log;
    // An empty value counts as unset.
    if (const char* answer = std::getenv("QUILLONPAD_SIM_ANSWER"); answer && *answer) {
        const std::string_view a = answer;
        // Unknown values are reported and leave the defaults in place.
        if (a == "silent")
            options.answerMode = AnswerMode::Silent;
        else if (a == "late")
            options.answerDelayMs = kLateAnswerMs;  // held answers would never be let go
        else if (a == "broken-checksum")
            options.answerMode = AnswerMode::BrokenChecksum;
        else if (a == "wrong-block")
            options.answerMode = AnswerMode::WrongBlock;
        else if (a != "normal")
            std::fprintf(stderr,
                         "Simulated RO1V: QUILLONPAD_SIM_ANSWER=%s is none of normal, silent, late, broken-checksum, "
                         "wrong-block; answering normally\n",
                         answer);
    }
    return options;
}

SimulatedRO1V& SimulatorBackend::synth() { return state_->synth; }
const SimulatedRO1V& SimulatorBackend::synth() const { return state_->synth; }

void SimulatorBackend::setAnswerMode(AnswerMode mode) { state_->mode = mode; }
void SimulatorBackend::setAnswerDelay(int ms) { state_->delayMs = ms; }

void SimulatorBackend::releaseLateAnswers()
{
    // Moved out first and cleared so the member is empty and held afterwards holds only answers
    // held from now on; the released ones go out with the current delay and ignore the mode.
    auto held = std::move(state_->held);
    state_->held.clear();
    for (auto& m : held) state_->answer(std::move(m));
}

void SimulatorBackend::playKeyboard(std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    const Message bytes = shortMessageBytes(status, data1, data2);
    if (bytes.empty()) return;
    for (SimulatorInput* in : state_->inputs)
        if (in->isKeyboard()) in->received(packShortMessage(status, data1, data2));
    // Logged once per link the keyboard feeds, as the synthesizer receiving the note; nothing else
    // happens to it.
    for (const auto& [in, out] : state_->thru)
        if (in->isKeyboard()) state_->logLine("in", bytes);
}

std::string SimulatorBackend::unavailableReason() const { return {}; }

std::vector<InputDevice> SimulatorBackend::inputDevices()
{
    // Order matters: openInput maps index 0 to the synthesizer and 1 to the keyboard.
    return {{std::string(kSimulatedSynthName)}, {std::string(kSimulatedKeyboardName)}};
}

std::vector<OutputDevice> SimulatorBackend::outputDevices()
{
    return {{std::string(kSimulatedSynthName), OutputKind::MidiPort}};
}

Opened<MidiInput> SimulatorBackend::openInput(int index, InputHandlers handlers)
{
    if (index < 0 || index > 1) return {nullptr, "There is no MIDI device number " + std::to_string(index) + "."};
    const auto name = index == 0 ? kSimulatedSynthName : kSimulatedKeyboardName;
    return {std::make_unique<SimulatorInput>(state_, name, std::move(handlers)), {}};
}

Opened<MidiOutput> SimulatorBackend::openOutput(int index)
{
    // The synthesizer is the only output, so only index 0 opens.
    if (index != 0) return {nullptr, "There is no MIDI device number " + std::to_string(index) + "."};
    return {std::make_unique<SimulatorOutput>(state_), {}};
}

std::unique_ptr<Backend> createSimulatorBackend()
{
    return std::make_unique<SimulatorBackend>(SimulatorBackend::environmentOptions());
}

}  // namespace qp::midi
