#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace glifora {

// Qt's own connection to the X server; null on another platform.
xcb_connection_t* qtX11Connection();

// The atom of a name, XCB_ATOM_NONE when the server gives none.
xcb_atom_t atomNamed(xcb_connection_t* c, std::string_view name);

}  // namespace glifora
