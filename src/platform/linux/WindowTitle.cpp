/*
 * Blanks a window's title on X11 by writing both title properties empty, and does nothing when Qt
 * has no X connection.
 */
#include "platform/WindowTitle.h"

#include <QWindow>

#include "platform/linux/QtX11Connection.h"

namespace glifora {

void showNoTitle(QWindow* window) {
    xcb_connection_t* c = qtX11Connection();
    if (!window || !c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t name = atomNamed(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomNamed(c, "UTF8_STRING");
    // The empty UTF-8 title needs both looked-up atoms; the legacy WM_NAME uses predefined atoms
    // and is written in every case.
    if (name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
}

}  // namespace glifora
