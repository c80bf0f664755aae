// Glifora asked to run on native Wayland, under a weston started by the test:
// it starts on the compositor's XWayland instead and says so in one line on
// stderr, and there it reads the keymap the compositor gave XWayland (es:
// Spanish interface) although XWayland's rules names say "us"; with no
// XWayland it ends with one clear line. Where weston cannot start, the tests
// skip.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LiveKeyboard.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

using namespace glifora;

namespace {

const QString kSocket = QStringLiteral("glifora-test");

// A weston of the test's own, ended with the object; every wait is a few
// seconds at most.
class Compositor {
public:
    Compositor() = default;
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    ~Compositor() {
        if (weston_.state() == QProcess::NotRunning)
            return;
        weston_.terminate();
        if (!weston_.waitForFinished(3000)) {
            weston_.kill();
            weston_.waitForFinished(3000);
        }
    }

    // Starts weston with backend and a keyboard of layout es; with
    // xwayland, waits for its X display too. The reason in *why when it
    // cannot start.
    bool start(const QString& backend, bool xwayland, QString* why) {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
            *why = QStringLiteral("weston is not installed");
            return false;
        }
        if (xwayland && QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty()) {
            *why = QStringLiteral("Xwayland is not installed");
            return false;
        }
        if (!runtime_.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        QFile ini(runtime_.filePath(QStringLiteral("weston.ini")));
        if (!ini.open(QIODevice::WriteOnly) ||
            ini.write("[core]\nidle-time=0\n[keyboard]\nkeymap_layout=es\n") < 0) {
            *why = QStringLiteral("cannot write weston.ini");
            return false;
        }
        ini.close();
        QStringList args{QStringLiteral("--backend=") + backend,
                         QStringLiteral("--socket=") + kSocket,
                         QStringLiteral("--config=") + ini.fileName(),
                         QStringLiteral("--shell=kiosk-shell.so"), QStringLiteral("--idle-time=0")};
        if (backend != QLatin1String("headless-backend.so"))
            args << QStringLiteral("--use-pixman");
        if (xwayland)
            args << QStringLiteral("--xwayland");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        weston_.setProcessEnvironment(env);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.start(QStringLiteral("weston"), args);
        if (!weston_.waitForStarted(5000)) {
            *why = QStringLiteral("weston did not start: ") + weston_.errorString();
            return false;
        }
        const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
        const bool up = QTest::qWaitFor(
            [&] {
                log_ += QString::fromLocal8Bit(weston_.readAll());
                if (weston_.state() == QProcess::NotRunning)
                    return true;
                if (!QFile::exists(runtime_.filePath(kSocket)))
                    return false;
                if (!xwayland)
                    return true;
                const QRegularExpressionMatch m = listening.match(log_);
                xDisplay_ = m.hasMatch() ? m.captured(1) : QString();
                return m.hasMatch();
            },
            5000);
        if (!up || weston_.state() == QProcess::NotRunning) {
            *why = QStringLiteral("weston gave no Wayland%1 display: %2")
                       .arg(xwayland ? QStringLiteral(" and X") : QString(),
                            log_.right(400).simplified());
            return false;
        }
        return true;
    }

    QString runtimeDir() const { return runtime_.path(); }
    QString xDisplay() const { return xDisplay_; }

private:
    QTemporaryDir runtime_;
    QProcess weston_;
    QString log_;
    QString xDisplay_;
};

// Glifora's environment on the compositor: Wayland asked for.
QProcessEnvironment waylandEnvironment(const Compositor& weston, const QString& xDisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtimeDir());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.remove(QStringLiteral("DISPLAY"));
    if (!xDisplay.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), xDisplay);
    return env;
}

// The viewable windows of the process pid below w (frames of the window
// manager between), by their titles.
void windowsOf(Display* display, Window w, qint64 pid, QHash<QString, Window>* found,
               int depth = 0) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", 0);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    XWindowAttributes a;
    if (depth > 0 && XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable &&
        XGetWindowProperty(display, w, pidAtom, 0, 1, 0, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
        const auto owner = static_cast<qint64>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
        XTextProperty name;
        if (owner == pid && XGetWMName(display, w, &name) && name.value) {
            found->insert(QString::fromUtf8(reinterpret_cast<char*>(name.value)), w);
            XFree(name.value);
        }
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (depth < 3 && XQueryTree(display, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) windowsOf(display, children[i], pid, found, depth + 1);
    }
    if (children)
        XFree(children);
}

void closeWindow(Display* display, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", 0);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", 0));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, w, 0, NoEventMask, &e);
    XFlush(display);
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { test::setLayout(QStringLiteral("us")); }

    // weston on this X server takes its keyboard's keymap from it (es),
    // and hands it to its XWayland, whose rules names stay "us".
    void startsOnXWaylandWithTheCompositorsKeymap() {
        QVERIFY(test::setLayout(QStringLiteral("es")));
        Compositor weston;
        QString why;
        if (!weston.start(QStringLiteral("x11-backend.so"), true, &why))
            QSKIP(qPrintable(why));
        const QString xDisplay = weston.xDisplay();

        // The keymap XWayland has, read as Glifora reads it. XWayland starts
        // at its first client with a keymap of its own and takes the
        // compositor's a moment later (NewKeyboardNotify): the program runs
        // on an XWayland already up, as on a desktop.
        const QByteArray ownDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", xDisplay.toLocal8Bit());
        std::shared_ptr<const KeyboardLayout> live;
        (void)QTest::qWaitFor(
            [&] {
                live = LiveKeyboard().layout();
                return live && live->layoutName() != QLatin1String("us");
            },
            5000);
        qputenv("DISPLAY", ownDisplay);
        QVERIFY(live);
        QCOMPARE(live->names().layout, QStringLiteral("us"));
        QCOMPARE(live->layoutName(), QStringLiteral("es"));
        QCOMPARE(live->languageId(), 0x0C0A);
        QCOMPARE(live->keyOfCharacter(u'ñ'), 47);  // <AC10>, unshifted

        // The keyboard window, left open last time, opens with the main one:
        // its title speaks the interface language, Spanish on es.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QDir().mkpath(config.filePath(QStringLiteral("Glifora")));
        QFile settings(config.filePath(QStringLiteral("Glifora/Glifora.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[KeyboardWindow]\nShown=true\n");
        settings.close();
        QProcessEnvironment env = waylandEnvironment(weston, xDisplay);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess glifora;
        glifora.setProcessEnvironment(env);
        glifora.start(QStringLiteral(GLIFORA_BINARY), {});
        QVERIFY2(glifora.waitForStarted(5000), qPrintable(glifora.errorString()));
        auto finish = qScopeGuard([&] {
            if (glifora.state() != QProcess::NotRunning) {
                glifora.kill();
                glifora.waitForFinished(5000);
            }
        });
        Display* display = XOpenDisplay(xDisplay.toLocal8Bit().constData());
        QVERIFY(display);
        auto closeDisplay = qScopeGuard([&] { XCloseDisplay(display); });
        QHash<QString, Window> shown;
        (void)QTest::qWaitFor(
            [&] {
                shown.clear();
                windowsOf(display, DefaultRootWindow(display), glifora.processId(), &shown);
                return shown.size() >= 2 || glifora.state() == QProcess::NotRunning;
            },
            20000);
        QString err;
        const auto readErr = [&] {
            return err += QString::fromLocal8Bit(glifora.readAllStandardError());
        };
        const Window main = shown.value(QStringLiteral("Glifora"));
        QVERIFY2(main != 0,
                 qPrintable(QStringLiteral("no window on XWayland; stderr: ") + readErr()));
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.contains(QStringLiteral("Teclado")),
                 qPrintable(QStringList(shown.keys()).join(QStringLiteral(", "))));
        closeWindow(display, main);
        QVERIFY2(glifora.waitForFinished(10000), "it did not end when its window closed");
        QCOMPARE(glifora.exitCode(), 0);
        readErr();
        QCOMPARE(err, QStringLiteral("glifora: Wayland was asked for; starting on XWayland "
                                     "(DISPLAY %1), where Glifora can read the keymap and place "
                                     "its windows\n")
                          .arg(xDisplay));
    }

    // Without an XWayland Glifora ends at once with one line.
    void withoutXWaylandOneLineAndExitOne() {
        Compositor weston;
        QString why;
        if (!weston.start(QStringLiteral("headless-backend.so"), false, &why))
            QSKIP(qPrintable(why));
        QProcess glifora;
        glifora.setProcessEnvironment(waylandEnvironment(weston, QString()));
        glifora.start(QStringLiteral(GLIFORA_BINARY), {});
        QVERIFY(glifora.waitForFinished(10000));
        QCOMPARE(glifora.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(glifora.readAllStandardError());
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.startsWith(QLatin1String("glifora: Wayland was asked for, where Glifora can "
                                              "neither read the keymap nor place its windows, "
                                              "and no XWayland answers: ")),
                 qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
