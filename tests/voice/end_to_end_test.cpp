// The Voice page against the simulated synthesizer: what the start-up receives is shown, an
// edit reaches the synthesizer's voice, and a voice received again comes back on the page.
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
#include "voice/voice_page.h"

using namespace qp;

TEST(EndToEnd, ThePageShowsTheSynthesizersVoicesAndAnEditReachesThem)
{
    test::SettingsHome settings("vc-e2e");
    core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    core::TMainForm form(sim, os::programFolder());
    performance::PerformancePage performancePage(form);
    voice::VoicePage page(form);
    const auto run = [&](const char* timer, int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            form.Form().timer(timer).tick();
            midi::deliverMidiEvents();
        }
    };
    form.Form().show();  // the start-up receives everything
    run("AllRcvTimer", 29);
    ASSERT_TRUE(dialogs.boxes.empty());
    auto& w = form.Form();
    w.get<ui::PageControl>("RO1V_PageControl").setActivePage(w.get<ui::TabSheet>("Vc_TabSheet"));
    const auto shows = [&](const char* name, const char* category, const char* algorithm, const char* cutoff) {
        EXPECT_EQ(w.get<ui::EditBox>("Vc_Name").text(), name);
        EXPECT_EQ(w.get<ui::ComboBox>("Vc_Category").text(), category);
        EXPECT_EQ(w.get<ui::EditBox>("Vc_AlgorithmEdit").text(), algorithm);
        EXPECT_EQ(w.get<ui::EditBox>("Vc_FilterCutoffFreqEdit").text(), cutoff);
    };
    shows("Sim Voice1", "Pf:Piano", "5", "85");

    w.get<ui::TabControl>("Vc_VoiceTab").userSelect(1);
    shows("Sim Voice2", "Cp:C-Percussion", "15", "90");
    w.get<ui::EditBox>("Vc_FilterCutoffFreqEdit").setText("100");
    midi::deliverMidiEvents();
    EXPECT_EQ(sim.synth().voice(1)[0x57], 100);
    EXPECT_TRUE(sim.synth().refused().empty());

    // Received again, the voice shows what the synthesizer holds.
    form.Store().Voice[1].Common.FilterCutoffFreq = 7;
    page.RefreshVoicePage(1);
    w.mainMenu().find("DataRcvVc2")->click();
    run("Vc_Timer", 4);
    shows("Sim Voice2", "Cp:C-Percussion", "15", "100");
}
