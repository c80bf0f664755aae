// The X server's own keymap gives the same keys, names and virtual-key
// codes as the keymap compiled from the same names.
#include <xkbcommon/xkbcommon.h>

#include <QtTest>

#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LiveKeyboard.h"
#include "rules/KeyTexts.h"

using namespace glifora;

class TestLiveKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsCompiled_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::newRow("es") << "es"
                            << "";
        QTest::newRow("es(cat)") << "es"
                                 << "cat";
        QTest::newRow("latam") << "latam"
                               << "";
        QTest::newRow("us") << "us"
                            << "";
        QTest::newRow("fr") << "fr"
                            << "";
        QTest::newRow("de") << "de"
                            << "";
        // Its symbols name the group "English (US)": the server's own names
        // for the keymap's symbols say what it is.
        QTest::newRow("es(sun_type6)") << "es"
                                       << "sun_type6";
    }
    // Sets the server's layout, reads it back through LiveKeyboard, compiles a keymap from the
    // same layout and variant names, and requires the two to agree key by key; the layout and
    // variant checks come first, so a server that ignored the change fails there rather than on a
    // key.
    void sameAsCompiled() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QVERIFY(test::setLayout(layout, variant));
        const auto live = LiveKeyboard().layout();
        QVERIFY(live);
        QCOMPARE(live->layoutName(), layout);
        QCOMPARE(live->variantName(), variant);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.variant = variant;
        const auto compiled = KeyboardLayout::compile(names);
        QVERIFY(compiled);
        // Character codes 0 to 255 cover ASCII and Latin-1; each must map to the same packed key
        // on both keymaps.
        for (int code = 0; code < 256; ++code) {
            const auto c = static_cast<char16_t>(code);
            QCOMPARE(live->keyOfCharacter(c), compiled->keyOfCharacter(c));
        }
        // X keycodes start at 8, so codes below it are not compared.
        for (int key = 8; key < 256; ++key) {
            const auto k = static_cast<std::uint8_t>(key);
            QCOMPARE(NombreTecla(*live, k), NombreTecla(*compiled, k));
            QCOMPARE(live->virtualKey(k), compiled->virtualKey(k));
        }
    }

    void spanishAtSignOnTheServer() {
        QVERIFY(test::setLayout(QStringLiteral("es")));
        const auto live = LiveKeyboard().layout();
        QVERIFY(live);
        // keyOfCharacter packs two parts: the high byte is checked as 6 and the low byte is the
        // keycode, whose name must be "2".
        const std::uint16_t at = live->keyOfCharacter(u'@');
        QCOMPARE(at >> 8, 6);
        QCOMPARE(NombreTecla(*live, static_cast<std::uint8_t>(at & 0xFF)), QStringLiteral("2"));
    }
};

// No widgets are made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestLiveKeys)
#include "tst_livekeys.moc"
