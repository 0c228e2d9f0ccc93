#pragma once
// The MIDI choice kept between sessions in the settings file, section "MIDISetting".
#include <filesystem>
#include <string>

namespace qp::core {

struct MidiSettings {
    std::string midiIn;        // "MIDIIN": the synthesizer's input device name
    std::string midiOut;       // "MIDIOUT": the synthesizer's output device name
    std::string midiKeyboard;  // "MIDIKeyboard": the master keyboard's input; empty = none
    int deviceId = 0;          // "DeviceID": 0..15
};

// Missing file or keys read as their defaults; a DeviceID that is not a number from 0 to 15
// reads as 0, as it must never reach a message byte outside its four bits.
MidiSettings readMidiSettings(const std::filesystem::path& iniPath);
bool writeMidiSettings(const std::filesystem::path& iniPath, const MidiSettings& settings);

}  // namespace qp::core
