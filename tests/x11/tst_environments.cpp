// The program itself, started as a child in environments nobody chose:
// locales that are missing or bare, a keymap of four groups, broken and
// crowded font folders, a keyboard settings program that fails at once, no
// mail program. Each time its main window appears, no other window (a
// message box) does, and closing the window ends it with exit code 0 and
// nothing on stderr.
#include <QTemporaryDir>
#include <QtTest>

#include "XSession.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

namespace {

// What to do once the main window is up.
enum class Action { None, ClickChange, MailLink };

// One viewable top-level window of the child: id is used to close it and to tell the About box
// from the main window, frame to compute click points.
struct ShownWindow {
    Window id = 0;
    QString title;
    QRect frame;  // in root coordinates
};

}  // namespace

// Lets Action be used as a QTest data column.
Q_DECLARE_METATYPE(Action)

class TestEnvironments : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    // Holds everything the rows create: the runtime folder, font configs and folders, and the
    // failing program; it is removed when the test object ends.
    QTemporaryDir dir_;

    // The shown top-level windows of a process.
    QList<ShownWindow> windowsOf(qint64 pid) {
        // Only the root's direct children are examined, and a window counts only if its
        // _NET_WM_PID matches the child's pid.
        QList<ShownWindow> shown;
        const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", 0);
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            return shown;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            // Unmapped or unviewable windows are skipped, so a box that has closed is not counted.
            if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable)
                continue;
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            // One 32-bit CARDINAL item is asked for; windows without the property give no data and
            // are skipped.
            if (XGetWindowProperty(display_, children[i], pidAtom, 0, 1, 0, XA_CARDINAL, &type,
                                   &format, &items, &after, &data) != Success ||
                !data)
                continue;
            // Xlib hands back format-32 property items as longs, hence the read as unsigned long.
            const auto owner = static_cast<qint64>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
            if (owner != pid)
                continue;
            ShownWindow w;
            w.id = children[i];
            XTextProperty name;
            if (XGetWMName(display_, children[i], &name) && name.value) {
                w.title = QString::fromUtf8(reinterpret_cast<char*>(name.value));
                XFree(name.value);
            }
            // x and y are relative to the parent, which here is the root.
            w.frame = QRect(a.x, a.y, a.width, a.height);
            shown << w;
        }
        if (children)
            XFree(children);
        return shown;
    }

    // Screen -1 means the current screen; the button is pressed and released, then the flush sends
    // both at once.
    void click(QPoint at) {
        XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(display_, 1, 1, CurrentTime);
        XTestFakeButtonEvent(display_, 1, 0, CurrentTime);
        XFlush(display_);
    }

    // The close button of a window manager: WM_DELETE_WINDOW.
    void closeWindow(Window w) {
        // The message a window manager sends from its close button, sent straight to the window so
        // no window manager is needed.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", 0);
        // Format 32 is what makes data.l carry the atom and time.
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", 0));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, w, 0, NoEventMask, &e);
        XFlush(display_);
    }

    // Writes a fontconfig file naming only the given folder, with its own cache folder, so the
    // child sees just these fonts; returns an empty path if the file cannot be written.
    QString fontConfig(const QString& name, const QString& folder) {
        const QString path = dir_.filePath(name + QStringLiteral(".conf"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                               "<cachedir>%2</cachedir></fontconfig>\n")
                    .arg(folder, dir_.filePath(name + QStringLiteral("-cache")))
                    .toUtf8());
        return path;
    }

    // A folder with one good font, a file of garbage and a font cut short.
    QString brokenFontFolder() {
        const QString folder = dir_.filePath(QStringLiteral("broken-fonts"));
        // Copy and write errors are ignored; without DejaVu the folder holds only the broken
        // files.
        QDir().mkpath(folder);
        const QString good = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        QFile::copy(good, folder + QStringLiteral("/DejaVuSans.ttf"));
        QFile garbage(folder + QStringLiteral("/garbage.ttf"));
        if (garbage.open(QIODevice::WriteOnly))
            garbage.write(QByteArray(4096, '\xA5'));
        QFile source(good), cut(folder + QStringLiteral("/cut.ttf"));
        if (source.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly))
            cut.write(source.read(20000));
        return folder;
    }

    // A keyboard settings program of XFCE that leaves a mark and fails.
    QString failingSettingsFolder() {
        const QString folder = dir_.filePath(QStringLiteral("bin"));
        QDir().mkpath(folder);
        QFile script(folder + QStringLiteral("/xfce4-keyboard-settings"));
        if (script.open(QIODevice::WriteOnly)) {
            // $0 is the script's own path, so the mark it touches is that path plus ".ran", the
            // file startsAndCloses waits for; then it exits with status 1.
            script.write("#!/bin/sh\ntouch \"$0.ran\"\nexit 1\n");
            // Owner execute permission is needed for the script to be run from PATH.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        return folder;
    }

private Q_SLOTS:
    void initTestCase() {
        // A null name opens the display named by DISPLAY.
        display_ = XOpenDisplay(nullptr);
        QVERIFY(display_);
        QVERIFY(dir_.isValid());
    }
    void cleanupTestCase() {
        if (display_)
            XCloseDisplay(display_);
        // setxkbmap changes the X server itself, so the layout is put back for whatever runs next.
        glifora::test::setLayout(QStringLiteral("us"));
    }

    void startsAndCloses_data() {
        // Names removed from the child's environment.
        QTest::addColumn<QStringList>("unset");
        // FONTS and PATH=failing are keywords turned into real settings, not passed as written.
        QTest::addColumn<QStringList>("set");  // NAME=value
        QTest::addColumn<QString>("layout");   // of the X server
        QTest::addColumn<Action>("action");
        const QStringList locale{QStringLiteral("LANG"), QStringLiteral("LC_ALL"),
                                 QStringLiteral("LC_CTYPE"), QStringLiteral("LANGUAGE")};
        // Each locale row first removes all four locale variables, so only what the row sets is
        // left.
        QTest::newRow("no locale at all") << locale << QStringList() << "es" << Action::None;
        QTest::newRow("C") << locale << QStringList{"LC_ALL=C"} << "es" << Action::None;
        QTest::newRow("POSIX") << locale << QStringList{"LANG=POSIX"} << "us" << Action::None;
        QTest::newRow("a locale that does not exist")
            << locale << QStringList{"LANG=xx_QQ.UTF-8", "LC_CTYPE=xx_QQ.UTF-8"} << "es"
            << Action::None;
        // Installed or not, no compose file of X names this locale.
        QTest::newRow("a locale without a compose file")
            << locale << QStringList{"LC_ALL=tt_RU.UTF-8@iqtelif"} << "es" << Action::None;
        QTest::newRow("four groups")
            << QStringList() << QStringList() << "us,ru,gr,de" << Action::None;
        QTest::newRow("a broken font file")
            << QStringList() << QStringList{"FONTS=broken"} << "es" << Action::None;
        QTest::newRow("2,000 fonts")
            << QStringList() << QStringList{"FONTS=many"} << "us" << Action::None;
        QTest::newRow("keyboard settings that fail at once")
            << QStringList() << QStringList{"XDG_CURRENT_DESKTOP=XFCE", "PATH=failing"} << "es"
            << Action::ClickChange;
        QTest::newRow("no mail program")
            << QStringList() << QStringList{"PATH=/nowhere"} << "es" << Action::MailLink;
    }
    void startsAndCloses() {
        QFETCH(QStringList, unset);
        QFETCH(QStringList, set);
        QFETCH(QString, layout);
        QFETCH(Action, action);
        // An empty -option clears earlier options along with setting the layout.
        QVERIFY(QProcess::execute(QStringLiteral("setxkbmap"),
                                  {QStringLiteral("-layout"), layout, QStringLiteral("-option"),
                                   QString()}) == 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removal happens before the row's settings, so a set name always ends up present.
        for (const QString& name : unset) env.remove(name);
        // A desktop session has its runtime folder; without one Qt says so on stderr.
        const QString runtime = dir_.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // Owner-only permissions, as Qt complains on stderr about a runtime folder with others,
        // which would fail the empty-stderr check.
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Forces the child onto the X server under test.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QString settingsMark;
        for (const QString& item : set) {
            const QString name = item.section(QLatin1Char('='), 0, 0);
            // Only the first "=" splits; the value keeps any later ones.
            QString value = item.section(QLatin1Char('='), 1);
            if (name == QLatin1String("FONTS")) {
                QString folder;
                if (value == QLatin1String("broken")) {
                    folder = brokenFontFolder();
                } else {
                    folder = dir_.filePath(QStringLiteral("many-fonts"));
                    // Without a working generator, the row is skipped rather than failed.
                    if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                          {QStringLiteral(GLIFORA_TEST_DATA "/many-fonts.py"),
                                           folder, QStringLiteral("2000")}) != 0)
                        QSKIP("python3 with fontTools is needed to make 2,000 fonts");
                }
                // FONTS itself never reaches the child; continue skips the insert below.
                env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig(value, folder));
                continue;
            }
            // The fake folder comes first so its program is found, followed by the system folders
            // so sh and touch still resolve; an old mark is removed so only a run from this row
            // counts.
            if (name == QLatin1String("PATH") && value == QLatin1String("failing")) {
                const QString folder = failingSettingsFolder();
                settingsMark = folder + QStringLiteral("/xfce4-keyboard-settings.ran");
                QFile::remove(settingsMark);
                value = folder + QStringLiteral(":/usr/bin:/bin");
            }
            // Other items pass as written, e.g. PATH=/nowhere leaves nothing for the child to run.
            env.insert(name, value);
        }

        QProcess glifora;
        glifora.setProcessEnvironment(env);
        glifora.start(QStringLiteral(GLIFORA_BINARY), {});
        QVERIFY2(glifora.waitForStarted(), qPrintable(glifora.errorString()));
        const qint64 pid = glifora.processId();
        const auto stderrText = [&] {
            return QString::fromLocal8Bit(glifora.readAllStandardError());
        };
        // If a check returns early, the child is killed and waited for, so none outlives its row.
        auto finish = qScopeGuard([&] {
            if (glifora.state() != QProcess::NotRunning) {
                glifora.kill();
                glifora.waitForFinished(5000);
            }
        });

        QList<ShownWindow> shown;
        // Polls for up to 30 seconds, stopping early if the child exits without a window.
        const bool up = QTest::qWaitFor(
            [&] {
                shown = windowsOf(pid);
                return !shown.isEmpty() || glifora.state() == QProcess::NotRunning;
            },
            30000);
        // Fails with exit code and stderr when the child ended or showed nothing.
        QVERIFY2(up && glifora.state() == QProcess::Running,
                 qPrintable(QStringLiteral("no window; exit code %1; stderr: %2")
                                .arg(glifora.exitCode())
                                .arg(stderrText())));
        // Let a box that follows the window come up before looking.
        QTest::qWait(500);
        // After the pause, exactly one window, the main one, must be shown; a box raised at start
        // makes the count 2.
        shown = windowsOf(pid);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("Glifora"));
        const ShownWindow main = shown.first();

        if (action == Action::ClickChange) {
            // The Change button stands where the form puts it.
            click(main.frame.topLeft() + QPoint(472 + 40, 243 + 12));
            // The mark proves the settings program was started; its failure must not change the
            // window count.
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(settingsMark), "the program was not started",
                                      10000);
            QTest::qWait(500);
            // It failed: nothing is reported and nothing changes.
            QCOMPARE(windowsOf(pid).size(), 1);
        } else if (action == Action::MailLink) {
            click(main.frame.topLeft() + QPoint(547 + 40, 382 + 12));  // About...
            ShownWindow about;
            // Any window of the child other than the main one is taken as the About box; the
            // lambda runs anew on each poll.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const ShownWindow& w : windowsOf(pid)) {
                        if (w.id != main.id)
                            about = w;
                    }
                    return about.id != 0;
                }(),
                10000);
            QCOMPARE(about.title, QStringLiteral("Acerca de Glifora"));
            click(about.frame.topLeft() + QPoint(16 + 20, 248 + 6));  // the mail address
            // No mail program opens, nothing is reported, the window closes.
            QTRY_COMPARE_WITH_TIMEOUT(windowsOf(pid).size(), 1, 10000);
            // A further pause, so a box raised late would still be counted.
            QTest::qWait(300);
            QCOMPARE(windowsOf(pid).size(), 1);
        }

        closeWindow(main.id);
        // The child must end on its own after the close message; the scope guard then has nothing
        // to kill.
        QVERIFY2(glifora.waitForFinished(20000), "it did not end when its window closed");
        QCOMPARE(glifora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(glifora.exitCode(), 0);
        // Any warning at all on stderr fails the row.
        QCOMPARE(stderrText(), QString());
    }
};

QTEST_MAIN(TestEnvironments)
#include "tst_environments.moc"
