#pragma once

class QWindow;

namespace glifora {

// Asks the window manager to keep a created window that is not mapped yet
// above the others, as a window that stays on top, from the moment it maps
// it, without changing the window's Qt flags (changing those makes Qt
// replace the native window when it is next shown). Under X11 the window's
// _NET_WM_STATE gains _NET_WM_STATE_ABOVE, which Qt keeps when it maps the
// window; elsewhere nothing is done.
void keepAboveWhenMapped(QWindow* window);

}  // namespace glifora
