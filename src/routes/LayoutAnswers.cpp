#include "routes/LayoutAnswers.h"

#include <QByteArrayList>
#include <map>
#include <mutex>

#include "rules/RouteTexts.h"

namespace glifora {
namespace {

std::mutex& memoryLock() {
    static std::mutex lock;
    return lock;
}

std::map<QString, std::shared_ptr<const LayoutAnswers>>& memory() {
    static std::map<QString, std::shared_ptr<const LayoutAnswers>> answers;
    return answers;
}

QString keyOf(const LayoutChoice& choice, const QString& model) {
    return model + u'-' + choice.layout + u'(' + choice.variant + u')';
}

// A file name of the key: letters, digits and a few marks kept, anything
// else written in hexadecimal.
QString fileNameOf(const QString& key) {
    QString name = QStringLiteral("layout-");
    for (const QChar c : key) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'_' || c == u'(' || c == u')')
            name += c;
        else
            name += QStringLiteral("%%%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return name;
}

bool clean(const QString& text) {
    return !text.contains(u'\t') && !text.contains(u'\n');
}

// "name" with both names, then one line per route: code, whether a
// sequence, the strokes in hexadecimal, the keys in both languages.
QList<QByteArray> linesOf(const LayoutAnswers& answers) {
    QList<QByteArray> lines{"name\t" + answers.name.spanish.toUtf8() + '\t' +
                            answers.name.english.toUtf8()};
    for (int code = 0; code < 256; ++code) {
        const std::optional<Route>& r = answers.routes[static_cast<std::size_t>(code)];
        if (!r)
            continue;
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

std::shared_ptr<const LayoutAnswers> answersOfLines(const LayoutChoice& choice,
                                                    const QList<QByteArray>& lines) {
    if (lines.isEmpty())
        return nullptr;
    const QList<QByteArray> head = lines.first().split('\t');
    if (head.size() != 3 || head[0] != "name")
        return nullptr;
    auto answers = std::make_shared<LayoutAnswers>();
    answers->choice = choice;
    answers->name = {QString::fromUtf8(head[1]), QString::fromUtf8(head[2])};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        bool ok = false;
        const int code = f.size() == 5 ? f[0].toInt(&ok) : -1;
        if (!ok || code < 0 || code > 255 || (f[1] != "0" && f[1] != "1"))
            return nullptr;
        Route r;
        r.kind = RouteKind::Layout;
        r.choice = choice;
        r.sequence = f[1] == "1";
        for (const QByteArray& s : f[2].split(',')) {
            const uint stroke = s.toUInt(&ok, 16);
            if (!ok || stroke > 0xFFFF)
                return nullptr;
            r.strokes.push_back(static_cast<std::uint16_t>(stroke));
        }
        r.keys = {QString::fromUtf8(f[3]), QString::fromUtf8(f[4])};
        for (const bool spanish : {true, false}) {
            (spanish ? r.sentence.spanish : r.sentence.english) =
                layoutRouteSentence(answers->name.in(spanish), r.keys.in(spanish), spanish);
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
    answers->choice = source.choice;
    answers->name = source.name;
    for (int code = 0; code < 256; ++code)
        answers->routes[static_cast<std::size_t>(code)] = routeOn(source, code);
    return answers;
}

std::shared_ptr<const LayoutAnswers> layoutAnswers(const LayoutChoice& choice,
                                                   const QString& model) {
    const QString key = keyOf(choice, model);
    {
        const std::lock_guard hold(memoryLock());
        const auto it = memory().find(key);
        if (it != memory().end())
            return it->second;
    }
    const QString file = fileNameOf(key);
    std::shared_ptr<const LayoutAnswers> answers;
    if (const std::optional<QList<QByteArray>> lines = readRouteCache(file))
        answers = answersOfLines(choice, *lines);
    if (!answers) {
        answers = findLayoutAnswers(layoutSource(choice, model));
        if (answers) {
            const QList<QByteArray> lines = linesOf(*answers);
            if (!lines.isEmpty())
                writeRouteCache(file, lines);
        }
    }
    const std::lock_guard hold(memoryLock());
    memory().emplace(key, answers);
    return answers;
}

}  // namespace glifora
