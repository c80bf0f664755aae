/*
 * Finds Qt's own X connection, which is null off the X11 platform, and turns names into atoms over
 * it, each name costing one blocking round trip to the server.
 */
#include "platform/linux/QtX11Connection.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

namespace glifora {

xcb_connection_t* qtX11Connection() {
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* c, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    // With only_if_exists set to 0, the server creates an atom that does not exist yet, so NONE
    // here means that no reply came.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace glifora
