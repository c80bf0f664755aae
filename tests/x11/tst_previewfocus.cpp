// The preview under a real X server and a window manager: shown by a key
// press, then clicked, it never takes the keyboard, so the keys typed go on
// reaching the main window's key-press inspector.
#include <QSettings>
#include <QtTest>

#include "XSession.h"
#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"
#include "table/StringGrid.h"
#include "windows/UnidadLetra.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

// Evdev keycodes.
constexpr unsigned kB = 56;
constexpr unsigned kC = 54;
constexpr unsigned kD = 40;

}  // namespace

class TestPreviewFocus : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    void type(unsigned keycode) {
        XTestFakeKeyEvent(display_, keycode, 1, CurrentTime);
        XTestFakeKeyEvent(display_, keycode, 0, CurrentTime);
        XFlush(display_);
        QTest::qWait(30);
    }
    void clickAt(QPoint global) {
        XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(display_, 1, 1, CurrentTime);
        XTestFakeButtonEvent(display_, 1, 0, CurrentTime);
        XFlush(display_);
    }

private Q_SLOTS:
    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(test::setLayout(QStringLiteral("us")));
        // Focus is the window manager's to give: run one when none does.
        QVERIFY(windowManager_.ensure(display_));
        QSettings().clear();
    }
    void cleanupTestCase() {
        windowManager_.stop();
        if (display_)
            XCloseDisplay(display_);
    }

    void neverTakesTheKeyboard() {
        LinuxPlatform platform;
        TASCII w(platform);
        TFormLetra preview;
        w.setFormLetra(&preview);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const auto mainWindowHasTheKeyboard = [&] {
            return QApplication::activeWindow() == &w &&
                   QGuiApplication::focusWindow() == w.windowHandle();
        };
        // The first key shows the preview: the main window keeps the keyboard.
        type(kB);
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 'b' + 1);
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTest::qWait(200);
        QVERIFY(mainWindowHasTheKeyboard());
        type(kC);
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 'c' + 1);
        QVERIFY(mainWindowHasTheKeyboard());
        // Clicked: still.
        clickAt(preview.mapToGlobal(preview.rect().center()));
        QTest::qWait(200);
        QVERIFY(mainWindowHasTheKeyboard());
        type(kD);
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 'd' + 1);
        QCOMPARE(preview.isVisible(), true);
    }
};

QTEST_MAIN(TestPreviewFocus)
#include "tst_previewfocus.moc"
