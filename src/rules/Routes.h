#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "platform/RouteKeymaps.h"

namespace glifora {

// Another way to type a character that the active layout types neither
// with a key nor with a sequence, in the order they are offered.
enum class RouteKind {
    Group = 0,    // another group of the active keymap, and the keys that switch to it
    Compose = 1,  // the active layout with a Compose key turned on
    Layout = 2,   // another layout: a variant, one of the same language, English (US)
    Unicode = 3,  // Ctrl+Shift+U and the code, in GTK programs and with IBus
};

// The version of the rules that write what a route says: the key column's
// words for keys (rules/KeyTexts), the routes themselves (rules/Routes) and
// their sentences (rules/RouteTexts), with the lines the route caches keep
// them in (src/routes/). Cached answers of another version are found anew.
// One more at every change to any of them that changes a route's keys,
// sentence, strokes or order, or the cache lines; tests/tst_routecache
// checks that a cache of another version is not read.
inline constexpr int RouteRulesVersion = 2;

// A text in both languages, made once for each.
struct RouteText {
    QString spanish;
    QString english;
    const QString& in(bool inSpanish) const { return inSpanish ? spanish : english; }
    bool operator==(const RouteText&) const = default;
};

// A keymap a route is pressed on.
struct RouteSource {
    RouteKind kind = RouteKind::Layout;
    // The keymap in the group its keys are pressed in: another group of the
    // active keymap, the active layout with a Compose key, another layout.
    std::shared_ptr<const KeyboardLayout> layout;
    // Group and Layout: the layout's rules names and registry description.
    LayoutChoice choice;
    RouteText name;
    // Group: how to switch to it from the active group, in the key column's
    // words ("Alt+ Mayús"), or the desktop's switcher.
    RouteText switchText;
};

struct Route {
    RouteKind kind = RouteKind::Unicode;
    // The keys as the key column writes them on the route's own keymap
    // ("AltGr+ E", "Componer, ', E", "A").
    RouteText keys;
    // The route in words, for tips, screen readers and the status bar.
    RouteText sentence;
    // The strokes on the route's keymap, as keyColumnStrokes gives them;
    // empty for the Unicode input.
    std::vector<std::uint16_t> strokes;
    bool sequence = false;  // several strokes one after the other
    // Group and Layout: the layout, and the group within the active keymap.
    LayoutChoice choice;
    int group = 0;

    bool operator==(const Route&) const = default;
};

// The name of a switch to another group: the first of the active layout's
// keys that switch to it (groupSwitchKeys), written as the key column
// writes a key but with the key's name in the interface language, as the
// modifier words are ("Alt+ Mayús"); or the desktop's layout switcher when
// there are none.
QString groupSwitchText(const KeyboardLayout& active, const std::vector<std::uint16_t>& keys,
                        bool spanish);

// The route a source gives a code (any code point), by the key column's
// own rule on the source's keymap: a key or a dead-key sequence of another
// group or layout, a Compose sequence of the Compose source. None when the
// source does not type it that way.
std::optional<Route> routeOn(const RouteSource& source, int code);

// The Unicode input of a code, always possible.
Route unicodeRoute(int code, bool ibusRuns);

// Order among routes: groups, then Compose, then other layouts with a
// single key, then other layouts with a dead key, then the Unicode input.
int routeRank(const Route& route);
// The first route of greatest rank, routes in the order their sources were
// tried; null when there is none.
const Route* firstRoute(const std::vector<Route>& routes);

// The Find window's rank of a character the layout does not type, after the
// ranks of what it types (0 to 2): 3 when its first route is another group,
// 4 the Compose key, 5 another layout, 6 when it has none.
int searchRankOf(const Route* first);

// What a key cell shows for a route: the route's mark, then its keys.
QString routeCellText(const Route& route, bool spanish);

}  // namespace glifora
