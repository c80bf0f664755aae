#include "app/Settings.h"

#include <QSettings>
#include <QWidget>

namespace glifora::Settings {
namespace {

const QString kDeadKeySequences = QStringLiteral("KeyColumn/DeadKeySequences");
const QString kOtherWays = QStringLiteral("KeyColumn/OtherWays");
const QString kKeyboardWindowShown = QStringLiteral("KeyboardWindow/Shown");

QString geometryKey(const QString& window) {
    return window + QStringLiteral("/Geometry");
}

// Writes at once, so that a folder that cannot be written is known now
// rather than lost at the next start.
bool store(const QString& key, const QVariant& value) {
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

bool deadKeySequences() {
    return QSettings().value(kDeadKeySequences, true).toBool();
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
    return QSettings().value(kKeyboardWindowShown, false).toBool();
}

bool setKeyboardWindowShown(bool shown) {
    return store(kKeyboardWindowShown, shown);
}

QByteArray windowGeometry(const QString& window) {
    return QSettings().value(geometryKey(window)).toByteArray();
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
