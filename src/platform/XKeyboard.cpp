/*
 * Reads the running X server's keyboard. liveXKeyboardLayout opens a connection on $DISPLAY and
 * sets up the XKB extension. It then compiles the core keyboard's keymap through xkbcommon-x11,
 * reads its effective group, and hands keymap, group and the root window's _XKB_RULES_NAMES to
 * KeyboardLayout::adopt. xDisplayReachable only opens a connection and closes it again. Each call
 * makes its own connection and closes it before it returns.
 */
#include "platform/XKeyboard.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>
#include <cstring>

namespace glifora {
namespace {

// Holds one xcb connection for the scope of one call; screen receives the screen number that
// xcb_connect reports for $DISPLAY.
struct Connection {
    xcb_connection_t* c = nullptr;
    int screen = 0;
    Connection() { c = xcb_connect(nullptr, &screen); }
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return c && !xcb_connection_has_error(c); }
};

// _XKB_RULES_NAMES on the root window: rules, model, layout, variant and
// options, each ended by a NUL.
KeyboardLayout::Names rulesNames(xcb_connection_t* c, int screenNumber) {
    KeyboardLayout::Names names;
    // Cleared so that a property without a layout field, or with an empty one, leaves the layout
    // empty rather than at Names' starting value.
    names.layout.clear();  // unknown until the property tells
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // Walks the root list to the connection's screen; a screen number past the list leaves it.rem
    // at 0, and the names are returned as they stand.
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem)
        return names;
    static const char atomName[] = "_XKB_RULES_NAMES";
    // only_if_exists is 1, so asking never creates the atom on the server.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof atomName - 1, atomName), nullptr);
    if (!atom)
        return names;
    // Reads at most 1024 four-byte units (4096 bytes) of type STRING, without deleting the
    // property.
    xcb_get_property_reply_t* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, it.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr);
    std::free(atom);
    if (!prop)
        return names;
    const char* data = static_cast<const char*>(xcb_get_property_value(prop));
    const int length = xcb_get_property_value_length(prop);
    QStringList fields;
    // Splits on NULs, at most five fields; strnlen is bounded by the bytes left, so a last field
    // without its NUL ends at the property's end. E.g. "evdev\0pc105\0us,de\0\0\0" (20 bytes)
    // gives evdev, pc105, us,de and two empty fields.
    for (int start = 0; start < length && fields.size() < 5;) {
        const int len =
            static_cast<int>(strnlen(data + start, static_cast<size_t>(length - start)));
        fields << QString::fromUtf8(data + start, len);
        start += len + 1;
    }
    std::free(prop);
    while (fields.size() < 5) fields << QString();
    // An empty rules, model or layout keeps Names' value, while variant and options are taken even
    // when empty.
    if (!fields[0].isEmpty())
        names.rules = fields[0];
    if (!fields[1].isEmpty())
        names.model = fields[1];
    if (!fields[2].isEmpty())
        names.layout = fields[2];
    names.variant = fields[3];
    names.options = fields[4];
    return names;
}

}  // namespace

std::unique_ptr<KeyboardLayout> liveXKeyboardLayout() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    Connection x;
    if (!x.ok())
        return nullptr;
    // Fails when the server has no XKB, or a version older than the one xkbcommon-x11 needs.
    if (!xkb_x11_setup_xkb_extension(
            x.c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(x.c);
    if (device < 0)
        return nullptr;
    // NO_ENVIRONMENT_NAMES keeps XKB_DEFAULT_* variables out of the context; the keymap itself
    // comes from the server.
    xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!ctx)
        return nullptr;
    xkb_keymap* keymap =
        xkb_x11_keymap_new_from_device(ctx, x.c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // Group stays 0 when the keymap or its state cannot be read; a null keymap is still passed on
    // to adopt.
    int group = 0;
    if (keymap) {
        if (xkb_state* state = xkb_x11_state_new_from_device(keymap, x.c, device)) {
            group = static_cast<int>(xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
            xkb_state_unref(state);
        }
    }
    // The keymap keeps its own reference to the context, so dropping this one does not free the
    // context while the keymap lives.
    xkb_context_unref(ctx);
    // rulesNames runs on the same connection before x is destroyed at return.
    return KeyboardLayout::adopt(keymap, rulesNames(x.c, x.screen), group);
}

bool xDisplayReachable(QString* why) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        if (why)
            *why = QStringLiteral("no X display: DISPLAY is not set");
        return false;
    }
    Connection x;
    // Only the connection is tried: a display that answers here may still lack XKB, which
    // liveXKeyboardLayout checks.
    if (!x.ok()) {
        if (why)
            *why = QStringLiteral("cannot open the X display \"%1\"")
                       .arg(QString::fromLocal8Bit(display));
        return false;
    }
    return true;
}

}  // namespace glifora
