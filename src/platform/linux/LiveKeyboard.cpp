#include "platform/linux/LiveKeyboard.h"

#include <xcb/xcb.h>
// xcb's XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

#include <QGuiApplication>
#include <QStringList>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/DisplayCheck.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

namespace glifora {
namespace {

// _XKB_RULES_NAMES on the root window: rules, model, layout, variant and
// options, each ended by a NUL. They say what the server's keymap was last
// made from, or claim to: XWayland keeps "evdev, pc105, us" whatever keymap
// the compositor gives it, so unless the server's name for the keymap's
// symbols confirms them, the keymap's group names have the last word.
KeyboardLayout::Names rulesNames(xcb_connection_t* c, int screenNumber) {
    KeyboardLayout::Names names;
    names.layout.clear();  // unknown until the property tells
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem)
        return names;
    static const char atomName[] = "_XKB_RULES_NAMES";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof atomName - 1, atomName), nullptr);
    if (!atom)
        return names;
    xcb_get_property_reply_t* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, it.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr);
    std::free(atom);
    if (!prop)
        return names;
    const char* data = static_cast<const char*>(xcb_get_property_value(prop));
    const int length = xcb_get_property_value_length(prop);
    QStringList fields;
    for (int start = 0; start < length && fields.size() < 5;) {
        const int len =
            static_cast<int>(strnlen(data + start, static_cast<size_t>(length - start)));
        fields << QString::fromUtf8(data + start, len);
        start += len + 1;
    }
    std::free(prop);
    while (fields.size() < 5) fields << QString();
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

// The name the server keeps for its keymap's symbols ("pc+es+inet(evdev)"),
// empty when it has none.
QString symbolsName(xcb_connection_t* c, std::int32_t device) {
    xcb_xkb_get_names_reply_t* reply =
        xcb_xkb_get_names_reply(c,
                                xcb_xkb_get_names(c, static_cast<xcb_xkb_device_spec_t>(device),
                                                  XCB_XKB_NAME_DETAIL_SYMBOLS),
                                nullptr);
    if (!reply)
        return {};
    xcb_xkb_get_names_value_list_t list{};
    xcb_xkb_get_names_value_list_unpack(xcb_xkb_get_names_value_list(reply), reply->nTypes,
                                        reply->indicators, reply->virtualMods, reply->groupNames,
                                        reply->nKeys, reply->nKeyAliases, reply->nRadioGroups,
                                        reply->which, &list);
    const xcb_atom_t atom = (reply->which & XCB_XKB_NAME_DETAIL_SYMBOLS) ? list.symbolsName : 0;
    std::free(reply);
    if (atom == XCB_ATOM_NONE)
        return {};
    xcb_get_atom_name_reply_t* name =
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (!name)
        return {};
    const QString text =
        QString::fromUtf8(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
    std::free(name);
    return text;
}

// The first bytes of every XKB event.
struct XkbAnyEvent {
    std::uint8_t response_type;
    std::uint8_t xkbType;
};

constexpr std::uint16_t kGroupParts =
    XCB_XKB_STATE_PART_GROUP_STATE | XCB_XKB_STATE_PART_GROUP_BASE |
    XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;

}  // namespace

struct LiveKeyboard::Impl {
    xcb_connection_t* connection = nullptr;  // Qt's or own
    xcb_connection_t* own = nullptr;
    int screen = 0;
    bool triedToConnect = false;
    bool xkbReady = false;
    bool watched = false;  // the server's XKB events reach nativeEventFilter
    std::uint8_t xkbEventBase = 0;
    // The keymap may be read on another thread than Qt's events arrive on:
    // the fields above are read by nativeEventFilter only once connected.
    std::atomic<bool> connected{false};
    std::int32_t device = -1;

    std::shared_ptr<const KeyboardLayout> current;
    std::atomic<bool> keymapStale{true};
    std::atomic<int> group{-1};  // group reported by the last event, -1 when none
    int reads = 0;

    ~Impl() {
        if (own)
            xcb_disconnect(own);
    }

    bool connect() {
        if (triedToConnect)
            return xkbReady;
        triedToConnect = true;
        const bool ready = connectOnce();
        connected.store(true, std::memory_order_release);
        return ready;
    }

    bool connectOnce() {
        auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
            connection = x11->connection();
            screen = 0;
            char* host = nullptr;
            int display = 0;
            if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
                screen = 0;
            std::free(host);
            watched = connection != nullptr;
        } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            own = xcb_connect(nullptr, &screen);
            if (xcb_connection_has_error(own)) {
                xcb_disconnect(own);
                own = nullptr;
            }
            connection = own;
        }
        if (!connection)
            return false;
        std::uint8_t firstEvent = 0;
        xkbReady = xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                               XKB_X11_MIN_MINOR_XKB_VERSION,
                                               XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr,
                                               nullptr, &firstEvent, nullptr) != 0;
        xkbEventBase = firstEvent;
        device = xkbReady ? xkb_x11_get_core_keyboard_device_id(connection) : -1;
        xkbReady = xkbReady && device >= 0;
        return xkbReady;
    }

    std::shared_ptr<const KeyboardLayout> read() {
        ++reads;
        // The server sends the whole keymap: no data file is read, so the
        // context looks for none (without this flag xkbcommon refuses to
        // make a context where the keyboard data folder cannot be read).
        xkb_context* ctx = xkb_context_new(static_cast<xkb_context_flags>(
            XKB_CONTEXT_NO_ENVIRONMENT_NAMES | XKB_CONTEXT_NO_DEFAULT_INCLUDES));
        if (!ctx)
            return nullptr;
        xkb_keymap* keymap =
            xkb_x11_keymap_new_from_device(ctx, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
        int active = 0;
        if (keymap) {
            if (xkb_state* state = xkb_x11_state_new_from_device(keymap, connection, device)) {
                active =
                    static_cast<int>(xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
                xkb_state_unref(state);
            }
        }
        xkb_context_unref(ctx);
        if (!keymap)
            return nullptr;
        // The rules names are the keymap's own when the server's name for
        // its symbols lists them (setxkbmap's keymaps); XWayland's keymap,
        // named "(unnamed)", is named by its groups.
        const KeyboardLayout::Names names = rulesNames(connection, screen);
        const auto source =
            symbolsNameLists(symbolsName(connection, device), names.layout, names.variant)
                ? KeyboardLayout::Impl::NamesSource::Own
                : KeyboardLayout::Impl::NamesSource::Claimed;
        return KeyboardLayout::Impl::adopt(keymap, names, active, source);
    }
};

LiveKeyboard::LiveKeyboard() : d(std::make_unique<Impl>()) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

LiveKeyboard::~LiveKeyboard() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

std::shared_ptr<const KeyboardLayout> LiveKeyboard::layout() {
    if (!d->connect())
        return nullptr;
    // The flags are cleared before the read: an event that arrives during
    // it marks the keymap or group for the next call.
    if (!d->watched || d->keymapStale.exchange(false) || !d->current) {
        d->group = -1;
        d->current = d->read();
    } else if (const int group = d->group; group >= 0 && group != d->current->group()) {
        // Same keymap, another group: no need to ask the server.
        xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(*d->current);
        d->current = KeyboardLayout::Impl::adopt(xkb_keymap_ref(keymap), d->current->names(), group,
                                                 KeyboardLayout::Impl::of(*d->current).source);
    }
    return d->current;
}

bool LiveKeyboard::serverAnswers() {
    return d->connect();
}

int LiveKeyboard::keymapReads() const {
    return d->reads;
}

bool LiveKeyboard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!d->connected.load(std::memory_order_acquire) || !d->watched || !d->xkbReady ||
        eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != d->xkbEventBase)
        return false;
    switch (reinterpret_cast<const XkbAnyEvent*>(event)->xkbType) {
        case XCB_XKB_NEW_KEYBOARD_NOTIFY:
        case XCB_XKB_MAP_NOTIFY:
            d->keymapStale = true;
            break;
        case XCB_XKB_STATE_NOTIFY: {
            const auto* state = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
            if (state->changed & kGroupParts)
                d->group = state->group;
            break;
        }
        default:
            break;
    }
    return false;  // Qt reads the same events for its own keymap
}

bool xDisplayReachable(QString* why) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        if (why)
            *why = QStringLiteral("no X display: DISPLAY is not set");
        return false;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool ok = c && !xcb_connection_has_error(c);
    xcb_disconnect(c);
    if (!ok && why)
        *why =
            QStringLiteral("cannot open the X display \"%1\"").arg(QString::fromLocal8Bit(display));
    return ok;
}

}  // namespace glifora
