// The one rule for where a window lies: whole inside a screen's available
// geometry, frame included, on the screen that holds it, beside the main
// window where there is room; and the preview, near the pointer, off the
// rectangles it must leave visible.
#include <QtTest>

#include "rules/PreviewPlacement.h"
#include "rules/WindowPlacement.h"

using namespace glifora;

namespace {

using Rooms = QList<QRect>;

const QRect k1024(0, 0, 1024, 768);
const QRect k1280(0, 0, 1280, 1024);
const QRect k1920(0, 0, 1920, 1080);
// Two monitors side by side: 1280 x 1024 on the left, 1920 x 1080 right of it.
const Rooms kTwo{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
// A panel of 32 pixels at the top of the screen.
const QRect kPanelled(0, 32, 1920, 1048);

}  // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a window frame, the room it must fit, the least size it may shrink to, and
    // the place expected.
    void wholeInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        const QSize none(0, 0);
        QTest::newRow("inside stays")
            << QRect(100, 100, 400, 300) << k1024 << none << QRect(100, 100, 400, 300);
        // Past an edge the frame moves back and keeps its size: 1024 - 400 = 624; the next row
        // gives 1024 - 300 = 724.
        QTest::newRow("past the right edge of 1024")
            << QRect(700, 100, 400, 300) << k1024 << none << QRect(624, 100, 400, 300);
        QTest::newRow("past the bottom of 1280x1024")
            << QRect(100, 900, 400, 300) << k1280 << none << QRect(100, 724, 400, 300);
        QTest::newRow("left of and above 1920x1080")
            << QRect(-50, -20, 400, 300) << k1920 << none << QRect(0, 0, 400, 300);
        QTest::newRow("under the panel")
            << QRect(10, 0, 400, 300) << kPanelled << none << QRect(10, 32, 400, 300);
        QTest::newRow("wider and taller than 1024x768 shrinks to it")
            << QRect(300, 200, 1300, 900) << k1024 << none << k1024;
        // A least size larger than the room leaves the frame at that size, with its corner at the
        // room's corner (0, 0) and the rest sticking out.
        QTest::newRow("larger than its least size allows keeps its corner in")
            << QRect(300, 200, 1300, 900) << k1024 << QSize(1100, 800) << QRect(0, 0, 1100, 800);
        // This room starts at x 1280 and ends at 3200 across and 1080 down: 3200 - 400 = 2800 and
        // 1080 - 700 = 380.
        QTest::newRow("second monitor's room")
            << QRect(3000, 500, 400, 700) << kTwo[1] << none << QRect(2800, 380, 400, 700);
    }
    void wholeInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, room);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect place = glifora::wholeInside(frame, room, minimum);
        QCOMPARE(place, expected);
        // Containment is required only when the least size fits the room; the 1100 x 800 row in
        // 1024 x 768 would fail it.
        if (minimum.width() <= room.width() && minimum.height() <= room.height())
            QVERIFY(room.contains(place));
    }

    // Rooms are the screens' available geometries; fallback is the index of the room used when the
    // saved frame overlaps none of them.
    void savedPlace_data() {
        QTest::addColumn<Rooms>("rooms");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on screen stays")
            << Rooms{k1920} << QRect(200, 100, 840, 560) << 0 << QRect(200, 100, 840, 560);
        QTest::newRow("on the second monitor stays there")
            << kTwo << QRect(2000, 100, 840, 560) << 0 << QRect(2000, 100, 840, 560);
        // Spanning 1000 to 1840, the frame has 280 px on the left monitor and 560 on the right, so
        // it moves whole onto the right one, at x 1280.
        QTest::newRow("mostly on the second monitor goes whole onto it")
            << kTwo << QRect(1000, 100, 840, 560) << 0 << QRect(1280, 100, 840, 560);
        // The frame overlaps only the left monitor, so fallback 1 goes unused; the frame rises to
        // 1024 - 560 = 464.
        QTest::newRow("below the left monitor's bottom goes up onto it")
            << kTwo << QRect(100, 900, 840, 560) << 1 << QRect(100, 464, 840, 560);
        QTest::newRow("on a monitor that is gone comes back on the main one")
            << Rooms{k1280} << QRect(2000, 100, 840, 560) << 0 << QRect(440, 100, 840, 560);
        // Off both screens, fallback 1 picks the right monitor, and the frame lands at its corner
        // (1280, 0).
        QTest::newRow("off every screen comes back on the main window's")
            << kTwo << QRect(-3000, -2000, 840, 560) << 1 << QRect(1280, 0, 840, 560);
        QTest::newRow("saved larger than 1024x768 shrinks onto it")
            << Rooms{k1024} << QRect(2000, 100, 1900, 1000) << 0 << k1024;
        QTest::newRow("no screen at all keeps it")
            << Rooms{} << QRect(10, 10, 100, 100) << -1 << QRect(10, 10, 100, 100);
    }
    void savedPlace() {
        QFETCH(Rooms, rooms);
        QFETCH(QRect, saved);
        QFETCH(int, fallback);
        QFETCH(QRect, expected);
        QCOMPARE(glifora::savedPlace(rooms, saved, fallback), expected);
    }

    void besidePlace_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("expected");
        const QSize find(840, 560);
        // besidePlace is called with a gap of 8, so right of a main window ending at 760 is 768.
        // On the left instead, as in the next row: 1000 - 8 - 840 = 152.
        QTest::newRow("right of the main window on 1920")
            << k1920 << QRect(100, 50, 660, 500) << find << QRect(768, 50, 840, 560);
        QTest::newRow("left of it when only the left has room")
            << k1920 << QRect(1000, 50, 660, 500) << find << QRect(152, 50, 840, 560);
        // Neither side has 848 px free, so the window goes over the main one, against an edge.
        // Here the right has 420 px free and the left 200, and it takes the right edge: 1280 - 840
        // = 440. In the next row the left has more, and it takes x 0.
        QTest::newRow("over it against the right edge on 1280")
            << k1280 << QRect(200, 100, 660, 500) << find << QRect(440, 100, 840, 560);
        QTest::newRow("over it against the left edge on 1280")
            << k1280 << QRect(500, 100, 660, 500) << find << QRect(0, 100, 840, 560);
        // Keeping its top level with the main window at 400 would run past 768, so y becomes 768 -
        // 560 = 208 and x becomes 1024 - 840 = 184.
        QTest::newRow("level with a main window low on 1024x768")
            << k1024 << QRect(0, 400, 660, 500) << find << QRect(184, 208, 840, 560);
        QTest::newRow("larger than 1024x768 shrinks to it")
            << k1024 << QRect(0, 0, 660, 500) << QSize(1200, 900) << k1024;
        QTest::newRow("on the left monitor stays on it")
            << kTwo[0] << QRect(600, 0, 660, 500) << find << QRect(0, 0, 840, 560);
        // 1960 + 8 = 1968, and 1968 + 840 = 2808 stays within 3200. In the next row, 2568 + 840
        // runs past it, so the window goes to 3200 - 840 = 2360.
        QTest::newRow("on the right monitor, right of the main window")
            << kTwo[1] << QRect(1300, 0, 660, 500) << find << QRect(1968, 0, 840, 560);
        QTest::newRow("on the right monitor, over it")
            << kTwo[1] << QRect(1900, 0, 660, 500) << find << QRect(2360, 0, 840, 560);
    }
    void besidePlace() {
        QFETCH(QRect, room);
        QFETCH(QRect, main);
        QFETCH(QSize, outer);
        QFETCH(QRect, expected);
        const QRect place = glifora::besidePlace(room, main, outer, 8);
        QCOMPARE(place, expected);
        QVERIFY(room.contains(place));
    }

    // Against kTwo with fallback 7, the screen with the larger overlap wins (200 px against 100 in
    // the split rows), and 7 comes back when the frame overlaps neither screen.
    void screenHolding_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<int>("screen");
        QTest::newRow("left") << QRect(100, 100, 300, 300) << 0;
        QTest::newRow("right") << QRect(1500, 100, 300, 300) << 1;
        QTest::newRow("more right than left") << QRect(1180, 100, 300, 300) << 1;
        QTest::newRow("more left than right") << QRect(1080, 100, 300, 300) << 0;
        QTest::newRow("below the shorter left screen") << QRect(100, 1040, 300, 30) << 7;
        QTest::newRow("off both") << QRect(5000, 5000, 300, 300) << 7;
    }
    void screenHolding() {
        QFETCH(QRect, frame);
        QFETCH(int, screen);
        QCOMPARE(glifora::screenHolding(kTwo, frame, 7), screen);
    }

    // The preview near the pointer, off the current row (the table's width)
    // and the Find window's results.
    void previewPlace_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QList<QRect>>("keepClear");
        QTest::addColumn<QRect>("expected");
        const QRect row(10, 300, 600, 18);
        // In this row the preview sits 100 px right of the pointer and 5 above it, at (300, 304).
        QTest::newRow("nothing to keep clear: beside the pointer")
            << QPoint(200, 309) << k1920 << QList<QRect>{} << QRect(300, 304, 175, 160);
        QTest::newRow("under the current row")
            << QPoint(200, 309) << k1920 << QList<QRect>{row} << QRect(300, 326, 175, 160);
        // Placed under the row at 726, it would end at 886, past 768, so it goes above: 700 - 8 -
        // 160 = 532.
        QTest::newRow("above the current row near the bottom of 1024x768")
            << QPoint(200, 709) << k1024 << QList<QRect>{row.translated(0, 400)}
            << QRect(300, 532, 175, 160);
        QTest::newRow("beside a row that ends before it")
            << QPoint(200, 309) << k1920 << QList<QRect>{QRect(10, 300, 250, 18)}
            << QRect(300, 304, 175, 160);
        // Under the row it would overlap the results (x 280 to 780, y 330 to 730), so it goes
        // above the row: 300 - 8 - 160 = 132.
        QTest::newRow("under the row and off the Find results on the right")
            << QPoint(200, 309) << k1920 << QList<QRect>{row, QRect(280, 330, 500, 400)}
            << QRect(300, 132, 175, 160);
        QTest::newRow("second monitor: on its own room")
            << QPoint(3150, 309) << kTwo[1] << QList<QRect>{QRect(2700, 300, 500, 18)}
            << QRect(3025, 326, 175, 160);
        // A 200 x 170 room cannot hold the preview clear of the row above or below it; the preview
        // ends against the right and bottom edges, at 200 - 175 = 25 and 170 - 160 = 10.
        QTest::newRow("a screen too small for any clear place: the least covered")
            << QPoint(50, 50) << QRect(0, 0, 200, 170) << QList<QRect>{QRect(0, 40, 200, 18)}
            << QRect(25, 10, 175, 160);
    }
    void previewPlace() {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, room);
        QFETCH(QList<QRect>, keepClear);
        QFETCH(QRect, expected);
        const QRect place = glifora::previewPlace(pointer, room, QSize(175, 160), keepClear);
        QCOMPARE(place, expected);
        QVERIFY(room.contains(place));
    }
};

// No application object is created; every case passes its screens in as rectangles.
QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
