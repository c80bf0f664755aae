// What each key cap of the keyboard picture prints, and says to a screen
// reader, on real layouts.
#include <QtTest>

#include "CompiledLayouts.h"
#include "platform/KeyboardLayout.h"
#include "rules/BuiltinGeometries.h"
#include "rules/CapLabels.h"

using namespace glifora;

// Each test compiles real XKB layouts through test::compiledLayout, so results follow those
// layouts' data.
class TestCapLabels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per layout, key and interface language, with the four cap slots and the spoken words
    // expected.
    void caps_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("spanish");
        // plain, shifted, AltGr, name; then the words
        QTest::addColumn<QStringList>("cap");
        QTest::addColumn<QString>("words");
        // Builds rows named "layout key lang", e.g. "es AC10 es"; options defaults to empty, so
        // only the rows that pass it compile with XKB options.
        const auto row = [](const char* layout, const char* key, bool spanish,
                            const QStringList& cap, const QString& words,
                            const char* options = "") {
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 %3")
                               .arg(QLatin1String(layout), QLatin1String(key),
                                    spanish ? QStringLiteral("es") : QStringLiteral("en"))))
                << QString::fromLatin1(layout) << QString::fromLatin1(options)
                << QString::fromLatin1(key) << spanish << cap << words;
        };
        // Letters once, in upper case, with AltGr in the corner.
        row("es", "AC10", true, {"", "Ñ", "~", ""}, "Ñ, Tilde");
        // For a letter only the shifted slot holds it; plain stays empty, so the cap prints the
        // letter once.
        row("es", "AC01", true, {"", "A", "æ", ""}, "A, æ");
        row("es", "AD03", true, {"", "E", "€", ""}, "E, €");
        row("es", "BKSL", true, {"", "Ç", "}", ""}, "Ç, }");
        // With no AltGr character on the key the corner stays empty and the words hold only "A".
        row("us", "AC01", false, {"", "A", "", ""}, "A");
        // Both levels where Shift gives another character.
        row("es", "AE01", true, {"1", "!", "|", ""}, "1, !, |");
        // The words join the non-empty slots with ", " in the order plain, shifted, AltGr.
        row("es", "AE02", true, {"2", "\"", "@", ""}, "2, \", @");
        row("es", "TLDE", true, {"º", "ª", "\\", ""}, "º, ª, \\");
        row("us", "AE02", false, {"2", "@", "", ""}, "2, @");
        // On the French layout the plain level is é and the digit sits on Shift.
        row("fr", "AE02", false, {"é", "2", "~", ""}, "é, 2, ~");
        row("fr", "AD01", false, {"", "A", "æ", ""}, "A, æ");
        row("de", "AE11", false, {"ß", "?", "\\", ""}, "ß, ?, \\");
        row("de", "AD06", false, {"", "Z", "←", ""}, "Z, ←");
        // Dead keys by their marks, said by name.
        row("es", "AC11", true, {"´", "¨", "{", ""}, "Acento agudo, Diéresis, {");
        // The es layout with spanish false: the words follow the interface language, not the
        // layout, so the dead keys are said in English.
        row("es", "AD11", false, {"`", "^", "[", ""}, "Grave accent, Circumflex, [");
        row("fr", "AD11", false, {"^", "¨", "", ""}, "Circumflex, Diaeresis");
        row("de", "AE12", false, {"´", "`", "¸", ""}, "Acute accent, Grave accent, Cedilla");
        // A German layout said in Spanish: the dead circumflex is named, the other characters are
        // said as they are.
        row("de", "TLDE", true, {"^", "°", "′", ""}, "Circunflejo, °, ′");
        // Named keys in the interface language.
        row("es", "LFSH", true, {"", "", "", "Mayús"}, "Mayúsculas");
        // The cap name also follows the interface language: "Mayús" on the Spanish row above,
        // "Shift" here.
        row("es", "RTSH", false, {"", "", "", "Shift"}, "Shift");
        row("es", "RTRN", true, {"", "", "", "Intro"}, "Intro");
        row("us", "RTRN", false, {"", "", "", "Enter"}, "Enter");
        row("es", "BKSP", true, {"", "", "", "Retroceso"}, "Retroceso");
        row("es", "RALT", true, {"", "", "", "AltGr"}, "AltGr");
        row("us", "RALT", false, {"", "", "", "Alt"}, "Alt");
        // The cap prints the short "Ctrl" while the words say "Control", so name and words can
        // differ.
        row("es", "LCTL", true, {"", "", "", "Ctrl"}, "Control");
        row("es", "CAPS", true, {"", "", "", "Bloq Mayús"}, "Bloqueo de mayúsculas");
        row("us", "CAPS", false, {"", "", "", "Caps Lock"}, "Caps Lock");
        // With lv3:caps_switch the Caps Lock key is labelled by its new role.
        row("us", "CAPS", false, {"", "", "", "AltGr"}, "AltGr", "lv3:caps_switch");
        row("us", "RALT", false, {"", "", "", "Compose"}, "Compose", "compose:ralt");
        row("es", "RALT", true, {"", "", "", "Componer"}, "Componer", "compose:ralt");
        row("es", "DELE", true, {"", "", "", "Supr"}, "Suprimir");
        row("de", "DELE", false, {"", "", "", "Delete"}, "Delete");
        row("es", "PGUP", true, {"", "", "", "RePág"}, "Retroceder página");
        row("us", "PGDN", false, {"", "", "", "PgDn"}, "Page Down");
        row("es", "LEFT", true, {"", "", "", "←"}, "Flecha izquierda");
        row("us", "UP", false, {"", "", "", "↑"}, "Up arrow");
        row("es", "FK05", true, {"", "", "", "F5"}, "F5");
        row("es", "ESC", false, {"", "", "", "Esc"}, "Escape");
        row("es", "LWIN", true, {"", "", "", "Super"}, "Super");
        row("es", "MENU", true, {"", "", "", "Menú"}, "Menú");
        row("es", "NMLK", true, {"", "", "", "Bloq Num"}, "Bloqueo numérico");
        // The Japanese keys by their names in Latin letters.
        row("jp", "TLDE", true, {"", "", "", "Hankaku"}, "Hankaku");
        row("jp", "MUHE", false, {"", "", "", "Muhenkan"}, "Muhenkan");
        row("jp", "HENK", false, {"", "", "", "Henkan"}, "Henkan");
        row("jp", "HKTG", false, {"", "", "", "Kana"}, "Kana");
        // XKB types a backslash where the cap prints ¥.
        row("jp", "AE13", false, {"\\", "|", "", ""}, "\\, |");
        row("jp", "AB11", false, {"\\", "_", "", ""}, "\\, _");
        // The Space bar prints nothing and is said by name.
        row("es", "SPCE", true, {"", "", "", ""}, "Espacio");
        row("us", "SPCE", false, {"", "", "", ""}, "Space");
        // Keypad keys by their characters.
        row("es", "KP7", true, {"", "", "", "7"}, "7 (teclado numérico)");
        row("us", "KPAD", false, {"", "", "", "+"}, "Num +");
        row("es", "KPEN", true, {"", "", "", "Intro"}, "Intro (teclado numérico)");
        row("us", "KPEN", false, {"", "", "", "Enter"}, "Num Enter");
    }
    void caps() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(QString, key);
        QFETCH(bool, spanish);
        QFETCH(QStringList, cap);
        QFETCH(QString, words);
        // Most rows pass an empty options string; only the option rows change the keymap.
        const auto l = test::compiledLayout(layout, options);
        QVERIFY(l);
        // A name the layout lacks gives 0, which the next check rejects.
        const std::uint8_t keycode = l->keyOfName(key);
        QVERIFY(keycode);
        const CapLabel label = capLabel(*l, keycode, spanish);
        // Slot order matches the cap column: plain, shifted, altGr, name.
        QCOMPARE(QStringList({label.plain, label.shifted, label.altGr, label.name}), cap);
        QCOMPARE(capAccessibleName(label), words);
        // empty() must agree with all four slots being blank, as on the SPCE rows.
        QCOMPARE(label.empty(), cap.join(QString()).isEmpty());
    }

    // A key with no keysym, and a layout without keymap, print nothing.
    void noCap() {
        const auto es = test::compiledLayout(QStringLiteral("es"));
        // Keycode 7 stands for a key without a keysym here.
        QVERIFY(capLabel(*es, 7, true).empty());
        QVERIFY(capAccessibleName(capLabel(*es, 7, true)).isEmpty());
        // A layout without keymap gives an empty cap whatever keycode is asked.
        QVERIFY(capLabel(*KeyboardLayout::none(), 38, false).empty());
    }

    // Every key of the built-in picture prints something short, and says
    // something, in both languages.
    void everyCapSays_data() {
        QTest::addColumn<QString>("layout");
        for (const char* layout : {"es", "fr", "de", "us", "jp"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }
    // Checks every key the built-in picture chosen for that layout draws, in both interface
    // languages.
    void everyCapSays() {
        QFETCH(QString, layout);
        const auto l = test::compiledLayout(layout);
        QVERIFY(l);
        for (const GeometryKey& key : builtinGeometry(builtinKeyboardFor(*l)).keys) {
            const std::uint8_t keycode = l->keyOfName(key.name);
            for (const bool spanish : {true, false}) {
                const CapLabel cap = capLabel(*l, keycode, spanish);
                QVERIFY2(!capAccessibleName(cap).isEmpty(), qPrintable(key.name));
                // The Space bar is the only key allowed to print nothing; its words still must not
                // be empty.
                QVERIFY2(!cap.empty() || key.name == QLatin1String("SPCE"), qPrintable(key.name));
                // Ten characters is the limit: "Bloq Mayús" is exactly 10.
                QVERIFY2(cap.name.size() <= 10, qPrintable(key.name + QLatin1Char(' ') + cap.name));
            }
        }
    }

    // Builds caps by hand so capAccessibleName is checked without any layout.
    void handMadeCaps_data() {
        QTest::addColumn<QStringList>("cap");
        QTest::addColumn<QString>("name");
        QTest::newRow("letter") << QStringList{"", "Ñ", "", ""} << "Ñ";
        QTest::newRow("three levels") << QStringList{"2", "\"", "@", ""} << "2, \", @";
        QTest::newRow("named") << QStringList{"", "", "", "Tab"} << "Tab";
        // With all slots blank the words are an empty string.
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << "";
    }
    void handMadeCaps() {
        QFETCH(QStringList, cap);
        QFETCH(QString, name);
        CapLabel label;
        label.plain = cap[0];
        label.shifted = cap[1];
        label.altGr = cap[2];
        label.name = cap[3];
        QCOMPARE(capAccessibleName(label), name);
    }
};

// Compiles layouts and shows no window, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestCapLabels)
#include "tst_caplabels.moc"
