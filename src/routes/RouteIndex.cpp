/*
 * Builds the RouteIndex of a layout: for each code point that another source types and the layout
 * leaves open, the routes that reach it. Each near source adds its own route. The other layouts,
 * compiled one at a time, add at most one dead-key route and one single-key route per code. Last,
 * each code's routes are sorted by routeRank.
 */
#include "routes/RouteIndex.h"

#include <algorithm>
#include <optional>

#include "platform/RouteKeymaps.h"
#include "routes/LayoutAnswers.h"
#include "routes/TableRoutes.h"

namespace glifora {

const std::vector<Route>& RouteIndex::of(char32_t c) const {
    // A static empty list, so the reference returned for a missing code stays valid.
    static const std::vector<Route> none;
    const auto it = routes.find(c);
    return it == routes.end() ? none : it->second;
}

const Route* RouteIndex::first(char32_t c) const {
    const std::vector<Route>& r = of(c);
    return r.empty() ? nullptr : &r.front();
}

RouteIndex findRouteIndex(const KeyboardLayout& layout, const std::atomic<bool>* cancel) {
    RouteIndex index;
    index.ibusRuns = ibusRunning();
    if (!layout.hasKeymap())
        return index;
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    // Whether the layout itself leaves a code open, asked once per code.
    std::unordered_map<char32_t, bool> openCodes;
    // try_emplace stores false first and asks wantsRoute only on that first visit, so each code
    // costs one question however many sources type it.
    const auto open = [&](char32_t c) {
        const auto [it, added] = openCodes.try_emplace(c, false);
        if (added)
            it->second = wantsRoute(layout, static_cast<int>(c));
        return it->second;
    };
    for (const RouteSource& source : nearSources(layout)) {
        if (cancelled())
            return index;
        for (const char32_t c : source.layout->typedCharacters()) {
            if (!open(c))
                continue;
            if (std::optional<Route> r = routeOn(source, static_cast<int>(c)))
                index.routes[c].push_back(std::move(*r));
        }
    }
    // Other layouts: for each code the first with a single key, and the
    // first with a dead key when it comes earlier.
    struct Found {
        std::optional<Route> dead;
        std::optional<Route> single;
    };
    std::unordered_map<char32_t, Found> found;
    for (const LayoutChoice& choice : layoutsToTry(layout)) {
        if (cancelled())
            return index;
        const RouteSource source = layoutSource(choice, layout.names().model);
        if (!source.layout)
            continue;
        for (const char32_t c : source.layout->typedCharacters()) {
            if (!open(c))
                continue;
            Found& f = found[c];
            // Once a single key is found, later layouts are skipped for this code, and a dead key
            // counts only when found before it. For example, if layout A types é with a dead key
            // and a later layout B with a single key, both are kept, A's first.
            if (f.single)
                continue;
            std::optional<Route> r = routeOn(source, static_cast<int>(c));
            if (!r)
                continue;
            if (!r->sequence)
                f.single = std::move(r);
            else if (!f.dead)
                f.dead = std::move(r);
        }
    }
    for (auto& [c, f] : found) {
        if (!f.dead && !f.single)
            continue;
        std::vector<Route>& routes = index.routes[c];
        if (f.dead)
            routes.push_back(std::move(*f.dead));
        if (f.single)
            routes.push_back(std::move(*f.single));
    }
    // stable_sort keeps the order of insertion (near sources, then dead key, then single key)
    // among routes of equal rank.
    for (auto& [c, routes] : index.routes)
        std::stable_sort(routes.begin(), routes.end(), [](const Route& a, const Route& b) {
            return routeRank(a) < routeRank(b);
        });
    return index;
}

}  // namespace glifora
