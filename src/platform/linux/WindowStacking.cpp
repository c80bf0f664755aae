#include "platform/WindowStacking.h"

#include <QWindow>

#include "platform/linux/QtX11Connection.h"

namespace glifora {

void keepAboveWhenMapped(QWindow* window) {
    xcb_connection_t* c = qtX11Connection();
    if (!window || !c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atomNamed(c, "_NET_WM_STATE");
    const xcb_atom_t aboveAtom = atomNamed(c, "_NET_WM_STATE_ABOVE");
    if (state == XCB_ATOM_NONE || aboveAtom == XCB_ATOM_NONE)
        return;
    // Qt merges its own states with those the property holds when it maps
    // the window.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &aboveAtom);
    xcb_flush(c);
}

}  // namespace glifora
