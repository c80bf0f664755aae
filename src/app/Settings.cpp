#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSettings>
#include <QWidget>

namespace glifora::Settings {
namespace {

const QString kDeadKeySequences = QStringLiteral("KeyColumn/DeadKeySequences");
const QString kOtherWays = QStringLiteral("KeyColumn/OtherWays");
const QString kKeyboardWindowShown = QStringLiteral("KeyboardWindow/Shown");
const QString kFindGroupsShown = QStringLiteral("FindWindow/GroupsShown");
const QString kRecentCharacters = QStringLiteral("FindWindow/Recent");

// How long a write waits for the settings' lock before the choice is kept
// for this run only; after one refusal, later writes look once more only
// briefly, so that a lock that stays makes one change slow, not each.
constexpr int kLockPatience = 1000;
constexpr int kLockPatienceAfterRefusal = 100;

QString geometryKey(const QString& window) {
    return window + QStringLiteral("/Geometry");
}

// The choices of this run that have not reached the file yet: read before
// the file's, and written again with the next write that succeeds.
struct Unsaved {
    QMutex mutex;
    QHash<QString, QVariant> values;
    bool lockRefused = false;
};

Unsaved& unsaved() {
    static Unsaved u;
    return u;
}

// Whether the settings' lock can be taken now. QSettings writes under a
// QLockFile of its own at the same path, waiting for it without limit: a
// lock that is never let go (a folder at the lock path, a stale lock that
// cannot be removed, a program stuck holding it) would hang the program
// for ever. The same lock taken here with a limit tells first; the lock is
// let go at once, and QSettings takes it again right away, which waits at
// most while another Glifora writes its own few lines.
bool lockable(const QString& file, bool refusedBefore) {
    // The lock file needs its folder, which QSettings would make only later.
    QDir().mkpath(QFileInfo(file).path());
    QLockFile lock(file + QStringLiteral(".lock"));
    return lock.tryLock(refusedBefore ? kLockPatienceAfterRefusal : kLockPatience);
}

QSettings::Status write(const QHash<QString, QVariant>& values) {
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    return settings.status();
}

// Writes at once, so that a folder that cannot be written is known now
// rather than lost at the next start.
bool store(const QString& key, const QVariant& value) {
    Unsaved& u = unsaved();
    const QMutexLocker locked(&u.mutex);
    u.values.insert(key, value);
    const QString file = QSettings().fileName();
    if (!lockable(file, u.lockRefused)) {
        u.lockRefused = true;
        return false;
    }
    u.lockRefused = false;
    // A settings file that holds no settings is read with a FormatError,
    // and QSettings keeps the first error it meets: the status of an object
    // that read such a file cannot say whether its write then failed too.
    // So one object reads the whole file first (its sections are parsed
    // only when asked for, all of them by allKeys) and stays open; the
    // writer shares what it read, reads nothing again, and its status is
    // the write's alone.
    QSettings reader;
    reader.allKeys();
    const QSettings::Status status = write(u.values);
    if (status == QSettings::NoError)
        u.values.clear();
    return status == QSettings::NoError;
}

QVariant value(const QString& key, const QVariant& otherwise = {}) {
    Unsaved& u = unsaved();
    {
        const QMutexLocker locked(&u.mutex);
        const auto it = u.values.constFind(key);
        if (it != u.values.cend())
            return *it;
    }
    return QSettings().value(key, otherwise);
}

}  // namespace

bool deadKeySequences() {
    return value(kDeadKeySequences, true).toBool();
}

bool setDeadKeySequences(bool shown) {
    return store(kDeadKeySequences, shown);
}

bool otherWays() {
    return QSettings().value(kOtherWays, true).toBool();
}

bool setOtherWays(bool shown) {
    return store(kOtherWays, shown);
}

bool keyboardWindowShown() {
    return value(kKeyboardWindowShown, false).toBool();
}

bool setKeyboardWindowShown(bool shown) {
    return store(kKeyboardWindowShown, shown);
}

bool findGroupsShown() {
    return value(kFindGroupsShown, true).toBool();
}

bool setFindGroupsShown(bool shown) {
    return store(kFindGroupsShown, shown);
}

QVariant recentCharacters() {
    return value(kRecentCharacters);
}

bool setRecentCharacters(const QString& text) {
    return store(kRecentCharacters, text);
}

QByteArray windowGeometry(const QString& window) {
    return value(geometryKey(window)).toByteArray();
}

bool setWindowGeometry(const QString& window, const QByteArray& geometry) {
    return store(geometryKey(window), geometry);
}

bool restoreWindowGeometry(QWidget* widget, const QString& window) {
    const QByteArray geometry = windowGeometry(window);
    return !geometry.isEmpty() && widget->restoreGeometry(geometry);
}

bool saveWindowGeometry(const QWidget* widget, const QString& window) {
    return setWindowGeometry(window, widget->saveGeometry());
}

}  // namespace glifora::Settings
