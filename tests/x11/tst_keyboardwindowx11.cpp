// The keyboard window under a real X server and a window manager: it never
// takes the keyboard, shown or clicked, so the keys typed go on reaching the
// main window's key-press inspector; and keys held on the keyboard show
// pressed in its picture.
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "keyboard/KeyboardPicture.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/LinuxPlatform.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

// Evdev keycodes.
constexpr unsigned kB = 56;
constexpr unsigned kNtilde = 47;  // <AC10> on es
constexpr unsigned kLeftShift = 50;

bool isHeld(const KeyboardWindow* keyboard, const QString& name) {
    for (const KeyboardPicture::Key& key : keyboard->picture()->keys())
        if (key.name == name)
            return key.held;
    return false;
}

bool isLit(const KeyboardWindow* keyboard, const QString& name) {
    for (const KeyboardPicture::Key& key : keyboard->picture()->keys())
        if (key.name == name)
            return key.lit;
    return false;
}

}  // namespace

class TestKeyboardWindowX11 : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    void key(unsigned keycode, bool down) {
        XTestFakeKeyEvent(display_, keycode, down, CurrentTime);
        XFlush(display_);
    }
    void type(unsigned keycode) {
        key(keycode, true);
        key(keycode, false);
        QTest::qWait(30);
    }
    void clickAt(QPoint global) {
        XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    // A shown, active main window on the live keymap, past the table's
    // one-time prompt, with its keyboard window opened from the menu.
    struct Window {
        LinuxPlatform platform;
        TASCII w{platform};
        KeyboardWindow* keyboard = nullptr;
        explicit Window(TestKeyboardWindowX11& t) {
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            t.type(kB);
            QTRY_COMPARE(w.controls().StringGrid1->Row(), 'b' + 1);
            w.popupMenu2()->findChild<QAction*>(QStringLiteral("showKeyboard"))->trigger();
            keyboard = w.keyboardWindow();
            QVERIFY(keyboard);
            QVERIFY(QTest::qWaitForWindowExposed(keyboard));
            QVERIFY(keyboard->isVisible());
        }
        bool mainWindowHasTheKeyboard() const {
            return QApplication::activeWindow() == &w &&
                   QGuiApplication::focusWindow() == w.windowHandle();
        }
    };

private Q_SLOTS:
    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(test::setLayout(QStringLiteral("es")));
        // Focus is the window manager's to give: run one when none does.
        QVERIFY(windowManager_.ensure(display_));
    }
    void cleanupTestCase() {
        windowManager_.stop();
        if (display_)
            XCloseDisplay(display_);
        test::setLayout(QStringLiteral("us"));
    }

    // Every test starts as a first run: the keyboard window closed.
    void init() {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    void neverTakesTheKeyboard() {
        Window win(*this);
        // Shown: the main window keeps the keyboard.
        QTest::qWait(200);
        QVERIFY(win.mainWindowHasTheKeyboard());
        // Clicked: still.
        KeyboardPicture* picture = win.keyboard->picture();
        clickAt(picture->mapToGlobal(picture->rect().center()));
        QTest::qWait(200);
        QVERIFY(win.mainWindowHasTheKeyboard());
        // And a key typed selects its character, lit in the picture.
        type(kNtilde);
        QTRY_COMPARE(win.w.controls().StringGrid1->Row(), 0xF1 + 1);
        QVERIFY(isLit(win.keyboard, QStringLiteral("AC10")));
    }

    void heldKeysShowPressed() {
        Window win(*this);
        key(kLeftShift, true);
        QTRY_VERIFY(isHeld(win.keyboard, QStringLiteral("LFSH")));
        key(kNtilde, true);
        QTRY_VERIFY(isHeld(win.keyboard, QStringLiteral("AC10")));
        // The inspector did what it always does with the key.
        QTRY_COMPARE(win.w.controls().StringGrid1->Row(), 0xD1 + 1);
        key(kNtilde, false);
        QTRY_VERIFY(!isHeld(win.keyboard, QStringLiteral("AC10")));
        QVERIFY(isHeld(win.keyboard, QStringLiteral("LFSH")));
        key(kLeftShift, false);
        QTRY_VERIFY(!isHeld(win.keyboard, QStringLiteral("LFSH")));
    }

    // Left open, moved and resized, the keyboard window comes back in the
    // next run where the user left it, with the same size.
    void sizeAndPlaceSurviveARestart() {
        QRect left;
        {
            Window win(*this);
            const QSize smaller = win.keyboard->size() * 4 / 5;
            win.keyboard->resize(smaller);
            win.keyboard->move(150, 420);
            QTRY_COMPARE(win.keyboard->size(), smaller);
            QTRY_VERIFY(win.keyboard->pos() != QPoint());
            QTest::qWait(200);  // the window manager's last word on the place
            left = win.keyboard->geometry();
            win.w.close();
            QVERIFY(!win.keyboard->isVisible());
        }
        // Started as the program starts it: the contents made once shown.
        LinuxPlatform platform;
        TASCII w{platform, nullptr, TASCII::Contents::WhenShown};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.keyboardWindow() && w.keyboardWindow()->isVisible());
        QTRY_COMPARE(w.keyboardWindow()->geometry(), left);
    }
};

// The settings go to a folder of the test's own, never the user's: every
// window starts with the keyboard window closed.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestKeyboardWindowX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keyboardwindowx11.moc"
