// XKB geometry turned into key outlines in millimetres: keys placed along
// their rows with their gaps, rows in their sections, sections turned.
#include <QtTest>
#include <cstring>

#include "platform/linux/XkbGeometry.h"

// After Qt's headers: Xlib's macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/extensions/XKBgeom.h>

using namespace glifora;

namespace {

XkbKeyRec keyRec(const char* name, short gap, unsigned char shape) {
    XkbKeyRec key{};
    std::memcpy(key.name.name, name, std::min<std::size_t>(std::strlen(name), XkbKeyNameLength));
    key.gap = gap;
    key.shape_ndx = shape;
    return key;
}

// A geometry in XKB's units (tenths of a millimetre): a 47 x 18 cm
// keyboard; an upright section at (5 cm, 1 cm) with a row of two plain keys
// and an ISO Return, and a column of two keys; a section at (10 cm, 0)
// turned by 90 degrees with one key.
struct Geometry {
    XkbPointRec square[1] = {{180, 180}};
    XkbPointRec wide[2] = {{0, 0}, {370, 180}};
    XkbPointRec isoReturn[6] = {{0, 0}, {280, 0}, {280, 370}, {50, 370}, {50, 180}, {0, 180}};
    XkbOutlineRec outlines[3] = {{1, 1, 10, square}, {2, 2, 10, wide}, {6, 6, 10, isoReturn}};
    XkbShapeRec shapes[3] = {};
    XkbKeyRec rowKeys[3] = {keyRec("K1", 0, 0), keyRec("WIDE", 10, 1), keyRec("RTRN", 10, 2)};
    XkbKeyRec columnKeys[2] = {keyRec("V1", 0, 0), keyRec("V2", 10, 0)};
    XkbKeyRec turnedKeys[1] = {keyRec("T1", 0, 0)};
    XkbRowRec rows[2] = {};
    XkbRowRec turnedRows[1] = {};
    XkbSectionRec sections[2] = {};
    XkbGeometryRec geometry{};

    Geometry() {
        for (int i = 0; i < 3; ++i) {
            shapes[i].num_outlines = 1;
            shapes[i].outlines = &outlines[i];
        }
        rows[0].top = 10;
        rows[0].left = 10;
        rows[0].num_keys = 3;
        rows[0].keys = rowKeys;
        rows[1].top = 200;
        rows[1].left = 10;
        rows[1].vertical = 1;
        rows[1].num_keys = 2;
        rows[1].keys = columnKeys;
        turnedRows[0].num_keys = 1;
        turnedRows[0].keys = turnedKeys;
        sections[0].top = 100;
        sections[0].left = 50;
        sections[0].num_rows = 2;
        sections[0].rows = rows;
        sections[1].left = 1000;
        sections[1].angle = 900;
        sections[1].num_rows = 1;
        sections[1].rows = turnedRows;
        geometry.width_mm = 4700;
        geometry.height_mm = 1800;
        geometry.num_shapes = 3;
        geometry.shapes = shapes;
        geometry.num_sections = 2;
        geometry.sections = sections;
    }
};

}  // namespace

class TestXkbGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void places_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QRectF>("bounds");
        // Section (5, 10) mm, row (1, 1) mm further; keys advance by their
        // width and gap.
        QTest::newRow("first key") << "K1" << QRectF(6, 11, 18, 18);
        QTest::newRow("after a gap") << "WIDE" << QRectF(25, 11, 37, 18);
        QTest::newRow("ISO Return") << "RTRN" << QRectF(63, 11, 28, 37);
        QTest::newRow("column") << "V1" << QRectF(6, 30, 18, 18);
        QTest::newRow("down the column") << "V2" << QRectF(6, 49, 18, 18);
        // Turned clockwise about the section's corner at (100, 0) mm.
        QTest::newRow("turned") << "T1" << QRectF(82, 0, 18, 18);
    }
    void places() {
        QFETCH(QString, key);
        QFETCH(QRectF, bounds);
        const Geometry g;
        const KeyboardGeometry geometry = keyboardGeometryOf(g.geometry);
        QCOMPARE(geometry.size, QSizeF(470, 180));
        QCOMPARE(int(geometry.keys.size()), 6);
        const GeometryKey* k = geometry.key(key);
        QVERIFY(k);
        const QRectF b = k->bounds();
        QVERIFY2(qAbs(b.left() - bounds.left()) < 1e-9 && qAbs(b.top() - bounds.top()) < 1e-9 &&
                     qAbs(b.width() - bounds.width()) < 1e-9 &&
                     qAbs(b.height() - bounds.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(b.left())
                                .arg(b.top())
                                .arg(b.width())
                                .arg(b.height())));
    }

    // The ISO Return keeps its six corners; a turned key's corners turn
    // with it: its top edge runs down the page.
    void outlines() {
        const Geometry g;
        const KeyboardGeometry geometry = keyboardGeometryOf(g.geometry);
        const std::vector<QPointF>& rtrn = geometry.key(QStringLiteral("RTRN"))->outline;
        QCOMPARE(int(rtrn.size()), 6);
        QCOMPARE(rtrn[3], QPointF(68, 48));
        QCOMPARE(rtrn[4], QPointF(68, 29));
        const std::vector<QPointF>& turned = geometry.key(QStringLiteral("T1"))->outline;
        QCOMPARE(int(turned.size()), 4);
        QVERIFY(qAbs(turned[0].x() - 100) < 1e-9 && qAbs(turned[0].y()) < 1e-9);
        QVERIFY(qAbs(turned[1].x() - 100) < 1e-9 && qAbs(turned[1].y() - 18) < 1e-9);
    }

    void noSections() {
        XkbGeometryRec empty{};
        QVERIFY(keyboardGeometryOf(empty).empty());
    }

    // Off X (offscreen here, Wayland without XWayland) there is no server to
    // ask: no geometry, and the picture draws a built-in one.
    void noServer() { QVERIFY(serverKeyboardGeometry().empty()); }
};

QTEST_MAIN(TestXkbGeometry)
#include "tst_xkbgeometry.moc"
