/*
 * Turns a RouteIndex into tab-separated lines and back, and keeps one cache file per keymap.
 * cachedRouteIndex reads the file named by routeIndexCacheName. Failing that, it runs
 * findRouteIndex, writes the result through routeIndexLines and trims old index files. Unlike the
 * layout answers, each line stores its sentences, group and choice, so nothing is rebuilt on
 * reading.
 */
#include "routes/RouteIndexCache.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <algorithm>

#include "platform/RouteKeymaps.h"

namespace glifora {
namespace {

// The first line of every index file; routeIndexOfLines refuses any file that does not start with
// it.
const QByteArray IndexHead = "index";
// Code, kind, sequence, group, layout, variant, strokes, then the keys and
// the sentence in Spanish and in English.
constexpr qsizetype RouteFields = 11;

bool clean(const QString& text) {
    return !text.contains(u'\t') && !text.contains(u'\n');
}

bool cleanRoute(const Route& r) {
    for (const QString* t : {&r.keys.spanish, &r.keys.english, &r.sentence.spanish,
                             &r.sentence.english, &r.choice.layout, &r.choice.variant})
        if (!clean(*t))
            return false;
    return true;
}

// Fields are joined by tabs in RouteFields order. The code is written in hex, so a line for é
// (U+00E9) starts with "e9".
QByteArray lineOf(char32_t code, const Route& r) {
    QByteArrayList strokes;
    for (const std::uint16_t s : r.strokes) strokes << QByteArray::number(s, 16);
    return QByteArrayList{QByteArray::number(static_cast<uint>(code), 16),
                          QByteArray::number(static_cast<int>(r.kind)),
                          r.sequence ? "1" : "0",
                          QByteArray::number(r.group),
                          r.choice.layout.toUtf8(),
                          r.choice.variant.toUtf8(),
                          strokes.join(','),
                          r.keys.spanish.toUtf8(),
                          r.keys.english.toUtf8(),
                          r.sentence.spanish.toUtf8(),
                          r.sentence.english.toUtf8()}
        .join('\t');
}

// One route of a line; nothing when any field is not what lineOf writes.
std::optional<std::pair<char32_t, Route>> routeOfLine(const QByteArray& line) {
    const QList<QByteArray> f = line.split('\t');
    if (f.size() != RouteFields)
        return std::nullopt;
    bool ok = false;
    // 0x10FFFF is the highest Unicode code point.
    const uint code = f[0].toUInt(&ok, 16);
    if (!ok || code > 0x10FFFF)
        return std::nullopt;
    const int kind = f[1].toInt(&ok);
    // The index holds groups, Compose and other layouts, never the Unicode
    // input.
    if (!ok || kind < static_cast<int>(RouteKind::Group) ||
        kind > static_cast<int>(RouteKind::Layout))
        return std::nullopt;
    if (f[2] != "0" && f[2] != "1")
        return std::nullopt;
    Route r;
    r.kind = static_cast<RouteKind>(kind);
    r.sequence = f[2] == "1";
    // Groups must stay within 0 to 3, xkb's four groups.
    r.group = f[3].toInt(&ok);
    if (!ok || r.group < 0 || r.group > 3)
        return std::nullopt;
    r.choice = {QString::fromUtf8(f[4]), QString::fromUtf8(f[5])};
    for (const QByteArray& s : f[6].split(',')) {
        const uint stroke = s.toUInt(&ok, 16);
        if (!ok || stroke > 0xFFFF)
            return std::nullopt;
        r.strokes.push_back(static_cast<std::uint16_t>(stroke));
    }
    r.keys = {QString::fromUtf8(f[7]), QString::fromUtf8(f[8])};
    r.sentence = {QString::fromUtf8(f[9]), QString::fromUtf8(f[10])};
    // Every route must have keys and a sentence in both languages; any empty one refuses the whole
    // file.
    if (r.keys.spanish.isEmpty() || r.keys.english.isEmpty() || r.sentence.spanish.isEmpty() ||
        r.sentence.english.isEmpty())
        return std::nullopt;
    return std::pair{static_cast<char32_t>(code), std::move(r)};
}

}  // namespace

QString routeIndexCacheName(const KeyboardLayout& layout) {
    const KeyboardLayout::Names& n = layout.names();
    // Newlines between the names keep, say, layout "ab" with variant "c" apart from layout "a"
    // with variant "bc". The keymap text is hashed too, so a changed keymap under the same names
    // gets a new file.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(keymapText(layout));
    for (const QString* name : {&n.rules, &n.model, &n.layout, &n.variant, &n.options}) {
        hash.addData("\n");
        hash.addData(name->toUtf8());
    }
    hash.addData("\n" + QByteArray::number(layout.group()));
    return QStringLiteral("index-") + QString::fromLatin1(hash.result().toHex());
}

std::optional<QList<QByteArray>> routeIndexLines(const RouteIndex& index) {
    std::vector<char32_t> codes;
    codes.reserve(index.routes.size());
    for (const auto& entry : index.routes) codes.push_back(entry.first);
    // The order of an unordered_map varies, so codes are sorted to make the same index always give
    // the same file.
    std::sort(codes.begin(), codes.end());
    QList<QByteArray> lines{IndexHead};
    for (const char32_t c : codes) {
        for (const Route& r : index.routes.at(c)) {
            if (!cleanRoute(r))
                return std::nullopt;
            lines << lineOf(c, r);
        }
    }
    return lines;
}

std::optional<RouteIndex> routeIndexOfLines(const QList<QByteArray>& lines) {
    if (lines.isEmpty() || lines.first() != IndexHead)
        return std::nullopt;
    RouteIndex index;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::optional<std::pair<char32_t, Route>> r = routeOfLine(lines[i]);
        if (!r)
            return std::nullopt;
        // Lines of one code are appended in file order, which is the order routeIndexLines wrote
        // them, so each code's ranking survives the round trip.
        index.routes[r->first].push_back(std::move(r->second));
    }
    return index;
}

RouteIndex cachedRouteIndex(const KeyboardLayout& layout, const std::atomic<bool>* cancel) {
    if (!layout.hasKeymap())
        return findRouteIndex(layout, cancel);
    const QString name = routeIndexCacheName(layout);
    if (const std::optional<QList<QByteArray>> lines = readRouteCache(name, RouteRulesVersion)) {
        if (std::optional<RouteIndex> index = routeIndexOfLines(*lines)) {
            // ibusRuns is not stored in the file, so it is asked anew on each read.
            index->ibusRuns = ibusRunning();
            return std::move(*index);
        }
    }
    RouteIndex index = findRouteIndex(layout, cancel);
    // A cancelled search may be partial, so it is not written.
    if (cancel && cancel->load())
        return index;
    if (const std::optional<QList<QByteArray>> lines = routeIndexLines(index)) {
        writeRouteCache(name, RouteRulesVersion, *lines);
        // Each new file is followed by trimming the "index-" files to RouteIndexCacheFiles.
        keepNewestRouteCaches(QStringLiteral("index-"), RouteIndexCacheFiles);
    }
    return index;
}

}  // namespace glifora
