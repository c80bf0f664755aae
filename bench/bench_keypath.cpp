// The main window at work, on the X server of DISPLAY with the live keymap:
// a key press up to the status bar repainted and its row selected, a full
// repaint of the visible table, and a font pick up to the table repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"
#include "table/StringGrid.h"

using namespace glifora;

namespace {

struct Window {
    LinuxPlatform platform;
    TASCII w{platform};
    Window() {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            std::fprintf(stderr, "the window was never exposed\n");
        QApplication::processEvents();
    }
    TStringGrid* grid() const { return w.controls().StringGrid1; }
    // Paints what the last changes left to paint, as the event loop would.
    void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
};

Window* window = nullptr;

// X keycodes and keysyms of the A and B keys (evdev), pressed in turn so
// that every press moves the selection.
struct Key {
    int qtKey;
    quint32 keycode, keysym;
    const char* text;
    int row;
};
constexpr Key Keys[] = {{Qt::Key_A, 38, 0x61, "a", 'a' + 1}, {Qt::Key_B, 56, 0x62, "b", 'b' + 1}};

void press(const Key& k) {
    QWidget* target = window->w.focusWidget() ? window->w.focusWidget() : &window->w;
    QKeyEvent down(QEvent::KeyPress, k.qtKey, Qt::NoModifier, k.keycode, k.keysym, 0,
                   QString::fromLatin1(k.text));
    QApplication::sendEvent(target, &down);
}

// The key-down named in the status bar (repainted at once) and the row of the
// typed character made current.
void BM_KeyToStatusAndRow(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Key& k = Keys[i++ % 2];
        press(k);
        if (window->grid()->Row() != k.row) {
            state.SkipWithError("the typed character's row was not selected");
            return;
        }
    }
}
BENCHMARK(BM_KeyToStatusAndRow)->Unit(benchmark::kMicrosecond);

// The same, then the cells the new selection changed painted.
void BM_KeyToGridPainted(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        press(Keys[i++ % 2]);
        window->paintPending();
    }
}
BENCHMARK(BM_KeyToGridPainted)->Unit(benchmark::kMicrosecond);

// Every visible cell repainted, the character column in the chosen family;
// the argument is the first code shown (0: control characters, 192: letters).
void BM_TableRepaint(benchmark::State& state) {
    window->grid()->verticalScrollBar()->setValue(static_cast<int>(state.range(0)));
    window->paintPending();
    for (auto _ : state) window->grid()->viewport()->repaint();
}
BENCHMARK(BM_TableRepaint)->Arg(0)->Arg(128)->Arg(192)->Unit(benchmark::kMillisecond);

// A family picked in the font list, up to the table, the banner and the
// preview repainted; each pick a family not picked before, as a user
// trying fonts would.
void BM_FontPickFirstTime(benchmark::State& state) {
    QComboBox* combo = window->w.controls().ComboBox1;
    window->grid()->verticalScrollBar()->setValue(64);
    int next = 2;  // the first two are loaded by BM_FontPickAgain
    for (auto _ : state) {
        // The list's one refused family answers with a message box: skip it.
        while (next < combo->count() && combo->itemText(next) == QLatin1String("Arial Unicode MS"))
            ++next;
        if (next >= combo->count()) {
            state.SkipWithError("no family left to pick");
            return;
        }
        combo->setCurrentIndex(next);
        Q_EMIT combo->activated(next);
        window->paintPending();
        ++next;
    }
}

// Two families picked in turn, both already loaded.
void BM_FontPickAgain(benchmark::State& state) {
    QComboBox* combo = window->w.controls().ComboBox1;
    int i = 0;
    for (auto _ : state) {
        const int index = i++ % 2;
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        window->paintPending();
    }
}
BENCHMARK(BM_FontPickAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w;
    window = &w;
    // One pick per family, at most 100, each the first of its family.
    const int families = std::min(w.w.controls().ComboBox1->count() - 3, 100);
    if (families > 0)
        benchmark::RegisterBenchmark("BM_FontPickFirstTime", BM_FontPickFirstTime)
            ->Iterations(families)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
