#pragma once
// The two services that end every edit: SendSysEx puts one message on the synthesizer's output
// with the device number filled in, MarkModified flags the data as changed in the caption.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/midi/midi.h"

namespace qp::core {

inline constexpr std::string_view kProductName = "Quillon Pad";
inline constexpr std::string_view kChangedCaption = "Quillon Pad (Changed)";

class Protocol {
public:
    // Receives every caption the main window is to show.
    using CaptionSink = std::function<void(const std::string&)>;

    int32_t DeviceNumber = 0;  // 0..15
    uint8_t Modified = 0;
    std::string CaptionText{kProductName};  // the caption without any received-message text

    // The synthesizer's output while it is open, else null.
    void setOutput(midi::MidiOutput* output) { output_ = output; }
    void setCaptionSink(CaptionSink sink) { captionSink_ = std::move(sink); }

    // Sends a private copy whose byte 2 carries the device number in its low four bits; the
    // caller's buffer is never changed. Without an open output nothing is sent.
    void SendSysEx(std::span<const uint8_t> buffer);

    void MarkModified();
    // Saving, opening a document and initialising everything make the data unchanged again.
    void ClearModified();

private:
    void showCaption();

    midi::MidiOutput* output_ = nullptr;
    CaptionSink captionSink_;
};

}  // namespace qp::core
