#pragma once

class QWindow;

namespace glifora {

// Makes the window manager show no title for a created window. Qt writes the
// application's name for an empty title, so under X11 the window's
// _NET_WM_NAME and WM_NAME are emptied again; elsewhere nothing is done.
void showNoTitle(QWindow* window);

}  // namespace glifora
