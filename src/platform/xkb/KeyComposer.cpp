#include "platform/KeyComposer.h"

#include <xkbcommon/xkbcommon-compose.h>

#include <algorithm>
#include <cstdlib>

namespace glifora {
namespace {

// The locale whose compose table the user expects: LC_ALL, LC_CTYPE, LANG.
QByteArray userLocale() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return "C";
}

}  // namespace

struct KeyComposer::Impl {
    xkb_context* context = nullptr;
    xkb_compose_table* table = nullptr;
    xkb_compose_state* state = nullptr;

    ~Impl() {
        xkb_compose_state_unref(state);
        xkb_compose_table_unref(table);
        xkb_context_unref(context);
    }
};

KeyComposer::KeyComposer(const QString& locale) : d(std::make_unique<Impl>()) {
    d->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!d->context)
        return;
    // A locale without a compose file is expected; the fallback below
    // covers it, so xkbcommon need not complain on stderr.
    xkb_context_set_log_level(d->context, XKB_LOG_LEVEL_CRITICAL);
    const QByteArray wanted = locale.isEmpty() ? userLocale() : locale.toUtf8();
    d->table = xkb_compose_table_new_from_locale(d->context, wanted.constData(),
                                                 XKB_COMPOSE_COMPILE_NO_FLAGS);
    // A locale without a table of its own (or not installed) still gets
    // the dead keys of the C table.
    if (!d->table)
        d->table = xkb_compose_table_new_from_locale(d->context, "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (d->table)
        d->state = xkb_compose_state_new(d->table, XKB_COMPOSE_STATE_NO_FLAGS);
}

KeyComposer::~KeyComposer() = default;

KeyComposer::Result KeyComposer::feed(std::uint32_t keysym, QString* text) {
    if (!d->state)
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
