/*
 * Finds other ways to type the characters the active layout cannot type: another group of the same
 * keymap, a Compose key added to the layout, or another layout. wantsRoute picks the codes worth a
 * search, groupSources and nearSources build the cheap sources, and routeOn asks a source for one
 * code. findTableRoutes fills one slot for each code from 0 to 255, shrinking a list of open codes
 * as they get routes and checking a cancel flag between sources. everyRoute collects every route
 * of one code, sorted by routeRank.
 */
#include "routes/TableRoutes.h"

#include <algorithm>

#include "platform/RouteKeymaps.h"
#include "routes/LayoutAnswers.h"
#include "rules/KeyColumnStrokes.h"

namespace glifora {
namespace {

// Rejects the C0 controls below 0x20, DEL and the C1 controls 0x80–0x9F; every other non-negative
// code passes, so 0xA0 counts as printable.
bool printable(int code) {
    return code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0);
}

}  // namespace

// A code wants a route only when it is printable, passes isCharacterCode and keyColumnStrokes
// returns no strokes for it on this layout.
bool wantsRoute(const KeyboardLayout& layout, int code) {
    return printable(code) && isCharacterCode(code) &&
           keyColumnStrokes(layout, code, true).strokes.empty();
}

std::vector<RouteSource> groupSources(const KeyboardLayout& layout) {
    std::vector<RouteSource> sources;
    // Without a keymap there are no groups, so the list stays empty.
    if (!layout.hasKeymap())
        return sources;
    const int groups = groupCount(layout);
    for (int g = 0; g < groups; ++g) {
        // The active group is skipped, since it is the layout being searched for.
        if (g == layout.group())
            continue;
        RouteSource s;
        s.kind = RouteKind::Group;
        s.layout = layoutInGroup(layout, g);
        // A group whose layout cannot be built is dropped, so every returned source has a layout.
        if (!s.layout)
            continue;
        s.choice = {s.layout->layoutName(), s.layout->variantName()};
        s.name = {layoutDescription(s.choice, true), layoutDescription(s.choice, false)};
        const std::vector<std::uint16_t> keys = groupSwitchKeys(layout, g);
        s.switchText = {groupSwitchText(layout, keys, true), groupSwitchText(layout, keys, false)};
        sources.push_back(std::move(s));
    }
    return sources;
}

std::vector<RouteSource> nearSources(const KeyboardLayout& layout) {
    std::vector<RouteSource> sources = groupSources(layout);
    // The Compose source is added only for a keymap without a Compose key, and only when
    // layoutWithComposeKey can build it.
    if (layout.hasKeymap() && !hasComposeKey(layout)) {
        RouteSource s;
        s.kind = RouteKind::Compose;
        s.layout = layoutWithComposeKey(layout);
        if (s.layout)
            sources.push_back(std::move(s));
    }
    return sources;
}

// A slot stays empty for each code that is not open, and for each open code that no pass routes.
// For example, if layout A offers a dead key for a code and layout B offers a single key, B's
// route replaces A's and closes the code, so later layouts are not asked about it.
TableRoutes findTableRoutes(const KeyboardLayout& layout, const std::atomic<bool>* cancel) {
    TableRoutes found;
    std::vector<int> open;
    for (int code = 0; code < 256; ++code) {
        if (wantsRoute(layout, code))
            open.push_back(code);
    }
    // A null cancel pointer makes the search uncancellable.
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    for (const RouteSource& source : groupSources(layout)) {
        // Cancelling between sources returns the slots found so far; the rest stay empty.
        if (cancelled())
            return found;
        // Each open code is written, even as empty, and it leaves the list once a group route
        // fills it.
        std::erase_if(open, [&](int code) {
            auto& slot = found[static_cast<std::size_t>(code)];
            slot = routeOn(source, code);
            return slot.has_value();
        });
    }
    // The Compose routes from the cache when a start before found them.
    if (!open.empty() && !cancelled() && !hasComposeKey(layout)) {
        // When composeAnswers gives nothing, the open codes go straight on to the other layouts.
        if (const auto compose = composeAnswers(layout)) {
            std::erase_if(open, [&](int code) {
                auto& slot = found[static_cast<std::size_t>(code)];
                slot = compose->routes[static_cast<std::size_t>(code)];
                return slot.has_value();
            });
        }
    }
    // A dead key of an earlier layout waits for a single key of a later one.
    for (const LayoutChoice& choice : layoutsToTry(layout)) {
        if (open.empty() || cancelled())
            break;
        const std::shared_ptr<const LayoutAnswers> answers =
            layoutAnswers(choice, layout.names().model);
        if (!answers)
            continue;
        std::erase_if(open, [&](int code) {
            const auto& offered = answers->routes[static_cast<std::size_t>(code)];
            auto& slot = found[static_cast<std::size_t>(code)];
            // An offered route takes the slot when the slot is empty, or when it replaces a
            // sequence with a single key; a later sequence never replaces an earlier one.
            if (offered && (!slot || (slot->sequence && !offered->sequence)))
                slot = offered;
            // Only a single key closes a code; a code held by a sequence stays open for the
            // layouts after it.
            return slot && !slot->sequence;
        });
    }
    return found;
}

// Takes any code point, asks the near sources, including Compose, through routeOn, and then adds
// at most two routes from the other layouts.
std::vector<Route> everyRoute(const KeyboardLayout& layout, int code) {
    std::vector<Route> routes;
    if (!wantsRoute(layout, code))
        return routes;
    for (const RouteSource& source : nearSources(layout)) {
        if (std::optional<Route> r = routeOn(source, code))
            routes.push_back(std::move(*r));
    }
    // Other layouts: the first with a single key, and the first with a dead
    // key when it comes earlier.
    std::optional<Route> single, dead;
    for (const LayoutChoice& choice : layoutsToTry(layout)) {
        std::optional<Route> r;
        // Stored answers are indexed only for codes from 0 to 255, so higher codes are asked of a
        // layout source built for each choice.
        if (code <= 255) {
            const auto answers = layoutAnswers(choice, layout.names().model);
            if (answers)
                r = answers->routes[static_cast<std::size_t>(code)];
        } else {
            r = routeOn(layoutSource(choice, layout.names().model), code);
        }
        if (!r)
            continue;
        // A single key ends the loop. A dead key is kept only when it is the first one found, so
        // dead is set only when it came from a layout before the single key's.
        if (!r->sequence) {
            single = std::move(r);
            break;
        }
        if (!dead)
            dead = std::move(r);
    }
    // The dead key goes in before the single key, and stable_sort keeps that order, and the order
    // of the sources, among routes of equal rank.
    if (dead)
        routes.push_back(std::move(*dead));
    if (single)
        routes.push_back(std::move(*single));
    std::stable_sort(routes.begin(), routes.end(),
                     [](const Route& a, const Route& b) { return routeRank(a) < routeRank(b); });
    return routes;
}

}  // namespace glifora
