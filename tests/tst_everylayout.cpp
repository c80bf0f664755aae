// Every layout and variant that the keyboard registry lists, and a few
// multi-layout setups and options: the key column of each is built whole,
// every key it names really types its code when pressed on a fresh state,
// every code that one key types has a text, and the table and the Find
// window give the same keys for codes 0 to 255.
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>
#include <xkbcommon/xkbregistry.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "PressedKeys.h"
#include "find/FindResultsModel.h"
#include "find/GlyphCoverage.h"
#include "platform/KeyboardLayout.h"
#include "platform/RouteKeymaps.h"
#include "platform/test/TestPlatform.h"
#include "platform/xkb/ComposeTable.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "routes/RouteIndex.h"
#include "routes/TableRoutes.h"
#include "rules/CharacterIndex.h"
#include "rules/ClipboardText.h"
#include "rules/KeyRank.h"
#include "rules/KeyTexts.h"
#include "rules/RouteTexts.h"
#include "rules/RowTexts.h"
#include "rules/SequenceTexts.h"
#include "table/CharacterTable.h"
#include "table/StringGrid.h"

using namespace glifora;
using namespace glifora::test;

namespace {

constexpr std::uint16_t kNoKey = 0xFFFF;

struct RegistryDeleter {
    void operator()(rxkb_context* c) const { rxkb_context_unref(c); }
};

// What one layout gave.
struct LayoutCounts {
    int texts = 0;       // codes with a key text
    int withoutKey = 0;  // codes no single key types
    int sequences = 0;   // of those, codes typed by a dead-key or Compose sequence
    int typed = 0;       // code points the layout's index lists, any code
    int composed = 0;    // of those, code points typed by a sequence
};

const QRegularExpression typingArea(
    QStringLiteral("^(TLDE|A[EDCB]\\d\\d|BKSL|LSGT|SPCE|TAB|RTRN|BKSP|ESC|DELE)$"));

// The code a key types in a state, -1 for none. With Ctrl only the control
// characters of '@' to '_' and of the letters count, NUL among them.
int typedCode(xkb_state* st, xkb_state* withoutCtrl, xkb_keycode_t kc) {
    if (!withoutCtrl) {
        const std::uint32_t c = xkb_state_key_get_utf32(st, kc);
        return c >= 1 && c <= 255 ? static_cast<int>(c) : -1;
    }
    const std::uint32_t base = xkb_state_key_get_utf32(withoutCtrl, kc);
    if (!((base >= '@' && base <= '_') || (base >= 'a' && base <= 'z')))
        return -1;
    if (xkb_keysym_to_utf32(xkb_state_key_get_one_sym(st, kc)) != base)
        return -1;
    const std::uint32_t c = xkb_state_key_get_utf32(st, kc);
    return c == (base & 0x1F) ? static_cast<int>(c) : -1;
}

// Every code point that the index lists is typed as its key or sequence
// says, on a fresh keyboard (and compose state); every code point that one
// key of the typing area types at levels 1 to 4, or a dead key and one
// more key type, is listed; and codes 0 to 255 are listed exactly when the
// key column has keys for them.
void checkTypedCharacters(const KeyboardLayout& layout, const Modifiers& m, LayoutCounts* counts,
                          QStringList* faults) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    const int group = layout.group();
    const bool spanish = keyNamesSpanish(layout);
    const std::vector<char32_t> typed = layout.typedCharacters();
    const auto fault = [&](char32_t c, const QString& what) {
        *faults << QStringLiteral("U+%1: %2").arg(c, 4, 16, QLatin1Char('0')).arg(what);
    };
    if (!std::is_sorted(typed.begin(), typed.end()) ||
        std::adjacent_find(typed.begin(), typed.end()) != typed.end())
        *faults << QStringLiteral("the typed characters are not ascending");
    const std::set<char32_t> listed(typed.begin(), typed.end());
    counts->typed = static_cast<int>(typed.size());

    for (const char32_t c : typed) {
        const std::uint16_t key = layout.keyOfCharacter(c);
        const KeySequence sequence = layout.keySequenceOfCharacter(c);
        const KeyCell cell = keyCell(layout, static_cast<int>(c), spanish, true);
        if (cell.text.isEmpty())
            fault(c, QStringLiteral("listed without a key text"));
        if (key != kNoKey) {
            if (!sequence.empty())
                fault(c, QStringLiteral("a key and a sequence"));
            if (c <= 255)
                continue;  // the key column's own check has pressed it
            const State st = holding(keymap, group, m, key >> 8);
            if (!st || typedCharacter(st.get(), key & 0xFF) != static_cast<int>(c))
                fault(c, QStringLiteral("\"%1\" types something else").arg(cell.text));
            continue;
        }
        if (sequence.empty()) {
            fault(c, QStringLiteral("listed without a key or a sequence"));
            continue;
        }
        ++counts->composed;
        if (cell.tip.isEmpty())
            fault(c, QStringLiteral("a sequence without words"));
        const QString shown = typeStrokes(keymap, group, m, sequence.strokes);
        if (shown != QString::fromUcs4(&c, 1))
            fault(c, QStringLiteral("sequence \"%1\" types \"%2\"").arg(cell.text, shown));
    }
    for (char32_t c = 0; c <= 255; ++c) {
        const bool keys =
            layout.keyOfCharacter(c) != kNoKey || !layout.keySequenceOfCharacter(c).empty();
        if (keys != listed.contains(c))
            fault(c, keys ? QStringLiteral("has keys but is not listed")
                          : QStringLiteral("listed without keys"));
    }

    // The search of their own: each key of the typing area at levels 1 to 4
    // with real modifier keys held, and each dead key anywhere followed by
    // each keysym of those.
    std::set<xkb_keysym_t> deadKeys, followers;
    for (const int shiftState : {0, 1, 6, 7}) {
        const State held = holding(keymap, group, m, shiftState);
        if (!held)
            continue;
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap);
             kc <= std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255); ++kc) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(held.get(), kc);
            if (sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay)
                deadKeys.insert(sym);
            const char* name = xkb_keymap_key_get_name(keymap, kc);
            if (sym == XKB_KEY_NoSymbol || !name ||
                !typingArea.match(QLatin1String(name)).hasMatch())
                continue;
            followers.insert(sym);
            const int c = typedCharacter(held.get(), kc);
            if (c >= 0 && !listed.contains(static_cast<char32_t>(c)))
                fault(static_cast<char32_t>(c), QStringLiteral("a key types it, but not listed"));
        }
    }
    if (deadKeys.empty())
        return;
    const ComposeState compose = newComposeState(composeTable());
    for (const xkb_keysym_t dead : deadKeys) {
        for (const xkb_keysym_t next : followers) {
            xkb_compose_state_reset(compose.get());
            xkb_compose_state_feed(compose.get(), dead);
            xkb_compose_state_feed(compose.get(), next);
            if (xkb_compose_state_get_status(compose.get()) != XKB_COMPOSE_COMPOSED)
                continue;
            char utf8[64];
            const int n = xkb_compose_state_get_utf8(compose.get(), utf8, sizeof utf8);
            const QList<uint> text =
                QString::fromUtf8(utf8, std::clamp(n, 0, int(sizeof utf8) - 1)).toUcs4();
            if (text.size() == 1 && !listed.contains(text.front()))
                fault(text.front(), QStringLiteral("a dead key types it, but not listed"));
        }
    }
}

// Checks the key column of one layout; failures are added to `faults`.
LayoutCounts checkLayout(const KeyboardLayout& layout, QStringList* faults) {
    LayoutCounts counts;
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    const int group = layout.group();
    const bool spanish = keyNamesSpanish(layout);
    Modifiers m;
    m.shift = realKeyOf(keymap, group, {XKB_KEY_Shift_L, XKB_KEY_Shift_R});
    m.ctrl = realKeyOf(keymap, group, {XKB_KEY_Control_L, XKB_KEY_Control_R});
    m.altGr = realKeyOf(keymap, group, {XKB_KEY_ISO_Level3_Shift});

    // Every code one key of the typing area types, whatever the program says.
    std::array<bool, 256> typable{};
    for (const int shiftState : {0, 1, 6, 7, 2, 3}) {
        const State st = holding(keymap, group, m, shiftState);
        const bool withCtrl = shiftState == 2 || shiftState == 3;
        const State plain = withCtrl ? holding(keymap, group, m, shiftState - 2) : State(nullptr);
        if (!st || (withCtrl && !plain))
            continue;
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap);
             kc <= std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255); ++kc) {
            const char* name = xkb_keymap_key_get_name(keymap, kc);
            if (!name || !typingArea.match(QLatin1String(name)).hasMatch())
                continue;
            const int c = typedCode(st.get(), plain.get(), kc);
            if (c >= 0)
                typable[static_cast<std::size_t>(c)] = true;
        }
    }

    for (int code = 0; code < 256; ++code) {
        const std::uint16_t key = layout.keyOfCharacter(static_cast<char16_t>(code));
        const QString text = TextoTeclas(layout, code, spanish);
        const auto fault = [&](const QString& what) {
            *faults << QStringLiteral("code %1: %2").arg(code).arg(what);
        };
        if (key == kNoKey) {
            ++counts.withoutKey;
            if (!text.isEmpty())
                fault(QStringLiteral("text \"%1\" without a key").arg(text));
            if (typable[static_cast<std::size_t>(code)])
                fault(QStringLiteral("one key types it, but it has no key"));
            const KeySequence sequence = layout.keySequenceOfCharacter(static_cast<char16_t>(code));
            if (sequence.empty())
                continue;
            ++counts.sequences;
            const QString shown = sequenceText(sequenceStrokes(layout, code, spanish));
            if (shown.isEmpty())
                fault(QStringLiteral("a sequence without a text"));
            const QString typed = typeStrokes(keymap, group, m, sequence.strokes);
            if (typed != QString(QChar(static_cast<char16_t>(code))))
                fault(QStringLiteral("sequence \"%1\" types \"%2\"").arg(shown, typed));
            continue;
        }
        ++counts.texts;
        if (text.isEmpty() || NombreTecla(layout, key).isEmpty())
            fault(QStringLiteral("key %1 without a text").arg(key, 4, 16));
        const int shiftState = key >> 8;
        const xkb_keycode_t kc = key & 0xFF;
        const State st = holding(keymap, group, m, shiftState);
        const bool withCtrl = shiftState == 2 || shiftState == 3;
        const State plain = withCtrl ? holding(keymap, group, m, shiftState - 2) : State(nullptr);
        if (!st) {
            fault(QStringLiteral("shift state %1 has no keys").arg(shiftState));
            continue;
        }
        // What a key types is read before its own press acts on the state,
        // as X does: a latch key types its character, then latches.
        const int typed = typedCode(st.get(), plain.get(), kc);
        if (typed != code)
            fault(QStringLiteral("\"%1\" types %2").arg(text).arg(typed));
    }

    checkTypedCharacters(layout, m, &counts, faults);

    // Every key's cap and virtual key, whatever the key.
    for (int kc = 0; kc < 256; ++kc) {
        keyCapName(layout.keyCap(static_cast<std::uint8_t>(kc)), spanish);
        layout.virtualKey(static_cast<std::uint32_t>(kc), false);
        layout.virtualKey(static_cast<std::uint32_t>(kc), true);
    }
    return counts;
}

// The table and the Find window as the program makes them, given one layout
// after another.
struct TableAndFind {
    TestPlatform platform;
    CharacterIndex index{platform.characterData()};
    GlyphCoverage coverage;
    TStringGrid grid;
    CharacterTable table{&grid};
};

// One answer for codes 0 to 255, with sequences shown and without: the Find
// results' keys for a code are the table's key cell, and the Find window
// lists the code as one the keyboard types exactly when that cell has keys.
void checkTableAndFind(TableAndFind& both, const std::shared_ptr<const KeyboardLayout>& layout,
                       QStringList* faults) {
    const bool spanish = keyNamesSpanish(*layout);
    both.table.setSpanish(spanish);
    both.table.writeRows(layout);
    FindResultsModel results(both.index, both.coverage, layout, spanish);
    std::vector<char32_t> codes(256);
    std::iota(codes.begin(), codes.end(), U'\0');
    results.setResults(codes);
    // The table's present choice first: its key column is written twice,
    // not three times.
    const bool first = both.table.sequencesShown();
    for (const bool sequences : {first, !first}) {
        both.table.setSequencesShown(sequences);
        results.setSequencesShown(sequences);
        std::set<char32_t> typed;
        for (const auto& [c, rank] : typedRanks(*layout, sequences))
            if (c <= 255)
                typed.insert(c);
        for (int code = 0; code <= 255; ++code) {
            const QString cell = both.grid.Cells(2, code + 1);
            const QString found =
                results.index(code, FindResultsModel::KeysColumn).data().toString();
            const auto fault = [&](const QString& what) {
                *faults << QStringLiteral("code %1%2: %3")
                               .arg(code)
                               .arg(sequences ? QString() : QStringLiteral(" without sequences"),
                                    what);
            };
            if (found != cell)
                fault(QStringLiteral("the table says \"%1\", the Find window \"%2\"")
                          .arg(cell, found));
            if (typed.contains(static_cast<char32_t>(code)) == cell.isEmpty())
                fault(cell.isEmpty() ? QStringLiteral("listed as typed, the table has no keys")
                                     : QStringLiteral("not listed as typed, the table has keys"));
        }
    }
}

// Printable codes of 32 to 255, as the table counts them for routes.
bool printableCode(int code) {
    return code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0);
}

// The keymaps of other layouts that routes name, compiled once for the
// whole sweep (each is named by many layouts: English (US, intl.) by most).
std::shared_ptr<const KeyboardLayout> otherLayout(const LayoutChoice& choice,
                                                  const QString& model) {
    static std::map<QString, std::shared_ptr<const KeyboardLayout>> compiled;
    const QString key = model + u' ' + choice.layout + u'(' + choice.variant + u')';
    auto it = compiled.find(key);
    if (it == compiled.end())
        it = compiled.emplace(key, compileLayoutChoice(choice, model)).first;
    return it->second;
}

// What one stroke list types on a keymap in a group: a single key read as
// the key column reads it, a sequence through a fresh compose state.
QString typedBy(xkb_keymap* keymap, int group, const Route& route) {
    const Modifiers m = modifiersOf(keymap, group);
    if (route.sequence)
        return typeStrokes(keymap, group, m, route.strokes);
    if (route.strokes.size() != 1)
        return {};
    const int shiftState = route.strokes.front() >> 8;
    const State st = holding(keymap, group, m, shiftState);
    if (!st || shiftState == 2 || shiftState == 3)
        return {};
    const int c = typedCharacter(st.get(), route.strokes.front() & 0xFF);
    const char32_t typed = static_cast<char32_t>(c);
    return c >= 0 ? QString::fromUcs4(&typed, 1) : QString();
}

// Whether one press of a switching key (as groupSwitchKeys gives it) on a
// fresh state of the layout's group locks the keymap in `to`.
bool switchesGroup(const KeyboardLayout& layout, std::uint16_t key, int to) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    const int shiftState = key >> 8;
    std::vector<xkb_keycode_t> held;
    const xkb_keycode_t alt = realKeyOf(keymap, layout.group(), {XKB_KEY_Alt_L, XKB_KEY_Alt_R});
    const Modifiers m = modifiersOf(keymap, layout.group());
    if (shiftState == 6)
        held.push_back(m.altGr);
    if (shiftState != 6 && (shiftState & 1))
        held.push_back(m.shift);
    if (shiftState != 6 && (shiftState & 2))
        held.push_back(m.ctrl);
    if (shiftState != 6 && (shiftState & 4))
        held.push_back(alt);
    State st(xkb_state_new(keymap));
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(layout.group()));
    for (const xkb_keycode_t kc : held) xkb_state_update_key(st.get(), kc, XKB_KEY_DOWN);
    xkb_state_update_key(st.get(), key & 0xFF, XKB_KEY_DOWN);
    xkb_state_update_key(st.get(), key & 0xFF, XKB_KEY_UP);
    for (const xkb_keycode_t kc : held) xkb_state_update_key(st.get(), kc, XKB_KEY_UP);
    return xkb_state_serialize_layout(st.get(), XKB_STATE_LAYOUT_EFFECTIVE) ==
           static_cast<xkb_layout_index_t>(to);
}

// Printable codes of 32 to 255 by what the table offers for them.
struct RouteCounts {
    int withKey = 0;    // a key or a sequence of the layout itself
    int withRoute = 0;  // a route shown in the empty cell
    int nothing = 0;    // only the Unicode input
    QList<int> left;    // those codes
};

// Every route the table shows for codes 0 to 255 is pressed as its text
// says on a fresh state of its own keymap (the other group of the same
// keymap, the layout with a Compose key, the other layout compiled from its
// names) and types exactly its code; the keys that switch to another group
// do so; the Unicode input's digits are the code.
RouteCounts checkRoutes(const KeyboardLayout& layout, QStringList* faults) {
    RouteCounts counts;
    const TableRoutes routes = findTableRoutes(layout);
    std::shared_ptr<const KeyboardLayout> withCompose;
    for (int code = 0; code < 256; ++code) {
        const auto fault = [&](const QString& what) {
            *faults << QStringLiteral("route of code %1: %2").arg(code).arg(what);
        };
        const std::optional<Route>& route = routes[static_cast<std::size_t>(code)];
        const bool own = !layout.keySequenceOfCharacter(static_cast<char32_t>(code)).empty() ||
                         layout.keyOfCharacter(static_cast<char32_t>(code)) != kNoKey;
        if (printableCode(code)) {
            ++(own ? counts.withKey : route ? counts.withRoute : counts.nothing);
            if (!own && !route)
                counts.left << code;
        }
        const QString unicode = unicodeRouteKeys(static_cast<char32_t>(code), false);
        const QString digits = unicode.mid(16).chopped(7).remove(QStringLiteral(", "));
        if (!unicode.startsWith(QStringLiteral("Ctrl+ Shift+ U, ")) ||
            digits.toInt(nullptr, 16) != code)
            fault(QStringLiteral("the Unicode input reads \"%1\"").arg(unicode));
        if (!route)
            continue;
        if (own || !printableCode(code))
            fault(QStringLiteral("a route where none is wanted"));
        if (route->keys.spanish.isEmpty() || route->keys.english.isEmpty() ||
            !route->sentence.english.endsWith(route->keys.english) ||
            !route->sentence.spanish.endsWith(route->keys.spanish))
            fault(QStringLiteral("keys \"%1\" and sentence \"%2\"")
                      .arg(route->keys.english, route->sentence.english));
        std::shared_ptr<const KeyboardLayout> keymap;
        switch (route->kind) {
            case RouteKind::Group: {
                keymap = layoutInGroup(layout, route->group);
                for (const std::uint16_t key : groupSwitchKeys(layout, route->group)) {
                    if (!switchesGroup(layout, key, route->group))
                        fault(QStringLiteral("switch key %1 does not switch").arg(key, 0, 16));
                }
                break;
            }
            case RouteKind::Compose:
                if (!withCompose)
                    withCompose = layoutWithComposeKey(layout);
                keymap = withCompose;
                break;
            case RouteKind::Layout:
                keymap = otherLayout(route->choice, layout.names().model);
                break;
            case RouteKind::Unicode:
                fault(QStringLiteral("the Unicode input in a cell"));
                continue;
        }
        if (!keymap) {
            fault(QStringLiteral("no keymap"));
            continue;
        }
        const QString typed =
            typedBy(KeyboardLayout::Impl::keymapOf(*keymap), keymap->group(), *route);
        if (typed != QString(QChar(static_cast<char16_t>(code))))
            fault(QStringLiteral("\"%1\" (%2) types \"%3\"")
                      .arg(route->keys.english, route->sentence.english, typed));
    }
    return counts;
}

// The keymap a route is pressed on: the other group of the same keymap, the
// layout with a Compose key (made once per layout, in `withCompose`), the
// other layout compiled from its names.
std::shared_ptr<const KeyboardLayout> keymapOfRoute(
    const KeyboardLayout& layout, const Route& route,
    std::shared_ptr<const KeyboardLayout>* withCompose) {
    switch (route.kind) {
        case RouteKind::Group:
            return layoutInGroup(layout, route.group);
        case RouteKind::Compose:
            if (!*withCompose)
                *withCompose = layoutWithComposeKey(layout);
            return *withCompose;
        case RouteKind::Layout:
            return otherLayout(route.choice, layout.names().model);
        case RouteKind::Unicode:
            break;
    }
    return nullptr;
}

// What the Find window's index of routes holds.
struct IndexCounts {
    int codes = 0;     // code points with a route
    int above255 = 0;  // of them above the table
    int routes = 0;    // routes pressed
};

// Every route of the Find window's index, of every code point any route
// reaches, is pressed as its text says on a fresh state of its own keymap
// and types exactly that code point; the codes the layout types itself have
// none.
IndexCounts checkIndexRoutes(const KeyboardLayout& layout, QStringList* faults) {
    IndexCounts counts;
    const RouteIndex index = findRouteIndex(layout);
    std::shared_ptr<const KeyboardLayout> withCompose;
    for (const auto& [c, routes] : index.routes) {
        const auto fault = [&, c = c](const QString& what) {
            if (faults->size() < 40)
                *faults << QStringLiteral("route of U+%1: %2")
                               .arg(c, 4, 16, QLatin1Char('0'))
                               .arg(what);
        };
        if (routes.empty())
            continue;
        ++counts.codes;
        counts.above255 += c > 255;
        if (!layout.keySequenceOfCharacter(c).empty() || layout.keyOfCharacter(c) != kNoKey)
            fault(QStringLiteral("a route of a code the layout types"));
        const QString expected = QString::fromUcs4(&c, 1);
        for (const Route& route : routes) {
            ++counts.routes;
            if (route.keys.english.isEmpty() ||
                !route.sentence.english.endsWith(route.keys.english) ||
                !route.sentence.spanish.endsWith(route.keys.spanish))
                fault(QStringLiteral("keys \"%1\" and sentence \"%2\"")
                          .arg(route.keys.english, route.sentence.english));
            const auto keymap = keymapOfRoute(layout, route, &withCompose);
            if (!keymap) {
                fault(QStringLiteral("no keymap for \"%1\"").arg(route.sentence.english));
                continue;
            }
            const QString typed =
                typedBy(KeyboardLayout::Impl::keymapOf(*keymap), keymap->group(), route);
            if (typed != expected)
                fault(QStringLiteral("\"%1\" (%2) types \"%3\"")
                          .arg(route.keys.english, route.sentence.english, typed));
        }
    }
    return counts;
}

// Every layout and variant of the registry, as layout and variant names.
QList<QPair<QString, QString>> registryLayouts() {
    QList<QPair<QString, QString>> list;
    // The exotic ones too: a user may pick any of them in the desktop's settings.
    std::unique_ptr<rxkb_context, RegistryDeleter> ctx(
        rxkb_context_new(static_cast<rxkb_context_flags>(RXKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                         RXKB_CONTEXT_LOAD_EXOTIC_RULES)));
    if (!ctx || !rxkb_context_include_path_append(ctx.get(), GLIFORA_XKB_ROOT) ||
        !rxkb_context_parse(ctx.get(), "evdev"))
        return list;
    for (rxkb_layout* l = rxkb_layout_first(ctx.get()); l; l = rxkb_layout_next(l)) {
        const char* variant = rxkb_layout_get_variant(l);
        list.append({QString::fromUtf8(rxkb_layout_get_name(l)),
                     variant ? QString::fromUtf8(variant) : QString()});
    }
    return list;
}

}  // namespace

class TestEveryLayout : public QObject {
    Q_OBJECT
    int layouts_ = 0, variants_ = 0, setups_ = 0, texts_ = 0, withoutKey_ = 0, sequences_ = 0;
    int withRoute_ = 0, leftWithNothing_ = 0;
    long long typed_ = 0, composed_ = 0;
    QStringList notCompiled_;
    // The setup whose key texts are longest in all, for the copy below.
    KeyboardLayout::Names longestNames_;
    int longestGroup_ = 0;
    qsizetype longestLength_ = -1;
    QElapsedTimer timer_;
    std::unique_ptr<TableAndFind> tableAndFind_;

private Q_SLOTS:
    void initTestCase() {
        timer_.start();
        tableAndFind_ = std::make_unique<TableAndFind>();
    }
    void cleanupTestCase() {
        qInfo(
            "%d layouts, %d variants, %d multi-layout or option setups: %d texts checked, %d "
            "codes without a key, %d of them by a sequence; %lld code points typed in all, %lld "
            "of them by a sequence; printable codes with a route %d, with nothing %d; not "
            "compiled: %s; %lld ms",
            layouts_, variants_, setups_, texts_, withoutKey_, sequences_, typed_, composed_,
            withRoute_, leftWithNothing_, qPrintable(notCompiled_.join(QLatin1Char(' '))),
            static_cast<long long>(timer_.elapsed()));
    }

    void keyColumn_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("group");
        const auto layouts = registryLayouts();
        QVERIFY(layouts.size() > 500);
        for (const auto& [layout, variant] : layouts) {
            QTest::addRow("%s(%s)", qPrintable(layout), qPrintable(variant))
                << layout << variant << QString() << 0;
        }
        const auto setup = [](const char* layout, const char* options, int group) {
            QTest::addRow("%s [%s] group %d", layout, options, group + 1)
                << QString::fromLatin1(layout) << QString() << QString::fromLatin1(options)
                << group;
        };
        setup("us,ru", "", 0);
        setup("us,ru", "", 1);
        setup("us,ru", "grp:alt_shift_toggle", 1);
        setup("de,fr", "", 0);
        setup("de,fr", "", 1);
        setup("es,us", "grp:alt_shift_toggle", 1);
        setup("us", "compose:ralt", 0);
        setup("de", "compose:ralt", 0);
        setup("es", "lv3:ralt_alt", 0);
        setup("us", "caps:swapescape", 0);
        setup("fr", "lv3:caps_switch", 0);
    }
    void keyColumn() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(QString, options);
        QFETCH(int, group);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.variant = variant;
        names.options = options;
        // The registry lists "custom" for a layout the user writes into
        // symbols/custom; xkb-data ships none.
        if (layout == QLatin1String("custom") &&
            !QFile::exists(QStringLiteral(GLIFORA_XKB_ROOT "/symbols/custom")))
            QSKIP("no symbols/custom on this machine");
        const auto l = KeyboardLayout::compile(names, group);
        if (!l) {
            notCompiled_ << QString::fromLatin1(QTest::currentDataTag());
            QFAIL("the keymap does not compile");
        }
        QCOMPARE(l->group(), group);
        QStringList faults;
        const LayoutCounts counts = checkLayout(*l, &faults);
        checkTableAndFind(*tableAndFind_, l, &faults);
        (!options.isEmpty() || layout.contains(QLatin1Char(',')) ? setups_
         : variant.isEmpty()                                     ? layouts_
                                                                 : variants_)++;
        texts_ += counts.texts;
        qsizetype length = 0;
        for (int code = 0; code < 256; ++code)
            length += TextoTeclas(*l, code, keyNamesSpanish(*l)).size();
        if (length > longestLength_) {
            longestLength_ = length;
            longestNames_ = names;
            longestGroup_ = group;
        }
        const RouteCounts routes = checkRoutes(*l, &faults);
        withRoute_ += routes.withRoute;
        leftWithNothing_ += routes.nothing;
        QStringList left;
        for (const int code : routes.left) left << QString::number(code);
        qInfo("printable codes 32-255: %d with a key, %d with a route, %d with nothing%s%s",
              routes.withKey, routes.withRoute, routes.nothing, left.isEmpty() ? "" : ": ",
              qPrintable(left.join(QLatin1Char(' '))));
        // Where most users' layouts type too little, every printable code
        // has a way: the compose table or a layout of the same language.
        static const QStringList everyCodeReached{
            QStringLiteral("us"), QStringLiteral("ru"), QStringLiteral("ua"), QStringLiteral("gr"),
            QStringLiteral("il"), QStringLiteral("cn"), QStringLiteral("jp")};
        if (everyCodeReached.contains(layout) && variant.isEmpty() && options.isEmpty())
            QVERIFY2(routes.nothing == 0, qPrintable(left.join(QLatin1Char(' '))));
        withoutKey_ += counts.withoutKey;
        sequences_ += counts.sequences;
        typed_ += counts.typed;
        composed_ += counts.composed;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // The Find window's index of routes, every code point a route reaches,
    // on a few layouts that stand for the rest (its search compiles every
    // other layout worth trying, which the table's stops early): Latin
    // layouts with few keys and with many, one without Latin letters, with
    // a Latin group beside it, and one of another script and input method.
    void findIndex_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("group");
        QTest::newRow("us") << "us"
                            << "" << 0;
        QTest::newRow("fr") << "fr"
                            << "" << 0;
        QTest::newRow("ru") << "ru"
                            << "" << 0;
        QTest::newRow("us,ru [grp:alt_shift_toggle] group 2") << "us,ru"
                                                              << "grp:alt_shift_toggle" << 1;
        QTest::newRow("gr") << "gr"
                            << "" << 0;
    }
    void findIndex() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, group);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.options = options;
        const auto l = KeyboardLayout::compile(names, group);
        QVERIFY(l);
        QStringList faults;
        const IndexCounts counts = checkIndexRoutes(*l, &faults);
        qInfo("Find window's routes: %d code points, %d of them above 255, %d routes pressed",
              counts.codes, counts.above255, counts.routes);
        QVERIFY(counts.above255 > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // A copy of all 256 rows on the layout whose key texts are longest still
    // follows the clipboard's rules: the fixed line for code 0, then one
    // whole line per code, a second tab only after a short key text, no NUL.
    void copyOfTheLongestKeyTexts() {
        QVERIFY(longestLength_ > 0);
        const auto l = KeyboardLayout::compile(longestNames_, longestGroup_);
        QVERIFY(l);
        qInfo("longest key texts: %s(%s) group %d, %lld characters",
              qPrintable(longestNames_.layout), qPrintable(longestNames_.variant),
              longestGroup_ + 1, static_cast<long long>(longestLength_));
        const bool spanish = keyNamesSpanish(*l);
        const auto cell = [&](int col, int row) {
            const int code = row - 1;
            switch (col) {
                case 0:
                    return altText(code);
                case 2:
                    return TextoTeclas(*l, code, spanish);
                case 3:
                    return hexText(code);
                case 4:
                    return binaryText(code);
                default:
                    return octalText(code);
            }
        };
        const QString text = clipboardText(TGridRect{0, 1, 5, 256}, cell);
        QVERIFY(!text.contains(QChar(0)));
        QVERIFY(text.startsWith(QStringLiteral(" 0000\t[Carácter nulo]\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 256 + 1);
        for (int code = 1; code < 256; ++code) {
            const QString key = cell(2, code + 1);
            const QString second = key.size() < 9 ? QStringLiteral("\t") : QString();
            const QString expected = altText(code) + u'\t' + QChar(code) + u'\t' + key + u'\t' +
                                     second + hexText(code) + u'\t' + binaryText(code) + u'\t' +
                                     octalText(code) + u'\t';
            QCOMPARE(lines[code], expected);
        }
    }
};

QTEST_MAIN(TestEveryLayout)
#include "tst_everylayout.moc"
