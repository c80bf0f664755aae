// The keyboard window on the X server of DISPLAY with the live keymap: opening
// it (the geometry read, every cap worked out, the first paint on the screen)
// and lighting the keys of a new current character up to their repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

#include "keyboard/KeyboardPicture.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "rules/BuiltinGeometries.h"
#include "rules/InterfaceLanguage.h"

using namespace glifora;

namespace {

LinuxPlatform* platform = nullptr;

// Counts the picture's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

std::unique_ptr<KeyboardWindow> openWindow(PaintCounter& counter) {
    const auto layout = platform->activeLayout();
    auto window = std::make_unique<KeyboardWindow>(
        layout, pictureGeometry(platform->keyboardGeometry(), *layout),
        isSpanishLanguage(layout->languageId()));
    window->picture()->installEventFilter(&counter);
    window->showCharacter('@', true);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return window;
}

// From nothing to the window's first paint.
void BM_OpenKeyboardWindow(benchmark::State& state) {
    for (auto _ : state) {
        PaintCounter counter;
        std::unique_ptr<KeyboardWindow> window = openWindow(counter);
        if (counter.paints == 0) {
            state.SkipWithError("the picture was never painted");
            return;
        }
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenKeyboardWindow)->Unit(benchmark::kMillisecond);

// A new current character: its keys lit and the keys that changed repainted,
// as the event loop would paint them. Codes 32 to 255 in turn, sequences shown.
void BM_LightNewSelection(benchmark::State& state) {
    PaintCounter counter;
    std::unique_ptr<KeyboardWindow> window = openWindow(counter);
    int code = 32;
    const int before = counter.paints;
    for (auto _ : state) {
        window->showCharacter(code, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        code = code == 255 ? 32 : code + 1;
    }
    state.counters["paints"] =
        benchmark::Counter(counter.paints - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LightNewSelection)->Unit(benchmark::kMicrosecond);

// The same without the repaint: what lighting itself computes (the key
// column's lookup for the lit keys and for the picture's description).
void BM_LightWithoutRepaint(benchmark::State& state) {
    PaintCounter counter;
    std::unique_ptr<KeyboardWindow> window = openWindow(counter);
    int code = 32;
    for (auto _ : state) {
        window->showCharacter(code, true);
        code = code == 255 ? 32 : code + 1;
    }
}
BENCHMARK(BM_LightWithoutRepaint)->Unit(benchmark::kMicrosecond);

// The whole picture painted again, at the window's first size.
void BM_RepaintWholePicture(benchmark::State& state) {
    PaintCounter counter;
    std::unique_ptr<KeyboardWindow> window = openWindow(counter);
    for (auto _ : state) window->picture()->repaint();
}
BENCHMARK(BM_RepaintWholePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LinuxPlatform live;
    platform = &live;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
