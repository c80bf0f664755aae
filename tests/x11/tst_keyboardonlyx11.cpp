// The main window with the keyboard alone, keys typed through the XTest
// extension as a user types them: Shift+F10 and the Menu key open the
// table's menu, its arrows and Enter reach the font list, whose keys pick a
// family until Enter gives the keyboard back, the About window, which Tab
// walks and Escape closes, and Exit.
#include <QComboBox>
#include <QMenu>
#include <QtTest>

#include "ModalWindows.h"
#include "XSession.h"
#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"
#include "windows/UnidadAbout.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

using namespace glifora;

namespace {

// Evdev keycodes of the keys typed here.
constexpr unsigned kB = 56;
constexpr unsigned kEscape = 9;
constexpr unsigned kTab = 23;
constexpr unsigned kReturn = 36;
constexpr unsigned kLeftShift = 50;
constexpr unsigned kF10 = 76;
constexpr unsigned kDown = 116;
constexpr unsigned kMenu = 135;

}  // namespace

class TestKeyboardOnlyX11 : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;

    // Presses the keys in order and releases them in reverse.
    void type(std::initializer_list<unsigned> chord) {
        for (unsigned code : chord) XTestFakeKeyEvent(display_, code, 1, CurrentTime);
        for (auto it = std::rbegin(chord); it != std::rend(chord); ++it)
            XTestFakeKeyEvent(display_, *it, 0, CurrentTime);
        XFlush(display_);
        QTest::qWait(30);
    }
    // Down in the open menu until the item is the active one, then Enter.
    bool choose(QMenu* menu, QAction* item) {
        for (int i = 0; i < 2 * menu->actions().size() && menu->activeAction() != item; ++i) {
            type({kDown});
            if (!QTest::qWaitFor([&] { return menu->activeAction() != nullptr; }, 2000))
                return false;
        }
        if (menu->activeAction() != item)
            return false;
        type({kReturn});
        return QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000);
    }

private Q_SLOTS:
    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(test::setLayout(QStringLiteral("us")));
    }
    void cleanupTestCase() {
        if (display_)
            XCloseDisplay(display_);
    }

    void walk() {
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const Ui::TASCII& c = w.controls();
        QMenu* menu = w.popupMenu2();
        const auto item = [menu](const char* name) {
            return menu->findChild<QAction*>(QLatin1String(name));
        };
        type({kB});  // past the table's one-time prompt
        QTRY_COMPARE(c.StringGrid1->Row(), 99);

        // The Menu key, then Escape.
        type({kMenu});
        QTRY_VERIFY(menu->isVisible());
        type({kEscape});
        QTRY_VERIFY(!menu->isVisible());

        // Shift+F10, "Font…": the arrows pick a family, which the banner
        // shows, and the focus stays in the list until Enter.
        QVERIFY(c.ComboBox1->count() > 2);
        type({kLeftShift, kF10});
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(choose(menu, item("fontItem")));
        QTRY_COMPARE(w.focusWidget(), c.ComboBox1);
        const int before = c.ComboBox1->currentIndex();
        type({kDown});
        QTRY_COMPARE(c.ComboBox1->currentIndex(), before + 1);
        QCOMPARE(c.Label9->font().family(), c.ComboBox1->currentText());
        QCOMPARE(w.focusWidget(), c.ComboBox1);
        type({kReturn});
        QTRY_COMPARE(w.focusWidget(), c.StringGrid1);
        type({kDown});
        QTRY_COMPARE(c.StringGrid1->Row(), 100);
        QCOMPARE(c.ComboBox1->currentIndex(), before + 1);

        // "About…": OK has the focus, Tab reaches the toggle, Escape closes.
        type({kLeftShift, kF10});
        QTRY_VERIFY(menu->isVisible());
        QStringList focused;  // the controls' names: the window goes when closed
        test::WhenModal<TForm1> about(
            [&](TForm1* f) {
                // A window manager would give it the keyboard; there is none.
                f->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(f));
                QWidget* ok = f->focusWidget();
                focused << ok->objectName();
                type({kTab});
                QTRY_VERIFY(f->focusWidget() != ok);
                focused << f->focusWidget()->objectName();
                type({kEscape});
                QTRY_VERIFY(!f->isVisible());
            },
            10000);
        QVERIFY(choose(menu, item("aboutItem")));
        QTRY_VERIFY(about.ran());
        QTRY_COMPARE(w.findChildren<TForm1*>().size(), 0);
        QCOMPARE(focused, (QStringList{u"BitBtn1"_qs, u"Label12"_qs}));

        // "Exit" closes the window.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type({kLeftShift, kF10});
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(choose(menu, item("exitItem")));
        QTRY_VERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestKeyboardOnlyX11)
#include "tst_keyboardonlyx11.moc"
