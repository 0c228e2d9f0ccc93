// One edit on the Performance page, from the bar's change to the bytes handed to the MIDI
// output, and the refresh of the whole page from the store.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor_bench.h"
#include "performance/performance_page.h"
#include "platform/ui/timer.h"

namespace {

using Editor = qp::bench::Editor<qp::performance::PerformancePage>;

using qp::bench::moveToAndFro;

void BM_OneEditFromBarToOutput(benchmark::State& state)
{
    Editor e;
    moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Pfm_VolumeBar"), 64);
}
BENCHMARK(BM_OneEditFromBarToOutput);

// A part's value: the part the tab shows is the one edited.
void BM_PartEditFromBarToOutput(benchmark::State& state)
{
    Editor e;
    moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Pfm_Part_FormantBar"), 64);
}
BENCHMARK(BM_PartEditFromBarToOutput);

void BM_RefreshPerformancePages(benchmark::State& state)
{
    Editor e;
    auto& common = e.form.Store().PfmCommon;
    int flip = 0;
    for (auto _ : state) {
        // Every control moves, so that each refresh does the full work.
        flip ^= 1;
        common.Volume = 60 + flip;
        common.Pan = 60 + flip;
        common.ReverbRtn = 60 + flip;
        common.VariationRtn = 60 + flip;
        common.Noteshift = 20 + flip;
        common.Category = flip;
        common.Name[0] = static_cast<std::uint8_t>('A' + flip);
        e.form.Store().PfmPart[0].Volume = 60 + flip;
        e.page.RefreshPerformancePages();
    }
}
BENCHMARK(BM_RefreshPerformancePages);

void BM_EffectRowEditFromBarToOutput(benchmark::State& state)
{
    Editor e;
    // The variation's first row: a delay time, sent in two bytes.
    e.form.Form().get<qp::ui::TabControl>("Pfm_Effect_Tab").setTabIndex(2);
    e.page.Pfm_Effect_TabChange();
    moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Pfm_Effect_Para1Bar"), 3332);
}
BENCHMARK(BM_EffectRowEditFromBarToOutput);

// Showing the Effect sheet: its refresh, the equalizer picture read from its file, and the two
// routing pictures drawn.
void BM_EffectSheetShow(benchmark::State& state)
{
    Editor e;
    for (auto _ : state) e.page.Pfm_Effect_TabSheetShow();
}
BENCHMARK(BM_EffectSheetShow);
// Choosing another part tab: the whole part sheet filled from the other part, whose bank,
// channel, switches and several values differ (program list, reserves and the enabling rules
// included).
void BM_PartTabChange(benchmark::State& state)
{
    Editor e;
    auto& parts = e.form.Store().PfmPart;
    parts[1] = parts[0];
    parts[1].BankNum = 3;
    parts[1].RcvCh = 5;
    parts[1].InsEffectSw = 1;
    parts[1].PortaSw = 1;
    for (auto field : {&qp::core::TPfmPart::Formant, &qp::core::TPfmPart::FilterFreq, &qp::core::TPfmPart::EGDecayTime,
                        &qp::core::TPfmPart::Detune, &qp::core::TPfmPart::VelSensDepth})
        parts[1].*field = 70;
    auto& tab = e.form.Form().get<qp::ui::TabControl>("Pfm_PartTab");
    int part = 0;
    for (auto _ : state) {
        part ^= 1;
        tab.userSelect(part);
    }
}
BENCHMARK(BM_PartTabChange);

}  // namespace
