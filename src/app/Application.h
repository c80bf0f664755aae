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

// Whether the chosen Qt platform needs an X display (it cannot start
// without one that answers).
bool needsXDisplay();

}  // namespace glifora
