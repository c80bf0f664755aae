#include "platform/KeyComposer.h"

#include <algorithm>

#include "platform/xkb/ComposeTable.h"

namespace glifora {

struct KeyComposer::Impl {
    QByteArray locale;  // empty: the user's
    bool loaded = false;
    ComposeState state;

    // The table is read at the first key, not when the window opens: most
    // starts never type a dead key.
    xkb_compose_state* stateOnDemand() {
        if (!loaded) {
            loaded = true;
            state = newComposeState(composeTable(locale));
        }
        return state.get();
    }
};

KeyComposer::KeyComposer(const QString& locale) : d(std::make_unique<Impl>()) {
    d->locale = locale.toUtf8();
}

KeyComposer::~KeyComposer() = default;

KeyComposer::Result KeyComposer::feed(std::uint32_t keysym, QString* text) {
    if (!d->stateOnDemand())
        return Result::Pass;
    // Modifier keys neither start nor break a sequence.
    if (xkb_compose_state_feed(d->state.get(), keysym) == XKB_COMPOSE_FEED_IGNORED)
        return Result::Pass;
    switch (xkb_compose_state_get_status(d->state.get())) {
        case XKB_COMPOSE_COMPOSING:
            return Result::Composing;
        case XKB_COMPOSE_COMPOSED: {
            char utf8[64];
            const int n = xkb_compose_state_get_utf8(d->state.get(), utf8, sizeof utf8);
            if (text)
                *text = QString::fromUtf8(utf8, n > 0 ? std::min<int>(n, sizeof utf8 - 1) : 0);
            xkb_compose_state_reset(d->state.get());
            return Result::Composed;
        }
        case XKB_COMPOSE_CANCELLED:
            xkb_compose_state_reset(d->state.get());
            return Result::Cancelled;
        case XKB_COMPOSE_NOTHING:
            break;
    }
    return Result::Pass;
}

void KeyComposer::reset() {
    if (d->state.get())
        xkb_compose_state_reset(d->state.get());
}

}  // namespace glifora
