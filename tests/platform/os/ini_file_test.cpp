#include "platform/os/ini_file.h"

#include <fstream>
#include <gtest/gtest.h>

#include "platform/os/settings_folder.h"
#include "platform/os/sleep.h"
#include "support/recorded_sleep.h"
#include "support/odd_files.h"

#include <sys/resource.h>

namespace fs = std::filesystem;
using qp::os::IniFile;

namespace {
fs::path tempFile(const char* name)
{
    auto dir = fs::temp_directory_path() / ("qp_ini_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}
}  // namespace

TEST(IniFile, KeysAndSectionsIgnoreCaseAndValuesStayExact)
{
    auto path = tempFile("a.INI");
    {
        std::ofstream f(path);
        f << "[MIDISetting]\r\nMIDIIN=USB MIDI 1:port 0  \r\nmidiout=Out\nDeviceID=5\n";
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("midisetting", "MIDIIN"), "USB MIDI 1:port 0  ");
    EXPECT_EQ(ini.readString("MIDISetting", "MIDIOUT"), "Out");
    EXPECT_EQ(ini.readInteger("MIDISetting", "deviceid", 0), 5);
    EXPECT_EQ(ini.readString("MIDISetting", "MIDIKeyboard", ""), "");
    EXPECT_EQ(ini.readInteger("Other", "DeviceID", 7), 7);
}

TEST(IniFile, BadIntegersReadAsTheDefault)
{
    auto path = tempFile("b.INI");
    {
        std::ofstream f(path);
        f << "[S]\nA=12x\nB=\nC= 3\nD=-4\n";
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readInteger("S", "A", 9), 9);
    EXPECT_EQ(ini.readInteger("S", "B", 9), 9);
    EXPECT_EQ(ini.readInteger("S", "C", 9), 3);
    EXPECT_EQ(ini.readInteger("S", "D", 9), -4);
}

TEST(IniFile, WriteThenReadBackAndMissingFileIsEmpty)
{
    auto path = tempFile("sub/c.INI");
    fs::remove_all(path.parent_path());
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("MIDISetting", "MIDIIN", "none"), "none");
    ini.writeString("MIDISetting", "MIDIIN", " a b ");
    ini.writeInteger("MIDISetting", "DeviceID", 15);
    ini.writeString("midisetting", "midiin", "replaced ");
    ini.writeString("MIDISetting", "Name", "two\nlines\r\n[Evil]");  // must stay one entry
    ASSERT_TRUE(ini.save());

    IniFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.readString("MIDISetting", "MIDIIN"), "replaced ");
    EXPECT_EQ(again.readInteger("MIDISetting", "DeviceID", 0), 15);
    EXPECT_EQ(again.readString("MIDISetting", "Name"), "two lines  [Evil]");
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

// Editors that write UTF-8 often begin the file with a byte-order mark; it is not part of
// the first line.
TEST(IniFile, AByteOrderMarkBeforeTheFirstSectionIsSkipped)
{
    auto path = tempFile("bom.INI");
    {
        std::ofstream f(path, std::ios::binary);
        f << "\xEF\xBB\xBF[MIDISetting]\r\nMIDIIN=In\r\nMIDIOUT=\xEF\xBB\xBFOut\r\n";
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("MIDISetting", "MIDIIN"), "In");
    EXPECT_EQ(ini.readString("MIDISetting", "MIDIOUT"), "\xEF\xBB\xBFOut");  // only the file's first bytes
}

// A line that opens a section head without closing it is neither a head nor a key: as a key
// "[" it would be written back as "[=x]" and read next time as a section "=x".
TEST(IniFile, AHalfSectionHeadIsSkippedAndTheFileReadsBackTheSame)
{
    IniFile ini(tempFile("half.INI"));
    ini.parse("[S]\n[=x]\r\r\nk=1\n");
    EXPECT_EQ(ini.text(), "[S]\nk=1\n\n");
    ASSERT_TRUE(ini.save());
    IniFile again(ini.path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.readString("S", "k"), "1");
    EXPECT_EQ(again.text(), ini.text());
}

// A pipe where the file should be reads as a missing file and is not opened: reading it would
// wait for ever.
TEST(IniFile, APipeReadsAsNoFileUnopened)
{
    qp::test::WatchedFifo fifo(tempFile("pipe.INI"));
    ASSERT_TRUE(fifo.made());
    IniFile ini(fifo.path());
    EXPECT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("MIDISetting", "MIDIIN", "none"), "none");
    EXPECT_FALSE(fifo.openedForReading());
}

// Loading takes time in proportion to the file: 300,000 keys load in well under a second,
// while looking each one up among all those before it would take minutes. The child gets a
// CPU budget far above the first and far below the second.
TEST(IniFile, AGreatManyKeysLoadInLinearTime)
{
    constexpr int kKeys = 300000;
    auto path = tempFile("many.INI");
    {
        std::ofstream f(path, std::ios::binary);
        f << "[Many]\n";
        for (int i = 0; i < kKeys; ++i) f << "Key" << i << "=v" << i << "\n";
        f << "KEY0=last\n[many]\nkey1=again\n";  // the same key and section in other cases
    }
    const auto end = qp::test::runInChild([&] {
        const rlimit cpu{20, 30};
        ::setrlimit(RLIMIT_CPU, &cpu);
        IniFile ini(path);
        if (!ini.load()) return 2;
        const bool ok = ini.readString("many", "key0") == "last" && ini.readString("MANY", "Key1") == "again" &&
                        ini.readString("Many", "key299999") == "v299999" && ini.readString("Many", "Key300000").empty();
        return ok ? 0 : 3;
    });
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
}

TEST(SettingsFolder, CreatedUnderXdgConfigHomeAndIniNamedAfterTheProgram)
{
    auto home = tempFile("xdg");
    fs::remove_all(home);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    auto base = qp::os::settingsBasePath("quillonpad");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(fs::is_directory(home / "QuillonPad"));
    EXPECT_EQ(base, home / "QuillonPad" / "quillonpad");
    EXPECT_EQ(qp::os::settingsFilePath(base), home / "QuillonPad" / "quillonpad.INI");
}

TEST(Sleep, RecordedInsteadOfWaiting)
{
    qp::test::RecordedSleep rec;
    qp::os::sleepMs(1000);
    qp::os::sleepMs(25);
    EXPECT_EQ(rec.pauses, (std::vector<int>{1000, 25}));
}
