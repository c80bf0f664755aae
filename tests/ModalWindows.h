#pragma once

// What the tests of modal windows share: a modal window blocks the caller in
// its own event loop, so the test reads and closes it from a timer.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace glifora::test {

// While it lives, watches for a modal window of class W (for waitMs at
// most); once one is up, act(window) runs from the event loop and is
// expected to close it. ran() tells whether it did. When a check inside
// act fails, the window is closed at once, so that the test fails rather
// than waits in the window's own event loop.
template <class W>
class WhenModal {
public:
    explicit WhenModal(std::function<void(W*)> act, int waitMs = 3000)
        : act_(std::move(act)), waitMs_(waitMs) {
        clock_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
        timer_.start();
    }
    bool ran() const { return ran_; }

private:
    void check() {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        const bool up = w && w->isVisible();
        if (up || clock_.elapsed() > waitMs_)
            timer_.stop();
        if (up) {
            ran_ = true;
            act_(w);
            if (QTest::currentTestFailed() && w->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject();
                else
                    w->close();
            }
        }
    }

    std::function<void(W*)> act_;
    int waitMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool ran_ = false;
};

}  // namespace glifora::test
