// A storm of random keys through XTest on the shown main window, with the
// active group switched and the keymap replaced in the middle: the program
// never shows a message box, keeps a valid selection, writes nothing to
// stderr and still answers at the end. GLIFORA_STORM_SEED picks another
// seed; every failure names the seed that reproduces it.
#include <fcntl.h>
#include <unistd.h>

#include <QMessageBox>
#include <QtTest>
#include <random>

#include "XSession.h"
#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

using namespace glifora;

namespace {

constexpr int kEvents = 10000;
constexpr unsigned kB = 56, kA = 38;
constexpr unsigned kMenu = 135;  // Compose while compose:menu is set
constexpr unsigned kF9 = 75, kF10 = 76;

// Evdev keycodes of the storm, by kind.
const std::vector<unsigned> kKeys = {
    // letters and digits
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 38, 39, 40, 41, 42, 43, 44, 45, 46, 52, 53, 54, 55, 56,
    57, 58, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    // the keys beside them, dead keys on es and de among them (34, 35, 47, 48, 49, 51, 21)
    20, 21, 34, 35, 47, 48, 49, 51, 59, 60, 61, 94,
    // Shift, Ctrl, Alt, AltGr, Num Lock
    50, 62, 37, 105, 64, 108, 77,
    // keypad
    79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 104, 106, 63,
    // function keys
    67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 95, 96,
    // media keys: mute, volume, play, next, previous, stop
    121, 122, 123, 172, 171, 173, 174,
    // arrows, Return, Escape, Space, Tab, BackSpace, Home, End, Page Up/Down
    111, 113, 114, 116, 36, 9, 65, 23, 22, 110, 115, 112, 117};

bool isModifier(unsigned key) {
    return key == 50 || key == 62 || key == 37 || key == 105 || key == 64 || key == 108;
}

// Records every window with a message box or any modal window shown, and
// closes it so that the storm goes on.
class BoxWatch : public QObject {
public:
    QWidget* main = nullptr;
    int keysReached = 0;  // key presses that reached the main window's widgets
    QStringList shown;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == main)
            ++keysReached;
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && (qobject_cast<QMessageBox*>(w) || w->isModal())) {
                const auto* box = qobject_cast<QMessageBox*>(w);
                shown << QStringLiteral("%1 \"%2\"")
                             .arg(QLatin1String(w->metaObject()->className()),
                                  box ? box->text() : w->windowTitle());
                QTimer::singleShot(0, w, &QWidget::close);
            }
        }
        return false;
    }
};

// Qt's messages of the storm; QtTest's own handler would send them to
// stdout, where nobody would see them as the program's stderr.
QStringList* messages = nullptr;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (messages)
        *messages << text;
}

// Catches what is written to file descriptor 2 itself (xkbcommon's and
// Xlib's messages do not go through Qt) while it lives.
class StderrCapture {
public:
    StderrCapture() {
        file_ = std::tmpfile();
        saved_ = dup(2);
        if (file_ && saved_ >= 0)
            dup2(fileno(file_), 2);
    }
    ~StderrCapture() { restore(); }
    QString restore() {
        if (saved_ < 0)
            return text_;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
        if (file_) {
            std::rewind(file_);
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0)
                text_ += QString::fromLocal8Bit(buf, static_cast<qsizetype>(n));
            std::fclose(file_);
            file_ = nullptr;
        }
        return text_;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
    QString text_;
};

bool setKeymap(const QString& layout, const QString& options) {
    const int rc = QProcess::execute(
        QStringLiteral("setxkbmap"),
        {QStringLiteral("-model"), QStringLiteral("pc105"), QStringLiteral("-layout"), layout,
         QStringLiteral("-variant"), QString(), QStringLiteral("-option"), QString(),
         QStringLiteral("-option"), options});
    return rc == 0;
}

}  // namespace

class TestKeyStorm : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;

    void key(unsigned code, bool down) {
        XTestFakeKeyEvent(display_, code, down ? 1 : 0, CurrentTime);
    }
    void tap(unsigned code) {
        key(code, true);
        key(code, false);
        XSync(display_, 0);
        QTest::qWait(40);
    }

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

    void storm() {
        const unsigned seed = qEnvironmentVariableIsSet("GLIFORA_STORM_SEED")
                                  ? qEnvironmentVariable("GLIFORA_STORM_SEED").toUInt()
                                  : 20240611u;
        std::mt19937 random(seed);
        QVERIFY(setKeymap(QStringLiteral("es,ru"), QStringLiteral("compose:menu")));
        bool composeKey = true;

        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const TStringGrid* grid = w.controls().StringGrid1;
        // The one-time prompt of the first character is past before the storm.
        tap(kB);
        QTRY_COMPARE(grid->Row(), 99);

        BoxWatch boxes;
        boxes.main = &w;
        qApp->installEventFilter(&boxes);
        QStringList qtMessages;
        messages = &qtMessages;
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        StderrCapture capture;

        QString fault;
        const auto where = [&](int i) {
            return QStringLiteral("seed %1, event %2: ").arg(seed).arg(i);
        };
        std::vector<unsigned> held;
        int lastPhase = 0;
        for (int i = 0; i < kEvents && fault.isEmpty();) {
            // The middle of the storm: another group, then other keymaps.
            const int phase = i * 5 / kEvents;
            if (phase != lastPhase) {
                lastPhase = phase;
                if (phase == 1) {
                    XkbLockGroup(display_, XkbUseCoreKbd, 1);
                } else if (phase > 1) {
                    const QString layout = QString::fromLatin1(phase == 2   ? "ru"
                                                               : phase == 3 ? "gr"
                                                                            : "us");
                    composeKey = false;
                    if (!setKeymap(layout, QString()))
                        fault = where(i) + QStringLiteral("setxkbmap %1 failed").arg(layout);
                }
            }
            // Modifiers are held over a few keys and let go at random.
            unsigned k = kKeys[random() % kKeys.size()];
            if (k == 94 && composeKey && random() % 2)
                k = kMenu;
            // Shift+F10 opens the table's menu, whose arrows and Enter would
            // go on to run its commands (About, Exit): F9 stands for F10
            // while a Shift is held.
            if (k == kF10 && std::any_of(held.begin(), held.end(),
                                         [](unsigned h) { return h == 50 || h == 62; }))
                k = kF9;
            if (isModifier(k) && std::find(held.begin(), held.end(), k) == held.end() &&
                held.size() < 3) {
                key(k, true);
                held.push_back(k);
                ++i;
            } else if (!isModifier(k)) {
                key(k, true);
                key(k, false);
                i += 2;
            }
            if (!held.empty() && random() % 4 == 0) {
                key(held.back(), false);
                held.pop_back();
                ++i;
            }
            if (i % 16 < 2) {
                XSync(display_, 0);
                QCoreApplication::processEvents();
                const TGridRect s = grid->Selection();
                if (s.Left > s.Right || s.Top > s.Bottom || s.Left < 0 || s.Right > 5 ||
                    s.Top < 1 || s.Bottom > 256)
                    fault = where(i) + QStringLiteral("selection %1,%2 to %3,%4")
                                           .arg(s.Left)
                                           .arg(s.Top)
                                           .arg(s.Right)
                                           .arg(s.Bottom);
                if (QApplication::activeModalWidget())
                    fault = where(i) + QStringLiteral("a modal window is open");
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();  // the context menu of the Menu key, no fault
            }
        }
        for (const unsigned k : held) key(k, false);
        XSync(display_, 0);
        QTest::qWait(200);

        // Back to where it started, and the program still answers.
        XkbLockGroup(display_, XkbUseCoreKbd, 0);
        QVERIFY(setKeymap(QStringLiteral("us"), QString()));
        QTest::qWait(100);
        w.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&w);
        tap(kA);
        const bool answersA = QTest::qWaitFor([&] { return grid->Row() == 98; }, 3000);
        tap(kB);
        const bool answers = answersA && QTest::qWaitFor([&] { return grid->Row() == 99; }, 3000);
        const int rowAfter = grid->Row();

        const QString stderrText = capture.restore();
        qInstallMessageHandler(previous);
        messages = nullptr;
        qApp->removeEventFilter(&boxes);

        const QString seedText = QStringLiteral("seed %1: ").arg(seed);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(boxes.shown.isEmpty(),
                 qPrintable(seedText + QStringLiteral("shown: ") + boxes.shown.join(u", ")));
        QVERIFY2(qtMessages.isEmpty(), qPrintable(seedText + qtMessages.join(u"\n")));
        QVERIFY2(stderrText.isEmpty(), qPrintable(seedText + stderrText));
        QVERIFY2(active, qPrintable(seedText + QStringLiteral("the window is not active")));
        // The storm really reached the window (about half the events are presses).
        QVERIFY2(boxes.keysReached > kEvents / 4,
                 qPrintable(seedText +
                            QStringLiteral("%1 keys reached the window").arg(boxes.keysReached)));
        QVERIFY2(answers,
                 qPrintable(seedText + QStringLiteral("A then B end on row %1").arg(rowAfter)));
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestKeyStorm)
#include "tst_keystorm.moc"
