#pragma once

#include <QString>
#include <QStringList>

namespace glifora {

// Argument list of this desktop's keyboard settings program, chosen by
// XDG_CURRENT_DESKTOP and then by what is found on PATH; empty when none.
QStringList desktopKeyboardSettings();
// The same for a desktop name (XDG_CURRENT_DESKTOP, a colon-separated list)
// and a search path (PATH). argv[0] is the program's full path.
QStringList desktopKeyboardSettings(const QString& desktop, const QString& path);

// Starts argv[0] with the rest as its arguments, detached, without a shell.
bool startDetached(const QStringList& argv);

// Opens "mailto:" + address with the user's mail program.
bool openMailTo(const QString& address);

}  // namespace glifora
