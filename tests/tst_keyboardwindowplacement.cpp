// Where the keyboard window opens beside the main window: never over it
// while either side of it has room for a readable picture.
#include <QtTest>

#include "rules/KeyboardWindowPlacement.h"

using namespace glifora;

// Each row gives the room to fill, the main window, the picture's natural size and the rectangle
// the keyboard window is expected to take; every row asks for the same 950 by 350 picture.
class TestKeyboardWindowPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void place_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1600, 1000);
        const QSize picture(950, 350);
        QTest::newRow("under the main window")
            << screen << QRect(400, 0, 651, 460) << picture << QRect(400, 460, 950, 350);
        // The main window reaches the bottom at 1000, so nothing is left below it; the 550 above
        // hold 350 plus 30, giving y = 550 - 380 = 170.
        QTest::newRow("above when only above fits")
            << screen << QRect(400, 550, 651, 450) << picture << QRect(400, 170, 950, 350);
        // 275 above and 265 below, neither fits 380: above, shrunk to 245.
        QTest::newRow("shrunk on the side with more room")
            << screen << QRect(400, 275, 651, 460) << picture << QRect(400, 0, 665, 245);
        // Above has 200 and below has 1000 - 660 = 340, so below wins; the height becomes 340 - 30
        // = 310 and the width 950 * 310 / 350 = 841, rounded down.
        QTest::newRow("shrunk under when below has more room")
            << screen << QRect(400, 200, 651, 460) << picture << QRect(400, 660, 841, 310);
        // 768 - 740 leaves 28 below and nothing above, so the picture keeps its size and sits at
        // 768 - 30 - 350 = 388.
        QTest::newRow("against the bottom when no side is tall enough")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 740) << picture
            << QRect(0, 388, 950, 350);
        // At x 1200 the window would end at 2150, past 1600, so x moves to 1600 - 950 = 650.
        QTest::newRow("kept inside the right edge")
            << screen << QRect(1200, 0, 651, 460) << picture << QRect(650, 460, 950, 350);
        // The width is capped at 800, which scales the height to 350 * 800 / 950 = 294.
        QTest::newRow("wider than the screen shrinks to it")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 400, 100) << picture << QRect(0, 100, 800, 294);
        QTest::newRow("second screen's room")
            << QRect(1600, 0, 1920, 1080) << QRect(1700, 40, 651, 460) << picture
            << QRect(1700, 500, 950, 350);
    }
    void place() {
        QFETCH(QRect, room);
        QFETCH(QRect, main);
        QFETCH(QSize, content);
        QFETCH(QRect, expected);
        // QSize(0, 30) is added to the height each side must hold, which is where the 380 of the
        // rows comes from; no row varies it or the last argument.
        QCOMPARE(keyboardWindowPlace(room, main, QSize(0, 30), content, 120), expected);
    }
};

QTEST_APPLESS_MAIN(TestKeyboardWindowPlacement)
#include "tst_keyboardwindowplacement.moc"
