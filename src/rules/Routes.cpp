/*
 * Turns a keymap source into a route whose keys and sentence are written in both languages, makes
 * the Unicode-input route, and orders routes. routeOn asks for the key column's strokes on the
 * source's keymap and writes keys and a sentence from the RouteTexts pieces. firstRoute then picks
 * the route a character shows, and searchRankOf places that choice in the Find window's order.
 */
#include "rules/Routes.h"

#include <functional>

#include "rules/KeyColumnStrokes.h"
#include "rules/KeyTexts.h"
#include "rules/RouteTexts.h"
#include "rules/SequenceTexts.h"

namespace glifora {
namespace {

RouteText bothLanguages(const std::function<QString(bool)>& text) {
    // The Spanish text is made first, then the English, matching RouteText's field order.
    return {text(true), text(false)};
}

}  // namespace

QString groupSwitchText(const KeyboardLayout& active, const std::vector<std::uint16_t>& keys,
                        bool spanish) {
    if (keys.empty())
        return desktopSwitcherText(spanish);
    // Modifier keys mostly, named as the modifier words are: in the
    // interface language.
    const std::uint16_t key = keys.front();
    // The low byte of the first switching key is passed to keyCap to get the cap that is named.
    return keyColumnText(
        key, keyCapName(active.keyCap(static_cast<std::uint8_t>(key & 0xFF)), spanish), spanish);
}

std::optional<Route> routeOn(const RouteSource& source, int code) {
    // A null layout, or a code that is not a character, gives no route.
    if (!source.layout || !isCharacterCode(code))
        return std::nullopt;
    const KeyboardLayout& layout = *source.layout;
    const KeyColumnStrokes column = keyColumnStrokes(layout, code, true);
    if (column.strokes.empty())
        return std::nullopt;
    // Compose sequences belong to the Compose source alone: elsewhere they
    // need a key the user has not got.
    if (column.compose != (source.kind == RouteKind::Compose))
        return std::nullopt;
    Route route;
    route.kind = source.kind;
    route.strokes = column.strokes;
    route.sequence = column.sequence;
    route.choice = source.choice;
    route.group = layout.group();
    route.keys =
        bothLanguages([&](bool spanish) { return keyCell(layout, code, spanish, true).text; });
    // The sentence reads route.keys, so the keys must be set before this runs.
    route.sentence = bothLanguages([&](bool spanish) {
        const QString& keys = route.keys.in(spanish);
        switch (source.kind) {
            case RouteKind::Group:
                return groupRouteSentence(source.name.in(spanish), source.switchText.in(spanish),
                                          keys, spanish);
            case RouteKind::Compose:
                return composeRouteSentence(keys, spanish);
            case RouteKind::Layout:
            case RouteKind::Unicode:
                break;
        }
        // Layout routes, and any source marked Unicode, fall through to the layout sentence.
        return layoutRouteSentence(source.name.in(spanish), keys, spanish);
    });
    return route;
}

Route unicodeRoute(int code, bool ibusRuns) {
    Route route;
    route.kind = RouteKind::Unicode;
    if (!isCharacterCode(code))
        return route;
    route.sequence = true;
    route.keys = bothLanguages(
        [&](bool spanish) { return unicodeRouteKeys(static_cast<char32_t>(code), spanish); });
    route.sentence = bothLanguages([&](bool spanish) {
        return unicodeRouteSentence(route.keys.in(spanish), ibusRuns, spanish);
    });
    return route;
}

int routeRank(const Route& route) {
    switch (route.kind) {
        case RouteKind::Group:
            return 0;
        case RouteKind::Compose:
            return 1;
        case RouteKind::Layout:
            // On another layout, a single key ranks before a dead-key sequence.
            return route.sequence ? 3 : 2;
        case RouteKind::Unicode:
            break;
    }
    return 4;
}

const Route* firstRoute(const std::vector<Route>& routes) {
    const Route* first = nullptr;
    for (const Route& r : routes) {
        // Lower numbers come first, and the strict < keeps the earliest route among equal ranks.
        if (!first || routeRank(r) < routeRank(*first))
            first = &r;
    }
    return first;
}

int searchRankOf(const Route* first) {
    if (!first)
        return 6;
    // Unicode-input routes get 6, the same as having no route.
    switch (first->kind) {
        case RouteKind::Group:
            return 3;
        case RouteKind::Compose:
            return 4;
        case RouteKind::Layout:
            return 5;
        case RouteKind::Unicode:
            break;
    }
    return 6;
}

QString routeCellText(const Route& route, bool spanish) {
    return routeMark() + route.keys.in(spanish);
}

}  // namespace glifora
