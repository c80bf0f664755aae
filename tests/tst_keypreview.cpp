// The key-press inspector over the test platform's keymaps: key events as the
// X server delivers them (keycode, keysym, modifier state, text).
#include <QtTest>

#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "widgets/StatusBar.h"

using namespace glifora;

namespace {

struct Key {
    quint32 keycode;
    quint32 keysym;
    QString text;
    Qt::Key qtKey = Qt::Key_unknown;
    quint32 xState = 0;  // 1 Shift, 4 Control, 8 Alt
};

// Sends a key press and its release to the window's focused control, as the
// application delivers them.
void press(TASCII& w, const Key& k) {
    const Qt::KeyboardModifiers mods = (k.xState & 1 ? Qt::ShiftModifier : Qt::NoModifier) |
                                       (k.xState & 4 ? Qt::ControlModifier : Qt::NoModifier) |
                                       (k.xState & 8 ? Qt::AltModifier : Qt::NoModifier);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, k.qtKey, mods, k.keycode, k.keysym, k.xState, k.text);
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QApplication::sendEvent(target, &e);
    }
}

QString status(const TASCII& w) {
    return w.controls().StatusBar1->SimpleText();
}

const Key kA{38, 0x61, QStringLiteral("a"), Qt::Key_A};
const Key kB{56, 0x62, QStringLiteral("b"), Qt::Key_B};

}  // namespace

class TestKeyPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("xState");
        QTest::addColumn<QString>("status");  // empty: the table's own text replaced it
        QTest::addColumn<int>("row");         // -1: the selection stays
        const QString prefix = QStringLiteral("Virtual key code: [Hex] ");
        QTest::newRow("es a") << "es" << 38u << 0x61u << "a" << 0u << prefix + "41\tA" << 98;
        QTest::newRow("es Shift+a") << "es" << 38u << 0x41u << "A" << 1u << prefix + "41\tA" << 66;
        QTest::newRow("es ñ") << "es" << 47u << 0xF1u << "ñ" << 0u
                              << prefix + "BA\tDefinida por el fabricante" << 242;
        QTest::newRow("es Ctrl+C") << "es" << 54u << 0x63u << "\x03" << 4u << "" << 4;
        QTest::newRow("us Alt+a, a command")
            << "us" << 38u << 0x61u << "a" << 8u << prefix + "41\tA" << -1;
        QTest::newRow("us Ctrl+1 types nothing")
            << "us" << 10u << 0x31u << "1" << 4u << prefix + "31\t1" << -1;
        QTest::newRow("us Ctrl+3, no escape")
            << "us" << 12u << 0x33u << "\x1b" << 4u << prefix + "33\t3" << -1;
        QTest::newRow("us Ctrl+[") << "us" << 34u << 0x5Bu << "\x1b" << 4u << "" << 28;
        QTest::newRow("es Enter") << "es" << 36u << 0xFF0Du << "\r" << 0u << "" << 14;
        QTest::newRow("us Enter") << "us" << 36u << 0xFF0Du << "\r" << 0u << "" << 14;
        QTest::newRow("us Shift") << "us" << 50u << 0xFFE1u << "" << 0u << prefix + "10\tShift key"
                                  << -1;
        QTest::newRow("es Shift") << "es" << 50u << 0xFFE1u << "" << 0u << prefix + "10\tMayúscula"
                                  << -1;
        QTest::newRow("es F1") << "es" << 67u << 0xFFBEu << "" << 0u << prefix + "70\tF1" << -1;
        QTest::newRow("us volume mute")
            << "us" << 121u << 0x1008FF12u << "" << 0u << prefix + "\tIndefinida" << -1;
        QTest::newRow("es euro, no row")
            << "es" << 26u << 0x20ACu << "€" << 0u << prefix + "45\tE" << -1;
        QTest::newRow("us ÿ, last row")
            << "us" << 38u << 0xFFu << "ÿ" << 0u << prefix + "41\tA" << 256;
    }
    void keys() {
        QFETCH(QString, layout);
        QFETCH(quint32, keycode);
        QFETCH(quint32, keysym);
        QFETCH(QString, text);
        QFETCH(quint32, xState);
        QFETCH(QString, status);
        QFETCH(int, row);
        TestPlatform platform(layout);
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TStringGrid* grid = w.controls().StringGrid1;
        w.controls().ComboBox1->setFocus();  // a key gives the table the focus
        press(w, kB);                        // the table's one-time prompt is behind us
        QCOMPARE(grid->Row(), 99);
        QCOMPARE(grid->Col(), 1);
        press(w, {keycode, keysym, text, Qt::Key_unknown, xState});
        if (!status.isEmpty())
            QCOMPARE(::status(w), status);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->Row(), row < 0 ? 99 : row);
        QVERIFY(grid->hasFocus());
    }

    // A key goes on to its control first: Tab moves to the next cell, then
    // its character selects the tab's row.
    void keyHandlingBeforeItsCharacter() {
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        TStringGrid* grid = w.controls().StringGrid1;
        grid->setSelection({0, 50, 0, 50});
        press(w, {23, 0xFF09, QStringLiteral("\t"), Qt::Key_Tab});
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->Row(), 10);
        // Keys without characters still reach the grid's navigation.
        press(w, {116, 0xFF54, QString(), Qt::Key_Down});
        QCOMPARE(grid->Row(), 11);
    }

    void sameCharacterTwiceSelectsOnce() {
        TestPlatform platform(QStringLiteral("us"));
        TASCII w(platform);
        QSignalSpy selections(w.controls().StringGrid1, &TStringGrid::OnSelectCell);
        QSignalSpy clicks(w.controls().StringGrid1, &TStringGrid::OnClick);
        press(w, kA);
        QCOMPARE(selections.size(), 2);  // column 1 on the old row, then the new row
        QCOMPARE(clicks.size(), 2);
        press(w, kA);
        QCOMPARE(selections.size(), 2);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(status(w), QStringLiteral("Virtual key code: [Hex] 41\tA"));
    }

    void focusMovesToTheTable() {
        TestPlatform platform(QStringLiteral("us"));
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.controls().ComboBox1->setFocus();
        QVERIFY(w.controls().ComboBox1->hasFocus());
        press(w, {67, 0xFFBE, QString(), Qt::Key_F1});
        QVERIFY(w.controls().StringGrid1->hasFocus());
        press(w, kA);
        QCOMPARE(w.controls().StringGrid1->Row(), 98);
    }

    // A dead key types nothing; the next key types the composed character.
    void deadKeys() {
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        TStringGrid* grid = w.controls().StringGrid1;
        press(w, kB);
        press(w, {48, 0xFE51, QString(), Qt::Key_Dead_Acute});
        QCOMPARE(grid->Row(), 99);
        press(w, {26, 0x65, QStringLiteral("e"), Qt::Key_E});
        QCOMPARE(grid->Row(), 234);
        QCOMPARE(status(w), QStringLiteral("Virtual key code: [Hex] 45\tE"));
    }

    // The keys are read on the layout of the moment, while the panel keeps
    // the layout of the start.
    void keysFollowTheLiveLayout() {
        TestPlatform platform(QStringLiteral("us"));
        TASCII w(platform);
        press(w, kB);
        press(w, {24, 0x71, QStringLiteral("q"), Qt::Key_Q});
        QCOMPARE(status(w), QStringLiteral("Virtual key code: [Hex] 51\tQ"));
        platform.keyboard.layout = QStringLiteral("fr");  // AZERTY: that key types a
        press(w, {24, 0x61, QStringLiteral("a"), Qt::Key_A});
        QCOMPARE(status(w), QStringLiteral("Virtual key code: [Hex] 41\tA"));
        QCOMPARE(w.controls().StringGrid1->Row(), 98);
        QCOMPARE(w.controls().Label6->text(), QStringLiteral("English (United States)"));
    }
};

QTEST_MAIN(TestKeyPreview)
#include "tst_keypreview.moc"
