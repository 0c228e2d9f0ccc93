// An EG shape chosen on the page reaches the simulated synthesizer's operator, one message per
// changed value in the order the boxes are written.
#include <fstream>
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/recorded_sleep.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"
#include "support/simulated_start.h"
#include "voice/voice_page.h"

using namespace qp;

TEST(EGShapeEndToEnd, PianoOnTheFirstOperatorReachesTheSynthesizer)
{
    test::SettingsHome settings("eg-e2e");
    const auto log = settings.path() / "sim.log";
    // Both MIDI ports name the simulated device, so the form's messages reach the simulator.
    core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
    // Answers come with no delay, and the simulator writes each received message as a line to the
    // log file read below.
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0, .logFile = log.string()}};
    test::ScriptedDialogs dialogs;
    test::RecordedSleep sleeps;
    core::TMainForm form(sim, os::programFolder());
    performance::PerformancePage performancePage(form);
    voice::VoicePage page(form);
    form.Form().show();  // the start-up receives everything
    // 29 runs of the receive-all timer complete the start-up's requests; any dialog raised during
    // them fails the next check.
    test::runTimer(form.Form(), "AllRcvTimer", 29);
    ASSERT_TRUE(dialogs.boxes.empty());
    auto& w = form.Form();
    w.get<ui::PageControl>("RO1V_PageControl").setActivePage(w.get<ui::TabSheet>("Vc_TabSheet"));
    ASSERT_EQ(w.get<ui::TabControl>("Vc_OperatorTab").tabIndex(), 0);

    w.get<ui::ComboBox>("Vc_OpPresetEG").userSelect(1);
    // Queued MIDI events are delivered before the log is read, so the simulator has already logged
    // the preset's messages.
    midi::deliverMidiEvents();

    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 6u);
    // The last six log lines are the Piano messages in box order. In each line the byte before F7
    // is the value, for example 44 is 68.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
              (std::vector<std::string>{"in F0 43 10 5E 60 00 11 00 44 F7", "in F0 43 10 5E 60 00 0D 00 4B F7",
                                        "in F0 43 10 5E 60 00 12 00 50 F7", "in F0 43 10 5E 60 00 0E 00 00 F7",
                                        "in F0 43 10 5E 60 00 13 00 2B F7", "in F0 43 10 5E 60 00 15 00 04 F7"}));
    // Operator 0 of voice 0 lies at byte 112 of its dump: time2, level2, time3, level3, time4, scaling.
    const auto& voice = sim.synth().voice(0);
    // Each stored byte matches the value sent to its address: 0x44 is 68, 0x4B is 75, 0x50 is 80,
    // 0 is 0, 0x2B is 43 and 0x04 is 4.
    EXPECT_EQ((std::array<int, 6>{voice[112 + 0x11], voice[112 + 0x0D], voice[112 + 0x12], voice[112 + 0x0E],
                                  voice[112 + 0x13], voice[112 + 0x15]}),
              (std::array<int, 6>{68, 75, 80, 0, 43, 4}));
    // The simulator must have refused none of the messages.
    EXPECT_TRUE(sim.synth().refused().empty());
}
