// What the main window's creation computes before its first paint: the 256
// key texts of the live layout (with the dead-key and Compose sequences of
// the codes no single key types, when the column shows them), the installed
// font families, and the font list filled with them. Run on an X server: the
// layout is the server's. The compose table is read once per process, at the
// first run; each run after reads the keymap and finds its sequences anew.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "fonts/FontList.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "rules/SequenceTexts.h"

using namespace glifora;

namespace {

// As the table writes its key column.
void keyTexts(Platform& platform, bool sequences) {
    const auto layout = platform.activeLayout();
    for (int code = 0; code < 256; ++code) {
        KeyCell cell = keyCell(*layout, code, true, sequences);
        benchmark::DoNotOptimize(cell);
    }
}

// A new platform each time: the keymap read from the server, its language,
// then the texts; the argument: with sequences (1) or without (0).
void BM_KeyTexts(benchmark::State& state) {
    for (auto _ : state) {
        LinuxPlatform platform;
        keyTexts(platform, state.range(0) != 0);
    }
}
BENCHMARK(BM_KeyTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FontFamilies(benchmark::State& state) {
    LinuxPlatform platform;
    std::size_t count = 0;
    for (auto _ : state) count = platform.fontFamilies().size();
    state.counters["families"] = static_cast<double>(count);
}
BENCHMARK(BM_FontFamilies)->Unit(benchmark::kMicrosecond);

void BM_FontListFill(benchmark::State& state) {
    LinuxPlatform platform;
    const std::vector<FontFamily> families = platform.fontFamilies();
    for (auto _ : state) {
        QComboBox combo;
        FontList list(&combo);
        list.fill(families);
        list.chooseInitial();
    }
}
BENCHMARK(BM_FontListFill)->Unit(benchmark::kMicrosecond);

// The three together, as the window's creation runs them.
void BM_FormCreateData(benchmark::State& state) {
    for (auto _ : state) {
        LinuxPlatform platform;
        keyTexts(platform, state.range(0) != 0);
        QComboBox combo;
        FontList list(&combo);
        list.fill(platform.fontFamilies());
        list.chooseInitial();
    }
}
BENCHMARK(BM_FormCreateData)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
