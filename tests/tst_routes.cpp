// Other ways to type a character: the routes of real keymaps in both
// languages, the keys that switch groups, the registry's layouts and their
// Spanish names, IBus's published address, and the service that finds the
// table's routes on a worker thread.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CompiledLayouts.h"
#include "platform/RouteKeymaps.h"
#include "routes/RouteService.h"
#include "routes/TableRoutes.h"
#include "rules/KeyTexts.h"
#include "rules/RouteTexts.h"
#include "rules/Routes.h"

using namespace glifora;
using glifora::test::compiledLayout;

namespace {

// Builds the layout from a layout name and options only, compiled for the given group. Callers
// check the result with QVERIFY, so a null pointer is how a failed compile shows up.
std::shared_ptr<const KeyboardLayout> layoutIn(const QString& layout, const QString& options,
                                               int group) {
    KeyboardLayout::Names names;
    names.layout = layout;
    names.options = options;
    return KeyboardLayout::compile(names, group);
}

// "kind: keys | sentence" for each route, in one language.
QStringList described(const std::vector<Route>& routes, bool spanish) {
    // Indexed by the integer value of Route::kind, so the labels are right only while RouteKind's
    // values run 0 to 3 in this order.
    static const char* const kinds[] = {"group", "compose", "layout", "unicode"};
    QStringList list;
    for (const Route& r : routes)
        list << QStringLiteral("%1: %2 | %3")
                    .arg(QLatin1String(kinds[static_cast<int>(r.kind)]), r.keys.in(spanish),
                         r.sentence.in(spanish));
    return list;
}

}  // namespace

class TestRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every other slot, so LC_ALL is already set when the first layout
    // is compiled and its compose sequences are looked up.
    void initTestCase() {
        // One compose table whatever the machine's locale.
        qputenv("LC_ALL", "C.UTF-8");
    }

    // Every route of a character, in the order offered, in both languages.
    void routesOfCharacters_data() {
        // The layout and options go into KeyboardLayout::Names, group picks the group the keymap
        // is compiled for, and code is a Unicode code point. Each list holds the expected
        // described() rows in the order everyRoute returns them.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("spanish");
        QTest::addColumn<QStringList>("english");
        // The compose route comes before the layout route, and no Unicode route is listed. In the
        // service test, routesOf(0xE9) gives three routes and the third is the Unicode one, so
        // that route is added outside everyRoute.
        QTest::newRow("é on us: Compose, then the intl variant")
            << "us" << "" << 0 << 0xE9
            << QStringList{
                   "compose: Compose, ', E | Active una tecla Componer en la configuración del "
                   "teclado (por ejemplo Alt derecha) y pulse Compose, ', E",
                   "layout: AltGr+ E | Con la distribución Inglés (EE. UU. internacional con "
                   "teclas muertas): AltGr+ E"}
            << QStringList{
                   "compose: Compose, ', E | Turn on a Compose key in the keyboard settings (for "
                   "example Right Alt) and press Compose, ', E",
                   "layout: AltGr+ E | With the layout English (US, intl., with dead keys): "
                   "AltGr+ E"};
        QTest::newRow("ñ on us") << "us" << "" << 0 << 0xF1
                                 << QStringList{
                                        "compose: Compose, N, Mayús+ ` | Active una tecla Componer "
                                        "en la configuración del teclado (por ejemplo Alt "
                                        "derecha) y pulse Compose, N, Mayús+ `",
                                        "layout: AltGr+ N | Con la distribución Inglés (EE. UU. "
                                        "internacional con teclas muertas): AltGr+ N"}
                                 << QStringList{
                                        "compose: Compose, N, Shift+ ` | Turn on a Compose key in "
                                        "the keyboard settings (for example Right Alt) and press "
                                        "Compose, N, Shift+ `",
                                        "layout: AltGr+ N | With the layout English (US, intl., "
                                        "with dead keys): AltGr+ N"};
        // 0x20AC is larger than the table's highest code, 255, yet everyRoute still offers both a
        // compose and a layout route for it.
        QTest::newRow("€ on us, above the table")
            << "us" << "" << 0 << 0x20AC
            << QStringList{"compose: Compose, E, = | Active una tecla Componer en la configuración "
                           "del teclado (por ejemplo Alt derecha) y pulse Compose, E, =",
                           "layout: AltGr+ 5 | Con la distribución Inglés (EE. UU. con euro en el "
                           "5): AltGr+ 5"}
            << QStringList{"compose: Compose, E, = | Turn on a Compose key in the keyboard "
                           "settings (for example Right Alt) and press Compose, E, =",
                           "layout: AltGr+ 5 | With the layout English (US, euro on 5): AltGr+ 5"};
        // Group 1 of "us,ru" is the ru layout, which cannot type 'a'. The group route therefore
        // names group 0 with the switch keys taken from the grp option; these show up as "Alt+
        // Shift" in English and "Alt+ Mayús" in Spanish.
        QTest::newRow("a on ru with us,ru and Alt+Shift")
            << "us,ru"
            << "grp:alt_shift_toggle" << 1 << int('a')
            << QStringList{"group: A | Cambie a Inglés (EE. UU.) (Alt+ Mayús) y pulse A",
                           "layout: A | Con la distribución Cuvash (latino): A"}
            << QStringList{"group: A | Switch to English (US) (Alt+ Shift) and press A",
                           "layout: A | With the layout Chuvash (Latin): A"};
        // With no grp option the keymap binds no switching key (see the "none" row of
        // groupSwitches), so the sentence names the desktop's layout switcher instead of keys.
        QTest::newRow("a on ru with us,ru switched by the desktop")
            << "us,ru" << "" << 1 << int('a')
            << QStringList{"group: A | Cambie a Inglés (EE. UU.) (el selector de distribuciones "
                           "del escritorio) y pulse A",
                           "layout: A | Con la distribución Cuvash (latino): A"}
            << QStringList{"group: A | Switch to English (US) (the desktop's layout switcher) and "
                           "press A",
                           "layout: A | With the layout Chuvash (Latin): A"};
        // What the layout types itself has no route: ß is AltGr+ S on fr, ő
        // a dead key on de.
        QTest::newRow("ß on fr") << "fr"
                                 << "" << 0 << 0xDF << QStringList() << QStringList();
        QTest::newRow("ő on de") << "de"
                                 << "" << 0 << 0x151 << QStringList() << QStringList();
        // The lists are empty even though unicodeRoute covers this code (see unicodeInput), so
        // everyRoute never includes the Unicode route.
        QTest::newRow("U+1F600: no keyboard")
            << "us"
            << "" << 0 << 0x1F600 << QStringList() << QStringList();
    }
    void routesOfCharacters() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, group);
        QFETCH(int, code);
        QFETCH(QStringList, spanish);
        QFETCH(QStringList, english);
        const auto l = layoutIn(layout, options, group);
        QVERIFY(l);
        // A single route vector is described in both languages, so the Spanish and English rows
        // can differ only in their text, never in count or order.
        const std::vector<Route> routes = everyRoute(*l, code);
        QCOMPARE(described(routes, true), spanish);
        QCOMPARE(described(routes, false), english);
    }

    // The Unicode input: the code's digits, always, in both languages.
    void unicodeInput() {
        // The second argument only changes the IBus remark in the sentence: false gives "(IBus no
        // funciona ahora)" and true gives "(IBus is running now)". The keys list the code's
        // hexadecimal digits in uppercase without leading zeros, for example 0xE9 becomes "E, 9"
        // and 0x1F600 becomes "1, F, 6, 0, 0".
        const Route e = unicodeRoute(0xE9, false);
        QCOMPARE(e.kind, RouteKind::Unicode);
        QCOMPARE(e.keys.spanish, QStringLiteral("Ctrl+ Mayús+ U, E, 9, Espacio"));
        QCOMPARE(e.keys.english, QStringLiteral("Ctrl+ Shift+ U, E, 9, Space"));
        QCOMPARE(e.sentence.spanish,
                 QStringLiteral("Pulse Ctrl+ Mayús+ U, E, 9, Espacio en programas GTK, y en todos "
                                "mientras funciona IBus (IBus no funciona ahora)"));
        QCOMPARE(unicodeRoute(0xE9, true).sentence.english,
                 QStringLiteral("Press Ctrl+ Shift+ U, E, 9, Space in GTK programs, and in all of "
                                "them while IBus runs (IBus is running now)"));
        QCOMPARE(unicodeRoute(0x1F600, false).keys.english,
                 QStringLiteral("Ctrl+ Shift+ U, 1, F, 6, 0, 0, Space"));
        // A Unicode route records no key strokes, unlike the group route in cellRoutes, which
        // carries one.
        QVERIFY(e.strokes.empty());
    }

    // The cells' routes: the first route of each code the layout does not
    // type, with its mark; none for what it types and for control codes.
    void cellRoutes() {
        const auto us = compiledLayout(QStringLiteral("us"));
        // The result is indexed by code point, and each entry is empty or holds the first route
        // offered for that code.
        const TableRoutes routes = findTableRoutes(*us);
        QVERIFY(routes[0xE9]);
        QCOMPARE(routes[0xE9]->kind, RouteKind::Compose);
        QCOMPARE(routeCellText(*routes[0xE9], false), QStringLiteral("→ Compose, ', E"));
        // 'a' is typed by us itself, so it gets no route. 0x85 (C1) and 0x1F (C0) are control
        // codes, which get none either.
        QVERIFY(!routes['a']);
        QVERIFY(!routes[0x85]);
        QVERIFY(!routes[0x1F]);
        // Counts the codes that have a route. Only a lower bound of 90 is required, and on failure
        // the message shows the actual count.
        int shown = 0;
        for (const auto& r : routes) shown += r ? 1 : 0;
        QVERIFY2(shown >= 90, qPrintable(QString::number(shown)));

        // In group 1 'a' is not typed, so its first route is a group route back to group 0. It
        // carries the single stroke 38 exactly as the keymap gives it.
        const auto ru =
            layoutIn(QStringLiteral("us,ru"), QStringLiteral("grp:alt_shift_toggle"), 1);
        const TableRoutes ruRoutes = findTableRoutes(*ru);
        QVERIFY(ruRoutes['a']);
        QCOMPARE(ruRoutes['a']->kind, RouteKind::Group);
        QCOMPARE(ruRoutes['a']->group, 0);
        QCOMPARE(ruRoutes['a']->strokes, std::vector<std::uint16_t>{38});
    }

    // The keys that switch groups, as the keymap binds them; never a
    // keycode above 255 (<I592>, which pc105 binds to ISO_Next_Group).
    void groupSwitches_data() {
        // firstKey is compared with the first value groupSwitchKeys returns, taken whole; -1
        // stands for an empty list.
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("firstKey");
        QTest::newRow("none: the desktop switches") << "" << -1;
        QTest::newRow("Alt+Shift") << "grp:alt_shift_toggle" << (4 << 8 | 50);
        QTest::newRow("Caps Lock") << "grp:caps_toggle" << 66;
        QTest::newRow("both Shift keys") << "grp:shifts_toggle" << (1 << 8 | 62);
    }
    // The layout is compiled in group 1. Keys are expected only for reaching group 0: none are
    // returned for the current group 1 or for group 2, which does not exist. layoutInGroup
    // likewise returns null for group 2.
    void groupSwitches() {
        QFETCH(QString, options);
        QFETCH(int, firstKey);
        const auto ru = layoutIn(QStringLiteral("us,ru"), options, 1);
        QVERIFY(ru);
        QCOMPARE(groupCount(*ru), 2);
        const std::vector<std::uint16_t> keys = groupSwitchKeys(*ru, 0);
        QCOMPARE(keys.empty() ? -1 : int(keys.front()), firstKey);
        QVERIFY(groupSwitchKeys(*ru, 1).empty());
        QVERIFY(groupSwitchKeys(*ru, 2).empty());
        const auto us = layoutInGroup(*ru, 0);
        QVERIFY(us);
        QCOMPARE(us->layoutName(), QStringLiteral("us"));
        QCOMPARE(us->group(), 0);
        QVERIFY(!layoutInGroup(*ru, 2));
    }

    // The other layouts in order: the layout's variants, its language's
    // layouts, English (US) and its variants; never itself.
    void layoutsInOrder() {
        // Returns the position of an exact layout and variant pair, or -1. The test compares
        // positions rather than whole lists, so extra registry entries do not break it. std::find
        // relies on LayoutChoice's operator==.
        const auto indexOf = [](const std::vector<LayoutChoice>& list, const char* layout,
                                const char* variant) {
            const auto it =
                std::find(list.begin(), list.end(),
                          LayoutChoice{QString::fromLatin1(layout), QString::fromLatin1(variant)});
            return it == list.end() ? -1 : int(it - list.begin());
        };
        // For fr, its own variants come first, with nodeadkeys at 0 and oss at 1. Then come other
        // layouts of the language such as ch(fr), after the fr variants like bepo, then us, then
        // us's variants. fr itself is absent.
        const auto fr = layoutsToTry(*compiledLayout(QStringLiteral("fr")));
        QCOMPARE(indexOf(fr, "fr", ""), -1);
        QCOMPARE(indexOf(fr, "fr", "nodeadkeys"), 0);
        QCOMPARE(indexOf(fr, "fr", "oss"), 1);
        QVERIFY(indexOf(fr, "ch", "fr") > indexOf(fr, "fr", "bepo"));
        QVERIFY(indexOf(fr, "us", "") > indexOf(fr, "ch", "fr"));
        QVERIFY(indexOf(fr, "us", "intl") > indexOf(fr, "us", ""));
        const auto us = layoutsToTry(*compiledLayout(QStringLiteral("us")));
        QCOMPARE(indexOf(us, "us", ""), -1);
        // For us, its own variants, intl among them, come before another layout of the language
        // such as gb.
        QVERIFY(indexOf(us, "gb", "") > indexOf(us, "us", "intl"));
    }

    // Names from the registry, in Spanish from xkeyboard-config's own
    // catalogue, always composed.
    void layoutNames_data() {
        // layoutDescription takes a layout and variant pair plus a Spanish flag. A pair missing
        // from the registry falls back to "layout(variant)" in both languages.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        QTest::newRow("us") << "us"
                            << ""
                            << "Inglés (EE. UU.)"
                            << "English (US)";
        QTest::newRow("us(intl)") << "us"
                                  << "intl"
                                  << "Inglés (EE. UU. internacional con teclas muertas)"
                                  << "English (US, intl., with dead keys)";
        // QCOMPARE compares code units, so this row passes only if the Spanish name comes back in
        // composed form.
        QTest::newRow("hu: decomposed in the catalogue") << "hu"
                                                         << ""
                                                         << "Húngaro"
                                                         << "Hungarian";
        QTest::newRow("not in the registry") << "nothing"
                                             << "at-all"
                                             << "nothing(at-all)"
                                             << "nothing(at-all)";
    }
    void layoutNames() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        QCOMPARE(layoutDescription({layout, variant}, true), spanish);
        QCOMPARE(layoutDescription({layout, variant}, false), english);
    }

    // IBus runs when an address file names a live daemon (the one of
    // IBUS_ADDRESS when that is set); nothing is started to ask.
    void ibus() {
        // Pointing XDG_CONFIG_HOME at an empty temporary directory and unsetting IBUS_ADDRESS
        // means ibusRunning can see only what this test writes. With no address file, the answer
        // is false.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qunsetenv("IBUS_ADDRESS");
        QVERIFY(!ibusRunning());
        QVERIFY(QDir().mkpath(config.path() + QStringLiteral("/ibus/bus")));
        // Writes the address file under ibus/bus, truncating any earlier content, so each call
        // replaces both the address and the pid.
        const auto publish = [&](const QByteArray& address, qint64 pid) {
            QFile f(config.path() + QStringLiteral("/ibus/bus/machine-unix-0"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(
                "# This file is created by ibus-daemon, please do not modify it.\n"
                "IBUS_ADDRESS=" +
                address + "\nIBUS_DAEMON_PID=" + QByteArray::number(pid) + "\n");
        };
        // The file names this test's own process, which is alive, so IBus counts as running.
        publish("unix:abstract=/tmp/dbus-x,guid=1", ::getpid());
        QVERIFY(ibusRunning());
        // When IBUS_ADDRESS is set to an address other than the one in the file, the answer is
        // false even though the file's pid is alive.
        qputenv("IBUS_ADDRESS", "unix:abstract=/tmp/dbus-y,guid=2");
        QVERIFY(!ibusRunning());
        qunsetenv("IBUS_ADDRESS");
        // The test expects no live process to have this pid, so the same address now counts as not
        // running.
        publish("unix:abstract=/tmp/dbus-x,guid=1", 0x7FFFFFF0);
        QVERIFY(!ibusRunning());
        // Unset before the temporary directory is removed at the end of the scope.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The service finds the cells' routes only once started, on a thread of
    // its own, and answers for the layout it found them for.
    void service() {
        // Before start(), setLayout alone finds nothing: cellRoute is null and routesFound does
        // not arrive within 50 ms. After start() the test waits up to 60 seconds for the search.
        const auto us = compiledLayout(QStringLiteral("us"));
        RouteService routes;
        QSignalSpy found(&routes, &RouteService::routesFound);
        routes.setLayout(us);
        QVERIFY(!routes.cellRoute(us.get(), 0xE9));
        QVERIFY(!found.wait(50));
        routes.start();
        QVERIFY(found.wait(60000));
        QVERIFY(routes.ready(us.get()));
        QVERIFY(routes.cellRoute(us.get(), 0xE9));
        QCOMPARE(routes.cellRoute(us.get(), 0xE9)->kind, RouteKind::Compose);
        QVERIFY(!routes.cellRoute(us.get(), 'a'));
        const auto fr = compiledLayout(QStringLiteral("fr"));
        // Routes were found for us only, so asking for fr returns null even for a code that has a
        // route on us.
        QVERIFY(!routes.cellRoute(fr.get(), 0xE9));
        // Three routes: the two that everyRoute gives on us, followed by the Unicode route.
        const std::vector<Route> all = routes.routesOf(0xE9);
        QCOMPARE(all.size(), std::size_t{3});
        QCOMPARE(all.back().kind, RouteKind::Unicode);
        // A layout dropped while its search runs never answers.
        routes.setLayout(fr);
        routes.setLayout(us);
        QVERIFY(found.wait(60000));
        // ready(us) confirms that the signal answered for the last layout set, not for fr.
        QVERIFY(routes.ready(us.get()));
    }
};

// QTEST_MAIN creates the application object whose event loop QSignalSpy::wait runs, so that
// routesFound can be delivered from the service's thread.
QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
