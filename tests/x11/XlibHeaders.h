#pragma once

// Xlib, XKB and XTest for the tests that drive the X server directly. Xlib's
// macros (KeyPress, None, Bool...) would clash with Qt's names: include this
// after every Qt header.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#undef KeyPress
#undef KeyRelease
#undef None
#undef Bool
#undef Status

namespace glifora::test {

// A connection of the test's own to the X server, for typing through XTest;
// null when the server cannot be opened or has no XTest.
inline Display* openXTestDisplay() {
    Display* display = XOpenDisplay(nullptr);
    int event, error, major, minor;
    if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    return display;
}

}  // namespace glifora::test
