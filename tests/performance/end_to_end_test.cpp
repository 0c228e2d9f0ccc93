// The Performance page against the simulated synthesizer: what the start-up receives is shown,
// and an edit reaches the synthesizer's own data.
#include <QTest>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"

namespace fs = std::filesystem;
using namespace qp;

TEST(EndToEnd, TheStripShowsTheSynthesizersPerformanceAndAnEditReachesIt)
{
    test::SettingsHome settings("e2e");
    core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    {
        core::TMainForm form(sim, os::programFolder());
        performance::PerformancePage page(form);
        form.Form().show();  // the start-up begins receive-all
        for (int tick = 0; tick < 29; ++tick) {
            form.Form().timer("AllRcvTimer").tick();
            midi::deliverMidiEvents();
        }
        ASSERT_TRUE(dialogs.boxes.empty());
        const auto perf = sim.synth().performance();
        std::string simName(reinterpret_cast<const char*>(perf.data()), 12);
        simName.erase(simName.find_last_not_of(' ') + 1);
        EXPECT_EQ(form.Form().get<ui::EditBox>("Pfm_Name").text(), simName);
        auto& volume = form.Form().get<ui::ScrollBar>("Pfm_VolumeBar");
        EXPECT_EQ(volume.position(), perf[0x10]);

        volume.setPosition(perf[0x10] == 33 ? 34 : 33);
        midi::deliverMidiEvents();
        EXPECT_EQ(sim.synth().performance()[0x10], volume.position());
        EXPECT_TRUE(sim.synth().refused().empty());
    }
}
