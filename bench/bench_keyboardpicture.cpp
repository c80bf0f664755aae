// What the keyboard picture computes: opening it (the geometry read from the
// X server and every key's cap) and lighting the keys of a new selection.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/XkbGeometry.h"
#include "rules/BuiltinGeometries.h"
#include "rules/CapLabels.h"
#include "rules/LitKeys.h"

using namespace glifora;

namespace {

LinuxPlatform* platform = nullptr;

// Every key's cap, as the picture makes them when it opens.
void allCaps(const KeyboardLayout& layout, const KeyboardGeometry& geometry) {
    for (const GeometryKey& key : geometry.keys) {
        CapLabel cap = capLabel(layout, layout.keyOfName(key.name), true);
        QString name = capAccessibleName(cap);
        benchmark::DoNotOptimize(cap);
        benchmark::DoNotOptimize(name);
    }
}

void BM_ServerGeometry(benchmark::State& state) {
    for (auto _ : state) {
        KeyboardGeometry g = serverKeyboardGeometry();
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_ServerGeometry)->Unit(benchmark::kMillisecond);

void BM_AllCaps(benchmark::State& state) {
    const auto layout = platform->activeLayout();
    const KeyboardGeometry geometry = pictureGeometry(serverKeyboardGeometry(), *layout);
    for (auto _ : state) allCaps(*layout, geometry);
    state.counters["keys"] = double(geometry.keys.size());
}
BENCHMARK(BM_AllCaps)->Unit(benchmark::kMillisecond);

// The whole of opening: the reported geometry (or the built-in one), then
// every cap.
void BM_OpenPicture(benchmark::State& state) {
    const auto layout = platform->activeLayout();
    for (auto _ : state) {
        const KeyboardGeometry geometry = pictureGeometry(platform->keyboardGeometry(), *layout);
        allCaps(*layout, geometry);
    }
}
BENCHMARK(BM_OpenPicture)->Unit(benchmark::kMillisecond);

void BM_BuiltinGeometry(benchmark::State& state) {
    for (auto _ : state) {
        KeyboardGeometry g = builtinGeometry(BuiltinKeyboard::Pc105);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_BuiltinGeometry)->Unit(benchmark::kMicrosecond);

// The keys lit for one selection, over all 256 codes in turn.
void BM_LitKeys(benchmark::State& state) {
    const auto layout = platform->activeLayout();
    litKeys(*layout, 0xE1, true);  // the key table and sequences, found once
    int code = 0;
    for (auto _ : state) {
        std::vector<LitKey> lit = litKeys(*layout, code, true);
        benchmark::DoNotOptimize(lit);
        code = (code + 1) % 256;
    }
}
BENCHMARK(BM_LitKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_keyboardpicture: needs an X server on DISPLAY\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    LinuxPlatform system;
    platform = &system;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
