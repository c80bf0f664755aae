/*
 * Finds the route of each code 0 to 255 for another layout, or for a layout's Compose key, and
 * keeps the result in two caches: a process-wide map guarded by a mutex, and a tab-separated file
 * named after the key. cached joins them: it looks in memory first, then parses the file with
 * answersOfLines, then makes a fresh findLayoutAnswers and writes it back through linesOf.
 * layoutAnswers and composeAnswers only build the key and a lambda that makes the source. The
 * compile in that lambda runs only when both caches miss.
 */
#include "routes/LayoutAnswers.h"

#include <QByteArrayList>
#include <functional>
#include <map>
#include <mutex>

#include "rules/RouteTexts.h"

namespace glifora {
namespace {

// These are function-local statics, so the map and its lock exist from first use. Every access to
// memory() holds this lock.
std::mutex& memoryLock() {
    static std::mutex lock;
    return lock;
}

std::map<QString, std::shared_ptr<const LayoutAnswers>>& memory() {
    static std::map<QString, std::shared_ptr<const LayoutAnswers>> answers;
    return answers;
}

// For example, model "pc105", layout "us" and variant "intl" give "pc105-us(intl)". An empty
// variant still leaves "()".
QString keyOf(const LayoutChoice& choice, const QString& model) {
    return model + u'-' + choice.layout + u'(' + choice.variant + u')';
}

// A file name of the key: letters, digits and a few marks kept, anything
// else written in hexadecimal.
QString fileNameOf(const QString& key) {
    // Any other character becomes '%' and four lowercase hex digits of its UTF-16 unit, so a space
    // turns into "%0020". A key such as "pc105-us(intl)" is kept whole, giving
    // "layout-pc105-us(intl)".
    QString name = QStringLiteral("layout-");
    for (const QChar c : key) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'_' || c == u'(' || c == u')')
            name += c;
        else
            name += u'%' + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return name;
}

// Tabs and newlines separate fields and lines in the file, so a text holding one could not be read
// back.
bool clean(const QString& text) {
    return !text.contains(u'\t') && !text.contains(u'\n');
}

// "name" with both names, then one line per route: code, whether a
// sequence, the strokes in hexadecimal, the keys in both languages.
QList<QByteArray> linesOf(const LayoutAnswers& answers) {
    QList<QByteArray> lines{"name\t" + answers.name.spanish.toUtf8() + '\t' +
                            answers.name.english.toUtf8() + '\t' +
                            QByteArray::number(static_cast<int>(answers.kind))};
    for (int code = 0; code < 256; ++code) {
        const std::optional<Route>& r = answers.routes[static_cast<std::size_t>(code)];
        if (!r)
            continue;
        // One text that cannot be written drops the whole file. The empty list tells cached not to
        // write anything.
        if (!clean(r->keys.spanish) || !clean(r->keys.english))
            return {};
        QByteArrayList strokes;
        for (const std::uint16_t s : r->strokes) strokes << QByteArray::number(s, 16);
        lines << QByteArray::number(code) + '\t' + (r->sequence ? "1" : "0") + '\t' +
                     strokes.join(',') + '\t' + r->keys.spanish.toUtf8() + '\t' +
                     r->keys.english.toUtf8();
    }
    return lines;
}

std::shared_ptr<const LayoutAnswers> answersOfLines(const LayoutChoice& choice, RouteKind kind,
                                                    const QList<QByteArray>& lines) {
    if (lines.isEmpty())
        return nullptr;
    const QList<QByteArray> head = lines.first().split('\t');
    // The stored kind must match the kind asked for, so a file of the other kind under the same
    // name is refused and the answers are found anew.
    if (head.size() != 4 || head[0] != "name" ||
        head[3] != QByteArray::number(static_cast<int>(kind)))
        return nullptr;
    auto answers = std::make_shared<LayoutAnswers>();
    answers->kind = kind;
    answers->choice = choice;
    answers->name = {QString::fromUtf8(head[1]), QString::fromUtf8(head[2])};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        bool ok = false;
        // A line without exactly five fields sets code to -1 and leaves ok false, so it fails here
        // just like an out-of-range code.
        const int code = f.size() == 5 ? f[0].toInt(&ok) : -1;
        if (!ok || code < 0 || code > 255 || (f[1] != "0" && f[1] != "1"))
            return nullptr;
        Route r;
        r.kind = kind;
        r.choice = choice;
        r.sequence = f[1] == "1";
        for (const QByteArray& s : f[2].split(',')) {
            const uint stroke = s.toUInt(&ok, 16);
            if (!ok || stroke > 0xFFFF)
                return nullptr;
            r.strokes.push_back(static_cast<std::uint16_t>(stroke));
        }
        r.keys = {QString::fromUtf8(f[3]), QString::fromUtf8(f[4])};
        // Sentences are not stored in the file. They are rebuilt from the keys in each language;
        // layout sentences also use the layout's name, Compose sentences do not.
        for (const bool spanish : {true, false}) {
            (spanish ? r.sentence.spanish : r.sentence.english) =
                kind == RouteKind::Compose
                    ? composeRouteSentence(r.keys.in(spanish), spanish)
                    : layoutRouteSentence(answers->name.in(spanish), r.keys.in(spanish), spanish);
        }
        answers->routes[static_cast<std::size_t>(code)] = std::move(r);
    }
    return answers;
}

}  // namespace

RouteSource layoutSource(const LayoutChoice& choice, const QString& model) {
    RouteSource source;
    source.kind = RouteKind::Layout;
    source.layout = compileLayoutChoice(choice, model);
    source.choice = choice;
    source.name = {layoutDescription(choice, true), layoutDescription(choice, false)};
    return source;
}

std::shared_ptr<const LayoutAnswers> findLayoutAnswers(const RouteSource& source) {
    if (!source.layout)
        return nullptr;
    auto answers = std::make_shared<LayoutAnswers>();
    answers->kind = source.kind;
    answers->choice = source.choice;
    answers->name = source.name;
    // When routeOn gives nothing for a code, that code's slot stays empty.
    for (int code = 0; code < 256; ++code)
        answers->routes[static_cast<std::size_t>(code)] = routeOn(source, code);
    return answers;
}

namespace {

// The answers kept under a key: this run's, the cache file's, or found anew
// from the source `make` compiles.
std::shared_ptr<const LayoutAnswers> cached(const QString& key, const LayoutChoice& choice,
                                            RouteKind kind,
                                            const std::function<RouteSource()>& make) {
    {
        // The lock covers only the lookups, not the file work or compile below. Two threads
        // missing the same key may therefore both find answers: emplace keeps the first one
        // stored, and each call still returns its own.
        const std::lock_guard hold(memoryLock());
        const auto it = memory().find(key);
        if (it != memory().end())
            return it->second;
    }
    const QString file = fileNameOf(key);
    std::shared_ptr<const LayoutAnswers> answers;
    if (const std::optional<QList<QByteArray>> lines = readRouteCache(file, RouteRulesVersion))
        answers = answersOfLines(choice, kind, *lines);
    // A missing or unreadable file, or one that answersOfLines refuses, leads to a fresh search.
    if (!answers) {
        answers = findLayoutAnswers(make());
        if (answers) {
            const QList<QByteArray> lines = linesOf(*answers);
            if (!lines.isEmpty())
                writeRouteCache(file, RouteRulesVersion, lines);
        }
    }
    // Null answers from a source that does not compile are kept too, so the key is not compiled
    // again this run; only the file write is skipped.
    const std::lock_guard hold(memoryLock());
    memory().emplace(key, answers);
    return answers;
}

}  // namespace

std::shared_ptr<const LayoutAnswers> layoutAnswers(const LayoutChoice& choice,
                                                   const QString& model) {
    return cached(keyOf(choice, model), choice, RouteKind::Layout,
                  [&] { return layoutSource(choice, model); });
}

std::shared_ptr<const LayoutAnswers> composeAnswers(const KeyboardLayout& layout) {
    const KeyboardLayout::Names& n = layout.names();
    if (n.layout.isEmpty())
        return nullptr;
    // The key holds every name and the group, so one layout in two groups, or with other options,
    // is cached apart. For example, rules evdev, model pc105, layout us, an empty variant, no
    // options and group 0 give "compose-evdev-pc105-us()-0".
    const QString key = QStringLiteral("compose-") + n.rules + u'-' + n.model + u'-' + n.layout +
                        u'(' + n.variant + u')' + n.options + u'-' +
                        QString::number(layout.group());
    // Compose answers carry an empty choice, since the key rather than a layout choice names them.
    return cached(key, {}, RouteKind::Compose, [&] {
        RouteSource source;
        source.kind = RouteKind::Compose;
        source.layout = layoutWithComposeKey(layout);
        return source;
    });
}

}  // namespace glifora
