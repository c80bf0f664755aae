// Where a character's ink goes when the font draws it beyond its room: it
// moves only as far as needed, and only when it has to.
#include <QtTest>

#include "rules/InkPlacement.h"

using namespace glifora;

class TestInkPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A cell's rows 23 to 44 are its room.
    void shift_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("shift");
        QTest::newRow("inside: stays") << 25 << 40 << 0;
        QTest::newRow("on both edges: stays") << 23 << 44 << 0;
        QTest::newRow("mark above the top: down") << 21 << 38 << 2;
        QTest::newRow("descender below the bottom: up") << 30 << 47 << -3;
        QTest::newRow("taller than the room: centred") << 20 << 49 << -1;
    }
    void shift() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, shift);
        QCOMPARE(shiftInto(first, last, 23, 44), shift);
        const QPoint both = shiftInto(QRect(QPoint(first, first), QPoint(last, last)),
                                      QRect(QPoint(23, 23), QPoint(44, 44)));
        QCOMPARE(both, QPoint(shift, shift));
    }

    // A glyph taller than its room is tried next at a size smaller in
    // proportion, always at least a pixel smaller, never below one pixel.
    void pixelsToFit_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("ink");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("next");
        QTest::newRow("fits: same size") << 16 << 20 << 22 << 16;
        QTest::newRow("exactly the room: same size") << 16 << 22 << 22 << 16;
        QTest::newRow("a third too tall") << 96 << 172 << 127 << 70;
        QTest::newRow("a pixel too tall: a pixel smaller") << 16 << 23 << 22 << 15;
        QTest::newRow("no room: one pixel") << 16 << 23 << 0 << 1;
        QTest::newRow("one pixel stays") << 1 << 5 << 2 << 1;
    }
    void pixelsToFit() {
        QFETCH(int, pixels);
        QFETCH(int, ink);
        QFETCH(int, room);
        QFETCH(int, next);
        QCOMPARE(glifora::pixelsToFit(pixels, ink, room), next);
    }
};

QTEST_APPLESS_MAIN(TestInkPlacement)
#include "tst_inkplacement.moc"
