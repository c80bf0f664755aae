// Preloaded into a Qt program (LD_PRELOAD) by the profiling scripts so that
// it ends by itself once its first window is on screen, without any change
// to the program: when GLIFORA_QUIT_AFTER_START is set, the first Expose of a
// window is let through, the events it queued are handled, and then the
// application quits as if closed. Under callgrind the counts up to that
// moment are dumped apart first (part "start-up"), so the profile holds the
// start alone and the shutdown lands in the final dump.
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

QElapsedTimer sinceStart;

class FirstExpose final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isVisible()) {
            done_ = true;
            // Twice through the queue: the paint the Expose triggers, then what it posted.
            QTimer::singleShot(0, this,
                               [this] { QTimer::singleShot(0, this, &FirstExpose::quit); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void quit() {
        std::fprintf(stderr, "quit_after_start: first window painted after %lld ms\n",
                     static_cast<long long>(sinceStart.elapsed()));
        CALLGRIND_DUMP_STATS_AT("start-up");
        QCoreApplication::exit(0);
    }

    bool done_ = false;
};

void install() {
    if (!qEnvironmentVariableIsSet("GLIFORA_QUIT_AFTER_START"))
        return;
    sinceStart.start();
    QCoreApplication::instance()->installEventFilter(new FirstExpose(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
