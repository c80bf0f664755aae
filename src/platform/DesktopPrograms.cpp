/*
 * Desktop helpers: an empty keyboard-settings command, a detached program start without a shell,
 * and a mailto hand-off to the desktop's URL handler.
 */
#include "platform/DesktopPrograms.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace glifora {

QStringList desktopKeyboardSettings() { return {}; }

bool startDetached(const QStringList& argv) {
    if (argv.isEmpty())
        return false;
    // The first item is the program and the rest are its arguments.
    return QProcess::startDetached(argv.first(), argv.mid(1));
}

bool openMailTo(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return QDesktopServices::openUrl(url);
}

}  // namespace glifora
