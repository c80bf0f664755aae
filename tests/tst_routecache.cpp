// The route caches in the cache folder: the Find window's index read back
// as it was found, a damaged, cut, oversized or other-rules file ignored and
// found anew, a bounded number of index files, and the table's answers of
// another rules version not read.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "CompiledLayouts.h"
#include "platform/RouteKeymaps.h"
#include "routes/LayoutAnswers.h"
#include "routes/RouteIndex.h"
#include "routes/RouteIndexCache.h"
#include "rules/Routes.h"

using namespace glifora;
using glifora::test::compiledLayout;

namespace {

QString routesFolder() {
    return qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Glifora/routes/");
}

// The index's lines with the first route's English keys replaced by a mark:
// an index that could only come from the file.
QList<QByteArray> marked(QList<QByteArray> lines) {
    QList<QByteArray> f = lines[1].split('\t');
    f[8] = "MARK";
    lines[1] = f.join('\t');
    return lines;
}

bool hasMark(const RouteIndex& index) {
    for (const auto& [code, routes] : index.routes)
        for (const Route& r : routes)
            if (r.keys.english == QLatin1String("MARK"))
                return true;
    return false;
}

}  // namespace

class TestRouteCache : public QObject {
    Q_OBJECT

    std::shared_ptr<const KeyboardLayout> us_;
    RouteIndex fresh_;
    QList<QByteArray> freshLines_;
    std::unique_ptr<QTemporaryDir> cache_;

private Q_SLOTS:
    void initTestCase() {
        qputenv("LC_ALL", "C.UTF-8");
        us_ = compiledLayout(QStringLiteral("us"));
        QVERIFY(us_);
        fresh_ = findRouteIndex(*us_);
        QVERIFY(fresh_.routes.size() > 500);
        const std::optional<QList<QByteArray>> lines = routeIndexLines(fresh_);
        QVERIFY(lines);
        freshLines_ = *lines;
    }

    // Each case in an empty cache folder of its own.
    void init() {
        cache_ = std::make_unique<QTemporaryDir>();
        QVERIFY(cache_->isValid());
        qputenv("XDG_CACHE_HOME", cache_->path().toUtf8());
    }

    // Lines and back give the same index.
    void linesRoundTrip() {
        const std::optional<RouteIndex> back = routeIndexOfLines(freshLines_);
        QVERIFY(back);
        QVERIFY(back->routes == fresh_.routes);
    }

    // A later start reads the index the first one found and wrote.
    void foundThenRead() {
        QVERIFY(cachedRouteIndex(*us_).routes == fresh_.routes);
        const QString name = routeIndexCacheName(*us_);
        QCOMPARE(readRouteCache(name, RouteRulesVersion), freshLines_);
        writeRouteCache(name, RouteRulesVersion, marked(freshLines_));
        const RouteIndex read = cachedRouteIndex(*us_);
        QVERIFY(hasMark(read));
        QCOMPARE(read.routes.size(), fresh_.routes.size());
        // Another keymap has a file of its own.
        QVERIFY(routeIndexCacheName(
                    *compiledLayout(QStringLiteral("us"), QStringLiteral("compose:ralt"))) != name);
    }

    // A file that is not a whole cache of these rules is ignored, the index
    // found anew and the file written again whole.
    void damagedFileFoundAnew_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << "cut";
        QTest::newRow("empty") << "empty";
        QTest::newRow("not a cache") << "garbage";
        QTest::newRow("a field missing") << "field";
        QTest::newRow("a code beyond Unicode") << "code";
        QTest::newRow("the Unicode input") << "unicode";
        QTest::newRow("another rules version") << "version";
        QTest::newRow("larger than any index") << "large";
    }
    void damagedFileFoundAnew() {
        QFETCH(QString, damage);
        const QString name = routeIndexCacheName(*us_);
        const QString path = routesFolder() + name;
        QList<QByteArray> lines = marked(freshLines_);
        writeRouteCache(name, damage == u"version" ? RouteRulesVersion + 1 : RouteRulesVersion,
                        lines);
        QFile file(path);
        if (damage == u"cut") {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage == u"empty") {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else if (damage == u"garbage") {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, '\xFE'));
        } else if (damage == u"field" || damage == u"code" || damage == u"unicode") {
            QList<QByteArray> f = lines[2].split('\t');
            if (damage == u"field")
                f.removeLast();
            else if (damage == u"code")
                f[0] = "110000";
            else
                f[1] = QByteArray::number(static_cast<int>(RouteKind::Unicode));
            lines[2] = f.join('\t');
            writeRouteCache(name, RouteRulesVersion, lines);
        } else if (damage == u"large") {
            qint64 bytes = 0;
            for (const QByteArray& l : lines) bytes += l.size() + 1;
            const QByteArray line = lines[1];
            for (; bytes <= RouteCacheMaxBytes; bytes += line.size() + 1) lines << line;
            writeRouteCache(name, RouteRulesVersion, lines);
            QVERIFY(QFileInfo(path).size() > RouteCacheMaxBytes);
        }
        file.close();
        const RouteIndex index = cachedRouteIndex(*us_);
        QVERIFY(!hasMark(index));
        QVERIFY(index.routes == fresh_.routes);
        QCOMPARE(readRouteCache(name, RouteRulesVersion), freshLines_);
    }

    // A cache written by other rules is not read; by these, it is.
    void rulesVersion() {
        const QList<QByteArray> lines{"a", "b"};
        writeRouteCache(QStringLiteral("other"), RouteRulesVersion + 1, lines);
        QVERIFY(!readRouteCache(QStringLiteral("other"), RouteRulesVersion));
        QCOMPARE(readRouteCache(QStringLiteral("other"), RouteRulesVersion + 1), lines);
        // The table's answers of another layout: a planted file of these
        // rules is read (its mark shows), one of other rules is not.
        const auto plant = [](const QString& layout, int version) {
            writeRouteCache(
                QStringLiteral("layout-pc105-") + layout + QStringLiteral("()"), version,
                {"name\tX\tX\t" + QByteArray::number(static_cast<int>(RouteKind::Layout)),
                 "233\t0\t1a\tMARK\tMARK"});
        };
        plant(QStringLiteral("de"), RouteRulesVersion);
        plant(QStringLiteral("fr"), RouteRulesVersion + 1);
        const auto de = layoutAnswers({QStringLiteral("de"), {}}, QStringLiteral("pc105"));
        const auto fr = layoutAnswers({QStringLiteral("fr"), {}}, QStringLiteral("pc105"));
        QVERIFY(de && fr);
        QVERIFY(de->routes[0xE9]);
        QCOMPARE(de->routes[0xE9]->keys.english, QStringLiteral("MARK"));
        const auto frFound =
            findLayoutAnswers(layoutSource({QStringLiteral("fr"), {}}, QStringLiteral("pc105")));
        QVERIFY(fr->routes[0xE9] && frFound->routes[0xE9]);
        QCOMPARE(fr->routes[0xE9]->keys, frFound->routes[0xE9]->keys);
        QVERIFY(fr->routes[0xE9]->keys.english != QLatin1String("MARK"));
    }

    // The folder keeps the newest index files only.
    void boundedFolder() {
        QVERIFY(QDir().mkpath(routesFolder()));
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < RouteIndexCacheFiles + 3; ++i) {
            QFile f(routesFolder() + QStringLiteral("index-old%1").arg(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            QVERIFY(f.flush());  // written before its time is set
            QVERIFY(f.setFileTime(old.addSecs(i), QFileDevice::FileModificationTime));
        }
        cachedRouteIndex(*us_);
        const QStringList left =
            QDir(routesFolder()).entryList({QStringLiteral("index-*")}, QDir::Files);
        QCOMPARE(left.size(), RouteIndexCacheFiles);
        QVERIFY(left.contains(routeIndexCacheName(*us_)));
        QVERIFY(!left.contains(QStringLiteral("index-old0")));
    }
};

QTEST_MAIN(TestRouteCache)
#include "tst_routecache.moc"
