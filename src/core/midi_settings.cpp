/*
 * Reads and writes the MIDI choice as four keys of the "MIDISetting" section through os::IniFile.
 * Writing loads the file first, replaces these four keys and reports whether the save succeeded.
 */
#include "core/midi_settings.h"

#include "platform/os/ini_file.h"

namespace qp::core {

namespace {
constexpr const char* kSection = "MIDISetting";
}

MidiSettings readMidiSettings(const std::filesystem::path& iniPath)
{
    MidiSettings s;
    // An empty path gives the defaults without opening any file.
    if (iniPath.empty()) return s;
    os::IniFile ini(iniPath);
    ini.load();
    s.midiIn = ini.readString(kSection, "MIDIIN");
    s.midiOut = ini.readString(kSection, "MIDIOUT");
    s.midiKeyboard = ini.readString(kSection, "MIDIKeyboard");
    s.deviceId = ini.readInteger(kSection, "DeviceID", 0);
    // An out-of-range ID such as 16 or -1 falls back to 0.
    if (s.deviceId < 0 || s.deviceId > 15) s.deviceId = 0;
    return s;
}

bool writeMidiSettings(const std::filesystem::path& iniPath, const MidiSettings& settings)
{
    // An empty path writes nothing and reports failure.
    if (iniPath.empty()) return false;
    os::IniFile ini(iniPath);
    ini.load();
    ini.writeString(kSection, "MIDIIN", settings.midiIn);
    ini.writeString(kSection, "MIDIOUT", settings.midiOut);
    ini.writeString(kSection, "MIDIKeyboard", settings.midiKeyboard);
    ini.writeInteger(kSection, "DeviceID", settings.deviceId);
    return ini.save();
}

}  // namespace qp::core
