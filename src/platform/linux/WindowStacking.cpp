#include "platform/WindowStacking.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>

namespace glifora {

namespace {

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name, std::uint16_t length) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, length, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void keepAboveWhenMapped(QWindow* window) {
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    static const char netWmState[] = "_NET_WM_STATE";
    static const char above[] = "_NET_WM_STATE_ABOVE";
    const xcb_atom_t state = atomNamed(c, netWmState, sizeof netWmState - 1);
    const xcb_atom_t aboveAtom = atomNamed(c, above, sizeof above - 1);
    if (state == XCB_ATOM_NONE || aboveAtom == XCB_ATOM_NONE)
        return;
    // Qt merges its own states with those the property holds when it maps
    // the window.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &aboveAtom);
    xcb_flush(c);
}

}  // namespace glifora
