// What a screen reader hears over AT-SPI, end to end: this suite starts a
// session bus and the accessibility bus of its own (the other suites run
// with none), runs itself as a second program showing the Find window with
// the euro sign found, the preview and the keyboard window with Qt's AT-SPI
// bridge on, and reads their tree with libatspi's Python client
// (tests/data/atspi-tree.py). The details' values are read by their
// headings, the windows are windows and dialogs, every button is named.
// Without the buses or the client the suite is skipped and says why; every
// wait has its limit, and whatever it started is ended at the close.
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "ReadWindows.h"
#include "find/CharacterDetails.h"

using namespace glifora;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");  // where python3-gi is installed
const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// The program's own part: the windows, shown until it is ended (a minute
// at most), "ready" on its output once they are.
int showWindows(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ReadWindows windows(QString::fromLocal8Bit(argv[2]));
    windows.show();
    QTimer::singleShot(0, [] {
        fputs("ready\n", stdout);
        fflush(stdout);
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}

// A process in a group of its own, so that what it starts ends with it.
void inItsOwnGroup(QProcess& p) {
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
}

// Ends a process and its group: asked first, then forced.
void endGroup(QProcess& p) {
    if (p.state() == QProcess::NotRunning)
        return;
    const pid_t group = static_cast<pid_t>(p.processId());
    ::kill(-group, SIGTERM);
    if (!p.waitForFinished(3000)) {
        ::kill(-group, SIGKILL);
        p.waitForFinished(3000);
    }
    // The group's other members, whatever became of its leader.
    ::kill(-group, SIGKILL);
}

bool waitForLine(QProcess& p, const QByteArray& prefix, int ms, QByteArray* line) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        while (p.canReadLine()) {
            const QByteArray l = p.readLine().trimmed();
            if (l.startsWith(prefix)) {
                *line = l;
                return true;
            }
        }
        if (p.state() == QProcess::NotRunning)
            return false;
        p.waitForReadyRead(200);
    }
    return false;
}

QJsonObject windowOfRole(const QJsonArray& windows, const QString& role, const QString& name) {
    for (const QJsonValue& w : windows)
        if (w[QLatin1String("role")].toString() == role &&
            (name.isNull() || w[QLatin1String("name")].toString() == name))
            return w.toObject();
    return {};
}

QString describe(const QJsonArray& windows) {
    QStringList all;
    for (const QJsonValue& w : windows)
        all << QStringLiteral("%1 \"%2\"")
                   .arg(w[QLatin1String("role")].toString(), w[QLatin1String("name")].toString());
    return all.join(QLatin1String(", "));
}

}  // namespace

class TestScreenReaderX11 : public QObject {
    Q_OBJECT
    QTemporaryDir runtime_;
    QProcess bus_;
    QProcess accessibilityBus_;
    QString address_;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        return env;
    }
    // What the buses and the client see: no X display, so nothing of them
    // lands on the shared server's root window.
    QProcessEnvironment withoutDisplay() const {
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }

    // The tree as the client reads it from the windows of a new program.
    QJsonArray readWindows(const QString& layout) {
        QProcess windows;
        inItsOwnGroup(windows);
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        windows.setProcessEnvironment(env);
        windows.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windows.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--windows"), layout});
        QByteArray line;
        const bool ready = waitForLine(windows, "ready", 30000, &line);
        QJsonArray tree;
        if (ready) {
            QProcess client;
            client.setProcessEnvironment(withoutDisplay());
            client.start(kPython, {QStringLiteral(GLIFORA_TEST_DATA "/atspi-tree.py"),
                                   QString::number(windows.processId()), QStringLiteral("20")});
            const bool done = client.waitForFinished(40000);
            if (!done) {
                client.kill();
                client.waitForFinished(3000);
            }
            const QByteArray errors = client.readAllStandardError();
            if (done && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0)
                tree = QJsonDocument::fromJson(client.readAllStandardOutput()).array();
            else
                qWarning("AT-SPI client (%s): %s", done ? "failed" : "timed out",
                         errors.constData());
        }
        endGroup(windows);
        if (!ready)
            qWarning("the windows did not come up");
        return tree;
    }

private Q_SLOTS:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !QFileInfo(kBusLauncher).isExecutable() ||
            !QFileInfo(kPython).isExecutable())
            QSKIP(
                "needs dbus-daemon, at-spi2-core's at-spi-bus-launcher and /usr/bin/python3 "
                "(scripts/deps installs them)");
        if (QProcess::execute(kPython,
                              {QStringLiteral("-c"),
                               QStringLiteral("import gi; gi.require_version('Atspi', "
                                              "'2.0'); from gi.repository import Atspi")}) != 0)
            QSKIP("needs libatspi's Python client: python3-gi and gir1.2-atspi-2.0 (scripts/deps)");
        QVERIFY(runtime_.isValid());
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        inItsOwnGroup(bus_);
        bus_.setProcessEnvironment(withoutDisplay());
        bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1"),
                            QStringLiteral("--address=unix:dir=") + runtime_.path()});
        QByteArray line;
        if (!bus_.waitForStarted(5000) || !waitForLine(bus_, "unix:", 10000, &line))
            QSKIP(qPrintable(QStringLiteral("the private session bus did not start: ") +
                             bus_.errorString() + QLatin1Char(' ') +
                             QString::fromLocal8Bit(bus_.readAllStandardError())));
        address_ = QString::fromLocal8Bit(line);

        inItsOwnGroup(accessibilityBus_);
        accessibilityBus_.setProcessEnvironment(withoutDisplay());
        accessibilityBus_.start(kBusLauncher, {QStringLiteral("--launch-immediately")});
        if (!accessibilityBus_.waitForStarted(5000))
            QSKIP("the accessibility bus launcher did not start");
        QProcess ask;
        ask.setProcessEnvironment(withoutDisplay());
        ask.start(kPython, {QStringLiteral(GLIFORA_TEST_DATA "/atspi-tree.py"),
                            QStringLiteral("--bus"), QStringLiteral("10")});
        const bool answered = ask.waitForFinished(20000);
        if (!answered) {
            ask.kill();
            ask.waitForFinished(3000);
        }
        if (!answered || ask.exitStatus() != QProcess::NormalExit || ask.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("the accessibility bus did not start: ") +
                             QString::fromLocal8Bit(ask.readAllStandardError()).trimmed()));
    }

    void cleanupTestCase() {
        endGroup(accessibilityBus_);
        endGroup(bus_);
    }

    void readOverAtSpi_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("es") << "es";
        QTest::newRow("us") << "us";
    }
    void readOverAtSpi() {
        QFETCH(QString, layout);
        test::ReadWindows expected(layout);
        expected.find->lookUp(U'€');
        const bool spanish = expected.spanish;
        const QJsonArray windows = readWindows(layout);
        QVERIFY2(!windows.isEmpty(), "nothing was read over AT-SPI");

        // The Find window is a dialog, the preview and the keyboard window
        // frames; none is a filler.
        const QJsonObject find =
            windowOfRole(windows, QStringLiteral("dialog"), expected.find->windowTitle());
        QVERIFY2(!find.isEmpty(), qPrintable(describe(windows)));
        QVERIFY2(
            !windowOfRole(windows, QStringLiteral("frame"), QStringLiteral("Glifora")).isEmpty(),
            qPrintable(describe(windows)));
        QVERIFY2(!windowOfRole(windows, QStringLiteral("frame"), expected.keyboard->windowTitle())
                      .isEmpty(),
                 qPrintable(describe(windows)));
        QVERIFY2(windowOfRole(windows, QStringLiteral("filler"), QString()).isEmpty(),
                 qPrintable(describe(windows)));

        // Each detail by its heading, with its value as its text.
        const QJsonArray nodes = find[QLatin1String("nodes")].toArray();
        const QStringList names = test::detailNames();
        const QStringList headings = test::detailHeadings(spanish);
        for (int i = 0; i < names.size(); ++i) {
            const QString value = expected.find->details()->line(names[i]);
            QVERIFY(!value.isEmpty());
            bool heard = false;
            for (const QJsonValue& n : nodes)
                heard = heard || (n[QLatin1String("name")].toString() == headings[i] &&
                                  n[QLatin1String("text")].toString() == value);
            QVERIFY2(heard, qPrintable(headings[i] + QStringLiteral(": ") + value));
        }

        // Every button of the three windows named; the search line by its
        // word, its clear button by what it does.
        int buttons = 0;
        bool search = false;
        bool clear = false;
        const QString searchName = spanish ? u"Buscar"_qs : u"Search"_qs;
        const QString clearName = spanish ? u"Borrar la búsqueda"_qs : u"Clear the search"_qs;
        for (const QJsonValue& w : windows)
            for (const QJsonValue& n : w[QLatin1String("nodes")].toArray()) {
                const QString role = n[QLatin1String("role")].toString();
                const QString name = n[QLatin1String("name")].toString();
                if (role.contains(QLatin1String("button")) || role == QLatin1String("check box")) {
                    ++buttons;
                    QVERIFY2(!name.trimmed().isEmpty(),
                             qPrintable(role + QStringLiteral(" in ") +
                                        w[QLatin1String("name")].toString()));
                }
                search = search || (role == QLatin1String("text") && name == searchName);
                clear = clear || (role.contains(QLatin1String("button")) && name == clearName);
            }
        QVERIFY(buttons > 10);  // Copy, the box, the clear button and the keys
        QVERIFY(search);
        QVERIFY(clear);
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--windows") == 0)
        return showWindows(argc, argv);
    QApplication app(argc, argv);
    TestScreenReaderX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreaderx11.moc"
