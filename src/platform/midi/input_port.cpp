#include "platform/midi/input_port.h"

#include <QMetaObject>
#include <QObject>
#include <algorithm>

namespace qp::midi {

InputPort::InputPort(std::string name, InputHandlers handlers)
    : name_(std::move(name)),
      handlers_(std::make_shared<const InputHandlers>(std::move(handlers))),
      context_(std::make_unique<QObject>())
{
}

InputPort::~InputPort() = default;

void InputPort::start()
{
    std::lock_guard lock(mutex_);
    started_ = true;
}

void InputPort::stop()
{
    std::lock_guard lock(mutex_);
    started_ = false;
}

bool InputPort::isStarted() const
{
    std::lock_guard lock(mutex_);
    return started_;
}

std::size_t InputPort::queuedBuffers() const
{
    std::lock_guard lock(mutex_);
    return buffers_.size();
}

void InputPort::addBuffer(std::size_t size)
{
    std::lock_guard lock(mutex_);
    buffers_.emplace_back(size, std::uint8_t{0});
}

// Returned buffers travel like received data: the handler sees them in order with the
// other input and never runs from inside reset() itself.
void InputPort::reset()
{
    std::lock_guard lock(mutex_);
    started_ = false;
    for (auto& data : buffers_) post(ReceiveBuffer{std::move(data), 0});
    buffers_.clear();
}

void InputPort::received(std::uint32_t packed)
{
    std::lock_guard lock(mutex_);
    if (started_) post(packed);
}

void InputPort::receivedSysEx(std::vector<std::uint8_t> message)
{
    std::lock_guard lock(mutex_);
    if (!started_ || buffers_.empty()) return;
    ReceiveBuffer buffer{std::move(buffers_.front()), 0};
    buffers_.pop_front();
    buffer.bytesRecorded = std::min(message.size(), buffer.data.size());
    std::copy_n(message.begin(), buffer.bytesRecorded, buffer.data.begin());
    post(std::move(buffer));
}

// Posting happens under the lock, so events queue up in the order the data arrived. The
// call holds the handlers, which may close the port.
void InputPort::post(std::uint32_t packed)
{
    QMetaObject::invokeMethod(
        context_.get(),
        [h = handlers_, packed] {
            if (h->shortMessage) h->shortMessage(packed);
        },
        Qt::QueuedConnection);
}

void InputPort::post(ReceiveBuffer buffer)
{
    QMetaObject::invokeMethod(
        context_.get(),
        [h = handlers_, b = std::move(buffer)]() mutable {
            if (h->sysExBuffer) h->sysExBuffer(std::move(b));
        },
        Qt::QueuedConnection);
}

}  // namespace qp::midi
