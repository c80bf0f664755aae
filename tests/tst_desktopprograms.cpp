// Which keyboard settings program the Change button starts.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/linux/DesktopPrograms.h"

using namespace glifora;

// Each data row names a desktop string, the programs to create as executables, and the command
// expected back; the slot builds a two-directory search path and compares.
class TestDesktopPrograms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsProgram_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");  // in the second of two directories
        QTest::addColumn<QStringList>("argv");       // program name without its directory
        // All six programs are present in the full rows, so the desktop string alone must decide
        // which program is chosen.
        const QStringList all{"gnome-control-center",    "systemsettings",
                              "xfce4-keyboard-settings", "mate-keyboard-properties",
                              "cinnamon-settings",       "lxqt-config-input"};
        QTest::newRow("GNOME") << "GNOME" << all << QStringList{"gnome-control-center", "keyboard"};
        QTest::newRow("Ubuntu's list")
            << "ubuntu:GNOME" << all << QStringList{"gnome-control-center", "keyboard"};
        QTest::newRow("KDE") << "KDE" << all << QStringList{"systemsettings", "kcm_keyboard"};
        QTest::newRow("Xfce") << "XFCE" << all << QStringList{"xfce4-keyboard-settings"};
        QTest::newRow("MATE") << "MATE" << all << QStringList{"mate-keyboard-properties"};
        QTest::newRow("Cinnamon") << "X-Cinnamon" << all
                                  << QStringList{"cinnamon-settings", "keyboard"};
        QTest::newRow("LXQt, any case") << "lxqt" << all << QStringList{"lxqt-config-input"};
        // Xfce's own program is absent, and the expected result is the MATE program even though
        // lxqt-config-input is created first, so the fallback order does not come from the order
        // of the files.
        QTest::newRow("desktop's program missing")
            << "XFCE" << QStringList{"lxqt-config-input", "mate-keyboard-properties"}
            << QStringList{"mate-keyboard-properties"};
        QTest::newRow("unknown desktop") << "Sway" << QStringList{"cinnamon-settings"}
                                         << QStringList{"cinnamon-settings", "keyboard"};
        // An empty desktop falls back too, and here systemsettings is preferred over
        // lxqt-config-input.
        QTest::newRow("no desktop") << "" << QStringList{"systemsettings", "lxqt-config-input"}
                                    << QStringList{"systemsettings", "kcm_keyboard"};
        QTest::newRow("nothing installed") << "GNOME" << QStringList{} << QStringList{};
        QTest::newRow("others' programs only")
            << "GNOME" << QStringList{"gnome-terminal"} << QStringList{};
    }
    void settingsProgram() {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, argv);
        // `empty` holds only the non-executable gnome-control-center, and it comes first in the
        // path, so the GNOME rows prove that file is passed over in favour of the one in `bin`.
        QTemporaryDir empty, bin;
        QVERIFY(empty.isValid() && bin.isValid());
        for (const QString& name : installed) {
            QFile f(bin.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            // Only the owner's execute bit is set, which is enough for the file to count as an
            // installed program.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // A program of the list that is not executable does not count.
        QFile notExecutable(empty.filePath("gnome-control-center"));
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));
        notExecutable.close();
        // The expected command starts with the full path in `bin`; an empty expectation means no
        // program was found.
        if (!argv.isEmpty())
            argv.first() = bin.filePath(argv.first());
        QCOMPARE(desktopKeyboardSettings(desktop, empty.path() + ':' + bin.path()), argv);
    }

    void emptyPathFindsNothing() {
        // With no directories to search, even a known desktop yields an empty command.
        QCOMPARE(desktopKeyboardSettings(QStringLiteral("GNOME"), QString()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDesktopPrograms)
#include "tst_desktopprograms.moc"
