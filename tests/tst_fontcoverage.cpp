// Which code points the installed fonts draw, as fontconfig's faces say:
// over a font set of known fonts, over one with no font at all, and over the
// current configuration (the suite's Liberation and DejaVu); and which family
// draws a code point, from a list of families in the order of preference.
#include <QtTest>

#include "platform/linux/FamilyCoverage.h"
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

    // The first family, in the order added, with a bit for the code point;
    // a family's faces added apart count together.
    void familyChoice_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("family");
        QTest::newRow("in the best family") << 0x41u << "Sans";
        QTest::newRow("only in a later family") << 0x42u << "Symbols";
        QTest::newRow("two have it: the better") << 0x2190u << "Sans";
        QTest::newRow("a later face of the best") << 0x2191u << "Sans";
        QTest::newRow("last bit of a page") << 0x21FFu << "Symbols";
        QTest::newRow("page nobody has") << 0x4E2Du << "";
        QTest::newRow("bit nobody has") << 0x43u << "";
        QTest::newRow("past Unicode") << 0x110000u << "";
    }
    void familyChoice() {
        QFETCH(uint, code);
        QFETCH(QString, family);
        const auto bits = [](std::initializer_list<uint> codes) {
            FamilyCoverage::PageBits b{};
            for (const uint c : codes) b[(c & 0xFF) >> 5] |= 1U << (c & 31);
            return b;
        };
        FamilyCoverage coverage;
        const int sans = coverage.addFamily(QStringLiteral("Sans"));
        const int symbols = coverage.addFamily(QStringLiteral("Symbols"));
        QCOMPARE(coverage.addFamily(QStringLiteral("Sans")), sans);
        // Pages in any order; the later face of Sans after Symbols.
        coverage.addPage(symbols, 0x21, bits({0x2190, 0x21FF}));
        coverage.addPage(symbols, 0x00, bits({0x42}));
        coverage.addPage(sans, 0x00, bits({0x41}));
        coverage.addPage(sans, 0x21, bits({0x2190}));
        coverage.addPage(coverage.addFamily(QStringLiteral("Sans")), 0x21, bits({0x2191}));
        coverage.finish();
        QCOMPARE(coverage.familyFor(static_cast<char32_t>(code)), family);
        QCOMPARE(coverage.has(static_cast<char32_t>(code)), !family.isEmpty());
        QCOMPARE(coverage.count(), 5);
        QCOMPARE(coverage.familyCount(), 2);
    }

    // Over real font sets: the family named has the glyph, the answer read
    // on a thread is the one read at once, and a code point no face has
    // gets no family.
    void familyFromFontconfig_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("family");
        const QString sets = QStringLiteral(GLIFORA_TEST_DATA "/fontsets/");
        QTest::newRow("noto: A") << sets + QStringLiteral("noto.conf") << 0x41u << "Noto Sans";
        QTest::newRow("noto: CJK") << sets + QStringLiteral("noto.conf") << 0x4E2Du << "";
        QTest::newRow("liberation: chess king")
            << sets + QStringLiteral("liberation.conf") << 0x2654u << "DejaVu Sans";
        QTest::newRow("no fonts: A")
            << QStringLiteral(GLIFORA_TEST_DATA "/no-fonts.conf") << 0x41u << "";
    }
    void familyFromFontconfig() {
        QFETCH(QString, config);
        QFETCH(uint, code);
        QFETCH(QString, family);
        const auto c = static_cast<char32_t>(code);
        FontCoverage atOnce(config);
        QCOMPARE(atOnce.familyFor(c, true), std::optional<QString>(family));
        FontCoverage ahead(config);
        std::optional<QString> answer = ahead.familyFor(c, false);
        for (int i = 0; !answer && i < 500; ++i) {
            QThread::msleep(10);
            answer = ahead.familyFor(c, false);
        }
        QCOMPARE(answer, std::optional<QString>(family));
        QCOMPARE(ahead.has(c), !family.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFontCoverage)
#include "tst_fontcoverage.moc"
