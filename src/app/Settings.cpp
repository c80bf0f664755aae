#include "app/Settings.h"

#include <QSettings>

namespace glifora::Settings {
namespace {

const QString kDeadKeySequences = QStringLiteral("KeyColumn/DeadKeySequences");
const QString kKeyboardWindowShown = QStringLiteral("KeyboardWindow/Shown");

}  // namespace

bool deadKeySequences() {
    return QSettings().value(kDeadKeySequences, true).toBool();
}

void setDeadKeySequences(bool shown) {
    QSettings settings;
    settings.setValue(kDeadKeySequences, shown);
}

bool keyboardWindowShown() {
    return QSettings().value(kKeyboardWindowShown, false).toBool();
}

void setKeyboardWindowShown(bool shown) {
    QSettings settings;
    settings.setValue(kKeyboardWindowShown, shown);
}

QByteArray windowGeometry(const QString& window) {
    return QSettings().value(window + QStringLiteral("/Geometry")).toByteArray();
}

void setWindowGeometry(const QString& window, const QByteArray& geometry) {
    QSettings settings;
    settings.setValue(window + QStringLiteral("/Geometry"), geometry);
}

}  // namespace glifora::Settings
