#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "rules/Routes.h"

namespace glifora {

// Every route of every code point that another source types and the layout
// does not: what the Find window ranks, shows in its keys column and lists
// in its details. Each code's routes are everyRoute's, in its order.
struct RouteIndex {
    std::unordered_map<char32_t, std::vector<Route>> routes;
    // Whether IBus ran when the index was made, for the Unicode input's
    // sentence.
    bool ibusRuns = false;

    // The routes of a code; empty when it has none (the layout types it, or
    // nothing but the Unicode input does).
    const std::vector<Route>& of(char32_t c) const;
    // The first route of a code, null when it has none.
    const Route* first(char32_t c) const;
};

// Finds the index: each source's every typed code point (typedCharacters)
// pressed as the key column writes it. The near sources (groups, Compose)
// each give their route; the other layouts (layoutsToTry), compiled one
// after the other, the first with a single key and a dead key of an earlier
// one. Stops early, with what it has, when `cancel` turns true.
RouteIndex findRouteIndex(const KeyboardLayout& layout, const std::atomic<bool>* cancel = nullptr);

}  // namespace glifora
