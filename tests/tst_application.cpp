// The application: errors inside handlers, start without a display, the
// platform under Wayland, the exit code.
#include <QMessageBox>
#include <QtTest>

#include "app/Application.h"
#include "app/Startup.h"
#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"

using namespace glifora;

namespace {

// A handler that fails, as a platform call may inside an event.
class Thrower : public QObject {
public:
    // Counts User events that reached the handler, including those that then threw.
    int handled = 0;
    // Only User events throw. Everything else goes to the base class so the object keeps working
    // normally.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        // The count is raised before the throw, so a second delivery shows up even though every
        // handling fails.
        throw std::runtime_error("Grid index out of range");
    }
};

// A platform that fails while the main window is created.
class FailingPlatform : public TestPlatform {
public:
    // Throwing here makes startup fail. The thrown text is what startupFailureEndsWithOne expects
    // to see in the message box.
    std::vector<FontFamily> fontFamilies() override {
        throw std::runtime_error("fontconfig is not configured");
    }
};

// Closes the next message box that opens and keeps its text, and whether a
// main window was on the screen beside it.
class BoxCloser : public QObject {
public:
    QStringList texts;
    bool mainWindowShown = false;
    // The timer polls every 20 ms, so a box opened inside a nested modal loop is still found and
    // closed.
    BoxCloser() { startTimer(20); }

protected:
    // On each tick, a modal QMessageBox has its text kept, and the visible top-level windows are
    // scanned for a shown main window. The box is then accepted, so whoever opened it continues.
    void timerEvent(QTimerEvent*) override {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            for (QWidget* w : QApplication::topLevelWidgets())
                mainWindowShown = mainWindowShown || (qobject_cast<TASCII*>(w) && w->isVisible());
            box->accept();
        }
    }
};

// Saves the listed environment variables and puts them back on destruction. A null value, which
// qgetenv returns for an unset variable, is restored by unsetting the variable.
struct EnvironmentGuard {
    QList<QPair<QByteArray, QByteArray>> saved;
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* n : names) saved.append({n, qgetenv(n)});
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
    }
};

}  // namespace

class TestApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first event's exception must appear as a message box. A second event then proves the
    // loop survived: it is handled too and opens a second box.
    void errorInHandlerIsShownAndTheLoopGoesOn() {
        Thrower thrower;
        BoxCloser closer;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(closer.texts, QStringList{QStringLiteral("Grid index out of range")});
        // The loop still delivers events.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(thrower.handled, 2);
        QTRY_COMPARE(closer.texts.size(), 2);
    }

    // The two rows cover no display at all and a display name expected to have no server behind
    // it.
    void withoutDisplayOneLineAndExitOne_data() {
        QTest::addColumn<QString>("display");
        QTest::newRow("DISPLAY unset") << QString();
        QTest::newRow("no server there") << QStringLiteral(":97");
    }
    // Every variable that could pick a display platform is removed, so only DISPLAY from the row
    // decides. The program must exit normally with 1 and print exactly one line on stderr,
    // starting with "glifora: ".
    void withoutDisplayOneLineAndExitOne() {
        QFETCH(QString, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess glifora;
        glifora.setProcessEnvironment(env);
        glifora.start(QStringLiteral(GLIFORA_BINARY), {});
        QVERIFY(glifora.waitForFinished(20000));
        QCOMPARE(glifora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(glifora.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(glifora.readAllStandardError());
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.startsWith(QLatin1String("glifora: ")), qPrintable(err));
    }

    // With WAYLAND_DISPLAY set and no platform chosen, xcb is set. An explicit "wayland" choice
    // stays. With no Wayland variables set, the variable stays unset.
    void waylandAsksForX11UnlessChosen() {
        EnvironmentGuard guard{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        preferX11Platform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        qputenv("QT_QPA_PLATFORM", "wayland");
        preferX11Platform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
        preferX11Platform();
        QVERIFY(qgetenv("QT_QPA_PLATFORM").isEmpty());
    }

    // Qt's Wayland platform, asked for by the variable or by -platform,
    // becomes its X11 platform (XWayland); any other choice stays.
    void waylandChoiceBecomesX11_data() {
        // "left" is whether leaveNativeWayland reports that it turned a Wayland choice into X11.
        QTest::addColumn<QByteArray>("variable");  // QT_QPA_PLATFORM; null: unset
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QByteArray>("variableAfter");
        QTest::addColumn<QStringList>("argsAfter");
        const QStringList none{QStringLiteral("glifora")};
        QTest::newRow("wayland") << QByteArray("wayland") << none << true << QByteArray("xcb")
                                 << none;
        QTest::newRow("wayland-egl")
            << QByteArray("wayland-egl") << none << true << QByteArray("xcb") << none;
        QTest::newRow("wayland, else xcb")
            << QByteArray("wayland;xcb") << none << true << QByteArray("xcb") << none;
        QTest::newRow("xcb") << QByteArray("xcb") << none << false << QByteArray("xcb") << none;
        QTest::newRow("offscreen")
            << QByteArray("offscreen") << none << false << QByteArray("offscreen") << none;
        QTest::newRow("unset") << QByteArray() << none << false << QByteArray() << none;
        // A -platform or --platform argument is rewritten in place, and the variable is left
        // alone, even when it already says xcb.
        QTest::newRow("-platform wayland")
            << QByteArray() << QStringList{"glifora", "-platform", "wayland"} << true
            << QByteArray() << QStringList{"glifora", "-platform", "xcb"};
        QTest::newRow("--platform wayland over xcb")
            << QByteArray("xcb") << QStringList{"glifora", "--platform", "wayland"} << true
            << QByteArray("xcb") << QStringList{"glifora", "--platform", "xcb"};
        QTest::newRow("-platform offscreen")
            << QByteArray() << QStringList{"glifora", "-platform", "offscreen"} << false
            << QByteArray() << QStringList{"glifora", "-platform", "offscreen"};
        // "wayland" as a plain argument, not after -platform, is not a platform choice and stays.
        QTest::newRow("wayland, the last argument")
            << QByteArray() << QStringList{"glifora", "wayland"} << false << QByteArray()
            << QStringList{"glifora", "wayland"};
    }
    void waylandChoiceBecomesX11() {
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, args);
        QFETCH(bool, left);
        QFETCH(QByteArray, variableAfter);
        QFETCH(QStringList, argsAfter);
        EnvironmentGuard guard{"QT_QPA_PLATFORM"};
        if (variable.isNull())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", variable);
        // The UTF-8 buffers live in bytes and argv points into them, the way main's argv would.
        // That way, rewrites done through argv can be read back below.
        std::vector<QByteArray> bytes;
        for (const QString& a : args) bytes.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        // The array is null-terminated like a real argv.
        argv.push_back(nullptr);
        QCOMPARE(leaveNativeWayland(static_cast<int>(args.size()), argv.data()), left);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), variableAfter);
        QStringList after;
        // The entries are read back through argv, because leaveNativeWayland may have replaced
        // them.
        for (int i = 0; i < args.size(); ++i)
            after << QString::fromUtf8(argv[static_cast<std::size_t>(i)]);
        QCOMPARE(after, argsAfter);
    }

    // Closing the main window ends the event loop with 0.
    // A failure while the windows are created is shown, and the program ends
    // with a failure status rather than 0.
    void startupFailureEndsWithOne() {
        // The closer must exist before runGlifora, which blocks while the failure box is shown.
        BoxCloser closer;
        const int status = runGlifora([] { return std::make_unique<FailingPlatform>(); });
        QCOMPARE(status, 1);
        QCOMPARE(closer.texts, QStringList{QStringLiteral("fontconfig is not configured")});
        // The window, shown before its contents were made, is gone with them.
        QVERIFY(!closer.mainWindowShown);
    }

    void closingTheMainWindowEndsWithZero() {
        TestPlatform platform;
        auto* w = new TASCII(platform);
        // Closing deletes the window, and the QPointer then reads null, which is how the test
        // checks that the window was destroyed.
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TASCII> alive(w);
        w->show();
        // After 50 ms, once the loop is running, the main window's BitBtn1 is clicked; exec must
        // then return 0.
        QTimer::singleShot(50, w,
                           [w] { QTest::mouseClick(w->controls().BitBtn1, Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!alive);
    }
};

// The program's own Application is built instead of using QTEST_MAIN, so events go through it.
// errorInHandlerIsShownAndTheLoopGoesOn relies on this to have a thrown error shown in a box.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
