// Every window of the program opens whole on the screen of the main window,
// its frame as the window manager (openbox) draws it included: the Find
// window, the preview and the keyboard window, opened fresh or at a saved
// place, however the main window lies; and a modal window (About, the copy
// question) stacks above the preview and the keyboard window, which stay on
// top. Each run starts an X server of its own with the monitors that
// GLIFORA_TEST_SCREENS names ("1024x768", or "1280x1024,1920x1080" for two
// monitors side by side) and reads the frames and their stacking from it.
#include <sys/prctl.h>

#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>

#include "ModalWindows.h"
#include "app/Application.h"
#include "app/Settings.h"
#include "app/UnidadTabla.h"
#include "find/FindWindow.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadLetra.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

// The monitors, side by side from the left, top edges at 0.
QList<QRect> gMonitors;

QList<QRect> monitorsOf(const QByteArray& spec) {
    QList<QRect> monitors;
    int x = 0;
    for (const QByteArray& part : spec.split(',')) {
        const QList<QByteArray> wh = part.split('x');
        if (wh.size() != 2)
            return {};
        const QRect r(x, 0, wh[0].toInt(), wh[1].toInt());
        if (r.isEmpty())
            return {};
        monitors << r;
        x += r.width();
    }
    return monitors;
}

// An X server of the test's own, on a display number it picks itself, with
// one monitor per rectangle (RandR monitors on one wide screen, which Qt
// sees as one screen each). It ends with the test, even a crashed one.
class OwnServer {
public:
    bool start(const QList<QRect>& monitors) {
        QRect all;
        for (const QRect& m : monitors) all |= m;
        server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server_.start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(all.width()).arg(all.height())});
        QByteArray out;
        while (!out.contains('\n') && server_.waitForReadyRead(10000))
            out += server_.readAllStandardOutput();
        if (!out.contains('\n'))
            return false;
        qputenv("DISPLAY", ":" + out.trimmed());
        if (monitors.size() < 2)
            return true;
        for (qsizetype i = 0; i < monitors.size(); ++i) {
            const QRect& m = monitors[i];
            // The first holds the screen's one output, which leaves no
            // monitor of its own beside them.
            QProcess xrandr;
            xrandr.start(QStringLiteral("xrandr"),
                         {QStringLiteral("--setmonitor"), QStringLiteral("M%1").arg(i),
                          QStringLiteral("%1/%2x%3/%4+%5+%6")
                              .arg(m.width())
                              .arg(m.width() / 4)
                              .arg(m.height())
                              .arg(m.height() / 4)
                              .arg(m.x())
                              .arg(m.y()),
                          i == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
            if (!xrandr.waitForFinished(10000) || xrandr.exitCode() != 0)
                return false;
        }
        return true;
    }
    ~OwnServer() {
        server_.terminate();
        server_.waitForFinished(3000);
    }

private:
    QProcess server_;
};

enum class Saved { Nothing, OffEveryScreen, OnLastMonitor };

}  // namespace

Q_DECLARE_METATYPE(Saved)

class TestWindowsOnScreen : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    // The window's outermost window on the server, a child of the root:
    // the window manager's frame, or the window itself when it has none.
    Window topOf(Window w) {
        for (;;) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, w, &root, &parent, &children, &count))
                return 0;
            if (children)
                XFree(children);
            if (parent == root || parent == 0)
                return w;
            w = parent;
        }
    }
    // The frame as the server has it; empty while it is not viewable.
    QRect frameOnServer(const QWidget* window) {
        const Window top = topOf(static_cast<Window>(window->winId()));
        XWindowAttributes a;
        if (!top || !XGetWindowAttributes(display_, top, &a) || a.map_state != IsViewable)
            return {};
        return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
    }

    void click(QPoint global, unsigned button = 1) {
        XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XFlush(display_);
        QTest::qWait(50);
    }

    // The room of the monitor that holds most of the main window, as Qt
    // reports it, which lies within that monitor.
    QRect roomOfMain(const QRect& mainFrame) {
        QRect best;
        int most = -1;
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect shared = s->geometry().intersected(mainFrame);
            const int area = shared.isEmpty() ? 0 : shared.width() * shared.height();
            if (area > most) {
                most = area;
                best = s->availableGeometry();
            }
        }
        return best;
    }

    // The main window shown at a place of a monitor, framed.
    void showMain(TASCII& w, int monitor, Qt::Edges edges) {
        const QRect m = gMonitors[monitor];
        const QSize outer = w.size() + QSize(2, 24);  // about openbox's frame
        QPoint at = m.topLeft() + QPoint(20, 20);
        if (edges & Qt::RightEdge)
            at.setX(m.right() + 1 - outer.width() - 10);
        if (edges & Qt::BottomEdge)
            at.setY(m.bottom() + 1 - outer.height() - 10);
        w.move(at);
        w.show();
        // A loaded machine (the sanitizers, other suites beside this one)
        // may take seconds to map and frame the first window.
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(
            !frameOnServer(&w).isEmpty() &&
                (w.frameGeometry() != w.geometry() || !test::windowManagerRunning(display_)),
            15000);
        QVERIFY2(m.contains(frameOnServer(&w)), "the main window itself is off its monitor");
    }

    void saveOffScreen(const QString& name, Saved saved, QSize size) {
        if (saved == Saved::Nothing)
            return;
        QRect all;
        for (const QRect& m : gMonitors) all |= m;
        QWidget probe;
        if (saved == Saved::OffEveryScreen)
            probe.setGeometry(
                QRect(all.right() + 900, all.bottom() + 300, size.width(), size.height()));
        else
            probe.setGeometry(QRect(gMonitors.last().right() - size.width() / 2, 60, size.width(),
                                    size.height()));
        QVERIFY(Settings::setWindowGeometry(name, probe.saveGeometry()));
    }

    // The window's frame, read from the server, whole in the room.
    void checkWhole(const QWidget* window, const QRect& room, const char* what) {
        QTRY_VERIFY2(!frameOnServer(window).isEmpty(), what);
        // Once framed, the window may move once more to fit its real frame.
        QTRY_VERIFY2_WITH_TIMEOUT(room.contains(frameOnServer(window)),
                                  qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                                 .arg(QLatin1String(what))
                                                 .arg(frameOnServer(window).x())
                                                 .arg(frameOnServer(window).y())
                                                 .arg(frameOnServer(window).width())
                                                 .arg(frameOnServer(window).height())
                                                 .arg(room.x())
                                                 .arg(room.y())
                                                 .arg(room.width())
                                                 .arg(room.height())),
                                  3000);
    }

    // Bottom to top: the root's children, and the window manager's list.
    qsizetype stackIndex(const QWidget* window) {
        const Window top = topOf(static_cast<Window>(window->winId()));
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        qsizetype index = -1;
        if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            for (unsigned i = 0; i < count; ++i)
                if (children[i] == top)
                    index = i;
        if (children)
            XFree(children);
        return index;
    }
    qsizetype clientStackIndex(const QWidget* window) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        qsizetype index = -1;
        if (XGetWindowProperty(display_, DefaultRootWindow(display_),
                               XInternAtom(display_, "_NET_CLIENT_LIST_STACKING", False), 0, 1024,
                               False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success &&
            data && format == 32) {
            const auto* windows = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                if (static_cast<Window>(windows[i]) == static_cast<Window>(window->winId()))
                    index = static_cast<qsizetype>(i);
        }
        if (data)
            XFree(data);
        return index;
    }
    bool above(const QWidget* upper, const QWidget* lower) {
        return stackIndex(upper) > stackIndex(lower) && stackIndex(lower) >= 0 &&
               (!test::windowManagerRunning(display_) ||
                clientStackIndex(upper) > clientStackIndex(lower));
    }

    // The cell of the character column in the middle of the table, clicked.
    void clickTable(TASCII& w) {
        TStringGrid* grid = w.controls().StringGrid1;
        const QRect cell = grid->CellRect(1, grid->Row());
        QPoint at = grid->viewport()->rect().center();
        if (cell.isValid())
            at = cell.center();
        click(grid->viewport()->mapToGlobal(at));
    }
    QRect currentRowOnScreen(TASCII& w) {
        TStringGrid* grid = w.controls().StringGrid1;
        const QRect cell = grid->CellRect(0, grid->Row());
        return {grid->viewport()->mapToGlobal(QPoint(0, cell.top())),
                QSize(grid->viewport()->width(), cell.height())};
    }

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), gMonitors.size());
        for (qsizetype i = 0; i < gMonitors.size(); ++i)
            QCOMPARE(QGuiApplication::screens()[i]->geometry(), gMonitors[i]);
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(windowManager_.ensure(display_));
    }
    void cleanupTestCase() {
        windowManager_.stop();
        if (display_)
            XCloseDisplay(display_);
    }
    void init() { QSettings().clear(); }

    void findWindow_data() {
        QTest::addColumn<int>("monitor");
        QTest::addColumn<Qt::Edges>("edges");
        QTest::addColumn<Saved>("saved");
        const int last = int(gMonitors.size()) - 1;
        QTest::newRow("main at the left") << 0 << Qt::Edges() << Saved::Nothing;
        QTest::newRow("main at the right edge") << 0 << Qt::Edges(Qt::RightEdge) << Saved::Nothing;
        QTest::newRow("main at the bottom right")
            << last << Qt::Edges(Qt::RightEdge | Qt::BottomEdge) << Saved::Nothing;
        QTest::newRow("saved off every screen") << 0 << Qt::Edges() << Saved::OffEveryScreen;
        QTest::newRow("saved across the last monitor's right edge")
            << 0 << Qt::Edges() << Saved::OnLastMonitor;
    }
    void findWindow() {
        QFETCH(int, monitor);
        QFETCH(Qt::Edges, edges);
        QFETCH(Saved, saved);
        saveOffScreen(QStringLiteral("FindWindow"), saved, QSize(840, 560));
        LinuxPlatform platform;
        TASCII w(platform);
        showMain(w, monitor, edges);
        if (QTest::currentTestFailed())
            return;
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        QVERIFY(w.findWindow());
        const QRect mainFrame = frameOnServer(&w);
        QRect room = roomOfMain(mainFrame);
        if (saved == Saved::OnLastMonitor)
            room = QGuiApplication::screens().last()->availableGeometry();
        checkWhole(w.findWindow(), room, "the Find window");
        // Beside the main window where the room has space for it.
        const QRect find = frameOnServer(w.findWindow());
        const bool roomBeside = room.right() - mainFrame.right() >= find.width() + 8 ||
                                mainFrame.left() - room.left() >= find.width() + 8;
        if (saved == Saved::Nothing && roomBeside)
            QVERIFY(!find.intersects(mainFrame));
        if (saved == Saved::Nothing && mainFrame.top() + find.height() <= room.bottom() + 1)
            QCOMPARE(find.top(), mainFrame.top());
    }

    void keyboardWindow_data() {
        QTest::addColumn<int>("monitor");
        QTest::addColumn<Qt::Edges>("edges");
        QTest::addColumn<Saved>("saved");
        const int last = int(gMonitors.size()) - 1;
        QTest::newRow("main at the top left") << 0 << Qt::Edges() << Saved::Nothing;
        QTest::newRow("main at the bottom right")
            << last << Qt::Edges(Qt::RightEdge | Qt::BottomEdge) << Saved::Nothing;
        QTest::newRow("saved off every screen") << 0 << Qt::Edges() << Saved::OffEveryScreen;
    }
    void keyboardWindow() {
        QFETCH(int, monitor);
        QFETCH(Qt::Edges, edges);
        QFETCH(Saved, saved);
        saveOffScreen(QStringLiteral("KeyboardWindow"), saved, QSize(900, 340));
        LinuxPlatform platform;
        TASCII w(platform);
        showMain(w, monitor, edges);
        if (QTest::currentTestFailed())
            return;
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("showKeyboard"))->trigger();
        QVERIFY(w.keyboardWindow());
        checkWhole(w.keyboardWindow(), roomOfMain(frameOnServer(&w)), "the keyboard window");
    }

    // A place saved on closing comes back the same, frame and all: nothing
    // creeps by a frame's width from one session to the next.
    void savedPlaceComesBack() {
        QRect first;
        {
            LinuxPlatform platform;
            TASCII w(platform);
            showMain(w, 0, Qt::Edges());
            if (QTest::currentTestFailed())
                return;
            w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
            QVERIFY(w.findWindow());
            checkWhole(w.findWindow(), roomOfMain(frameOnServer(&w)), "the Find window");
            first = frameOnServer(w.findWindow());
            // Closed once Qt knows where the window manager put it, as any
            // window a person closes.
            QTRY_COMPARE(w.findWindow()->frameGeometry(), first);
            w.findWindow()->close();
            QTRY_VERIFY(frameOnServer(w.findWindow()).isEmpty());
        }
        LinuxPlatform platform;
        TASCII w(platform);
        showMain(w, 0, Qt::Edges());
        if (QTest::currentTestFailed())
            return;
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        QVERIFY(w.findWindow());
        QTRY_VERIFY(!frameOnServer(w.findWindow()).isEmpty());
        QTRY_COMPARE(frameOnServer(w.findWindow()), first);
    }

    // The preview, near the pointer on the first click, off the current row
    // and off the Find window's results.
    void preview_data() {
        QTest::addColumn<int>("monitor");
        QTest::addColumn<Qt::Edges>("edges");
        QTest::addColumn<bool>("withFind");
        const int last = int(gMonitors.size()) - 1;
        QTest::newRow("main at the top left") << 0 << Qt::Edges() << false;
        QTest::newRow("main at the bottom right")
            << last << Qt::Edges(Qt::RightEdge | Qt::BottomEdge) << false;
        QTest::newRow("with the Find window open") << 0 << Qt::Edges() << true;
    }
    void preview() {
        QFETCH(int, monitor);
        QFETCH(Qt::Edges, edges);
        QFETCH(bool, withFind);
        LinuxPlatform platform;
        TASCII w(platform);
        TFormLetra letra;
        w.setFormLetra(&letra);
        showMain(w, monitor, edges);
        if (QTest::currentTestFailed())
            return;
        QRect results;
        if (withFind) {
            w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
            QVERIFY(w.findWindow());
            QTRY_VERIFY(!frameOnServer(w.findWindow()).isEmpty());
            const QRect room = roomOfMain(frameOnServer(&w));
            checkWhole(w.findWindow(), room, "the Find window");
            const QWidget* view = w.findWindow()->resultsView();
            results = QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
            // The main window raised by a click on its title, left of
            // the Find window, which may lie over part of it.
            const QRect mainFrame = frameOnServer(&w);
            // Again while the window manager is still busy with the
            // Find window's own raising.
            for (int i = 0; i < 5 && !above(&w, w.findWindow()); ++i) {
                click(QPoint(mainFrame.left() + 60, mainFrame.top() + 4));
                QTest::qWait(600);  // never a double click
            }
            QVERIFY2(above(&w, w.findWindow()),
                     qPrintable(QStringLiteral("main %1,%2 Find %3,%4 %5x%6 stack %7 %8 %9 %10")
                                    .arg(mainFrame.x())
                                    .arg(mainFrame.y())
                                    .arg(frameOnServer(w.findWindow()).x())
                                    .arg(frameOnServer(w.findWindow()).y())
                                    .arg(frameOnServer(w.findWindow()).width())
                                    .arg(frameOnServer(w.findWindow()).height())
                                    .arg(stackIndex(&w))
                                    .arg(stackIndex(w.findWindow()))
                                    .arg(clientStackIndex(&w))
                                    .arg(clientStackIndex(w.findWindow()))));
        }
        clickTable(w);
        QTRY_VERIFY(letra.isVisible());
        const QRect room = roomOfMain(frameOnServer(&w));
        checkWhole(&letra, room, "the preview");
        const QRect shown = frameOnServer(&letra);
        QVERIFY2(!shown.intersects(currentRowOnScreen(w)), "the preview covers the current row");
        if (withFind)
            QVERIFY2(!shown.intersects(results), "the preview covers the Find results");
    }

    // A modal window over the windows that stay on top, while it is open.
    // Last: the window manager ends in its last row.
    void modalAboveStayOnTop_data() {
        QTest::addColumn<bool>("copyQuestion");
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("About") << false << true;
        QTest::newRow("the copy question") << true << true;
        QTest::newRow("About without a window manager") << false << false;
    }
    void modalAboveStayOnTop() {
        QFETCH(bool, copyQuestion);
        QFETCH(bool, windowManager);
        if (!windowManager) {
            windowManager_.stop();
            // What it leaves on the root says nothing any more.
            for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST_STACKING"})
                XDeleteProperty(display_, DefaultRootWindow(display_),
                                XInternAtom(display_, name, False));
            XSync(display_, False);
            QVERIFY(!test::windowManagerRunning(display_));
        }
        LinuxPlatform platform;
        TASCII w(platform);
        TFormLetra letra;
        w.setFormLetra(&letra);
        showMain(w, 0, Qt::Edges());
        if (QTest::currentTestFailed())
            return;
        clickTable(w);
        QTRY_VERIFY(!frameOnServer(&letra).isEmpty());
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("showKeyboard"))->trigger();
        QVERIFY(w.keyboardWindow());
        QTRY_VERIFY(!frameOnServer(w.keyboardWindow()).isEmpty());
        const auto check = [&](QWidget* modal) {
            QTRY_VERIFY(!frameOnServer(modal).isEmpty());
            QTRY_VERIFY2(above(modal, &letra), "the preview covers the modal window");
            QTRY_VERIFY2(above(modal, w.keyboardWindow()),
                         "the keyboard window covers the modal window");
        };
        if (copyQuestion) {
            w.popupMenu2()->findChild<QAction*>(QStringLiteral("Todas1"))->trigger();
            test::WhenModal<QMessageBox> question([&](QMessageBox* box) {
                check(box);
                box->reject();
            });
            QMetaObject::invokeMethod(w.controls().BitBtn2, "click", Qt::QueuedConnection);
            QTRY_VERIFY_WITH_TIMEOUT(question.ran(), 5000);
        } else {
            test::WhenModal<TForm1> about([&](TForm1* window) {
                check(window);
                window->reject();
            });
            QMetaObject::invokeMethod(w.controls().SpeedButton1, "click", Qt::QueuedConnection);
            QTRY_VERIFY_WITH_TIMEOUT(about.ran(), 5000);
        }
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    gMonitors = monitorsOf(qgetenv("GLIFORA_TEST_SCREENS"));
    if (gMonitors.isEmpty()) {
        std::fprintf(stderr,
                     "GLIFORA_TEST_SCREENS names no monitors (\"1024x768\", "
                     "\"1280x1024,1920x1080\")\n");
        return 2;
    }
    OwnServer server;
    if (!server.start(gMonitors)) {
        std::fprintf(stderr, "no X server of the test's own with those monitors\n");
        return 2;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestWindowsOnScreen test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowsonscreen.moc"
