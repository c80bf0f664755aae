#pragma once

// The keyboard's drawing as the X server's XKB geometry describes it.

#include "platform/KeyboardGeometry.h"

struct _XkbGeometry;  // libX11's XkbGeometryRec

namespace glifora {

// The keys of an XKB geometry with absolute outlines in millimetres: each
// section's rows and keys placed, the section's rotation applied. Doodads
// and overlays are left out.
KeyboardGeometry keyboardGeometryOf(const _XkbGeometry& geometry);

// The geometry the X server reports for the core keyboard, read over Qt's
// own Xlib display; empty when Qt is not on xcb or the server reports none.
KeyboardGeometry serverKeyboardGeometry();

}  // namespace glifora
