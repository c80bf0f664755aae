#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QWidget;

namespace glifora {

// The user's choices kept between runs, in the desktop's usual settings
// place: Glifora/Glifora.conf in the user's configuration folder. Every
// setter tells whether the choice reached the file: false when the folder
// cannot be written, and the choice then lasts only for this run.
namespace Settings {

// Whether the key column shows dead-key sequences; on until the user
// turns it off.
bool deadKeySequences();
bool setDeadKeySequences(bool shown);

// Whether empty key cells show other ways to type their character; on
// until the user turns it off.
bool otherWays();
bool setOtherWays(bool shown);

// Whether the keyboard window is open; off until the user opens it.
bool keyboardWindowShown();
bool setKeyboardWindowShown(bool shown);

// Whether the Find window lists its groups beside the results; on until
// the user hides them.
bool findGroupsShown();
bool setFindGroupsShown(bool shown);

// The recently used characters as kept (FindWindow/Recent): UTF-8 text,
// read by RecentCharacters::fromValue.
QVariant recentCharacters();
bool setRecentCharacters(const QString& text);

// The size and place of a window, by its name ("KeyboardWindow",
// "FindWindow"), as QWidget::saveGeometry gives them; empty until first
// saved.
QByteArray windowGeometry(const QString& window);
bool setWindowGeometry(const QString& window, const QByteArray& geometry);

// The same for a widget: restore gives it the saved size and place (false,
// and nothing changes, when none was saved); save keeps its present ones.
bool restoreWindowGeometry(QWidget* widget, const QString& window);
bool saveWindowGeometry(const QWidget* widget, const QString& window);

}  // namespace Settings

}  // namespace glifora
