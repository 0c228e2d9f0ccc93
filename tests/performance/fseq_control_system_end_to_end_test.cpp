// The "FSEQ , Control & System" sheet against the simulated synthesizer: what the start-up
// receives is shown, and a controller switch reaches the synthesizer's performance.
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"

using namespace qp;

// The start-up runs against the simulator with no fixture, so what the sheet shows comes from the
// synthesizer's answers rather than from preset values in the store.
TEST(EndToEnd, TheFseqControlSystemSheetShowsTheSynthesizerAndASwitchReachesIt)
{
    test::SettingsHome settings("e2e_sheet");
    // The settings name the simulated synthesizer as both input and output, with device number 0.
    core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
    // With no answer delay, each reply is ready at the next delivery.
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    core::TMainForm form(sim, os::programFolder());
    performance::PerformancePage page(form);
    form.Form().show();
    // The receive-all is stepped by hand: each timer tick sends a request, and delivering the
    // events lets the reply arrive before the next tick.
    for (int tick = 0; tick < 29; ++tick) {
        form.Form().timer("AllRcvTimer").tick();
        midi::deliverMidiEvents();
    }
    // Any message box shown during start-up ends the test here.
    ASSERT_TRUE(dialogs.boxes.empty());
    auto& w = form.Form();
    // The synthesizer keeps no sequences: the bank stays on "pre" and can't be changed.
    EXPECT_EQ(w.get<ui::RadioGroup>("Pfm_Fseq_FseqBank").itemIndex(), 1);
    EXPECT_FALSE(w.get<ui::RadioGroup>("Pfm_Fseq_FseqBank").enabled());
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Fseq_FseqPre").text(), "01: ShoobyDo");
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Fseq_LoopEndEdit").text(), "498");
    EXPECT_TRUE(w.get<ui::CheckBox>("Pfm_Ctrl_Chk1_MW").checked());
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Ctrl_Dest1").text(), "LFO1 Pitch");
    EXPECT_EQ(w.get<ui::EditBox>("Pfm_Ctrl_Depth1Edit").text(), "+36");
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Cntl_AssignKN1").text(), "16:Generl1");

    // Checking the switch sends a parameter change, which the delivery hands to the simulator.
    w.get<ui::CheckBox>("Pfm_Ctrl_Chk1_KN1").setChecked(true);
    midi::deliverMidiEvents();
    // The simulator's performance bytes at 48 and 49 must hold the values the switch produces.
    EXPECT_EQ(sim.synth().performance()[48], 0x20);
    EXPECT_EQ(sim.synth().performance()[49], 0x01);
    // The simulator must have turned away no message.
    EXPECT_TRUE(sim.synth().refused().empty());
}
