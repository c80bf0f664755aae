// What a key press costs the key-press inspector to learn its virtual key:
// reading the X server's keymap at every press (a connection of its own,
// which hears no keymap events) against the layout kept since the server's
// last keymap event (Qt's own connection). Needs an X server on DISPLAY.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/KeyboardLayout.h"
#include "platform/linux/LiveKeyboard.h"

using namespace glifora;

namespace {

LiveKeyboard* reading = nullptr;  // made before the application: reads at every call
LiveKeyboard* kept = nullptr;     // made after it: shares Qt's connection

constexpr std::uint32_t kKeyA = 38;

void pressWith(LiveKeyboard* keyboard, benchmark::State& state) {
    for (auto _ : state) {
        const auto layout = keyboard->layout();
        benchmark::DoNotOptimize(layout->virtualKey(kKeyA));
    }
    state.counters["keymap reads per press"] =
        benchmark::Counter(keyboard->keymapReads(), benchmark::Counter::kAvgIterations);
}

void BM_VirtualKeyReadingTheKeymap(benchmark::State& state) {
    pressWith(reading, state);
}
BENCHMARK(BM_VirtualKeyReadingTheKeymap)->Unit(benchmark::kMicrosecond);

void BM_VirtualKeyKeptLayout(benchmark::State& state) {
    pressWith(kept, state);
}
BENCHMARK(BM_VirtualKeyKeptLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_virtualkey: needs an X server on DISPLAY\n");
        return 1;
    }
    auto own = std::make_unique<LiveKeyboard>();
    if (!own->layout()) {
        std::fprintf(stderr, "bench_virtualkey: the X server has no XKB keymap\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    auto shared = std::make_unique<LiveKeyboard>();
    shared->layout();
    reading = own.get();
    kept = shared.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
