// The user's choices kept between runs, against what a settings folder may
// hold: a folder at the lock path, a lock that is never let go, a file of
// random bytes, a folder that cannot be written. A write never hangs, says
// that it failed only when the choice did not reach the file, and a choice
// lasts for the run whatever the folder.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "Watchdog.h"
#include "app/Application.h"
#include "app/Settings.h"

using namespace glifora;
using namespace std::chrono_literals;
using glifora::test::Watchdog;

namespace {

QString settingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Glifora/Glifora.conf");
}

QString settingsFolder() {
    return QFileInfo(settingsFile()).path();
}

QByteArray fileText() {
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Trouble {
    None,            // a first run: not even the folder yet
    LockFolder,      // a folder at the lock path: no lock is ever taken
    LockHeld,        // the lock held by a program that never lets it go
    StaleLock,       // a lock file left an hour ago by a program that crashed
    FolderIsAFile,   // a file where the folder should be
    FolderNoOneMay,  // a folder that nobody, root included, may write
    FileIsAFolder,   // a folder where the settings file should be
    RandomBytes,     // a settings file of random bytes
};

// Removes the settings folder; a link or a file where it should be goes
// by itself, and nothing behind a link is removed.
void removeEverything() {
    const QString folder = settingsFolder();
    const QFileInfo info(folder);
    if (info.isSymLink() || info.isFile())
        QFile::remove(folder);
    else
        QDir(folder).removeRecursively();
}

// Makes the trouble in the settings folder; `undo` undoes it.
void make(Trouble trouble, std::function<void()>* undo) {
    *undo = [] {};
    const QString folder = settingsFolder();
    const QString lockPath = settingsFile() + QStringLiteral(".lock");
    if (trouble != Trouble::None)
        QVERIFY(QDir().mkpath(folder));
    switch (trouble) {
        case Trouble::None:
            break;
        case Trouble::LockFolder:
            QVERIFY(QDir().mkpath(lockPath));
            *undo = [lockPath] { QDir(lockPath).removeRecursively(); };
            break;
        case Trouble::LockHeld: {
            auto lock = std::make_shared<QLockFile>(lockPath);
            lock->setStaleLockTime(0);
            QVERIFY(lock->tryLock());
            *undo = [lock] { lock->unlock(); };
            break;
        }
        case Trouble::StaleLock: {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("not a lock file of Qt's\n");
            QVERIFY(lock.flush());
            QVERIFY(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
            break;
        }
        case Trouble::FolderIsAFile: {
            removeEverything();
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            break;
        }
        case Trouble::FolderNoOneMay:
            // Nothing can be made in /proc itself, whoever asks.
            removeEverything();
            QVERIFY(QFile::link(QStringLiteral("/proc"), folder));
            break;
        case Trouble::FileIsAFolder:
            QDir().mkpath(settingsFile());
            break;
        case Trouble::RandomBytes: {
            QByteArray bytes(4096, '\0');
            QRandomGenerator random(1234);
            for (char& b : bytes) b = static_cast<char>(random.bounded(256));
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            break;
        }
    }
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts as a first run: every choice made so far reaches
    // the file, which is then removed.
    void init() {
        removeEverything();
        QVERIFY(Settings::setDeadKeySequences(true));
        QVERIFY(Settings::setKeyboardWindowShown(false));
        removeEverything();
        QCOMPARE(QSettings().fileName(), settingsFile());
    }
    void cleanup() { removeEverything(); }

    void choicesAgainstTheFolder_data() {
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a first run, no folder yet") << Trouble::None << true;
        QTest::newRow("a folder at the lock path") << Trouble::LockFolder << false;
        QTest::newRow("the lock held for ever") << Trouble::LockHeld << false;
        QTest::newRow("a lock left by a crash") << Trouble::StaleLock << true;
        QTest::newRow("a file where the folder is") << Trouble::FolderIsAFile << false;
        QTest::newRow("a folder no one may write") << Trouble::FolderNoOneMay << false;
        QTest::newRow("a folder where the file is") << Trouble::FileIsAFolder << false;
        QTest::newRow("random bytes in the file") << Trouble::RandomBytes << true;
    }
    void choicesAgainstTheFolder() {
        QFETCH(Trouble, trouble);
        QFETCH(bool, saved);
        std::function<void()> undo;
        const auto undoAtEnd = qScopeGuard([&] { undo(); });
        make(trouble, &undo);
        if (QTest::currentTestFailed())
            return;

        // What cannot be read gives the defaults.
        QVERIFY(Settings::deadKeySequences());
        QVERIFY(!Settings::keyboardWindowShown());
        QVERIFY(Settings::windowGeometry(QStringLiteral("FindWindow")).isEmpty());

        {
            const Watchdog watchdog("the first write", 10s);
            QCOMPARE(Settings::setDeadKeySequences(false), saved);
        }
        {
            const Watchdog watchdog("the second write", 10s);
            QCOMPARE(Settings::setKeyboardWindowShown(true), saved);
        }
        // The choices last for the run, written or not.
        QVERIFY(!Settings::deadKeySequences());
        QVERIFY(Settings::keyboardWindowShown());
        // And reached the file exactly when the setters said so.
        const QByteArray text = fileText();
        QCOMPARE(text.contains("DeadKeySequences=false"), saved);
        QCOMPARE(text.contains("Shown=true"), saved);
    }

    // A choice that could not be written waits and reaches the file with
    // the next write that can.
    void waitingChoicesReachTheFileLater() {
        {
            std::function<void()> undo;
            const auto undoAtEnd = qScopeGuard([&] { undo(); });
            make(Trouble::LockFolder, &undo);
            if (QTest::currentTestFailed())
                return;
            const Watchdog watchdog("a write under a folder at the lock path", 10s);
            QVERIFY(!Settings::setDeadKeySequences(false));
        }
        QVERIFY(!fileText().contains("DeadKeySequences"));
        QVERIFY(Settings::setKeyboardWindowShown(true));
        const QByteArray text = fileText();
        QVERIFY(text.contains("DeadKeySequences=false"));
        QVERIFY(text.contains("Shown=true"));
        QVERIFY(!Settings::deadKeySequences());
    }

    // A window's place, kept as bytes, survives random bytes in the file.
    void geometryOverRandomBytes() {
        std::function<void()> undo;
        const auto undoAtEnd = qScopeGuard([&] { undo(); });
        make(Trouble::RandomBytes, &undo);
        if (QTest::currentTestFailed())
            return;
        const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00", 8);
        QVERIFY(Settings::setWindowGeometry(QStringLiteral("FindWindow"), geometry));
        QCOMPARE(Settings::windowGeometry(QStringLiteral("FindWindow")), geometry);
        QVERIFY(fileText().contains("[FindWindow]"));
    }
};

// The settings go to a home of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    Application app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
