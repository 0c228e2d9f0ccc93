// From nothing to the main window shown: construction (pictures, tables, store) and the
// start-up sequence with the pages built, against recorded MIDI devices that are all configured.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/timer.h"
#include "voice/voice_page.h"

namespace {
void BM_StartUpToShownWindow(benchmark::State& state)
{
    const auto home = std::filesystem::temp_directory_path() / "qp_bench_startup";
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    qp::core::writeMidiSettings(qp::os::settingsFilePath(qp::os::settingsBasePath(qp::os::programFileName())),
                                {"RO1V In", "RO1V Out", "", 0});
    for (auto _ : state) {
        qp::midi::RecordingBackend midi;
        midi.addInput("RO1V In");
        midi.addOutput("RO1V Out");
        qp::core::TMainForm form(midi, qp::os::programFolder());
        qp::performance::PerformancePage performancePage(form);
        qp::voice::VoicePage voicePage(form);
        form.Form().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.MidiOpen);
        form.Form().hide();
    }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);
}  // namespace
