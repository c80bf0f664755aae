// The preview window: where it opens, what it shows, and that closing only hides it.
#include <QtTest>
#include <climits>

#include "rules/PreviewPlacement.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Horizontally the top left is pointer.x + 100, held at W - w (1745); from 1645 on it stays
    // 1745. Vertically it is pointer.y - 5 up to a pointer of H - h - 51 (869 gives 864). From H -
    // h - 50 (870) on, it jumps to H - h (920) instead of following the pointer.
    void placement_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("topLeft");
        // Screen 1920 x 1080; window 175 x 160 outside.
        const int W = 1920, H = 1080, w = 175, h = 160;
        QTest::newRow("beside the pointer") << QPoint(200, 300) << QPoint(300, 295);
        QTest::newRow("30 above the bottom") << QPoint(200, H - 30) << QPoint(300, H - h);
        QTest::newRow("exactly at the vertical bound")
            << QPoint(200, H - h - 50) << QPoint(300, H - h);
        QTest::newRow("one above the vertical bound")
            << QPoint(200, H - h - 51) << QPoint(300, H - h - 56);
        QTest::newRow("exactly at the horizontal bound")
            << QPoint(W - w - 100, 300) << QPoint(W - w, 295);
        QTest::newRow("one left of the horizontal bound")
            << QPoint(W - w - 101, 300) << QPoint(W - w - 1, 295);
        QTest::newRow("bottom right corner") << QPoint(W - 5, H - 5) << QPoint(W - w, H - h);
        // A pointer beyond the screen's width, as on a second monitor, is held at the same right
        // edge.
        QTest::newRow("second monitor on the right") << QPoint(2500, 300) << QPoint(W - w, 295);
    }
    void placement() {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, topLeft);
        // The screen and outer sizes are given directly, so no real screen is involved.
        QCOMPARE(previewPosition(pointer, QSize(1920, 1080), QSize(175, 160)), topLeft);
    }

    // Sizes no screen has, and pointers at the ends of an int: the position
    // is held to an int, never overflowed.
    void placementOfAnyGeometry_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("topLeft");
        // An INT_MAX pointer is held to the edges, giving (1745, 920), the same as the bottom
        // right corner.
        QTest::newRow("pointer at the largest int") << QPoint(INT_MAX, INT_MAX) << QSize(1920, 1080)
                                                    << QSize(175, 160) << QPoint(1745, 920);
        // W - w here is INT_MIN - INT_MAX, which does not fit an int; the result is expected to
        // stop at INT_MIN.
        QTest::newRow("window far larger than the screen")
            << QPoint(0, 0) << QSize(INT_MIN, INT_MIN) << QSize(INT_MAX, INT_MAX)
            << QPoint(INT_MIN, INT_MIN);
        // x is INT_MIN + 100, but y = INT_MIN - 5 would pass below the smallest int and is
        // expected to stop at INT_MIN.
        QTest::newRow("pointer at the smallest int")
            << QPoint(INT_MIN, INT_MIN) << QSize(INT_MAX, INT_MAX) << QSize(INT_MIN, INT_MIN)
            << QPoint(INT_MIN + 100, INT_MIN);
    }
    void placementOfAnyGeometry() {
        QFETCH(QPoint, pointer);
        QFETCH(QSize, screen);
        QFETCH(QSize, outer);
        QFETCH(QPoint, topLeft);
        QCOMPARE(previewPosition(pointer, screen, outer), topLeft);
    }

    void caption_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::newRow("A") << 65 << "A";
        // A lone ampersand would be taken by Qt as a shortcut marker, so the caption doubles it.
        QTest::newRow("ampersand") << 38 << "&&";
        // NUL and C1 control codes are kept as a single character, not dropped or replaced.
        QTest::newRow("NUL") << 0 << QString(QChar(0));
        QTest::newRow("ñ") << 241 << "ñ";
        QTest::newRow("C1 control") << 128 << QString(QChar(0x80));
    }
    void caption() {
        QFETCH(int, code);
        QFETCH(QString, caption);
        TFormLetra letra;
        letra.setCharacter(code);
        QCOMPARE(letra.Panel1->Caption(), caption);
        // Only the ampersand gives a two-character caption; every other row gives exactly one.
        QCOMPARE(letra.Panel1->Caption().size(), code == 38 ? 2 : 1);
    }

    // Before any setCharacter call, the window shows the values it was designed with.
    void createdHiddenWithDesignValues() {
        TFormLetra letra;
        QVERIFY(!letra.isVisible());
        QCOMPARE(letra.Panel1->Caption(), QStringLiteral("A"));
        QCOMPARE(letra.Panel1->font().pixelSize(), 96);
        QVERIFY(letra.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(letra.Panel1->size(), QSize(163, 129));
    }

    // Only the family changes; size and weight stay as they were.
    void fontNameAloneChanges() {
        TFormLetra letra;
        QFont before = letra.Panel1->font();
        letra.setFontName(QStringLiteral("DejaVu Serif"));
        QCOMPARE(letra.Panel1->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(letra.Panel1->font().pixelSize(), before.pixelSize());
        QCOMPARE(letra.Panel1->font().bold(), before.bold());
    }

    // Closing only hides: the window is not deleted, now or later.
    void closingHidesAndKeepsState() {
        auto* letra = new TFormLetra;
        const QPointer<TFormLetra> alive(letra);
        letra->setCharacter('x');
        letra->showNearPointer();
        QVERIFY(letra->isVisible());
        letra->close();
        // Flushing deferred deletes makes a deletion scheduled by close happen now, and QPointer
        // would then read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
        QVERIFY(!letra->isVisible());
        QCOMPARE(letra->Panel1->Caption(), QStringLiteral("x"));
        // The test owns the window, because closing does not free it.
        delete letra;
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
