#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "rules/Routes.h"

namespace glifora {

// The first route of each code 0 to 255 that a key cell may show (a group,
// Compose or another layout; never the Unicode input); none for the codes
// the layout itself types and for the control characters.
using TableRoutes = std::array<std::optional<Route>, 256>;

// Whether a code (any code point) may have a route: a printable one that
// the layout types neither with a key nor with a sequence; never a control
// character, whose Ctrl+ key the layout's own column names.
bool wantsRoute(const KeyboardLayout& layout, int code);

// The other groups of the layout's keymap as sources, with the keys that
// switch to each.
std::vector<RouteSource> groupSources(const KeyboardLayout& layout);

// The sources of the active layout that cost little: its keymap's other
// groups, then the layout with a Compose key when it has none.
std::vector<RouteSource> nearSources(const KeyboardLayout& layout);

// Finds the table's routes: the near sources first, then the other layouts
// (layoutsToTry) one after the other until every open code has a single key,
// each code taking the first layout with a single key, else the first with
// a dead key. Stops early, with what it has, when `cancel` turns true.
TableRoutes findTableRoutes(const KeyboardLayout& layout,
                            const std::atomic<bool>* cancel = nullptr);

// Every route of a code (any code point) but the Unicode input, the first
// of each source that has one, in the order of routeRank and then of the
// sources: what the Find window's details list.
std::vector<Route> everyRoute(const KeyboardLayout& layout, int code);

}  // namespace glifora
