#pragma once
// The editor against the simulated synthesizer as the program starts it: the settings name the
// simulator's ports, and showing the window runs the start-up receive-all, ticked by hand.
#include <memory>
#include <string>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "platform/midi/recording_backend.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"

namespace qp::test {

// Ticks a transfer timer by hand, each tick followed by the MIDI input it brought.
inline void runTimer(ui::Window& window, const char* timer, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        window.timer(timer).tick();
        midi::deliverMidiEvents();
    }
}

struct SimulatedStart {
    SettingsHome settings;
    midi::SimulatorBackend sim;
    ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;

    explicit SimulatedStart(const std::string& home,
                            midi::SimulatorBackend::Options options = {.answerDelayMs = 0})
        : settings(home), sim(options)
    {
        core::writeMidiSettings(settings.iniPath(), {"Simulated RO1V", "Simulated RO1V", "", 0});
        form = std::make_unique<core::TMainForm>(sim, os::programFolder());
    }
    // Shows the window (the pages made before it): the start-up receives every block.
    void start()
    {
        form->Form().show();
        runTimer(form->Form(), "AllRcvTimer", 29);
    }
    ui::Window& window() { return form->Form(); }
};

}  // namespace qp::test
