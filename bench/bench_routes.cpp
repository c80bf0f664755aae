// The table's routes after the first paint: from the service's start to
// its answer for all 256 codes on us (its variants, the English layouts and
// Compose considered), with a cold cache (a new, empty cache folder: every
// other layout compiled) and with a warm one (the files a first run wrote).
// Then the same for the Find window's index of every route of every code
// point: from the start to the index found, the table's routes first.
// Each run is a process of its own, as a start of the program is: the
// answers kept in memory never carry over.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/KeyboardLayout.h"
#include "routes/RouteService.h"

using namespace glifora;

namespace {

// The child: prints the milliseconds from the start to the routes found,
// or with "index" to the index found.
int child(int argc, char** argv) {
    const bool index = argc > 2 && QByteArray(argv[2]) == "index";
    QCoreApplication app(argc, argv);
    KeyboardLayout::Names names;
    names.layout = QStringLiteral("us");
    const auto us = KeyboardLayout::compile(names);
    // The table's own key column comes first, at start-up, as it does.
    for (int code = 0; code < 256; ++code) us->keySequenceOfCharacter(static_cast<char32_t>(code));
    RouteService routes;
    routes.setLayout(us);
    QElapsedTimer timer;
    const auto found = [&] {
        std::printf("%.3f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
        app.quit();
    };
    if (index) {
        routes.wantIndex();
        QObject::connect(&routes, &RouteService::indexFound, &app, found);
    } else {
        QObject::connect(&routes, &RouteService::routesFound, &app, found);
    }
    timer.start();
    routes.start();
    return app.exec();
}

double runChild(const QString& cacheDir, bool index = false) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDir);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--child")};
    if (index)
        args << QStringLiteral("index");
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput().trimmed().toDouble() / 1000.0;
}

void BM_RoutesColdCache(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir cache;
        state.SetIterationTime(runChild(cache.path()));
    }
}
BENCHMARK(BM_RoutesColdCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RoutesWarmCache(benchmark::State& state) {
    QTemporaryDir cache;
    runChild(cache.path());
    for (auto _ : state) state.SetIterationTime(runChild(cache.path()));
}
BENCHMARK(BM_RoutesWarmCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IndexColdCache(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir cache;
        state.SetIterationTime(runChild(cache.path(), true));
    }
}
BENCHMARK(BM_IndexColdCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexWarmCache(benchmark::State& state) {
    QTemporaryDir cache;
    runChild(cache.path(), true);
    for (auto _ : state) state.SetIterationTime(runChild(cache.path(), true));
}
BENCHMARK(BM_IndexWarmCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
