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

TEST(EndToEnd, ThePartSheetShowsTheSynthesizersPartsAndItsEditsReachThem)
{
    test::SettingsHome settings("e2e-part");
    core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
    midi::SimulatorBackend sim{midi::SimulatorBackend::Options{.answerDelayMs = 0}};
    test::ScriptedDialogs dialogs;
    core::TMainForm form(sim, os::programFolder());
    performance::PerformancePage page(form);
    form.Form().show();
    for (int tick = 0; tick < 29; ++tick) {
        form.Form().timer("AllRcvTimer").tick();
        midi::deliverMidiEvents();
    }
    ASSERT_TRUE(dialogs.boxes.empty());
    auto& w = form.Form();
    const auto text = [&](const std::string& name) { return w.get<ui::EditBox>("Pfm_Part_" + name + "Edit").text(); };

    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Part_BankNum").text(), "Int");
    EXPECT_EQ(w.get<ui::ComboBox>("Pfm_Part_PrgNum").text(), "006 --:Internal Voice");
    EXPECT_EQ(text("Volume"), "100");
    EXPECT_FALSE(w.find("Pfm_Part_ReverbSendBar")->enabled());  // its insertion effect is on
    EXPECT_EQ(text("PBRange"), "+2");
    EXPECT_EQ(text("PBRangeLo"), "-2");
    EXPECT_EQ(text("ReserveNote"), "8");
    EXPECT_EQ(w.get<ui::ScrollBar>("Pfm_Part_ReserveNoteBar").max(), 16);

    auto& tab = w.get<ui::TabControl>("Pfm_PartTab");
    tab.userSelect(2);
    w.get<ui::ScrollBar>("Pfm_Part_EGDecayTimeBar").setPosition(70);
    tab.userSelect(1);
    w.get<ui::EditBox>("Pfm_Part_PBRangeEdit").setText("+24");
    midi::deliverMidiEvents();
    const auto perf = sim.synth().performance();
    EXPECT_EQ(perf[192 + 2 * 52 + 0x1B], 0x46);
    EXPECT_EQ(perf[192 + 52 + 0x26], 0x58);
    EXPECT_TRUE(sim.synth().refused().empty());
}
