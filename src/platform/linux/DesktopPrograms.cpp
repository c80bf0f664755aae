#include "platform/linux/DesktopPrograms.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace glifora {

namespace {

// A desktop's keyboard settings program; `desktops` are the names that
// XDG_CURRENT_DESKTOP gives it.
struct SettingsProgram {
    QStringList desktops;
    QStringList argv;
};

// In the order they are tried when the desktop is none of them.
const QList<SettingsProgram>& settingsPrograms() {
    static const QList<SettingsProgram> programs{
        {{QStringLiteral("GNOME"), QStringLiteral("Unity"), QStringLiteral("Budgie")},
         {QStringLiteral("gnome-control-center"), QStringLiteral("keyboard")}},
        {{QStringLiteral("KDE")},
         {QStringLiteral("systemsettings"), QStringLiteral("kcm_keyboard")}},
        {{QStringLiteral("XFCE")}, {QStringLiteral("xfce4-keyboard-settings")}},
        {{QStringLiteral("MATE")}, {QStringLiteral("mate-keyboard-properties")}},
        {{QStringLiteral("X-Cinnamon"), QStringLiteral("Cinnamon")},
         {QStringLiteral("cinnamon-settings"), QStringLiteral("keyboard")}},
        {{QStringLiteral("LXQt")}, {QStringLiteral("lxqt-config-input")}},
    };
    return programs;
}

// The program's argument list with its full path first; empty when it is not
// on the path.
QStringList found(const SettingsProgram& program, const QStringList& dirs) {
    const QString exe = QStandardPaths::findExecutable(program.argv.first(), dirs);
    if (exe.isEmpty())
        return {};
    QStringList argv = program.argv;
    argv.first() = exe;
    return argv;
}

}  // namespace

QStringList desktopKeyboardSettings(const QString& desktop, const QString& path) {
    const QStringList dirs = path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        return {};
    // The running desktop's own program first, then whichever is installed.
    for (const QString& name : desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const SettingsProgram& program : settingsPrograms()) {
            if (program.desktops.contains(name.trimmed(), Qt::CaseInsensitive)) {
                if (QStringList argv = found(program, dirs); !argv.isEmpty())
                    return argv;
            }
        }
    }
    for (const SettingsProgram& program : settingsPrograms()) {
        if (QStringList argv = found(program, dirs); !argv.isEmpty())
            return argv;
    }
    return {};
}

QStringList desktopKeyboardSettings() {
    return desktopKeyboardSettings(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                   qEnvironmentVariable("PATH"));
}

bool startDetached(const QStringList& argv) {
    if (argv.isEmpty())
        return false;
    return QProcess::startDetached(argv.first(), argv.mid(1));
}

bool openMailTo(const QString& address) {
    // Qt hands a "mailto:" URL to xdg-open, and without it writes a warning
    // on stderr: with no launcher there is no mail program to report.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return QDesktopServices::openUrl(url);
}

}  // namespace glifora
