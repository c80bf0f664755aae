#include "platform/KeyComposer.h"

#include <xkbcommon/xkbcommon-compose.h>

#include <algorithm>

#include "platform/xkb/ComposeTables.h"

namespace glifora {

struct KeyComposer::Impl {
    QByteArray locale;
    bool loaded = false;
    xkb_compose_state* state = nullptr;

    ~Impl() { xkb_compose_state_unref(state); }

    // The table is read at the first key, not when the window opens: most
    // starts never type a dead key.
    xkb_compose_state* stateOnDemand() {
        if (!loaded) {
            loaded = true;
            if (xkb_compose_table* table = composeTable(locale))
                state = xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS);
        }
        return state;
    }
};

KeyComposer::KeyComposer(const QString& locale) : d(std::make_unique<Impl>()) {
    d->locale = locale.isEmpty() ? userComposeLocale() : locale.toUtf8();
}

KeyComposer::~KeyComposer() = default;

KeyComposer::Result KeyComposer::feed(std::uint32_t keysym, QString* text) {
    if (!d->stateOnDemand())
        return Result::Pass;
    // Modifier keys neither start nor break a sequence.
    if (xkb_compose_state_feed(d->state, keysym) == XKB_COMPOSE_FEED_IGNORED)
        return Result::Pass;
    switch (xkb_compose_state_get_status(d->state)) {
        case XKB_COMPOSE_COMPOSING:
            return Result::Composing;
        case XKB_COMPOSE_COMPOSED: {
            char utf8[64];
            const int n = xkb_compose_state_get_utf8(d->state, utf8, sizeof utf8);
            if (text)
                *text = QString::fromUtf8(utf8, n > 0 ? std::min<int>(n, sizeof utf8 - 1) : 0);
            xkb_compose_state_reset(d->state);
            return Result::Composed;
        }
        case XKB_COMPOSE_CANCELLED:
            xkb_compose_state_reset(d->state);
            return Result::Cancelled;
        case XKB_COMPOSE_NOTHING:
            break;
    }
    return Result::Pass;
}

void KeyComposer::reset() {
    if (d->state)
        xkb_compose_state_reset(d->state);
}

}  // namespace glifora
