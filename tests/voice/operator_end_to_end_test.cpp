// The operator controls against the simulated synthesizer: a form change and a mute reach the
// synthesizer's own voice, and a mute leaves the editor's data alone.
#include <QTest>
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"
#include "voice/operator_states.h"
#include "voice/voice_page.h"

using namespace qp;

TEST(EndToEnd, OperatorFormAndMuteReachTheSynthesizersVoice)
{
    // A scratch settings home holds the MIDI settings, with both the input and the output set to
    // the simulator.
    test::SettingsHome settings("op-e2e");
    core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
    // A zero answer delay lets the simulator reply as soon as the events are delivered.
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    core::TMainForm form(sim, os::programFolder());
    performance::PerformancePage performancePage(form);
    voice::VoicePage page(form);
    form.Form().show();  // the start-up receives everything
    // Each timer tick of the start-up receive is followed by delivering the queued MIDI, so the
    // requests and their answers move forward in turn.
    for (int tick = 0; tick < 29; ++tick) {
        form.Form().timer("AllRcvTimer").tick();
        midi::deliverMidiEvents();
    }
    // The scripted dialogs record any message box, so an empty list means the start-up showed no
    // error.
    ASSERT_TRUE(dialogs.boxes.empty());
    auto& w = form.Form();
    w.get<ui::PageControl>("RO1V_PageControl").setActivePage(w.get<ui::TabSheet>("Vc_TabSheet"));
    // Voice 0's first voiced operator: data bytes 112 on.
    const auto voice = [&] { return sim.synth().voice(0); };
    constexpr int kOp1 = 112;

    // These checks make sure the change can be seen: the form, in the low three bits of byte 0x04,
    // is not yet frmt, and byte 0x01 is not yet 16.
    ASSERT_NE(voice()[kOp1 + 0x04] & 7, voice::FormFrmt);
    ASSERT_NE(voice()[kOp1 + 0x01], 16);
    // Choosing frmt also makes the synthesizer's byte 0x01 16 and puts fixed into the top two bits
    // of byte 0x05.
    w.get<ui::ComboBox>("Vc_VOpForm").userSelect(voice::FormFrmt);
    midi::deliverMidiEvents();
    EXPECT_EQ(voice()[kOp1 + 0x04] & 7, voice::FormFrmt);
    EXPECT_EQ(voice()[kOp1 + 0x01], 16);
    EXPECT_EQ(voice()[kOp1 + 0x05] >> 6, voice::ModeFixed);

    const int level = form.Store().Voice[0].VoicedOp[0].OutputLvl;
    ASSERT_NE(level, 0);
    auto& mute = w.get<ui::ToggleButton>("Vc_OpMute_VOp1");
    // Muting sends output level 0 to the synthesizer, while the editor's store keeps the level.
    // Unmuting sends the stored level again.
    mute.click();
    midi::deliverMidiEvents();
    EXPECT_EQ(voice()[kOp1 + 0x16], 0);
    EXPECT_EQ(form.Store().Voice[0].VoicedOp[0].OutputLvl, level);
    mute.click();
    midi::deliverMidiEvents();
    EXPECT_EQ(voice()[kOp1 + 0x16], level);
    // The simulator rejected no message during the whole exchange.
    EXPECT_TRUE(sim.synth().refused().empty());
}
