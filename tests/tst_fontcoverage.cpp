// Which code points the installed fonts draw, as fontconfig's faces say:
// over a font set of known fonts, over one with no font at all, and over the
// current configuration (the suite's Liberation and DejaVu).
#include <QtTest>

#include "platform/linux/FontCoverage.h"
#include "platform/test/TestPlatform.h"

using namespace glifora;

class TestFontCoverage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codePoints_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("has");
        const QString sets = QStringLiteral(GLIFORA_TEST_DATA "/fontsets/");
        const QString liberation = sets + QStringLiteral("liberation.conf");
        const QString noto = sets + QStringLiteral("noto.conf");
        const QString none = QStringLiteral(GLIFORA_TEST_DATA "/no-fonts.conf");
        QTest::newRow("liberation: A") << liberation << 0x41u << true;
        QTest::newRow("liberation: euro") << liberation << 0x20ACu << true;
        QTest::newRow("liberation: white chess king, DejaVu's") << liberation << 0x2654u << true;
        QTest::newRow("liberation: grinning face, DejaVu's") << liberation << 0x1F600u << true;
        QTest::newRow("liberation: CJK") << liberation << 0x4E2Du << false;
        QTest::newRow("liberation: private use") << liberation << 0xE000u << false;
        QTest::newRow("liberation: unassigned") << liberation << 0x50000u << false;
        QTest::newRow("noto: A") << noto << 0x41u << true;
        QTest::newRow("noto: white chess king") << noto << 0x2654u << false;
        QTest::newRow("no fonts: A") << none << 0x41u << false;
        // The current configuration, the one the toolkit draws with.
        QTest::newRow("current: A") << QString() << 0x41u << true;
        QTest::newRow("current: white chess king") << QString() << 0x2654u << true;
        QTest::newRow("current: CJK") << QString() << 0x4E2Du << false;
    }
    void codePoints() {
        QFETCH(QString, config);
        QFETCH(uint, code);
        QFETCH(bool, has);
        FontCoverage coverage(config);
        QCOMPARE(coverage.has(static_cast<char32_t>(code)), has);
        QCOMPARE(coverage.count() > 0,
                 config != QStringLiteral(GLIFORA_TEST_DATA "/no-fonts.conf"));
        if (config.isEmpty()) {
            TestPlatform platform;
            QCOMPARE(platform.installedFontsHave(static_cast<char32_t>(code)), has);
        }
    }
};

QTEST_GUILESS_MAIN(TestFontCoverage)
#include "tst_fontcoverage.moc"
