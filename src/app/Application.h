#pragma once

#include <QApplication>

namespace glifora {

// The application object. An exception that escapes an event handler is
// shown to the user in a message box with its text, and the event loop goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* e) override;

    // The application's error display: a message box with the error's text.
    static void ShowException(const QString& message);
};

// Under Wayland, asks Qt for its X11 platform (XWayland) unless the user
// chose one: the program places its windows at screen coordinates. Call it
// before the application object exists.
void preferX11Platform();

// When the user chose Qt's Wayland platform (QT_QPA_PLATFORM, or -platform
// among the arguments), asks for its X11 platform instead and returns true:
// on native Wayland Qt 6.4 gives no way to read the compositor's keymap, and
// the windows that open beside the pointer or the table cannot be placed;
// XWayland has the compositor's keymap. Call it before the application
// object exists.
bool leaveNativeWayland(int argc, char** argv);

// Whether the chosen Qt platform needs an X display (it cannot start
// without one that answers).
bool needsXDisplay();

}  // namespace glifora
