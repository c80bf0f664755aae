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
