// Cost of the key column at start-up: the 256 key texts of a layout read
// just before, the key table built on first use included.
#include <benchmark/benchmark.h>
#include <xkbcommon/xkbcommon.h>

#include <QString>
#include <cstdlib>

#include "platform/KeyComposer.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LiveKeyboard.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "rules/KeyTexts.h"
#include "rules/SequenceTexts.h"

using namespace glifora;

namespace {

KeyboardLayout::Names spanish() {
    KeyboardLayout::Names names;
    names.layout = QStringLiteral("es");
    return names;
}

void allKeyTexts(const KeyboardLayout& layout, benchmark::State& state) {
    for (int code = 0; code < 256; ++code) {
        QString text = TextoTeclas(layout, code, true);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.items_processed() + 256);
}

// A fresh layout over an already compiled "es" keymap, as the main window
// gets it: keyOfCharacter and keyName for every code.
void BM_KeyTextsFreshLayout(benchmark::State& state) {
    const auto compiled = KeyboardLayout::compile(spanish());
    if (!compiled) {
        state.SkipWithError("cannot compile the es keymap");
        return;
    }
    TextoTeclas(*compiled, 'a', true);  // the keyboard registry is parsed once per run
    for (auto _ : state) {
        const auto layout = KeyboardLayout::Impl::adopt(
            xkb_keymap_ref(KeyboardLayout::Impl::keymapOf(*compiled)), compiled->names(), 0);
        allKeyTexts(*layout, state);
    }
}
BENCHMARK(BM_KeyTextsFreshLayout)->Unit(benchmark::kMicrosecond);

// The same with the keymap compiled from its names each time (the path
// without an X server).
void BM_KeyTextsCompiledFromNames(benchmark::State& state) {
    for (auto _ : state) {
        const auto layout = KeyboardLayout::compile(spanish());
        allKeyTexts(*layout, state);
    }
}
BENCHMARK(BM_KeyTextsCompiledFromNames)->Unit(benchmark::kMicrosecond);

// The key column as the main window builds it with dead-key sequences: the
// single keys, then, for the codes without one, the sequence's text and its
// words. The compose table is already loaded, as the key-press inspector
// loads it before the rows are written.
void BM_KeyColumnWithSequences(benchmark::State& state) {
    const auto compiled = KeyboardLayout::compile(spanish());
    if (!compiled) {
        state.SkipWithError("cannot compile the es keymap");
        return;
    }
    TextoTeclas(*compiled, 'a', true);
    const KeyComposer composer;
    for (auto _ : state) {
        const auto layout = KeyboardLayout::Impl::adopt(
            xkb_keymap_ref(KeyboardLayout::Impl::keymapOf(*compiled)), compiled->names(), 0);
        int sequences = 0;
        for (int code = 0; code < 256; ++code) {
            QString text = TextoTeclas(*layout, code, true);
            if (text.isEmpty()) {
                const QStringList strokes = sequenceStrokes(*layout, code, true);
                text = sequenceText(strokes);
                QString tip = sequenceTip(strokes, true);
                benchmark::DoNotOptimize(tip);
                sequences += !strokes.isEmpty();
            }
            benchmark::DoNotOptimize(text);
        }
        state.counters["sequences"] = sequences;
    }
}
BENCHMARK(BM_KeyColumnWithSequences)->Unit(benchmark::kMicrosecond);

// The index of the code points above 255 that a layout types, as the first
// question about one builds it: single keys, dead-key pairs and Compose
// sequences of any length, over an already compiled keymap with the compose
// table loaded (the key-press inspector reads it at the first key). The
// key column's 256 codes are not part of it.
void BM_TypedIndex(benchmark::State& state, const char* layout, const char* options) {
    KeyboardLayout::Names names;
    names.layout = QString::fromLatin1(layout);
    names.options = QString::fromLatin1(options);
    const auto compiled = KeyboardLayout::compile(names);
    if (!compiled) {
        state.SkipWithError("cannot compile the keymap");
        return;
    }
    const std::size_t typed = compiled->typedCharacters().size();  // loads the compose table
    for (auto _ : state) {
        const auto fresh = KeyboardLayout::Impl::adopt(
            xkb_keymap_ref(KeyboardLayout::Impl::keymapOf(*compiled)), compiled->names(), 0);
        benchmark::DoNotOptimize(fresh->keyOfCharacter(0x20AC));
    }
    state.counters["typed"] = static_cast<double>(typed);
}
BENCHMARK_CAPTURE(BM_TypedIndex, es, "es", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypedIndex, es_compose, "es", "compose:ralt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypedIndex, us_compose, "us", "compose:ralt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypedIndex, fr, "fr", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypedIndex, ru, "ru", "")->Unit(benchmark::kMillisecond);

// Reading the X server's keymap, then the 256 texts.
void BM_KeyTextsLiveX(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !LiveKeyboard().layout()) {
        state.SkipWithError("no X server on DISPLAY");
        return;
    }
    for (auto _ : state) {
        const auto layout = LiveKeyboard().layout();
        if (!layout) {
            state.SkipWithError("the X server went away");
            return;
        }
        allKeyTexts(*layout, state);
    }
}
BENCHMARK(BM_KeyTextsLiveX)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
