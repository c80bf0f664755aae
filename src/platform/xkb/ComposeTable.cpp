#include "platform/xkb/ComposeTable.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace glifora {
namespace {

std::mutex& tableLock() {
    static std::mutex lock;
    return lock;
}

xkb_compose_table* loadTable(const QByteArray& locale) {
    // Compose files live in the X locale folder, not among the keyboard
    // data files: the context needs no include path, and so does not fail
    // where the keyboard data folder cannot be read.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES);
    if (!context)
        return nullptr;
    // A locale without a compose file is expected; the fallback below
    // covers it, so xkbcommon need not complain on stderr.
    xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
    xkb_compose_table* table = xkb_compose_table_new_from_locale(context, locale.constData(),
                                                                 XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (!table)
        table = xkb_compose_table_new_from_locale(context, "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
    // The table keeps its own reference to the context.
    xkb_context_unref(context);
    return table;
}

}  // namespace

QByteArray userComposeLocale() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return "C";
}

std::shared_ptr<xkb_compose_table> composeTable(const QByteArray& locale) {
    const QByteArray wanted = locale.isEmpty() ? userComposeLocale() : locale;
    const std::lock_guard hold(tableLock());
    static std::map<QByteArray, std::shared_ptr<xkb_compose_table>> loaded;
    auto it = loaded.find(wanted);
    if (it == loaded.end()) {
        xkb_compose_table* table = loadTable(wanted);
        std::shared_ptr<xkb_compose_table> shared;
        if (table)
            shared.reset(table, xkb_compose_table_unref);
        it = loaded.emplace(wanted, std::move(shared)).first;
    }
    return it->second;
}

void ComposeStateDeleter::operator()(xkb_compose_state* state) const {
    const std::lock_guard hold(tableLock());
    xkb_compose_state_unref(state);
}

ComposeState newComposeState(const std::shared_ptr<xkb_compose_table>& table) {
    if (!table)
        return nullptr;
    const std::lock_guard hold(tableLock());
    return ComposeState(xkb_compose_state_new(table.get(), XKB_COMPOSE_STATE_NO_FLAGS));
}

}  // namespace glifora
