#pragma once

#include <QByteArray>
#include <QString>

namespace glifora {

// The user's choices kept between runs, in the desktop's usual settings
// place: Glifora/Glifora.conf in the user's configuration folder.
namespace Settings {

// Whether the key column shows dead-key sequences; on until the user
// turns it off.
bool deadKeySequences();
void setDeadKeySequences(bool shown);

// Whether the keyboard window is open; off until the user opens it.
bool keyboardWindowShown();
void setKeyboardWindowShown(bool shown);

// The size and place a window was left with, as QWidget::saveGeometry gives
// them; empty until it is first kept.
QByteArray windowGeometry(const QString& window);
void setWindowGeometry(const QString& window, const QByteArray& geometry);

}  // namespace Settings

}  // namespace glifora
