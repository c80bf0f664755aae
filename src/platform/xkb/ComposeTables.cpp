/*
 * Loads an xkbcommon compose table for each locale on its first request and keeps it for the rest
 * of the process in one map guarded by one mutex. Callers get a raw pointer that the map owns. The
 * locale is used exactly as given, so callers that want the user's table pass userComposeLocale().
 */
#include "platform/xkb/ComposeTables.h"

#include <xkbcommon/xkbcommon-compose.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace glifora {
namespace {

struct TableDeleter {
    void operator()(xkb_compose_table* t) const { xkb_compose_table_unref(t); }
};

xkb_compose_table* load(const QByteArray& locale) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return nullptr;
    // A locale without a compose file is expected; the fallback below
    // covers it, so xkbcommon need not complain on stderr.
    xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
    xkb_compose_table* table = xkb_compose_table_new_from_locale(context, locale.constData(),
                                                                 XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (!table)
        table = xkb_compose_table_new_from_locale(context, "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
    xkb_context_unref(context);  // the table keeps its own reference
    return table;
}

}  // namespace

// The first of the three variables that is set and not empty wins: with LC_ALL and LC_CTYPE unset
// and LANG=de_DE.UTF-8, the answer is de_DE.UTF-8.
QByteArray userComposeLocale() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return "C";
}

xkb_compose_table* composeTable(const QByteArray& locale) {
    static std::mutex mutex;
    // A locale whose load failed keeps a null entry, so it is never parsed again.
    static std::map<QByteArray, std::unique_ptr<xkb_compose_table, TableDeleter>> tables;
    const std::lock_guard lock(mutex);
    auto it = tables.find(locale);
    if (it == tables.end())
        it = tables.emplace(locale, load(locale)).first;
    return it->second.get();
}

}  // namespace glifora
