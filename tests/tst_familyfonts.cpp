// The fonts of the families that draw what the chosen one lacks: kept a
// bounded few, the one used longest ago going first.
#include <QtTest>

#include "find/FamilyFonts.h"

using namespace glifora;

class TestFamilyFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boundedToTheLastUsed() {
        FamilyFonts fonts;
        const QString used = QStringLiteral("DejaVu Sans");
        QVERIFY(fonts.font(used, 20).isValid());
        QVERIFY(fonts.font(used, 20).supportsCharacter(U'\u2654'));
        QCOMPARE(fonts.size(), 1);
        // Sizes stand for families here: each pair is one font kept.
        for (int pixels = 21; pixels < 21 + FamilyFonts::Capacity; ++pixels) {
            fonts.font(QStringLiteral("Liberation Sans"), pixels);
            if (pixels % 8 == 0)
                fonts.font(used, 20);  // used again: kept
        }
        QCOMPARE(fonts.size(), FamilyFonts::Capacity);
        QVERIFY(fonts.has(used, 20));
        QVERIFY(!fonts.has(QStringLiteral("Liberation Sans"), 21));
        QVERIFY(fonts.has(QStringLiteral("Liberation Sans"), 20 + FamilyFonts::Capacity));
    }
};

QTEST_MAIN(TestFamilyFonts)
#include "tst_familyfonts.moc"
