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

}  // namespace glifora::Settings
