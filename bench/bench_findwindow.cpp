// The Find window on the X server of DISPLAY with the live keymap: opening it
// the first time (ICU's names, the search index, the layout's index of keys,
// up to the first paint), a keystroke in the search line up to its results
// painted for the widest query (one letter), a group chosen up to its list
// painted, and the memory it takes, with every group browsed too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "app/UnidadTabla.h"
#include "find/CharacterIndexCache.h"
#include "find/FindWindow.h"
#include "find/GroupList.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "rules/InterfaceLanguage.h"

using namespace glifora;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QString family() {
    return QApplication::font().family();
}

// A new platform each time: the layout, its keys' index and the names are
// all made again, as in a program that never opened the window.
std::unique_ptr<FindWindow> openWindow(LinuxPlatform& platform) {
    const auto layout = platform.activeLayout();
    auto window = std::make_unique<FindWindow>(
        platform, layout, isSpanishLanguage(layout->languageId()), true, family());
    PaintCounter counter;
    window->resultsView()->viewport()->installEventFilter(&counter);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    window->resultsView()->viewport()->removeEventFilter(&counter);
    return window;
}

// The index read from its cache file (1) or built (0, the file removed
// first, as at the first opening ever; written after the paint, untimed).
void BM_OpenFindWindow(benchmark::State& state) {
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            QFile::remove(CharacterIndexCache::path());
            state.ResumeTiming();
        }
        LinuxPlatform platform;
        std::unique_ptr<FindWindow> window = openWindow(platform);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFindWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One letter typed (then taken away again, untimed), "c", which starts the
// name of every CJK ideograph: the widest query. The search over every
// assigned code point, the model reset and the results' repaint.
void BM_KeystrokeToResultsPainted(benchmark::State& state) {
    LinuxPlatform platform;
    std::unique_ptr<FindWindow> window = openWindow(platform);
    QWidget* viewport = window->resultsView()->viewport();
    int results = 0;
    for (auto _ : state) {
        window->searchLine()->setText(QStringLiteral("c"));
        viewport->repaint();
        state.PauseTiming();
        results = window->resultsView()->model()->rowCount();
        window->searchLine()->clear();
        state.ResumeTiming();
    }
    state.counters["results"] = results;
}
BENCHMARK(BM_KeystrokeToResultsPainted)->Unit(benchmark::kMillisecond);

// A group chosen in the list up to its list painted: its characters (made
// at the first choice, kept after), the model reset and the repaint. Back
// to all characters untimed.
const char* const BrowsedGroups[] = {
    "currency", "script:Cyrl", "script:Latn", "symbols", "block:CJK Unified Ideographs Extension A",
};

void BM_ChooseGroupToPainted(benchmark::State& state) {
    LinuxPlatform platform;
    std::unique_ptr<FindWindow> window = openWindow(platform);
    QWidget* viewport = window->resultsView()->viewport();
    const QString key = QString::fromLatin1(BrowsedGroups[state.range(0)]);
    int results = 0;
    qint64 chosen = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        window->groupList()->choose(key);
        chosen += timer.nsecsElapsed();
        viewport->repaint();
        state.PauseTiming();
        results = window->resultsView()->model()->rowCount();
        window->groupList()->choose(QString());
        state.ResumeTiming();
    }
    state.SetLabel(key.toStdString());
    state.counters["results"] = results;
    // How much of it is the choice (the characters, the model, the details
    // of the first), the rest the paint.
    state.counters["chosen_ms"] =
        benchmark::Counter(chosen / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChooseGroupToPainted)
    ->DenseRange(0, std::size(BrowsedGroups) - 1)
    ->Unit(benchmark::kMillisecond);

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    {
        // The first opening in a program whose main window is on the screen,
        // with ICU's name data not yet read, and what the open window adds
        // to the program's memory.
        LinuxPlatform platform;
        TASCII main(platform);
        main.show();
        QElapsedTimer waited;
        waited.start();
        while (!main.windowHandle()->isExposed() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        const long before = residentKiB();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<FindWindow> window = openWindow(platform);
        const qint64 cold = timer.elapsed();
        std::printf("first opening beside the main window: %lld ms; resident memory %+.1f MB\n",
                    static_cast<long long>(cold), (residentKiB() - before) / 1024.0);
        // Each group chosen once, the first time: its characters made and
        // the model reset, then the list painted (the first paint of a
        // script may look for fonts); the slowest of each up to 10,000
        // characters; then what every group browsed adds.
        timer.restart();
        window->groupList()->fill();
        std::printf("the groups listed after the first paint: %.1f ms\n",
                    timer.nsecsElapsed() / 1e6);
        const long opened = residentKiB();
        qint64 slowestMade = 0, slowestPainted = 0;
        QString slowMade, slowPainted;
        int groups = 0;
        QTreeWidget* tree = window->groupList()->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            timer.restart();
            tree->setCurrentItem(*it);
            const qint64 made = timer.nsecsElapsed();
            window->resultsView()->viewport()->repaint();
            const qint64 painted = timer.nsecsElapsed() - made;
            ++groups;
            if (window->resultsView()->model()->rowCount() > 10000)
                continue;
            if (made > slowestMade) {
                slowestMade = made;
                slowMade = (*it)->text(0);
            }
            if (painted > slowestPainted) {
                slowestPainted = painted;
                slowPainted = (*it)->text(0);
            }
        }
        std::printf(
            "%d groups each chosen first, up to 10,000 characters: made in %.1f ms at "
            "most (%s), painted in %.1f ms at most (%s); resident memory after all %+.1f "
            "MB\n",
            groups, slowestMade / 1e6, qPrintable(slowMade), slowestPainted / 1e6,
            qPrintable(slowPainted), (residentKiB() - opened) / 1024.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
