#pragma once
// What every backend's input shares: started or stopped, the queue of receive buffers, and
// the hand-over of arriving data to the opening thread's event loop.
#include <deque>
#include <memory>
#include <mutex>

#include "platform/midi/midi.h"

class QObject;

namespace qp::midi {

class InputPort : public MidiInput {
public:
    InputPort(std::string name, InputHandlers handlers);
    ~InputPort() override;

    const std::string& name() const override { return name_; }
    void start() override;
    void stop() override;
    void addBuffer(std::size_t size) override;
    void reset() override;

    bool isStarted() const;
    std::size_t queuedBuffers() const;

    // Called by the backend, from any thread, as data arrives: a short message, or one
    // complete SysEx message. Whether it is taken depends on the state at that moment.
    // The backend must not call them while it destroys the port.
    void received(std::uint32_t packedShortMessage);
    void receivedSysEx(std::vector<std::uint8_t> message);

private:
    void post(std::uint32_t packed);
    void post(ReceiveBuffer buffer);

    std::string name_;
    std::shared_ptr<const InputHandlers> handlers_;
    std::unique_ptr<QObject> context_;  // queued calls die with it when the port closes
    mutable std::mutex mutex_;          // arrival (backend thread) against the calls above
    bool started_ = false;
    std::deque<std::vector<std::uint8_t>> buffers_;
};

}  // namespace qp::midi
