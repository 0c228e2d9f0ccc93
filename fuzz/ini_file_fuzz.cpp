// Feeds arbitrary bytes to the settings-file reader as a file's content. Whatever it makes of
// them must be written out as a file that reads back to the same thing, and the editor's four
// settings must read as a string or, for the device number, as a number or the default.
#include <cstdint>
#include <string_view>

#include "platform/os/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qp::os::IniFile ini("unused.INI");
    ini.parse({reinterpret_cast<const char*>(data), size});
    (void)ini.readString("MIDISetting", "MIDIIN");
    (void)ini.readString("MIDISetting", "MIDIOUT");
    (void)ini.readString("MIDISetting", "MIDIKeyboard");
    const int id = ini.readInteger("MIDISetting", "DeviceID", -12345);
    const std::string written = ini.text();

    qp::os::IniFile again("unused.INI");
    again.parse(written);
    if (again.text() != written) __builtin_trap();
    if (again.readInteger("MIDISetting", "DeviceID", -12345) != id) __builtin_trap();
    return 0;
}
