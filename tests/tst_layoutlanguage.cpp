// Language of a keyboard layout and the interface language it chooses.
#include <xkbcommon/xkbcommon.h>

#include <QtTest>

#include "platform/KeyboardLayout.h"
#include "platform/test/TestPlatform.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "rules/InterfaceLanguage.h"

using namespace glifora;

class TestLayoutLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spanishRule_data() {
        QTest::addColumn<quint32>("handle");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("Spanish (Spain)") << 0x0C0Au << true;
        QTest::newRow("Spanish (Mexico)") << 0x080Au << true;
        QTest::newRow("Spanish (Argentina)") << 0x2C0Au << true;
        QTest::newRow("Catalan") << 0x0403u << false;
        QTest::newRow("Galician") << 0x0456u << false;
        QTest::newRow("Basque") << 0x042Du << false;
        QTest::newRow("Portuguese (Brazil)") << 0x0416u << false;
        QTest::newRow("variant in the high bits") << 0xF0A80C0Au << true;
        QTest::newRow("high bits, English") << 0x040A0409u << false;
        QTest::newRow("none") << 0u << false;
    }
    void spanishRule() {
        QFETCH(quint32, handle);
        QFETCH(bool, spanish);
        QCOMPARE(isSpanishLanguage(handle), spanish);
    }

    void realLayouts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("es") << "es"
                            << "" << 0x0C0A << true;
        QTest::newRow("es(nodeadkeys)") << "es"
                                        << "nodeadkeys" << 0x0C0A << true;
        QTest::newRow("latam") << "latam"
                               << "" << 0x080A << true;
        QTest::newRow("us") << "us"
                            << "" << 0x0409 << false;
        QTest::newRow("es(cat)") << "es"
                                 << "cat" << 0x0403 << false;
        QTest::newRow("pt") << "pt"
                            << "" << 0x0816 << false;
        QTest::newRow("gb") << "gb"
                            << "" << 0x0809 << false;
    }
    void realLayouts() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, id);
        QFETCH(bool, spanish);
        TestPlatform platform(layout, variant);
        const auto active = platform.activeLayout();
        QVERIFY(active);
        QCOMPARE(active->languageId(), id);
        QCOMPARE(isSpanishLanguage(active->languageId()), spanish);
    }

    // Without rules names the layout is found by the keymap's own description.
    void layoutFromTheKeymapAlone_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("id");
        QTest::newRow("es") << "es"
                            << "" << 0x0C0A;
        QTest::newRow("es(cat)") << "es"
                                 << "cat" << 0x0403;
        QTest::newRow("latam") << "latam"
                               << "" << 0x080A;
        QTest::newRow("de") << "de"
                            << "" << 0x0407;
    }
    void layoutFromTheKeymapAlone() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, id);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.variant = variant;
        const auto compiled = KeyboardLayout::compile(names);
        QVERIFY(compiled);
        KeyboardLayout::Names unnamed;
        unnamed.layout.clear();
        const auto adopted = KeyboardLayout::Impl::adopt(
            xkb_keymap_ref(KeyboardLayout::Impl::keymapOf(*compiled)), unnamed, 0);
        QCOMPARE(adopted->layoutName(), layout);
        QCOMPARE(adopted->variantName(), variant);
        QCOMPARE(adopted->languageId(), id);
    }

    void activeGroupChoosesTheLanguage() {
        TestPlatform platform(QStringLiteral("us,es"));
        QCOMPARE(platform.activeLayout()->languageId(), 0x0409);
        platform.group = 1;
        QCOMPARE(platform.activeLayout()->languageId(), 0x0C0A);
    }
};

QTEST_GUILESS_MAIN(TestLayoutLanguage)
#include "tst_layoutlanguage.moc"
