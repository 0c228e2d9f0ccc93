// The main window's MIDI devices: the synthesizer's input and output and the master
// keyboard with its thru.
#include <cstdio>

#include "core/main_form.h"

namespace qp::core {

// Both inputs get the same handlers: short messages go to the caption, and SysEx buffers go to
// ParseBulkDump only while it is set.
midi::InputHandlers TMainForm::inputHandlers()
{
    midi::InputHandlers h;
    h.shortMessage = [this](std::uint32_t packed) { ShowReceivedShortMessage(packed); };
    h.sysExBuffer = [this](midi::ReceiveBuffer buffer) {
        if (ParseBulkDump) ParseBulkDump(buffer);
    };
    return h;
}

void TMainForm::OpenSynthMidiIn(int device)
{
    // The old port is released before the device is opened again. If opening fails, the member
    // stays empty and the error text is thrown.
    SynthMidiIn.reset();
    auto opened = midi_.openInput(device, inputHandlers());
    if (!opened.port) throw MidiOpenError(opened.error);
    SynthMidiIn = std::move(opened.port);
}

void TMainForm::OpenKeyboardMidiIn(int device)
{
    KeyboardMidiIn.reset();
    auto opened = midi_.openInput(device, inputHandlers());
    if (!opened.port) throw MidiOpenError(opened.error);
    KeyboardMidiIn = std::move(opened.port);
}

void TMainForm::OpenMidiOut(int device)
{
    // Going through setOutput keeps Proto's output pointer null while no port is held.
    setOutput(nullptr);
    auto opened = midi_.openOutput(device);
    if (!opened.port) throw MidiOpenError(opened.error);
    setOutput(std::move(opened.port));
}

void TMainForm::OpenDevices(std::optional<int> synthIn, std::optional<int> out, std::optional<int> keyboard)
{
    try {
        if (synthIn) OpenSynthMidiIn(*synthIn);
        if (out) OpenMidiOut(*out);
        // The flag is set before the keyboard opens, so a keyboard failure is cleaned up by the
        // catch below.
        MidiOpen = 1;
        if (keyboard) {
            OpenKeyboardMidiIn(*keyboard);
            if (MidiOut) {
                auto r = KeyboardMidiIn->connectThru(*MidiOut);
                if (!r.ok()) throw MidiOpenError(r.error);
            }
            // Set even without an output, because CloseMidiIn releases the keyboard input only
            // while this flag is 1.
            ThruConnected = 1;
            KeyboardMidiIn->start();
        }
    } catch (const MidiOpenError&) {
        // Nothing opened in this attempt stays open, so the setup dialog can open it later.
        KeyboardMidiIn.reset();
        setOutput(nullptr);
        SynthMidiIn.reset();
        MidiOpen = 0;
        ThruConnected = 0;
        SysExInHeader = false;
        throw;
    }
}

void TMainForm::CloseMidiIn()
{
    // Does nothing unless the devices are marked open; the caller clears MidiOpen afterwards.
    if (MidiOpen != 1) return;
    if (SynthMidiIn) {
        SynthMidiIn->stop();
        SynthMidiIn->reset();
    }
    SysExInHeader = false;
    // The keyboard input is stopped before its thru to the output is cut.
    if (ThruConnected == 1) {
        if (KeyboardMidiIn) {
            KeyboardMidiIn->stop();
            if (MidiOut) KeyboardMidiIn->disconnectThru(*MidiOut);
        }
        KeyboardMidiIn.reset();
        ThruConnected = 0;
    }
    SynthMidiIn.reset();
}

void TMainForm::CloseMidiOut()
{
    if (MidiOpen != 1 || !MidiOut) return;
    MidiOut->reset();
    setOutput(nullptr);
}

void TMainForm::StartSysExReceive()
{
    if (!SynthMidiIn) return;
    // Queues one buffer of kSysExReceiveSize before starting the input. RequeueSysExReceive adds
    // another.
    SynthMidiIn->addBuffer(kSysExReceiveSize);
    SynthMidiIn->start();
    SysExInHeader = true;
}

void TMainForm::RequeueSysExReceive()
{
    if (SynthMidiIn) SynthMidiIn->addBuffer(kSysExReceiveSize);
}

void TMainForm::StopSysExReceive()
{
    if (!SynthMidiIn) return;
    SynthMidiIn->stop();
    SynthMidiIn->reset();  // a buffer still queued comes back empty
    SysExInHeader = false;
}

void TMainForm::DisconnectThru()
{
    if (ThruConnected == 1 && KeyboardMidiIn && MidiOut) KeyboardMidiIn->disconnectThru(*MidiOut);
}

void TMainForm::ReconnectThru()
{
    if (ThruConnected == 1 && KeyboardMidiIn && MidiOut) KeyboardMidiIn->connectThru(*MidiOut);
}

void TMainForm::SendNoteOn(int channel, int note, int velocity)
{
    // The status byte is 0x90 plus the channel, so channel 2, note 60, velocity 100 sends 0x92
    // 0x3C 0x64.
    if (MidiOut)
        MidiOut->sendShortMessage(static_cast<std::uint8_t>(0x90 + channel), static_cast<std::uint8_t>(note),
                                  static_cast<std::uint8_t>(velocity));
}

void TMainForm::SendControlChange(int channel, int controller, int value)
{
    if (MidiOut)
        MidiOut->sendShortMessage(static_cast<std::uint8_t>(0xB0 + channel), static_cast<std::uint8_t>(controller),
                                  static_cast<std::uint8_t>(value));
}

void TMainForm::setOutput(std::unique_ptr<midi::MidiOutput> out)
{
    // Proto always gets the new port, or null, so it never keeps a released one.
    MidiOut = std::move(out);
    Proto.setOutput(MidiOut.get());
}

std::optional<std::string> TMainForm::receivedMessageText(std::uint32_t packed)
{
    // The status is in the low byte, then the first and second data bytes. For example, 0x00403C91
    // gives s=0x91, d1=0x3C and d2=0x40.
    const unsigned s = packed & 0xFF;
    const unsigned d1 = (packed >> 8) & 0xFF;
    const unsigned d2 = (packed >> 16) & 0xFF;
    // Timing clock and active sensing arrive constantly, so they leave the caption unchanged.
    if (s == 0xF8 || s == 0xFE) return std::nullopt;
    static const char* const kNames[] = {"NOTE OFF",    "NOTE ON",        "POLY AFTER", "CTRL CHANGE",
                                         "PROG CHANGE", "CH AFTER TOUCH", "PITCH BEND"};
    char text[96];
    // For channel messages, (s >> 4) - 8 maps 0x8..0xE to the names 0..6. 0x91 3C 40 reads "CH 2
    // NOTE ON 3C 40" after 20 spaces. Other status bytes show as three hex bytes.
    if (s >= 0x80 && s <= 0xEF)
        std::snprintf(text, sizeof text, "%20sReceived MIDI Data : CH %u %s %02X %02X", "", (s & 0x0F) + 1,
                      kNames[(s >> 4) - 8], d1, d2);
    else
        std::snprintf(text, sizeof text, "%02X %02X %02X", s, d1, d2);
    return std::string(text);
}

void TMainForm::ShowReceivedShortMessage(std::uint32_t packed)
{
    // Each message replaces the caption's suffix after Proto.CaptionText.
    if (auto text = receivedMessageText(packed)) window_->setCaption(Proto.CaptionText + *text);
}

}  // namespace qp::core
