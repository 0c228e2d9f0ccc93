// The formant-sequence memory against the simulated synthesizer: the start-up receive-all
// from a synthesizer that keeps sequences, then a write and a test that it takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include "protocol/fseq_fixture.h"
#include "core/main_form.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_start.h"

namespace fs = std::filesystem;
using namespace qp;

TEST(FseqWithSimulator, StartUpNoticeThenWriteAndTest)
{
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    core::TMainForm form(sim, os::programFolder());
    form.OpenDevices(0, 0, std::nullopt);
    auto run = [&](const char* timer, int ticks) { test::runTimer(form.Form(), timer, ticks); };
    const auto dir = fs::temp_directory_path() / ("qp_fseq_sim_" + std::to_string(::getpid()));
    fs::create_directories(dir);

    // The synthesizer keeps formant sequences: the first receive-all resets the list and asks
    // for the memory to be initialised, without marking anything modified.
    sim.synth().system()[71] = 1;
    form.FseqIntItems[0] = "01: Old";
    form.DataRcvAllClick();
    run("AllRcvTimer", 29);
    EXPECT_EQ(form.Store().SysParam.FseqMemory, 1);
    EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"FSEQ_InitInfoForm"});
    EXPECT_EQ(form.FseqIntItems[0], "01: Store OK !");
    EXPECT_EQ(form.Proto.Modified, 0);
    EXPECT_EQ(form.StartingUp, 0);

    // A sequence of two slots into slot 2, with the device number the synthesizer answers to.
    const auto syx = test::makeSyx({.size = 500, .sizeCode = 1, .name = "SimSeq", .deviceByte = 0x07});
    test::writeBytes(dir / "seq.syx", syx);
    form.FseqIntItemIndex = 1;
    dialogs.chooseFile((dir / "seq.syx").string());
    form.Pfm_Fseq_FseqIntWriteClick();
    run("FSEQTimer", 11);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(sim.synth().refused().empty());
    const std::vector<std::uint8_t> data(syx.begin() + 9, syx.end() - 2);
    EXPECT_EQ(sim.synth().fseqSlot(1).data, data);
    EXPECT_TRUE(sim.synth().fseqSlot(2).continuation);
    EXPECT_EQ(form.FseqIntItems[1], "02: SimSeq");
    EXPECT_EQ(form.FseqIntItems[2], "03: *********");

    // The test goes into the edit buffer.
    const auto other = test::makeSyx({.size = 120, .sizeCode = 0, .name = "Probe"});
    test::writeBytes(dir / "probe.syx", other);
    dialogs.chooseFile((dir / "probe.syx").string());
    form.Pfm_Fseq_FseqTestBtnClick();
    run("FSEQTimer", 11);
    EXPECT_TRUE(sim.synth().refused().empty());
    EXPECT_EQ(sim.synth().fseqEditBuffer(), std::vector<std::uint8_t>(other.begin() + 9, other.end() - 2));
    fs::remove_all(dir);
}
