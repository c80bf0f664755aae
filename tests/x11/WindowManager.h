#pragma once

// A window manager on the tests' X server, which gives the focus and the
// frames a desktop gives: openbox, started for a test when none manages the
// screen. It brings Xlib's headers: include it last, as XlibHeaders.h.

#include <QProcess>
#include <QTest>

#include "XlibHeaders.h"

namespace glifora::test {

// Whether a window manager says it manages the screen.
inline bool windowManagerRunning(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                      XA_WINDOW, &type, &format, &items, &after, &data);
    if (data)
        XFree(data);
    return rc == Success && items == 1;
}

// openbox while the test runs, unless another window manager runs already.
class TestWindowManager {
public:
    TestWindowManager() = default;
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;
    ~TestWindowManager() { stop(); }

    // True once a window manager manages the screen, within five seconds.
    bool ensure(Display* display) {
        if (windowManagerRunning(display))
            return true;
        process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        return process_.waitForStarted(5000) &&
               QTest::qWaitFor([display] { return windowManagerRunning(display); }, 5000);
    }
    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }

private:
    QProcess process_;
};

}  // namespace glifora::test
