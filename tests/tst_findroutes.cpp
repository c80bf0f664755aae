// The other ways to type a character in the Find window: a key cell the
// layout leaves empty shows its first route as the table does (grey
// italics after the mark, its sentence as tip and description); the
// details list every route with its sentence, the Unicode input last; what
// another way types is ranked after what the layout types; the switch and
// "Only what this keyboard types" leave routes out. They come from the
// service's index, found on its worker, the current result kept.
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <map>
#include <memory>

#include "find/CharacterDetails.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GatheredText.h"
#include "find/GroupList.h"
#include "find/HowToTypeView.h"
#include "platform/test/TestPlatform.h"
#include "routes/RouteService.h"
#include "rules/FindTexts.h"
#include "rules/Routes.h"
#include "widgets/Design.h"

using namespace glifora;

namespace {

// One started service per layout for the whole suite, as the program has
// one: its index is found once.
RouteService& serviceFor(const QString& layout, const QString& options, int group) {
    static std::map<QString, std::unique_ptr<RouteService>> services;
    std::unique_ptr<RouteService>& s =
        services[layout + u'|' + options + u'|' + QString::number(group)];
    if (!s) {
        KeyboardLayout::Names names;
        names.model = QStringLiteral("pc105");
        names.layout = layout;
        names.options = options;
        s = std::make_unique<RouteService>();
        s->setLayout(KeyboardLayout::compile(names, group));
        s->start();
    }
    return *s;
}

// A Find window over the service's layout, asking its index.
struct RoutedFind {
    RoutedFind(TestPlatform& platform, RouteService& routes, bool spanish)
        : service(routes),
          layout(routes.layout()),
          find(platform, layout, spanish, true, QStringLiteral("DejaVu Sans")) {
        find.setRoutes(&service);
    }
    bool indexFound() {
        return QTest::qWaitFor([&] { return service.index(layout.get()) != nullptr; }, 240000);
    }
    QModelIndex keys(int row) const {
        return find.resultsView()->model()->index(row, FindResultsModel::KeysColumn);
    }
    char32_t at(int row) const {
        return static_cast<char32_t>(find.resultsView()
                                         ->model()
                                         ->index(row, 0)
                                         .data(FindResultsModel::CodePointRole)
                                         .toUInt());
    }
    int rowOf(char32_t c) const {
        const std::vector<char32_t>& r =
            static_cast<FindResultsModel*>(find.resultsView()->model())->results();
        const auto it = std::find(r.begin(), r.end(), c);
        return it == r.end() ? -1 : static_cast<int>(it - r.begin());
    }

    RouteService& service;
    std::shared_ptr<const KeyboardLayout> layout;
    FindWindow find;
};

}  // namespace

class TestFindRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

    void routeInTheKeysColumnAndEveryRouteInTheDetails_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("é on us") << "us"
                                 << "" << 0 << 0xE9 << false << "→ Compose, ', E"
                                 << "Turn on a Compose key in the keyboard settings (for example "
                                    "Right Alt) and press Compose, ', E";
        QTest::newRow("é on us, in Spanish")
            << "us"
            << "" << 0 << 0xE9 << true << "→ Compose, ', E"
            << "Active una tecla Componer en la configuración del teclado (por ejemplo Alt "
               "derecha) y pulse Compose, ', E";
        QTest::newRow("a on ru with us,ru")
            << "us,ru"
            << "grp:alt_shift_toggle" << 1 << int('a') << false << "→ A"
            << "Switch to English (US) (Alt+ Shift) and press A";
        QTest::newRow("a on ru with us,ru, in Spanish")
            << "us,ru"
            << "grp:alt_shift_toggle" << 1 << int('a') << true << "→ A"
            << "Cambie a Inglés (EE. UU.) (Alt+ Mayús) y pulse A";
        QTest::newRow("€ on us, above the table")
            << "us"
            << "" << 0 << 0x20AC << false << "→ Compose, E, ="
            << "Turn on a Compose key in the keyboard settings (for example Right Alt) and press "
               "Compose, E, =";
    }
    void routeInTheKeysColumnAndEveryRouteInTheDetails() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, group);
        QFETCH(int, code);
        QFETCH(bool, spanish);
        QFETCH(QString, cell);
        QFETCH(QString, sentence);
        TestPlatform platform(QStringLiteral("us"));
        RoutedFind f(platform, serviceFor(layout, options, group), spanish);
        QVERIFY(f.layout);
        const auto c = static_cast<char32_t>(code);
        f.find.lookUp(c);
        QCOMPARE(f.at(0), c);
        QVERIFY(f.indexFound());
        // The current result stays while the routes come.
        QCOMPARE(f.at(0), c);
        QCOMPARE(f.find.resultsView()->currentIndex().row(), 0);

        const QModelIndex keys = f.keys(0);
        QCOMPARE(keys.data(Qt::DisplayRole).toString(), cell);
        QCOMPARE(keys.data(Qt::AccessibleTextRole).toString(), cell);
        QCOMPARE(keys.data(Qt::ToolTipRole).toString(), sentence);
        QCOMPARE(keys.data(Qt::AccessibleDescriptionRole).toString(), sentence);
        QVERIFY(keys.data(Qt::FontRole).value<QFont>().italic());
        QCOMPARE(keys.data(Qt::ForegroundRole).value<QColor>(), clRouteGrey);
        // Whole: the column is as wide as the route in italics.
        QFont italic = f.find.resultsView()->font();
        italic.setItalic(true);
        QVERIFY(f.find.resultsView()->columnWidth(FindResultsModel::KeysColumn) >
                QFontMetrics(italic).horizontalAdvance(cell));

        // Every route, each with its sentence, the Unicode input last.
        QStringList expected;
        for (const Route& r : f.service.routesOf(code))
            expected << routeCellText(r, spanish) << r.sentence.in(spanish);
        QVERIFY(expected.size() >= 4);
        QVERIFY(expected[expected.size() - 2].contains(QStringLiteral("+ U, ")));
        CharacterDetails* details = f.find.details();
        QCOMPARE(details->line(QStringLiteral("routes")), expected.join(QLatin1Char('\n')));
        QCOMPARE(details->line(QStringLiteral("keys")), FindTexts::NoKey.in(spanish));
        QVERIFY(details->findChild<QWidget*>(QStringLiteral("routes"))->isVisibleTo(details));

        // What this keyboard types leaves the routes out.
        QVERIFY(f.find.groupList()->choose(GroupKeys::Typed));
        QCOMPARE(f.rowOf(c), -1);
        QVERIFY(f.find.groupList()->choose(QString()));
        QCOMPARE(f.at(0), c);

        // Switched off: the cell and the details as without routes.
        f.find.setRoutesShown(false);
        QCOMPARE(f.keys(0).data(Qt::DisplayRole).toString(), QString());
        QVERIFY(f.keys(0).data(Qt::ToolTipRole).isNull());
        QCOMPARE(details->line(QStringLiteral("routes")), QString());
        QVERIFY(!details->findChild<QWidget*>(QStringLiteral("routes"))->isVisibleTo(details));
        f.find.setRoutesShown(true);
        QCOMPARE(f.keys(0).data(Qt::DisplayRole).toString(), cell);
    }

    // How to type a gathered text shows, under a character no key types,
    // its first route, said in words; the switch takes it away.
    void howToTypeShowsRoutes() {
        TestPlatform platform(QStringLiteral("us"));
        RoutedFind f(platform, serviceFor(QStringLiteral("us"), {}, 0), false);
        f.find.gatheredText()->line()->setText(u"Straße"_qs);
        QVERIFY(f.indexFound());
        const HowToTypeView* steps = f.find.gatheredText()->howToType();
        const Route* route = f.service.index(f.layout.get())->first(U'ß');
        QVERIFY(route);
        QCOMPARE(steps->keysText(4), u"no key"_qs);
        QCOMPARE(steps->routeText(4), routeCellText(*route, false));
        QCOMPARE(steps->model()->index(4, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 u"No key types it. "_qs + route->sentence.english);
        QCOMPARE(steps->routeText(0), QString());
        f.find.setRoutesShown(false);
        QCOMPARE(steps->routeText(4), QString());
        f.find.setRoutesShown(true);
        QCOMPARE(steps->routeText(4), routeCellText(*route, false));
    }

    // A character no keyboard types lists the Unicode input alone.
    void onlyTheUnicodeInput() {
        TestPlatform platform(QStringLiteral("us"));
        RoutedFind f(platform, serviceFor(QStringLiteral("us"), {}, 0), false);
        f.find.lookUp(U'\U0001F600');
        QVERIFY(f.indexFound());
        QCOMPARE(f.keys(0).data(Qt::DisplayRole).toString(), QString());
        const QStringList lines =
            f.find.details()->line(QStringLiteral("routes")).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("→ Ctrl+ Shift+ U, 1, F, 6, 0, 0, Space"));
        QVERIFY(lines[1].contains(QStringLiteral("IBus")));
    }

    // What the layout types first, then by the first route: another group,
    // the Compose key, another layout; then what nothing but the Unicode
    // input types.
    void routesRankAfterWhatTheLayoutTypes_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("ranks");
        QTest::newRow("us: typed, Compose, none")
            << "us"
            << "" << 0 << "latin small letter e" << QList<int>{'e', 0xE9, 0xAB34}
            << QList<int>{0, 4, 6};
        QTest::newRow("ru with us,ru: group, layout, none")
            << "us,ru"
            << "grp:alt_shift_toggle" << 1 << "latin small letter a"
            << QList<int>{'a', 0xE1, 0xAB30} << QList<int>{3, 5, 6};
    }
    void routesRankAfterWhatTheLayoutTypes() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, group);
        QFETCH(QString, query);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, ranks);
        TestPlatform platform(QStringLiteral("us"));
        RoutedFind f(platform, serviceFor(layout, options, group), false);
        QVERIFY(f.indexFound());
        f.find.searchLine()->setText(query);
        const std::shared_ptr<const RouteIndex> index = f.service.index(f.layout.get());
        int before = -1;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const auto c = static_cast<char32_t>(order[i]);
            const int row = f.rowOf(c);
            QVERIFY2(row > before, qPrintable(QString::number(order[i], 16)));
            before = row;
            if (ranks[i] >= 3)
                QCOMPARE(searchRankOf(index->first(c)), ranks[i]);
        }
        // Only what this keyboard types: the layout's own alone.
        QVERIFY(f.find.groupList()->choose(GroupKeys::Typed));
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(f.rowOf(static_cast<char32_t>(order[i])) >= 0, ranks[i] < 3);
    }
};

QTEST_MAIN(TestFindRoutes)
#include "tst_findroutes.moc"
