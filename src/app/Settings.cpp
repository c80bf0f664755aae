#include "app/Settings.h"

#include <QSettings>

namespace glifora::Settings {
namespace {

const QString kDeadKeySequences = QStringLiteral("KeyColumn/DeadKeySequences");

}  // namespace

bool deadKeySequences() {
    return QSettings().value(kDeadKeySequences, true).toBool();
}

void setDeadKeySequences(bool shown) {
    QSettings settings;
    settings.setValue(kDeadKeySequences, shown);
}

}  // namespace glifora::Settings
