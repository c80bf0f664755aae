#include "app/Application.h"

#include <QMessageBox>
#include <exception>

#include "widgets/Pictures.h"

namespace glifora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The settings file is Glifora/Glifora.conf.
    setOrganizationName(QStringLiteral("Glifora"));
    setApplicationName(QStringLiteral("Glifora"));
    setApplicationVersion(QStringLiteral(GLIFORA_VERSION));
    // The desktop entry and the theme icon installed under this name.
    setDesktopFileName(QStringLiteral("org.glifora.Glifora"));
    setWindowIcon(programIcon());
}

bool Application::notify(QObject* receiver, QEvent* e) {
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
        ShowException(QString::fromUtf8(ex.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

void Application::ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Glifora"), message, QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

void preferX11Platform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

// "wayland", "wayland-egl", or a list of platforms to try that starts with one.
bool isWaylandChoice(const QByteArray& platform) {
    return platform.trimmed().startsWith("wayland");
}

}  // namespace

bool leaveNativeWayland(int argc, char** argv) {
    bool left = false;
    if (isWaylandChoice(qgetenv("QT_QPA_PLATFORM"))) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        left = true;
    }
    // The argument wins over the variable in Qt: it is rewritten in place.
    static char xcb[] = "xcb";
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "-platform" || arg == "--platform") && isWaylandChoice(argv[i + 1])) {
            argv[i + 1] = xcb;
            left = true;
        }
    }
    return left;
}

bool needsXDisplay() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Other platforms (offscreen, vnc...) report their own failures.
    return platform.isEmpty() || platform.startsWith(QLatin1String("xcb"));
}

}  // namespace glifora
