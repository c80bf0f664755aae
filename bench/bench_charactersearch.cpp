// The character search: building its index (ICU's code points and names
// included, as the first opening of the window pays it) and a one-letter
// query, the widest a person types, over every assigned character.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QHash>
#include <memory>

#include "platform/icu/IcuCharacterData.h"
#include "rules/CharacterIndex.h"

using namespace glifora;

namespace {

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // small blocks and mapped large ones
}

// Ranks as a layout with dead keys and Compose gives them: a few hundred
// characters with keys, the rest none.
CharacterIndex::KeyRank layoutRanks() {
    auto ranks = std::make_shared<QHash<char32_t, int>>();
    for (char32_t c = 0x20; c < 0x7F; ++c) ranks->insert(c, 0);
    for (char32_t c = 0xA0; c < 0x180; ++c) ranks->insert(c, c % 2 ? 1 : 2);
    for (const char32_t c : {0x20AC, 0x2014, 0x2013, 0x201C, 0x201D, 0x2026}) ranks->insert(c, 2);
    return [ranks](char32_t c) { return ranks->value(c, 3); };
}

void BM_CharacterData(benchmark::State& state) {
    for (auto _ : state) {
        IcuCharacterData data;
        benchmark::DoNotOptimize(data.codePoints().data());
    }
}
BENCHMARK(BM_CharacterData)->Unit(benchmark::kMillisecond);

// What the window's first opening pays: ICU's data, then the index.
void BM_BuildIndex(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        IcuCharacterData data;
        CharacterIndex index(data);
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(&index);
    }
    state.counters["heap MiB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// The index as bytes, and read back from them, as its cache file gives it.
void BM_IndexBytes(benchmark::State& state) {
    static const IcuCharacterData data;
    static const CharacterIndex index(data);
    for (auto _ : state) benchmark::DoNotOptimize(index.toBytes());
    state.counters["MiB"] = double(index.toBytes().size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_IndexBytes)->Unit(benchmark::kMillisecond);

void BM_IndexFromBytes(benchmark::State& state) {
    static const IcuCharacterData data;
    static const QByteArray bytes = CharacterIndex(data).toBytes();
    for (auto _ : state) benchmark::DoNotOptimize(CharacterIndex::fromBytes(data, bytes));
}
BENCHMARK(BM_IndexFromBytes)->Unit(benchmark::kMillisecond);

// One letter typed in the search line; "c" and "i" begin the words of every
// CJK ideograph's name.
void BM_SingleLetter(benchmark::State& state) {
    static const IcuCharacterData data;
    static const CharacterIndex index(data);
    const CharacterIndex::KeyRank ranks = layoutRanks();
    const QString letter(QChar(char16_t(state.range(0))));
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<char32_t> results = index.search(letter, ranks, false, true);
        found = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["results"] = double(found);
}
BENCHMARK(BM_SingleLetter)->Arg('a')->Arg('c')->Arg('e')->Arg('i')->Unit(benchmark::kMillisecond);

// Whole queries as people type them, the last one misspelt (its words one
// edit away are tried).
void BM_Query(benchmark::State& state) {
    static const IcuCharacterData data;
    static const CharacterIndex index(data);
    static const QString queries[] = {QStringLiteral("arrow up"), QStringLiteral("e con tilde"),
                                      QStringLiteral("heart"), QStringLiteral("ñ"),
                                      QStringLiteral("elipsys")};
    const CharacterIndex::KeyRank ranks = layoutRanks();
    const QString& query = queries[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<char32_t> results = index.search(query, ranks, false, true);
        found = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.SetLabel(query.toStdString());
    state.counters["results"] = double(found);
}
BENCHMARK(BM_Query)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The list of everything the layout types: the check box on, no words.
void BM_OnlyTypedBlank(benchmark::State& state) {
    static const IcuCharacterData data;
    static const CharacterIndex index(data);
    const CharacterIndex::KeyRank ranks = layoutRanks();
    for (auto _ : state) {
        const std::vector<char32_t> results = index.search(QString(), ranks, true, true);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_OnlyTypedBlank)->Unit(benchmark::kMillisecond);

// Queries that find emoji sequences (their words come folded in the
// program: nothing is indexed for them).
void BM_SequenceQuery(benchmark::State& state) {
    static const IcuCharacterData data;
    static const CharacterIndex index(data);
    static const QString queries[] = {QStringLiteral("flag spain"), QStringLiteral("bandera"),
                                      QString::fromUtf8("\xF0\x9F\x91\x8D")};
    const CharacterIndex::KeyRank ranks = layoutRanks();
    const QString& query = queries[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<char32_t> results = index.search(query, ranks, false, true);
        found = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.SetLabel(query.toStdString());
    state.counters["results"] = double(found);
}
BENCHMARK(BM_SequenceQuery)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
