// The keyboard's drawing as the X server reports it: Xvfb compiles the
// geometry that setxkbmap names, pc(pc105) for the pc105 model (105 keys,
// 470 x 180 mm), microsoft(natural) with its halves turned by 10 degrees.
#include <QProcess>
#include <QtTest>
#include <cmath>
#include <set>

#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/XkbGeometry.h"
#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

using namespace glifora;

namespace {

QRectF boundsOf(const KeyboardGeometry& g, const char* name) {
    const GeometryKey* key = g.key(QString::fromLatin1(name));
    return key ? key->bounds() : QRectF();
}

}  // namespace

class TestServerGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { test::setLayout(QStringLiteral("es")); }

    void pc105() {
        QVERIFY(test::setLayout(QStringLiteral("es")));
        LinuxPlatform platform;
        const KeyboardGeometry g = platform.keyboardGeometry();
        QCOMPARE(g.name, QStringLiteral("pc(pc105)"));
        QCOMPARE(int(g.keys.size()), 105);
        QCOMPARE(g.size, QSizeF(470, 180));
        const QRectF whole(QPointF(0, 0), g.size);
        for (const GeometryKey& key : g.keys)
            QVERIFY2(whole.contains(key.bounds()), qPrintable(key.name));

        // <AC11> right of <AC10> in the same row, one key pitch on.
        const QRectF ac10 = boundsOf(g, "AC10");
        const QRectF ac11 = boundsOf(g, "AC11");
        QCOMPARE(ac11.top(), ac10.top());
        QCOMPARE(ac11.left(), ac10.right() + 1);
        // The ISO Return: six corners over the rows of <AD12> and <AC11>.
        const GeometryKey* rtrn = g.key(QStringLiteral("RTRN"));
        QVERIFY(rtrn);
        QCOMPARE(int(rtrn->outline.size()), 6);
        QCOMPARE(rtrn->bounds().top(), boundsOf(g, "AD12").top());
        QCOMPARE(rtrn->bounds().bottom(), ac11.bottom());
        QCOMPARE(rtrn->bounds().left(), boundsOf(g, "AD12").right() + 1);
        // The Space bar the widest key; the keypad right of everything.
        const double space = boundsOf(g, "SPCE").width();
        for (const GeometryKey& key : g.keys) {
            if (key.name != QLatin1String("SPCE"))
                QVERIFY2(key.bounds().width() < space, qPrintable(key.name));
        }
        QVERIFY(boundsOf(g, "KP7").left() > boundsOf(g, "PGUP").right());

        // Every typing-area key of the server's keymap has its place.
        const auto layout = platform.activeLayout();
        QCOMPARE(layout->layoutName(), QStringLiteral("es"));
        std::set<std::uint8_t> placed;
        for (const GeometryKey& key : g.keys) placed.insert(layout->keyOfName(key.name));
        for (const xkb_keycode_t kc : typingAreaKeys(KeyboardLayout::Impl::keymapOf(*layout))) {
            if (!layout->keyLevels(static_cast<std::uint8_t>(kc)).symbol[0].isEmpty())
                QVERIFY2(placed.count(static_cast<std::uint8_t>(kc)),
                         qPrintable(QString::number(kc)));
        }
    }

    // The left half turns clockwise, the right half the other way: the
    // rows fall towards the middle.
    void turnedSections() {
        const int rc =
            QProcess::execute(QStringLiteral("setxkbmap"),
                              {QStringLiteral("-model"), QStringLiteral("microsoft"),
                               QStringLiteral("-layout"), QStringLiteral("es"),
                               QStringLiteral("-geometry"), QStringLiteral("microsoft(natural)")});
        QCOMPARE(rc, 0);
        const KeyboardGeometry g = serverKeyboardGeometry();
        QCOMPARE(g.name, QStringLiteral("microsoft(natural)"));
        const GeometryKey* left = g.key(QStringLiteral("AC04"));
        const GeometryKey* right = g.key(QStringLiteral("AC07"));
        QVERIFY(left && right);
        // Top left corner, then top right corner.
        QVERIFY(left->outline[1].y() > left->outline[0].y() + 1);
        QVERIFY(right->outline[1].y() < right->outline[0].y() - 1);
        const double run = left->outline[1].x() - left->outline[0].x();
        const double fall = left->outline[1].y() - left->outline[0].y();
        QVERIFY(qAbs(qRadiansToDegrees(std::atan2(fall, run)) - 10) < 0.01);
    }
};

QTEST_MAIN(TestServerGeometry)
#include "tst_servergeometry.moc"
