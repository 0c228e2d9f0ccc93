#include "core/protocol.h"

#include <vector>

namespace qp::core {

void Protocol::SendSysEx(std::span<const uint8_t> buffer)
{
    if (output_ == nullptr || buffer.empty()) return;
    std::vector<uint8_t> copy(buffer.begin(), buffer.end());
    // Only the low four bits: a file whose byte 2 already carries a device number must not
    // carry over into the message-kind bits.
    if (copy.size() > 2) copy[2] = static_cast<uint8_t>((copy[2] & 0xF0) | (DeviceNumber & 0x0F));
    output_->sendSysEx(copy);
}

void Protocol::MarkModified()
{
    Modified = 1;
    CaptionText = kChangedCaption;
    showCaption();
}

void Protocol::ClearModified()
{
    Modified = 0;
    CaptionText = kProductName;
    showCaption();
}

void Protocol::showCaption()
{
    if (captionSink_) captionSink_(CaptionText);
}

}  // namespace qp::core
