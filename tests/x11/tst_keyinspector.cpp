// The key-press inspector under a real X server: keys typed through the
// XTest extension reach the main window as a user's keys do.
#include <QMenu>
#include <QSet>
#include <QtTest>

#include "ModalWindows.h"
#include "XSession.h"
#include "app/UnidadTabla.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "rules/VirtualKeyNames.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadAyuda.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

using namespace glifora;

namespace {

// Evdev keycodes of the keys typed here.
constexpr unsigned kB = 56;
constexpr unsigned kLeftShift = 50;
constexpr unsigned kAltGr = 108;  // the right Alt key

const QString kPrefix = QStringLiteral("Virtual key code: [Hex] ");

QString status(const TASCII& w) {
    return w.controls().StatusBar1->SimpleText();
}

}  // namespace

class TestKeyInspector : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;

    // Types keys: chords separated by spaces, the keys of a chord by "+",
    // pressed in order and released in reverse ("108+11" is AltGr+2 on es).
    void type(const QString& keys) {
        for (const QString& chord : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QList<unsigned> codes;
            for (const QString& code : chord.split(QLatin1Char('+'))) codes << code.toUInt();
            for (unsigned code : codes) XTestFakeKeyEvent(display_, code, 1, CurrentTime);
            for (auto it = codes.crbegin(); it != codes.crend(); ++it)
                XTestFakeKeyEvent(display_, *it, 0, CurrentTime);
            XFlush(display_);
            QTest::qWait(30);
        }
    }

    // A shown main window on the live keymap, past the table's one-time prompt.
    struct Window {
        LinuxPlatform platform;
        TASCII w{platform};
        explicit Window(TestKeyInspector& t) {
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            t.type(QString::number(kB));
            QTRY_COMPARE(w.controls().StringGrid1->Row(), 99);
        }
    };

private Q_SLOTS:
    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
    }
    void cleanupTestCase() {
        if (display_)
            XCloseDisplay(display_);
        test::setLayout(QStringLiteral("us"));
    }

    void keys_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("status");  // empty: the table's own text replaced it
        QTest::addColumn<int>("row");         // of the selected cell, in column 1
        const QString prefix = QStringLiteral("Virtual key code: [Hex] ");
        QTest::newRow("es A") << "es"
                              << "38" << prefix + "41\tA" << 98;
        QTest::newRow("es Shift+A") << "es"
                                    << "50+38" << prefix + "41\tA" << 66;
        QTest::newRow("es Shift alone") << "es"
                                        << "50" << prefix + "10\tMayúscula" << 99;
        QTest::newRow("es Enter") << "es"
                                  << "36"
                                  << "" << 14;
        QTest::newRow("es ñ") << "es"
                              << "47" << prefix + "BA\tDefinida por el fabricante" << 242;
        QTest::newRow("es dead acute, e") << "es"
                                          << "48 26" << prefix + "45\tE" << 234;
        QTest::newRow("es AltGr+2") << "es"
                                    << "108+11" << prefix + "32\t2" << 65;
        QTest::newRow("us A") << "us"
                              << "38" << prefix + "41\tA" << 98;
        QTest::newRow("us Shift alone") << "us"
                                        << "50" << prefix + "10\tShift key" << 99;
        QTest::newRow("us Enter") << "us"
                                  << "36"
                                  << "" << 14;
        QTest::newRow("us Ctrl+C") << "us"
                                   << "37+54"
                                   << "" << 4;
        QTest::newRow("us Alt+A, a command") << "us"
                                             << "64+38" << prefix + "41\tA" << 99;
        QTest::newRow("us F5") << "us"
                               << "71" << prefix + "74\tF5" << 99;
    }
    void keys() {
        QFETCH(QString, layout);
        QFETCH(QString, keys);
        QFETCH(QString, status);
        QFETCH(int, row);
        QVERIFY(test::setLayout(layout));
        LinuxPlatform platform;
        TASCII w(platform);
        QCOMPARE(w.interfaceSpanish(), layout == QLatin1String("es"));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const TStringGrid* grid = w.controls().StringGrid1;
        // The table's one-time prompt comes with the first character: type it.
        type(QString::number(kB));
        QTRY_COMPARE(grid->Row(), 99);
        type(keys);
        if (!status.isEmpty())
            QTRY_COMPARE(::status(w), status);
        QTRY_COMPARE(grid->Row(), row);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->Selection(), (TGridRect{1, row, 1, row}));
    }

    // Every dead-key sequence the key column shows, typed as a person types
    // it, selects the cell of its code.
    void sequencesSelectTheirCode_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("es") << "es";
        QTest::newRow("fr") << "fr";
        QTest::newRow("de") << "de";
    }
    void sequencesSelectTheirCode() {
        QFETCH(QString, layout);
        QVERIFY(test::setLayout(layout));
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const TStringGrid* grid = w.controls().StringGrid1;
        type(QString::number(kB));
        QTRY_COMPARE(grid->Row(), 99);
        const auto keyboard = platform.activeLayout();
        int typed = 0;
        for (int code = 0; code < 256; ++code) {
            if (grid->cellTip(2, code + 1).isEmpty())
                continue;
            const KeySequence sequence =
                keyboard->keySequenceOfCharacter(static_cast<char16_t>(code));
            QVERIFY(!sequence.empty());
            QStringList chords;
            for (const std::uint16_t stroke : sequence.strokes) {
                QStringList keys;
                if (stroke & 0x100)
                    keys << QString::number(kLeftShift);
                if ((stroke >> 8) >= 6)
                    keys << QString::number(kAltGr);
                keys << QString::number(stroke & 0xFF);
                chords << keys.join(QLatin1Char('+'));
            }
            type(chords.join(QLatin1Char(' ')));
            QTRY_VERIFY2(grid->Row() == code + 1,
                         qPrintable(QStringLiteral("code %1: %2").arg(code).arg(chords.join(' '))));
            ++typed;
        }
        QVERIFY(typed > 40);
    }

    // Keys are read on the layout of the moment: a layout switched while the
    // window is open names its own keys, while the panel keeps the first.
    void keysFollowTheLiveLayout() {
        QVERIFY(test::setLayout(QStringLiteral("us")));
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(QString::number(kB));
        type(QStringLiteral("24"));
        QTRY_COMPARE(status(w), QStringLiteral("Virtual key code: [Hex] 51\tQ"));
        QVERIFY(test::setLayout(QStringLiteral("fr")));
        type(QStringLiteral("24"));  // A on AZERTY
        QTRY_COMPARE(status(w), QStringLiteral("Virtual key code: [Hex] 41\tA"));
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 98);
        QCOMPARE(w.controls().Label6->text(), platform.languageName(0x0409));
    }

    // In the steady state a key press asks the X server nothing: the keymap
    // is read again only after the server reports a new one, and a new
    // group is taken from the server's event alone.
    void keyPressesReadNoKeymap() {
        QVERIFY(test::setLayout(QStringLiteral("us,ru")));
        Window win(*this);
        const int reads = win.platform.keymapReads();
        QVERIFY(reads >= 1);
        type(QStringLiteral("38 39 40 41 42 43 50+44 45 46 24"));
        QTRY_COMPARE(status(win.w), kPrefix + QStringLiteral("51\tQ"));
        QCOMPARE(win.platform.keymapReads(), reads);

        XkbLockGroup(display_, XkbUseCoreKbd, 1);
        XFlush(display_);
        type(QStringLiteral("38"));  // a Cyrillic letter: no row of its own
        QTRY_COMPARE(win.platform.activeLayout()->group(), 1);
        QCOMPARE(win.platform.keymapReads(), reads);
        XkbLockGroup(display_, XkbUseCoreKbd, 0);
        XFlush(display_);

        QVERIFY(test::setLayout(QStringLiteral("fr")));
        type(QStringLiteral("24"));  // A on AZERTY
        QTRY_COMPARE(status(win.w), kPrefix + QStringLiteral("41\tA"));
        QCOMPARE(win.platform.keymapReads(), reads + 1);
    }

    // The Applications key opens the table's menu, and is named first.
    void applicationsKeyIsNamedBeforeItsMenu() {
        QVERIFY(test::setLayout(QStringLiteral("us")));
        Window win(*this);
        type(QStringLiteral("135"));
        QTRY_COMPARE(status(win.w), kPrefix + QStringLiteral("5D\tApplications key (M$ keyboard)"));
        QTRY_VERIFY(win.w.popupMenu2()->isVisible());
        type(QStringLiteral("9"));  // Escape closes the menu
        QTRY_VERIFY(!win.w.popupMenu2()->isVisible());
    }

    // In the font list the Applications key is a key-down as any other there:
    // named, the focus to the table, and no help balloon.
    void applicationsKeyInTheFontList() {
        QVERIFY(test::setLayout(QStringLiteral("us")));
        Window win(*this);
        win.w.controls().ComboBox1->setFocus();
        QTRY_VERIFY(win.w.controls().ComboBox1->hasFocus());
        bool balloon = false;
        // A balloon is modal: close it at once so the test fails, not waits.
        test::WhenModal<TForm2> closeBalloon([&balloon](TForm2* b) {
            balloon = true;
            b->close();
        });
        type(QStringLiteral("135"));
        QTRY_COMPARE(status(win.w), kPrefix + QStringLiteral("5D\tApplications key (M$ keyboard)"));
        QTRY_VERIFY(win.w.controls().StringGrid1->hasFocus());
        QTest::qWait(200);
        QVERIFY(!balloon);
        QVERIFY(!closeBalloon.ran());
    }

    // Nothing swallows a key-down before the inspector sees it: every key of
    // the server's keymap whose virtual key has a name is named.
    void everyNamedKeyIsNamed() {
        QVERIFY(test::setLayout(QStringLiteral("us")));
        Window win(*this);
        // Every text the status bar takes, even one replaced at once.
        QStringList heard;
        connect(win.w.controls().StatusBar1, &TStatusBar::simpleTextChanged,
                [&heard](const QString& text) { heard << text; });
        const auto layout = win.platform.activeLayout();
        QSet<int> pressed;
        for (unsigned key = 8; key <= 255; ++key) {
            const int vk = layout->virtualKey(key);
            const QString name = TextoTeclaVirtual(static_cast<std::uint16_t>(vk), false);
            if (vk == 0 || pressed.contains(vk) || name == QLatin1String("\tIndefinida"))
                continue;
            pressed.insert(vk);
            heard.clear();
            type(QString::number(key));
            QTRY_VERIFY2(heard.contains(kPrefix + name),
                         qPrintable(QStringLiteral("key %1 (%2): heard %3")
                                        .arg(key)
                                        .arg(name, heard.join(QLatin1String(" | ")))));
            // Undo what the key started: a lock, a menu.
            if (vk == 0x14 || vk == 0x90 || vk == 0x91)
                type(QString::number(key));
            if (win.w.popupMenu2()->isVisible()) {
                type(QStringLiteral("9"));
                QTRY_VERIFY(!win.w.popupMenu2()->isVisible());
            }
        }
        QVERIFY2(pressed.size() > 60, qPrintable(QString::number(pressed.size())));
    }
};

QTEST_MAIN(TestKeyInspector)
#include "tst_keyinspector.moc"
