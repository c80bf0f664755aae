// Cost of opening the main window: everything its creation reads from the
// system (the live keymap, the keyboard registry, ICU names, fontconfig) and
// builds (256 rows, the font list), then the first paint. Run it on an X
// server; the figure of a whole start is the first iteration's, reported
// apart as "first window", since later ones find the system's caches warm.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"

using namespace glifora;

namespace {

double firstWindowMs = -1;

void BM_MainWindowOpen(benchmark::State& state) {
    LinuxPlatform platform;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TASCII window(platform, nullptr, TASCII::Contents::WhenShown);  // as the program starts it
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window was never exposed");
            return;
        }
        window.repaint();
        if (firstWindowMs < 0)
            firstWindowMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
}
BENCHMARK(BM_MainWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first window: %.1f ms; peak resident memory: %.1f MiB\n", firstWindowMs,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
