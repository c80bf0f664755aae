// The keyboards drawn when the X server reports no geometry: every key of
// the layout has a place, no two keys overlap, the keys sit in rows as on a
// real keyboard.
#include <QPolygonF>
#include <QtTest>
#include <set>

#include "CompiledLayouts.h"
#include "platform/KeyboardLayout.h"
#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "rules/BuiltinGeometries.h"

using namespace glifora;

Q_DECLARE_METATYPE(glifora::BuiltinKeyboard)

namespace {

constexpr double kPitch = 19.05;

const GeometryKey& keyOf(const KeyboardGeometry& g, const char* name) {
    static const GeometryKey none;
    const GeometryKey* key = g.key(QString::fromLatin1(name));
    return key ? *key : none;
}

}  // namespace

class TestBuiltinGeometries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyboards_data() {
        QTest::addColumn<BuiltinKeyboard>("keyboard");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("keys");
        QTest::newRow("pc105 es") << BuiltinKeyboard::Pc105 << "pc105"
                                  << "es" << 105;
        QTest::newRow("pc105 de") << BuiltinKeyboard::Pc105 << "pc105"
                                  << "de" << 105;
        QTest::newRow("pc104 us") << BuiltinKeyboard::Pc104 << "pc104"
                                  << "us" << 104;
        QTest::newRow("jp109 jp") << BuiltinKeyboard::Jp109 << "jp106"
                                  << "jp" << 109;
    }

    // Each key of the drawing is a key of the keymap that types something,
    // and each typing key and modifier of the keymap has its place.
    void keyboards() {
        QFETCH(BuiltinKeyboard, keyboard);
        QFETCH(QString, model);
        QFETCH(QString, layout);
        QFETCH(int, keys);
        const auto l = test::compiledLayout(layout, {}, model);
        QVERIFY(l);
        const KeyboardGeometry g = builtinGeometry(keyboard);
        QCOMPARE(int(g.keys.size()), keys);
        std::set<std::uint8_t> placed;
        for (const GeometryKey& key : g.keys) {
            const std::uint8_t keycode = l->keyOfName(key.name);
            QVERIFY2(keycode, qPrintable(key.name));
            QVERIFY2(!l->keyLevels(keycode).symbol[0].isEmpty(), qPrintable(key.name));
            QVERIFY2(placed.insert(keycode).second, qPrintable(key.name + " twice"));
        }
        std::vector<std::uint8_t> wanted;
        for (const xkb_keycode_t kc : typingAreaKeys(KeyboardLayout::Impl::keymapOf(*l))) {
            // Only the ISO keyboard has a key between left Shift and Z.
            if (!l->keyLevels(static_cast<std::uint8_t>(kc)).symbol[0].isEmpty() &&
                !(keyboard != BuiltinKeyboard::Pc105 && kc == l->keyOfName("LSGT")))
                wanted.push_back(static_cast<std::uint8_t>(kc));
        }
        for (const int state : {1, 2, 6}) {
            for (const std::uint8_t kc : l->modifierKeys(static_cast<std::uint8_t>(state)))
                wanted.push_back(kc);
        }
        for (const std::uint8_t kc : wanted)
            QVERIFY2(placed.count(kc), qPrintable(QString::number(kc)));

        // No two caps overlap, and the keyboard holds them all.
        const QRectF whole(QPointF(0, 0), g.size);
        for (std::size_t i = 0; i < g.keys.size(); ++i) {
            QVERIFY2(whole.contains(g.keys[i].bounds()), qPrintable(g.keys[i].name));
            const QPolygonF a(QList<QPointF>(g.keys[i].outline.begin(), g.keys[i].outline.end()));
            for (std::size_t j = i + 1; j < g.keys.size(); ++j) {
                const QPolygonF b(
                    QList<QPointF>(g.keys[j].outline.begin(), g.keys[j].outline.end()));
                QVERIFY2(!a.intersects(b), qPrintable(g.keys[i].name + " " + g.keys[j].name));
            }
        }

        // Rows one pitch apart, keys one pitch apart along them; the Space
        // bar the widest key.
        const QRectF ac10 = keyOf(g, "AC10").bounds();
        const QRectF ac11 = keyOf(g, "AC11").bounds();
        QCOMPARE(ac11.top(), ac10.top());
        QCOMPARE(ac11.left() - ac10.left(), kPitch);
        QCOMPARE(keyOf(g, "AC01").bounds().top() - keyOf(g, "AD01").bounds().top(), kPitch);
        QCOMPARE(keyOf(g, "AC01").bounds().size(), keyOf(g, "AD01").bounds().size());
        const double space = keyOf(g, "SPCE").bounds().width();
        for (const GeometryKey& key : g.keys) {
            if (key.name != QLatin1String("SPCE"))
                QVERIFY2(key.bounds().width() < space, qPrintable(key.name));
        }
        // The keypad's Enter spans two rows, its 0 two columns.
        QCOMPARE(keyOf(g, "KPEN").bounds().bottom(), keyOf(g, "KP0").bounds().bottom());
        QCOMPARE(keyOf(g, "KP0").bounds().left(), keyOf(g, "KP1").bounds().left());
        QCOMPARE(keyOf(g, "KP0").bounds().right(), keyOf(g, "KP2").bounds().right());
        // Escape above the tilde key, F12 ending where Backspace ends.
        QCOMPARE(keyOf(g, "ESC").bounds().left(), keyOf(g, "TLDE").bounds().left());
        QCOMPARE(keyOf(g, "FK12").bounds().right(), keyOf(g, "BKSP").bounds().right());
    }

    // The ISO Return key is an L over two rows, right of the key right of
    // <AC11>; the ANSI one a bar on the <AC11> row.
    void returnKey_data() {
        QTest::addColumn<BuiltinKeyboard>("keyboard");
        QTest::addColumn<int>("corners");
        QTest::addColumn<int>("rows");
        QTest::newRow("pc105") << BuiltinKeyboard::Pc105 << 6 << 2;
        QTest::newRow("pc104") << BuiltinKeyboard::Pc104 << 4 << 1;
        QTest::newRow("jp109") << BuiltinKeyboard::Jp109 << 6 << 2;
    }
    void returnKey() {
        QFETCH(BuiltinKeyboard, keyboard);
        QFETCH(int, corners);
        QFETCH(int, rows);
        const KeyboardGeometry g = builtinGeometry(keyboard);
        const GeometryKey& rtrn = keyOf(g, "RTRN");
        QCOMPARE(int(rtrn.outline.size()), corners);
        const QRectF r = rtrn.bounds();
        QCOMPARE(qRound(r.height() / kPitch + 0.05), rows);
        QCOMPARE(r.bottom(), keyOf(g, "AC11").bounds().bottom());
        QCOMPARE(r.right(), keyOf(g, "BKSP").bounds().right());
        if (rows == 2) {
            // <BKSL> sits in the notch, under the upper part.
            const QRectF bksl = keyOf(g, "BKSL").bounds();
            QCOMPARE(bksl.top(), keyOf(g, "AC11").bounds().top());
            QVERIFY(bksl.right() > r.left() && bksl.right() < r.left() + kPitch);
            QVERIFY(!QPolygonF(QList<QPointF>(rtrn.outline.begin(), rtrn.outline.end()))
                         .containsPoint(bksl.center(), Qt::OddEvenFill));
        } else {
            QVERIFY(!g.key(QStringLiteral("LSGT")));
        }
    }

    void keyboardFor_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<BuiltinKeyboard>("keyboard");
        QTest::newRow("es") << "pc105"
                            << "es" << BuiltinKeyboard::Pc105;
        QTest::newRow("us on pc105") << "pc105"
                                     << "us" << BuiltinKeyboard::Pc105;
        QTest::newRow("us on pc104") << "pc104"
                                     << "us" << BuiltinKeyboard::Pc104;
        QTest::newRow("us on pc101") << "pc101"
                                     << "us" << BuiltinKeyboard::Pc104;
        QTest::newRow("jp") << "pc105"
                            << "jp" << BuiltinKeyboard::Jp109;
        QTest::newRow("jp106") << "jp106"
                               << "jp" << BuiltinKeyboard::Jp109;
    }
    void keyboardFor() {
        QFETCH(QString, model);
        QFETCH(QString, layout);
        QFETCH(BuiltinKeyboard, keyboard);
        const auto l = test::compiledLayout(layout, {}, model);
        QVERIFY(l);
        QCOMPARE(builtinKeyboardFor(*l), keyboard);
    }

    void reportedGeometryWins() {
        const auto jp = test::compiledLayout(QStringLiteral("jp"), {}, QStringLiteral("jp106"));
        KeyboardGeometry reported;
        reported.name = QStringLiteral("pc(pc105)");
        reported.size = QSizeF(20, 20);
        reported.keys.push_back({QStringLiteral("AC01"), {{1, 1}, {19, 1}, {19, 19}, {1, 19}}});
        QCOMPARE(pictureGeometry(reported, *jp).name, reported.name);
        QCOMPARE(pictureGeometry({}, *jp).name, builtinGeometry(BuiltinKeyboard::Jp109).name);
        QVERIFY(!pictureGeometry({}, *KeyboardLayout::none()).empty());
    }
};

QTEST_GUILESS_MAIN(TestBuiltinGeometries)
#include "tst_builtingeometries.moc"
