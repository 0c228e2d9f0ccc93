/*
 * Implements the ALSA backend on one shared Sequencer. AlsaBackend caches the sequencer's source
 * and destination lists and opens an AlsaInput or AlsaOutput, each owning one of our own sequencer
 * ports. An output queues messages in a PacedWriter whose callback hands each chunk to
 * Sequencer::send. An input registers a listener, so bytes from the reader thread become packed
 * short messages or assembled SysEx. Thru is a direct sequencer subscription from the input's
 * device to the output's device. Device indexes refer to the lists fetched by the last
 * inputDevices or outputDevices call.
 */
#include "platform/midi/alsa_backend.h"

#include <optional>
#include <system_error>

#include "platform/midi/alsa_sequencer.h"
#include "platform/midi/input_port.h"
#include "platform/midi/paced_output.h"

namespace qp::midi {
namespace {

using alsa::Address;
using alsa::Sequencer;

class AlsaOutput : public MidiOutput {
public:
    // writer_ is declared after seq_ and port_, so both are set before the writer exists and can
    // call its sending lambda.
    AlsaOutput(std::shared_ptr<Sequencer> seq, std::string name, Address device, int port)
        : seq_(std::move(seq)),
          name_(std::move(name)),
          device_(device),
          port_(port),
          writer_(std::in_place, [this](const OutputQueue::Chunk& c) { return seq_->send(port_, c.bytes, c.sysEx); })
    {
    }

    // The writer is reset first, so no chunk can still be sent through a port that has just been
    // deleted.
    ~AlsaOutput() override
    {
        writer_.reset();  // stops sending before the port goes
        seq_->closePort(port_);
    }

    const std::string& name() const override { return name_; }
    Address device() const { return device_; }

    bool sendShortMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override
    {
        std::vector<std::uint8_t> bytes = shortMessageBytes(status, data1, data2);
        // An empty result from shortMessageBytes queues nothing and makes the call return false.
        if (!bytes.empty()) writer_->pushShortMessage(bytes);
        return !bytes.empty();
    }

    void sendSysEx(std::span<const std::uint8_t> bytes) override { writer_->pushSysEx(bytes); }

    // "All notes off" on every channel, instead of whatever was still waiting.
    void reset() override
    {
        std::vector<std::vector<std::uint8_t>> allNotesOff;
        // For example, channel 9 gives B9 7B 00: a control change 123 with value 0. replaceWaiting
        // swaps these sixteen messages in for the queued chunks.
        for (std::uint8_t channel = 0; channel < 16; ++channel)
            allNotesOff.push_back({std::uint8_t(0xB0 | channel), 123, 0});
        writer_->replaceWaiting(allNotesOff);
    }

private:
    std::shared_ptr<Sequencer> seq_;
    std::string name_;
    Address device_;
    int port_;
    std::optional<PacedWriter> writer_;
};

class AlsaInput : public InputPort {
public:
    AlsaInput(std::shared_ptr<Sequencer> seq, std::string name, InputHandlers handlers, Address device, int port)
        : InputPort(std::move(name), std::move(handlers)), seq_(std::move(seq)), device_(device), port_(port)
    {
        // The listener runs on the sequencer's reader thread. The destructor unlistens before
        // anything else is torn down.
        seq_->listen(port_, [this](Bytes bytes, bool sysEx) { arrived(bytes, sysEx); });
    }

    ~AlsaInput() override
    {
        // unlisten returns only when no arrival call is running, so none can touch the assembler
        // or the handlers while the thru subscriptions and the port are removed.
        seq_->unlisten(port_);
        for (Address to : thru_) seq_->unsubscribe(device_, to);
        seq_->closePort(port_);
    }

    Result connectThru(MidiOutput& output) override
    {
        auto* out = dynamic_cast<AlsaOutput*>(&output);
        // Only an AlsaOutput has the sequencer address the subscription needs.
        if (!out) return {"The thru needs an output of the same backend."};
        Result result = seq_->subscribe(device_, out->device());
        // Recorded only on success, so the destructor undoes only subscriptions that were made.
        if (result.ok()) thru_.push_back(out->device());
        return result;
    }

    Result disconnectThru(MidiOutput& output) override
    {
        auto* out = dynamic_cast<AlsaOutput*>(&output);
        if (!out) return {"The thru needs an output of the same backend."};
        Result result = seq_->unsubscribe(device_, out->device());
        // Every entry with the same client and port is forgotten, whether or not the unsubscribe
        // succeeded.
        std::erase_if(thru_, [&](Address a) { return a.client == out->device().client && a.port == out->device().port; });
        return result;
    }

private:
    // On the sequencer's reader thread.
    void arrived(Bytes bytes, bool sysEx)
    {
        if (sysEx) {
            // A SysEx piece may complete zero, one or several messages in the assembler. Other
            // bytes are split into packed short messages.
            for (auto& message : assembler_.add(bytes)) receivedSysEx(std::move(message));
        } else {
            for (std::uint32_t packed : shortMessagesIn(bytes)) received(packed);
        }
    }

    std::shared_ptr<Sequencer> seq_;
    Address device_;
    int port_;
    SysExAssembler assembler_;
    std::vector<Address> thru_;
};

class AlsaBackend : public Backend {
public:
    // When the sequencer cannot be opened, seq_ stays null and unavailable_ holds the reason. The
    // lists are then empty, so every open fails with that reason.
    AlsaBackend() { seq_ = Sequencer::open(unavailable_); }

    std::string unavailableReason() const override { return unavailable_; }

    std::vector<InputDevice> inputDevices() override
    {
        // The list is cached so that a later open by index refers to the same entries the caller
        // was shown.
        sources_ = seq_ ? seq_->sources() : std::vector<alsa::PortEntry>{};
        std::vector<InputDevice> list;
        for (const auto& p : sources_) list.push_back({p.name});
        return list;
    }

    std::vector<OutputDevice> outputDevices() override
    {
        destinations_ = seq_ ? seq_->destinations() : std::vector<alsa::PortEntry>{};
        std::vector<OutputDevice> list;
        for (const auto& p : destinations_)
            list.push_back({p.name, p.synthesizer ? OutputKind::Synthesizer : OutputKind::MidiPort});
        return list;
    }

    Opened<MidiInput> openInput(int index, InputHandlers handlers) override
    {
        // The list is fetched if it was never fetched or came back empty.
        if (sources_.empty()) inputDevices();
        const alsa::PortEntry* device = entry(sources_, index);
        if (!device) return {nullptr, noDevice(index)};
        std::string error;
        int port = seq_->openInputPort(device->address, error);
        if (port < 0) return {nullptr, device->name + ": " + error};
        return {std::make_unique<AlsaInput>(seq_, device->name, std::move(handlers), device->address, port), {}};
    }

    Opened<MidiOutput> openOutput(int index) override
    {
        if (destinations_.empty()) outputDevices();
        const alsa::PortEntry* device = entry(destinations_, index);
        if (!device) return {nullptr, noDevice(index)};
        std::string error;
        int port = seq_->openOutputPort(device->address, error);
        if (port < 0) return {nullptr, device->name + ": " + error};
        // The PacedWriter throws std::system_error when its thread cannot start. The port is
        // closed then so it is not left behind.
        try {
            return {std::make_unique<AlsaOutput>(seq_, device->name, device->address, port), {}};
        } catch (const std::system_error& e) {  // no thread for the writer
            seq_->closePort(port);
            return {nullptr, device->name + ": " + e.what()};
        }
    }

private:
    static const alsa::PortEntry* entry(const std::vector<alsa::PortEntry>& list, int index)
    {
        // A negative or past-the-end index gives null.
        return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
    }

    std::string noDevice(int index) const
    {
        // While the sequencer is unavailable, its reason is returned instead of the index message.
        return unavailable_.empty() ? "There is no MIDI device number " + std::to_string(index) + "." : unavailable_;
    }

    std::string unavailable_;
    std::shared_ptr<Sequencer> seq_;
    std::vector<alsa::PortEntry> sources_, destinations_;
};

}  // namespace

std::unique_ptr<Backend> createAlsaBackend() { return std::make_unique<AlsaBackend>(); }

}  // namespace qp::midi
