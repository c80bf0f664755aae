#pragma once

#include <QApplication>
#include <functional>

#include "platform/DisplayCheck.h"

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

// Whether the chosen Qt platform needs an X display.
bool needsXDisplay();
// Whether the chosen Qt platform can start; the reason in *why when not.
// xReachable answers whether the X display answers, when one is needed.
bool displayAvailable(QString* why,
                      const std::function<bool(QString*)>& xReachable = xDisplayReachable);

}  // namespace glifora
