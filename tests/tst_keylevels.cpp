// What a layout says of one key for its cap and lighting: the key of an XKB
// name, the symbols of its levels, and the keys that hold a shift state.
#include <QtTest>

#include "CompiledLayouts.h"
#include "platform/KeyboardLayout.h"

using namespace glifora;

namespace {

// "LFSH RTSH" as keycodes.
std::vector<std::uint8_t> keysNamed(const KeyboardLayout& layout, const QString& names) {
    // Each name goes through keyOfName, so an unknown name adds a 0. The order follows the string,
    // and the rows write names in ascending keycode order.
    std::vector<std::uint8_t> keys;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        keys.push_back(layout.keyOfName(name));
    return keys;
}

}  // namespace

class TestKeyLevels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyOfName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("the Ñ key") << "AC10" << 47;
        QTest::newRow("left Shift") << "LFSH" << 50;
        QTest::newRow("extra ISO key") << "LSGT" << 94;
        QTest::newRow("Hankaku is an alias of the tilde key") << "HZTG" << 49;
        QTest::newRow("Menu is an alias of Compose") << "MENU" << 135;
        // keyOfName returns a std::uint8_t, so a keycode above 255, an unknown name and an empty
        // name all give 0.
        QTest::newRow("keycode above 255") << "I372" << 0;
        QTest::newRow("no such key") << "XXXX" << 0;
        QTest::newRow("no name") << "" << 0;
    }
    void keyOfName() {
        QFETCH(QString, name);
        QFETCH(int, key);
        const auto es = test::compiledLayout(QStringLiteral("es"));
        QVERIFY(es);
        QCOMPARE(int(es->keyOfName(name)), key);
        // The empty layout from none() answers 0 for every name, including the ones es knows.
        QCOMPARE(int(KeyboardLayout::none()->keyOfName(name)), 0);
    }

    void levels_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QStringList>("texts");
        // Each row lists the keysym names of four levels and the text each level types. Dead keys
        // and keys that type nothing have empty text.
        const auto row = [](const char* name, const char* layout, const char* options,
                            const char* key, const QStringList& symbols, const QStringList& texts) {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(options)
                                << QString::fromLatin1(key) << symbols << texts;
        };
        row("es Ñ", "es", "", "AC10", {"ntilde", "Ntilde", "dead_tilde", "dead_doubleacute"},
            {"ñ", "Ñ", "", ""});
        row("es dead keys", "es", "", "AC11",
            {"dead_acute", "dead_diaeresis", "braceleft", "dead_caron"}, {"", "", "{", ""});
        row("es 2", "es", "", "AE02", {"2", "quotedbl", "at", "oneeighth"}, {"2", "\"", "@", "⅛"});
        // AE02 on us has only two levels, so levels 3 and 4 are empty in both lists.
        row("us has no AltGr", "us", "", "AE02", {"2", "at", "", ""}, {"2", "@", "", ""});
        // A two-level key ignores AltGr: level 3 is what the key gives with it.
        row("us AltGr on Caps Lock", "us", "lv3:caps_switch", "AC01", {"a", "A", "a", "A"},
            {"a", "A", "a", "A"});
        row("fr é", "fr", "", "AE02", {"eacute", "2", "asciitilde", "oneeighth"},
            {"é", "2", "~", "⅛"});
        row("de ß", "de", "", "AE11", {"ssharp", "question", "backslash", "questiondown"},
            {"ß", "?", "\\", "¿"});
        row("Shift key", "es", "", "LFSH", {"Shift_L", "Shift_L", "Shift_L", "Shift_L"},
            {"", "", "", ""});
        row("Return", "es", "", "RTRN", {"Return", "Return", "Return", "Return"}, {"", "", "", ""});
        row("Space", "es", "", "SPCE", {"space", "space", "space", "space"}, {" ", " ", " ", " "});
        // Shift alone leaves the keypad on its first level; Num Lock is no level.
        row("keypad 7", "es", "", "KP7", {"KP_Home", "KP_Home", "KP_Home", "KP_Home"},
            {"", "", "", ""});
    }
    void levels() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(QString, key);
        QFETCH(QStringList, symbols);
        QFETCH(QStringList, texts);
        const auto l = test::compiledLayout(layout, options);
        QVERIFY(l);
        const KeyLevelSymbols levels = l->keyLevels(l->keyOfName(key));
        // symbol and text are fixed arrays of four entries, copied into lists so that a whole row
        // compares at once.
        QCOMPARE(QStringList(std::begin(levels.symbol), std::end(levels.symbol)), symbols);
        QCOMPARE(QStringList(std::begin(levels.text), std::end(levels.text)), texts);
    }

    // Keycodes 0 and 7 hold no symbols on es, and none() has none even on keycode 38, so every
    // level of every one is empty.
    void noLevels() {
        const auto es = test::compiledLayout(QStringLiteral("es"));
        for (const std::uint8_t key : {std::uint8_t(0), std::uint8_t(7)}) {
            const KeyLevelSymbols levels = es->keyLevels(key);
            for (int i = 0; i < 4; ++i)
                QVERIFY(levels.symbol[i].isEmpty() && levels.text[i].isEmpty());
        }
        QVERIFY(KeyboardLayout::none()->keyLevels(38).symbol[0].isEmpty());
    }

    void modifierKeys_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("shiftState");
        QTest::addColumn<QString>("keys");
        // Shift states are bit masks as the rows use them: 1 is Shift, 2 Ctrl, 6 AltGr and 7
        // Shift+AltGr. 4 alone and 8 have no keys.
        const auto row = [](const char* name, const char* layout, const char* options, int state,
                            const char* keys) {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(options)
                                << state << QString::fromLatin1(keys);
        };
        row("es plain", "es", "", 0, "");
        row("es Shift", "es", "", 1, "LFSH RTSH");
        row("es AltGr", "es", "", 6, "RALT");
        row("es Shift+AltGr", "es", "", 7, "LFSH RTSH RALT");
        row("es Ctrl", "es", "", 2, "LCTL RCTL");
        // Expected names are in ascending keycode order, as LCTL, LFSH, RTSH, RCTL shows, because
        // the vectors compare element by element.
        row("es Shift+Ctrl", "es", "", 3, "LCTL LFSH RTSH RCTL");
        row("Alt alone is no shift state", "es", "", 4, "");
        row("us Shift", "us", "", 1, "LFSH RTSH");
        row("us has no AltGr", "us", "", 6, "");
        row("us has no Shift+AltGr", "us", "", 7, "");
        row("us AltGr on Caps Lock", "us", "lv3:caps_switch", 6, "CAPS");
        // Both Caps Lock and right Alt give AltGr with this option on es, so both keys are listed.
        row("es AltGr on Caps Lock too", "es", "lv3:caps_switch", 6, "CAPS RALT");
        row("es AltGr on the Menu key", "es", "lv3:menu_switch", 6, "RALT MENU");
        row("beyond the states", "es", "", 8, "");
    }
    void modifierKeys() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, shiftState);
        QFETCH(QString, keys);
        const auto l = test::compiledLayout(layout, options);
        QVERIFY(l);
        // The expected names become keycodes through the same layout, so a name the layout lacks
        // compares as keycode 0.
        QCOMPARE(l->modifierKeys(static_cast<std::uint8_t>(shiftState)), keysNamed(*l, keys));
    }
};

// Runs under a QCoreApplication; nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestKeyLevels)
#include "tst_keylevels.moc"
