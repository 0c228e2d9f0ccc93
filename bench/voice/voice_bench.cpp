// One edit on the Voice page, from the bar's change to the bytes handed to the MIDI output,
// an EG shape applied, and the refresh of the whole page from the store.
#include <benchmark/benchmark.h>

#include "editor_bench.h"
#include "platform/os/sleep.h"
#include "voice/voice_page.h"

namespace {

using Editor = qp::bench::Editor<qp::voice::VoicePage>;

void BM_OneVoiceEditFromBarToOutput(benchmark::State& state)
{
    Editor e;
    qp::bench::moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Vc_FilterCutoffFreqBar"), 64);
}
BENCHMARK(BM_OneVoiceEditFromBarToOutput);

// Envelope edits: the bytes, and the picture redrawn from the bars.
void BM_FilterEGLevelEditWithItsPicture(benchmark::State& state)
{
    Editor e;
    qp::bench::moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Vc_FilterEGLv1Bar"), 40);
}
BENCHMARK(BM_FilterEGLevelEditWithItsPicture);

void BM_OperatorEGTimeEditWithItsPicture(benchmark::State& state)
{
    Editor e;
    qp::bench::moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Vc_OpEGTime2Bar"), 40);
}
BENCHMARK(BM_OperatorEGTimeEditWithItsPicture);

// An EG shape applied: "Piano" and "EG Init" in turn, six values typed, stored, drawn and sent
// each time. The nine 50 ms pauses are left out: they are the synthesizer's pace, not work.
void BM_ApplyEGShapeWithoutItsPauses(benchmark::State& state)
{
    Editor e;
    qp::os::SleepOverride noPauses([](int) {});
    auto& list = e.form.Form().get<qp::ui::ComboBox>("Vc_OpPresetEG");
    int shape = 0;
    for (auto _ : state) {
        shape ^= 1;
        list.userSelect(shape);
    }
}
BENCHMARK(BM_ApplyEGShapeWithoutItsPauses);

void BM_RefreshVoicePage(benchmark::State& state)
{
    Editor e;
    auto& voice = e.form.Store().Voice[0];
    int flip = 0;
    for (auto _ : state) {
        // The controls move, so that each refresh does the full work.
        flip ^= 1;
        voice.Name[0] = static_cast<std::uint8_t>('A' + flip);
        auto& c = voice.Common;
        for (auto* field : {&c.Category, &c.LFO1Waveform, &c.LFO1KeySync, &c.LFO1Speed, &c.LFO1Delay, &c.LFO2Speed,
                            &c.LFO2Phase, &c.FilterPartSw, &c.FilterType, &c.FilterCutoffFreq, &c.FilterResonance,
                            &c.FilterFScaleBP, &c.Frmt1Operator, &c.Frmt1Parameter, &c.Fm5CtlDepth, &c.Feedback,
                            &c.NoteShift, &c.FilterEGTime1, &c.FilterEGLv2, &c.FilterEGDepth, &c.PitchEGTime3,
                            &c.PitchEGLv1, &c.PitchEGRange, &voice.VoicedOp[0].EGTime2, &voice.VoicedOp[0].EGLv3,
                            &voice.VoicedOp[0].FrqEGAtakTime})
            *field = (*field & ~1) | flip;
        // With argument 1 the algorithm changes too, and its picture is decoded anew.
        c.Algorithm = 5 + flip * static_cast<int>(state.range(0));
        e.page.RefreshVoicePage(0);
    }
}
BENCHMARK(BM_RefreshVoicePage)->Arg(0)->Arg(1);

}  // namespace

namespace {

// One operator edit whose byte is packed with a sibling: the amplitude velocity with the
// amplitude modulation.
void BM_OneOperatorEditFromBarToOutput(benchmark::State& state)
{
    Editor e;
    qp::bench::moveToAndFro(state, e.form.Form().get<qp::ui::ScrollBar>("Vc_OpSnsAmpVelBar"), 7);
}
BENCHMARK(BM_OneOperatorEditFromBarToOutput);

// Another operator tab chosen: a voiced operator in "frmt" and an unvoiced one in "LinkFF" in
// turn, so that each refresh swaps the oscillator groups, the mode items and the edit's look.
void BM_OperatorTabChange(benchmark::State& state)
{
    Editor e;
    auto& voice = e.form.Store().Voice[0];
    voice.VoicedOp[0].Form = 7;
    voice.VoicedOp[0].FreqMode = 1;
    voice.UnvoicedOp[0].FreqMode = 2;
    voice.UnvoicedOp[1].FreqMode = 0;
    auto& tabs = e.form.Form().get<qp::ui::TabControl>("Vc_OperatorTab");
    // Voiced 1, unvoiced 1 (LinkFF), voiced 2 (sine: no LinkFF), unvoiced 2 (normal).
    const int order[] = {0, 8, 1, 9};
    int i = 0;
    for (auto _ : state) {
        tabs.setTabIndex(order[i++ % 4]);
        e.page.Vc_OperatorTabChange();
    }
}
BENCHMARK(BM_OperatorTabChange);

}  // namespace
