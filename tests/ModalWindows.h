#pragma once

// What the tests of modal windows share: a modal window blocks the caller in
// its own event loop, so the test reads and closes it from a timer.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace glifora::test {

// While it lives, watches for a modal window of class W (for waitMs at
// most); once one is up, act(window) runs from the event loop and is
// expected to close it. ran() tells whether it did.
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
        }
    }

    std::function<void(W*)> act_;
    int waitMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool ran_ = false;
};

}  // namespace glifora::test
