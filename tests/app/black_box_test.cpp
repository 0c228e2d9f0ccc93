// The program as a user runs it, against the simulated synthesizer, watched through the
// simulator's message log. Real time passes here: receive-all takes about 35 s, send-all 15 s.
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/document_write.h"
#include "protocol/document_file.h"
#include "core/midi_settings.h"
#include "protocol/store_init.h"
#include "tables/display_tables.h"
#include "platform/os/settings_folder.h"
#include "program.h"

extern char** environ;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> readLines(const fs::path& p)
{
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::vector<std::string> withPrefix(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

using qp::test::Program;

// Waits until the log holds `count` lines starting with `prefix`, or the time is up.
std::vector<std::string> waitFor(const fs::path& log, const std::string& prefix, size_t count,
                                 std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> lines;
    do {
        std::this_thread::sleep_for(200ms);
        lines = withPrefix(readLines(log), prefix);
    } while (lines.size() < count && std::chrono::steady_clock::now() < until);
    return lines;
}

struct BlackBox : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("qp_blackbox_" + std::to_string(getpid()));
    fs::path program = qp::os::programFolder() / "quillonpad";

    BlackBox()
    {
        fs::remove_all(dir);
        fs::create_directories(dir / "run");
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QUILLONPAD_MIDI", "simulator", 1);
        // The program's settings: the simulated synthesizer, device number 4 ("04" shown).
        qp::core::writeMidiSettings(dir / "QuillonPad" / "quillonpad.INI",
                                    {"Simulated RO1V", "Simulated RO1V", "", 3});
    }
    ~BlackBox() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(BlackBox, StartUpReceivesEveryBlockFromTheSynthesizer)
{
    const auto log = dir / "sim.log";
    setenv("QUILLONPAD_SIM_LOG", log.c_str(), 1);
    Program editor(program, {});
    const auto dumps = waitFor(log, "out F0 43 03 5E", 6, 90s);
    const auto requests = withPrefix(readLines(log), "in F0 43 23 5E");
    EXPECT_EQ(requests, (std::vector<std::string>{
                            "in F0 43 23 5E 10 00 00 F7",
                            "in F0 43 23 5E 40 00 00 F7",
                            "in F0 43 23 5E 41 00 00 F7",
                            "in F0 43 23 5E 42 00 00 F7",
                            "in F0 43 23 5E 43 00 00 F7",
                            "in F0 43 23 5E 00 00 00 F7",
                        }));
    ASSERT_EQ(dumps.size(), 6u);
    // Count and address of each answer: performance, the four voices, system.
    const char* heads[] = {"out F0 43 03 5E 03 10 10 00 00", "out F0 43 03 5E 04 60 40 00 00",
                           "out F0 43 03 5E 04 60 41 00 00", "out F0 43 03 5E 04 60 42 00 00",
                           "out F0 43 03 5E 04 60 43 00 00", "out F0 43 03 5E 00 4C 00 00 00"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dumps[i].rfind(heads[i], 0), 0u) << dumps[i];
    unsetenv("QUILLONPAD_SIM_LOG");
}

TEST_F(BlackBox, ADocumentOnTheCommandLineIsSentWholeWithTheDeviceNumber)
{
    qp::tables::DisplayTables tables;
    qp::tables::InitDisplayTables(tables);
    qp::core::EditorState state;
    qp::core::InitAllData(state, tables);
    std::memcpy(state.Store.PfmCommon.Name, "BlackBox", 9);
    const auto doc = dir / "box.qpd";
    ASSERT_TRUE(qp::core::writeDocument(doc, state.Store));
    const auto log = dir / "send.log";
    setenv("QUILLONPAD_SIM_LOG", log.c_str(), 1);
    Program editor(program, {doc.string()});
    const auto dumps = waitFor(log, "in F0 43 03 5E", 6, 60s);
    ASSERT_GE(dumps.size(), 6u);
    const char* heads[] = {"in F0 43 03 5E 03 10 10 00 00 42 6C 61 63 6B 42 6F 78",
                           "in F0 43 03 5E 04 60 40 00 00", "in F0 43 03 5E 04 60 41 00 00",
                           "in F0 43 03 5E 04 60 42 00 00", "in F0 43 03 5E 04 60 43 00 00",
                           "in F0 43 03 5E 00 4C 00 00 00"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dumps[i].rfind(heads[i], 0), 0u) << dumps[i];
    // Nothing was asked of the synthesizer.
    EXPECT_TRUE(withPrefix(readLines(log), "in F0 43 23").empty());
    unsetenv("QUILLONPAD_SIM_LOG");
}

// Against a synthesizer that does not answer, or answers with a broken checksum, the start-up
// receive-all asks for the performance only, gives up (its failure box is up) and the editor
// goes on running.
TEST_F(BlackBox, AFaultySynthesizerStopsTheStartUpReceiveAllAfterItsFirstRequest)
{
    struct Case {
        const char* answer;
        std::size_t answers;
    };
    for (const Case c : {Case{"silent", 0}, Case{"broken-checksum", 1}}) {
        SCOPED_TRACE(c.answer);
        const auto log = dir / (std::string(c.answer) + ".log");
        setenv("QUILLONPAD_SIM_LOG", log.c_str(), 1);
        setenv("QUILLONPAD_SIM_ANSWER", c.answer, 1);
        Program editor(program, {});
        // Step 5 of receive-all, six seconds after the request, collects nothing.
        std::this_thread::sleep_for(9s);
        const auto lines = readLines(log);
        EXPECT_EQ(withPrefix(lines, "in F0 43 23 5E"), std::vector<std::string>{"in F0 43 23 5E 10 00 00 F7"});
        const auto answers = withPrefix(lines, "out F0 43 03 5E 03 10 10 00 00");
        EXPECT_EQ(answers.size(), c.answers);
        EXPECT_TRUE(editor.running());
    }
    unsetenv("QUILLONPAD_SIM_LOG");
    unsetenv("QUILLONPAD_SIM_ANSWER");
}
