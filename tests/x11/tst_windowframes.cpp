// The frames of the program's windows as a window manager (openbox) gives
// them: the window type, the size hints and the Motif hints each window
// asks for, and the actions the window manager then allows. The main window
// has a single fixed border that minimises and closes; the preview and the
// About window are dialogs that only close; the keyboard window is a tool
// window. Where openbox grants a dialog more than it asked for (it lets every
// dialog be minimised and shown full screen), the window refuses the state.
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "ModalWindows.h"
#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadLetra.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFuncAll = 1L << 0;
constexpr long kMwmFuncMinimize = 1L << 3;
constexpr long kMwmFuncMaximize = 1L << 4;
constexpr long kMwmDecorMinimize = 1L << 5;
constexpr long kMwmDecorMaximize = 1L << 6;

// What the window asks for and what the window manager answers.
struct Frame {
    QString type;             // first of _NET_WM_WINDOW_TYPE
    QStringList actions;      // _NET_WM_ALLOWED_ACTIONS, without "_NET_WM_ACTION_"
    QStringList states;       // _NET_WM_STATE, without "_NET_WM_STATE_"
    bool fixedSize = false;   // WM_NORMAL_HINTS: minimum size = maximum size
    bool mwmMinimize = true;  // _MOTIF_WM_HINTS allow or show minimising
    bool mwmMaximize = true;
    bool viewable = false;
};

enum class Shown { Main, Preview, About, Keyboard };

}  // namespace

Q_DECLARE_METATYPE(Shown)

class TestWindowFrames : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    QString atomName(Atom atom) {
        char* name = XGetAtomName(display_, atom);
        const QString text = QString::fromLatin1(name ? name : "");
        if (name)
            XFree(name);
        return text;
    }

    // A property of 32-bit items; empty when the window has none.
    QList<long> property(Window w, const char* name, Atom type) {
        QList<long> items;
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, w, XInternAtom(display_, name, False), 0, 64, False, type,
                               &actual, &format, &count, &after, &data) == Success &&
            data && format == 32) {
            const auto* values = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i) items << values[i];
        }
        if (data)
            XFree(data);
        return items;
    }

    QStringList atomNames(Window w, const char* name, const QString& prefix) {
        QStringList names;
        for (long atom : property(w, name, XA_ATOM))
            names << atomName(static_cast<Atom>(atom)).remove(prefix);
        return names;
    }

    Frame frameOf(Window w) {
        Frame f;
        const QStringList types =
            atomNames(w, "_NET_WM_WINDOW_TYPE", QStringLiteral("_NET_WM_WINDOW_TYPE_"));
        f.type = types.value(0);
        f.actions = atomNames(w, "_NET_WM_ALLOWED_ACTIONS", QStringLiteral("_NET_WM_ACTION_"));
        f.states = atomNames(w, "_NET_WM_STATE", QStringLiteral("_NET_WM_STATE_"));
        XSizeHints hints{};
        long supplied = 0;
        if (XGetWMNormalHints(display_, w, &hints, &supplied))
            f.fixedSize = (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
                          hints.min_width == hints.max_width &&
                          hints.min_height == hints.max_height;
        const Atom motif = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
        const QList<long> mwm = property(w, "_MOTIF_WM_HINTS", motif);
        if (mwm.size() >= 3) {
            const bool functions = (mwm[0] & kMwmHintsFunctions) && !(mwm[1] & kMwmFuncAll);
            const bool decorations = mwm[0] & kMwmHintsDecorations;
            f.mwmMinimize = !(functions && !(mwm[1] & kMwmFuncMinimize)) &&
                            !(decorations && !(mwm[2] & kMwmDecorMinimize));
            f.mwmMaximize = !(functions && !(mwm[1] & kMwmFuncMaximize)) &&
                            !(decorations && !(mwm[2] & kMwmDecorMaximize));
        }
        XWindowAttributes a;
        f.viewable = XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable;
        return f;
    }

    // Asks the window manager, as a taskbar or a key binding would, to
    // minimise a window or to show it full screen.
    void ask(Window w, const char* message, long first, long second = 0) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(display_, message, False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = first;
        e.xclient.data.l[1] = second;
        e.xclient.data.l[3] = 2;  // from a pager: the user's own wish
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(display_);
    }

    // The window manager's name; empty when none manages the screen.
    QString windowManager() {
        const QList<long> check =
            property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        if (check.isEmpty())
            return QString();
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        QString name;
        if (XGetWindowProperty(display_, static_cast<Window>(check[0]),
                               XInternAtom(display_, "_NET_WM_NAME", False), 0, 64, False,
                               XInternAtom(display_, "UTF8_STRING", False), &actual, &format,
                               &count, &after, &data) == Success &&
            data)
            name = QString::fromUtf8(reinterpret_cast<char*>(data), static_cast<int>(count));
        if (data)
            XFree(data);
        return name;
    }

    // The frame's checks, on a shown window.
    void check(QWidget* window) {
        QFETCH(QString, type);
        QFETCH(bool, fixedSize);
        QFETCH(bool, minimises);
        QFETCH(QStringList, allowed);
        QFETCH(QStringList, refused);
        QFETCH(bool, refusesFullScreen);
        QFETCH(bool, refusesMinimising);
        const Window w = static_cast<Window>(window->winId());
        QTRY_VERIFY(frameOf(w).viewable && !frameOf(w).actions.isEmpty());
        const Frame f = frameOf(w);
        QCOMPARE(f.type, type);
        QCOMPARE(f.fixedSize, fixedSize);
        QCOMPARE(f.mwmMinimize, minimises);
        QVERIFY(!f.mwmMaximize);
        for (const QString& action : allowed)
            QVERIFY2(f.actions.contains(action), qPrintable(f.actions.join(QLatin1Char(' '))));
        for (const QString& action : refused)
            QVERIFY2(!f.actions.contains(action), qPrintable(f.actions.join(QLatin1Char(' '))));

        const QSize size = window->size();
        if (refusesFullScreen) {
            const Atom fullScreen = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
            ask(w, "_NET_WM_STATE", 1, static_cast<long>(fullScreen));
            QTest::qWait(300);
            QTRY_VERIFY(!frameOf(w).states.contains(QStringLiteral("FULLSCREEN")));
            QTRY_COMPARE(window->size(), size);
            QVERIFY(!window->isFullScreen());
        }
        if (refusesMinimising) {
            ask(w, "WM_CHANGE_STATE", IconicState);
            QTest::qWait(300);
            QTRY_VERIFY(frameOf(w).viewable);
            QVERIFY(!frameOf(w).states.contains(QStringLiteral("HIDDEN")));
            QVERIFY(!window->isMinimized());
            QCOMPARE(window->size(), size);
            // Nor did its owner go, which the window manager minimises with it.
            if (QWidget* owner = window->parentWidget())
                QTRY_VERIFY(frameOf(static_cast<Window>(owner->winId())).viewable);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(windowManager_.ensure(display_));
        // Other window managers grant other actions: the table is openbox's.
        if (windowManager() != QLatin1String("Openbox"))
            QSKIP("the frames are read under openbox");
    }
    void cleanupTestCase() {
        windowManager_.stop();
        if (display_)
            XCloseDisplay(display_);
    }

    void frames_data() {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<bool>("minimises");  // asks for minimising
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QStringList>("refused");     // by the window manager
        QTest::addColumn<bool>("refusesFullScreen");  // by the window itself
        QTest::addColumn<bool>("refusesMinimising");
        const QStringList notEnlarged{QStringLiteral("MAXIMIZE_HORZ"),
                                      QStringLiteral("MAXIMIZE_VERT"), QStringLiteral("RESIZE")};
        QTest::newRow("main window") << Shown::Main << "NORMAL" << true << true
                                     << QStringList{QStringLiteral("MINIMIZE"),
                                                    QStringLiteral("CLOSE"), QStringLiteral("MOVE")}
                                     << notEnlarged << true << false;
        QTest::newRow("preview") << Shown::Preview << "DIALOG" << true << false
                                 << QStringList{QStringLiteral("CLOSE"), QStringLiteral("MOVE")}
                                 << notEnlarged << true << true;
        QTest::newRow("About") << Shown::About << "DIALOG" << true << false
                               << QStringList{QStringLiteral("CLOSE"), QStringLiteral("MOVE")}
                               << notEnlarged << true << true;
        // A tool window the user sizes; the picture follows.
        QTest::newRow("keyboard") << Shown::Keyboard << "UTILITY" << false << false
                                  << QStringList{QStringLiteral("CLOSE"), QStringLiteral("MOVE"),
                                                 QStringLiteral("RESIZE")}
                                  << QStringList{QStringLiteral("FULLSCREEN")} << false << false;
    }
    void frames() {
        QFETCH(Shown, shown);
        QSettings().clear();
        LinuxPlatform platform;
        TASCII w{platform};
        TFormLetra letra;
        w.setFormLetra(&letra);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        switch (shown) {
            case Shown::Main:
                check(&w);
                break;
            case Shown::Preview:
                letra.show();
                check(&letra);
                break;
            case Shown::About: {
                test::WhenModal<TForm1> about([this](TForm1* window) {
                    check(window);
                    window->reject();
                });
                QMetaObject::invokeMethod(w.controls().SpeedButton1, "click", Qt::QueuedConnection);
                QTRY_VERIFY_WITH_TIMEOUT(about.ran(), 5000);
                break;
            }
            case Shown::Keyboard:
                w.popupMenu2()->findChild<QAction*>(QStringLiteral("showKeyboard"))->trigger();
                QVERIFY(w.keyboardWindow());
                check(w.keyboardWindow());
                break;
        }
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestWindowFrames test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowframes.moc"
