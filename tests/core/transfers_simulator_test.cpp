// Receive-all and send-all end to end, against the simulated synthesizer, timers ticked by hand.
#include <cstring>
#include <gtest/gtest.h>

#include "protocol/bulk_dump.h"
#include "core/main_form.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_start.h"

using namespace qp;

namespace {

// Runs the form against the simulated synthesizer, which answers requests and keeps its own data
// images, so a whole transfer can be checked by comparing both sides.
struct WithSimulator : ::testing::Test {
    // The answer delay is set to 0; the late-answer case below holds answers back through an
    // answer mode instead.
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;

    WithSimulator()
    {
        form = std::make_unique<core::TMainForm>(sim, os::programFolder());
        form->OpenDevices(0, 0, std::nullopt);
    }
    void run(const char* timer, int ticks) { test::runTimer(form->Form(), timer, ticks); }
    // A dump matches an image when it is exactly the fixed overhead longer and holds the image's
    // bytes from kBulkDumpDataStart on; the bytes around the data are not compared.
    static bool sameData(std::span<const std::uint8_t> dump, std::span<const std::uint8_t> image)
    {
        return dump.size() == image.size() + core::kBulkDumpOverhead &&
               std::equal(image.begin(), image.end(), dump.begin() + core::kBulkDumpDataStart);
    }
    // Every block the editor would send equals the simulator's.
    void expectSameAsSimulator()
    {
        const auto& store = form->Store();
        EXPECT_TRUE(sameData(core::BuildPerformanceDump(store, form->Tables), sim.synth().performance()));
        for (int v = 0; v < 4; ++v) EXPECT_TRUE(sameData(core::BuildVoiceDump(store, v), sim.synth().voice(v))) << v;
        // FseqMemory is received but never sent: compare the system block without it.
        auto system = core::BuildSystemDump(store);
        std::vector<std::uint8_t> image(sim.synth().system().begin(), sim.synth().system().end());
        EXPECT_EQ(store.SysParam.FseqMemory, image[71]);
        // Zeroing that byte in the copy makes the comparison pass only if the built system dump
        // holds 0 there.
        image[71] = 0;
        EXPECT_TRUE(sameData(system, image));
    }
};

}  // namespace

TEST_F(WithSimulator, ReceiveAllTakesTheSynthesizersDataIntoTheStore)
{
    // Precondition: the names differ at first, otherwise equal names after receiving would prove
    // nothing.
    ASSERT_NE(std::memcmp(form->Store().PfmCommon.Name, sim.synth().performance().data(), 12), 0);
    form->DataRcvAllClick();
    // 29 ticks run steps 0 to 28, the whole receive.
    run("AllRcvTimer", 29);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(std::memcmp(form->Store().PfmCommon.Name, sim.synth().performance().data(), 12), 0);
    expectSameAsSimulator();
    // A complete receive clears StartingUp.
    EXPECT_EQ(form->StartingUp, 0);
}

TEST_F(WithSimulator, FailedAnswersStopReceiveAllAtTheFirstStepAndLeaveTheStore)
{
    // Every failure mode runs against the same form, with the store snapshot taken anew for each
    // mode.
    for (auto mode : {midi::AnswerMode::Silent, midi::AnswerMode::Late, midi::AnswerMode::BrokenChecksum,
                      midi::AnswerMode::WrongBlock}) {
        SCOPED_TRACE(static_cast<int>(mode));
        sim.setAnswerMode(mode);
        dialogs.boxes.clear();
        const core::ParameterStore before = form->Store();
        form->DataRcvAllClick();
        // Six ticks reach step 5, where the performance answer is collected; every mode fails
        // there, and answers released afterwards must still not reach the store.
        run("AllRcvTimer", 6);
        sim.releaseLateAnswers();
        midi::deliverMidiEvents();
        EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{"Please connect MIDI cable!"});
        EXPECT_EQ(form->Form().timer("AllRcvTimer").tag(), 5);
        EXPECT_EQ(std::memcmp(&before, &form->Store(), sizeof before), 0);
        // A failed receive keeps StartingUp at 1.
        EXPECT_EQ(form->StartingUp, 1);
        EXPECT_FALSE(form->TransferRunning());
    }
}

TEST_F(WithSimulator, SendAllPutsTheEditorsDataIntoTheSynthesizer)
{
    std::memcpy(form->Store().PfmCommon.Name, "Sent Whole  ", 12);
    // Edited before sending, so the comparison shows the edited values arrived.
    form->Store().Voice[2].Common.Algorithm = 40;
    form->DataSendAllClick();
    run("AllSendTimer", 29);
    // The simulator refused no message.
    EXPECT_TRUE(sim.synth().refused().empty());
    expectSameAsSimulator();
}
