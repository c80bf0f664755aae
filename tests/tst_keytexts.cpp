// The key column: modifier words from the shift state, then the key's name.
#include <QtTest>

#include "platform/test/TestPlatform.h"
#include "rules/KeyTexts.h"

using namespace glifora;

// Checks modifierText and keyColumnText on packed values, then checks TextoTeclas against the
// active layout of a TestPlatform.
class TestKeyTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows use the shift-state bits as 1 Shift, 2 Ctrl, 4 Alt and 8 Hankaku, which adds no
    // word. Ctrl and Alt together read as AltGr only when the 8 bit is clear: 7 gives Shift+
    // AltGr+, while 15 gives Shift+ Ctrl+ Alt+.
    void modifiers_data() {
        QTest::addColumn<int>("shiftState");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        QTest::newRow("none") << 0 << ""
                              << "";
        QTest::newRow("Shift") << 1 << "Mayús+ "
                               << "Shift+ ";
        QTest::newRow("Ctrl") << 2 << "Ctrl+ "
                              << "Ctrl+ ";
        QTest::newRow("Shift Ctrl") << 3 << "Mayús+ Ctrl+ "
                                    << "Shift+ Ctrl+ ";
        QTest::newRow("Alt") << 4 << "Alt+ "
                             << "Alt+ ";
        QTest::newRow("Shift Alt") << 5 << "Mayús+ Alt+ "
                                   << "Shift+ Alt+ ";
        QTest::newRow("AltGr") << 6 << "AltGr+ "
                               << "AltGr+ ";
        QTest::newRow("Shift AltGr") << 7 << "Mayús+ AltGr+ "
                                     << "Shift+ AltGr+ ";
        QTest::newRow("Hankaku alone") << 8 << ""
                                       << "";
        QTest::newRow("Hankaku Shift") << 9 << "Mayús+ "
                                       << "Shift+ ";
        QTest::newRow("Ctrl Alt Hankaku is not AltGr") << 14 << "Ctrl+ Alt+ "
                                                       << "Ctrl+ Alt+ ";
        QTest::newRow("all bits but no key") << 15 << "Mayús+ Ctrl+ Alt+ "
                                             << "Shift+ Ctrl+ Alt+ ";
        // Bits 16 and 32 alone produce no word, and 255 is taken as no key at all, so both rows
        // expect empty text.
        QTest::newRow("layout bits") << 48 << ""
                                     << "";
        QTest::newRow("no key") << 255 << ""
                                << "";
    }
    void modifiers() {
        QFETCH(int, shiftState);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        // The casts keep every row's value in range, since all shift states here lie within 0 to
        // 255.
        QCOMPARE(modifierText(static_cast<std::uint8_t>(shiftState), true), spanish);
        QCOMPARE(modifierText(static_cast<std::uint8_t>(shiftState), false), english);
    }

    // The key packs the shift state in its high byte and the key in its low byte. For example,
    // 0x010B is shift state 1, so Mayús+ or Shift+ comes before the name 2, and 0x060B gives
    // AltGr+ 2.
    void column_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain key") << 0x002F << "Ñ" << true << "Ñ";
        QTest::newRow("Shift, Spanish") << 0x010B << "2" << true << "Mayús+ 2";
        QTest::newRow("Shift, English") << 0x010B << "2" << false << "Shift+ 2";
        QTest::newRow("AltGr") << 0x060B << "2" << false << "AltGr+ 2";
        // An empty name still keeps the modifier word, trailing space included, while 0xFFFF
        // yields empty text even though a name is given.
        QTest::newRow("nameless key keeps its modifier") << 0x0236 << "" << true << "Ctrl+ ";
        QTest::newRow("no key") << 0xFFFF << "X" << true << "";
    }
    void column() {
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(bool, spanish);
        QFETCH(QString, text);
        QCOMPARE(keyColumnText(static_cast<std::uint16_t>(key), name, spanish), text);
    }

    // Over the real keymaps of xkeyboard-config.
    void realLayouts_data() {
        // Codes here are characters looked up on the layout. Characters typed only through a dead
        // key, C1 controls and characters the layout lacks all give empty text.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("text");
        QTest::newRow("es a") << "es" << int('a') << true << "A";
        QTest::newRow("es A") << "es" << int('A') << true << "Mayús+ A";
        QTest::newRow("es @") << "es" << int('@') << true << "AltGr+ 2";
        QTest::newRow("es ñ") << "es" << 0xF1 << true << "Ñ";
        QTest::newRow("es ¿") << "es" << 0xBF << true << "Mayús+ ¡";
        QTest::newRow("es é by dead key only") << "es" << 0xE9 << true << "";
        QTest::newRow("es C1 control") << "es" << 0x85 << true << "";
        QTest::newRow("us @") << "us" << int('@') << false << "Shift+ 2";
        QTest::newRow("us \\") << "us" << int('\\') << false << "\\";
        QTest::newRow("us ñ") << "us" << 0xF1 << false << "";
        // Code 1 is found as Ctrl with the A key.
        QTest::newRow("us Ctrl+A") << "us" << 1 << false << "Ctrl+ A";
        // On latam, ¿ has its own unshifted key, unlike es, where it is Mayús+ ¡.
        QTest::newRow("latam ¿") << "latam" << 0xBF << true << "¿";
    }
    void realLayouts() {
        QFETCH(QString, layout);
        QFETCH(int, code);
        QFETCH(bool, spanish);
        QFETCH(QString, text);
        TestPlatform platform(layout);
        // activeLayout may return nothing, so the test stops here before dereferencing it.
        const auto active = platform.activeLayout();
        QVERIFY(active);
        QCOMPARE(TextoTeclas(*active, code, spanish), text);
    }
};

QTEST_GUILESS_MAIN(TestKeyTexts)
#include "tst_keytexts.moc"
