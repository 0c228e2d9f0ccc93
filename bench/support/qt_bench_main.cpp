// main() of the benchmarks that need widgets: a Qt application on the offscreen platform,
// timers that never tick by themselves, then Google Benchmark.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "platform/ui/application.h"
#include "platform/ui/timer.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    qp::ui::useEditorStyle();
    qp::ui::Timer::setManualMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
