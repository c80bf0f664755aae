// Dead-key and Compose sequences of the characters that no single key types.
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/xkb/ComposeTable.h"
#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/TypedKeys.h"

namespace glifora {
namespace {

// Shift states a sequence may use, fewest modifiers first.
constexpr std::array kShiftStates{0, 1, 6, 7};

// xkbcommon reads no compose sequence longer than this.
constexpr std::size_t kLongestSequence = 10;

struct Stroke {
    xkb_keycode_t key = 0;
    int rank = 0;  // index of the shift state in kShiftStates
    xkb_keysym_t sym = XKB_KEY_NoSymbol;

    std::uint16_t value() const {
        return static_cast<std::uint16_t>(kShiftStates[static_cast<std::size_t>(rank)] << 8 |
                                          static_cast<int>(key));
    }
};

// The keysyms of keys that latch or lock a level or a group.
bool latchOrLock(xkb_keysym_t sym) {
    return sym >= XKB_KEY_ISO_Lock && sym <= XKB_KEY_ISO_Level5_Lock;
}

bool notLatchOrLock(xkb_keysym_t sym) {
    return !latchOrLock(sym);
}

bool isDeadKey(xkb_keysym_t sym) {
    return sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay;
}

// Every keysym the keys send in the shift states, each once by the stroke
// that sends it with the fewest modifiers and then the lowest keycode:
// compose tables go by keysym, so a worse stroke of the same keysym never
// wins.
std::vector<Stroke> strokesOf(const ShiftStates& states, const std::vector<xkb_keycode_t>& keys,
                              bool (*wanted)(xkb_keysym_t)) {
    std::vector<Stroke> strokes;
    std::set<xkb_keysym_t> seen;
    for (int rank = 0; rank < static_cast<int>(kShiftStates.size()); ++rank) {
        xkb_state* st = states.of(kShiftStates[static_cast<std::size_t>(rank)]);
        if (!st)
            continue;
        for (const xkb_keycode_t kc : keys) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(st, kc);
            if (sym == XKB_KEY_NoSymbol || !wanted(sym) || !seen.insert(sym).second)
                continue;
            strokes.push_back({kc, rank, sym});
        }
    }
    return strokes;
}

// Strokes of one sequence, kept without allocating: the search presses
// thousands of them.
struct Strokes {
    std::array<Stroke, kLongestSequence> at{};
    std::size_t size = 0;
    const Stroke* begin() const { return at.data(); }
    const Stroke* end() const { return at.data() + size; }
};

// Order of preference of two sequences: fewer strokes, then the shift
// states stroke by stroke, then the lower keycodes, the last stroke's
// first: the keys the user reads after the dead or Compose key ("´, ´"
// before "´, Space"; "Compose, ', E" before "Compose, E, '").
std::array<int, 1 + 2 * kLongestSequence> preference(const Strokes& strokes) {
    std::array<int, 1 + 2 * kLongestSequence> order{static_cast<int>(strokes.size)};
    for (std::size_t i = 0; i < strokes.size; ++i) {
        order[1 + i] = strokes.at[i].rank;
        order[1 + kLongestSequence + i] = static_cast<int>(strokes.at[strokes.size - 1 - i].key);
    }
    return order;
}

// The one code point a composed sequence types; none for longer texts.
// xkbcommon gives valid UTF-8, so its first byte tells its length; read
// without a string, as the search composes thousands.
std::optional<char32_t> composedCharacter(xkb_compose_state* state) {
    if (xkb_compose_state_get_status(state) != XKB_COMPOSE_COMPOSED)
        return std::nullopt;
    char utf8[16];
    const int n = xkb_compose_state_get_utf8(state, utf8, sizeof utf8);
    if (n <= 0 || n > 4)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(utf8[0]);
    const int length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    if (length != n)
        return std::nullopt;
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) c = c << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return c;
}

// The keys a sequence may press on a layout.
struct SequenceKeys {
    std::vector<Stroke> deadKeys;
    std::vector<Stroke> composeKeys;
    // What follows a dead or Compose key: every keysym of the typing area.
    std::vector<Stroke> followers;
};

// Whether a key has a keysym that latches or locks at any level of the
// group: only such keys can change the state by a press.
bool hasLatchOrLock(xkb_keymap* keymap, xkb_keycode_t key, int group) {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, key);
    if (groups == 0)
        return false;
    const xkb_layout_index_t g = static_cast<xkb_layout_index_t>(group) % groups;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, key, g);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* syms = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(keymap, key, g, level, &syms);
        for (int i = 0; i < n; ++i) {
            if (latchOrLock(syms[i]))
                return true;
        }
    }
    return false;
}

// Whether pressing and letting go of a stroke's key, its modifier keys
// held, leaves a modifier latched or locked, or another group.
bool changesState(xkb_keymap* keymap, int group, const Stroke& stroke) {
    if (!hasLatchOrLock(keymap, stroke.key, group))
        return false;
    const int shiftState = kShiftStates[static_cast<std::size_t>(stroke.rank)];
    xkb_keycode_t shift = keyTyping(keymap, group, XKB_KEY_Shift_L);
    if (!shift)
        shift = keyTyping(keymap, group, XKB_KEY_Shift_R);
    const xkb_keycode_t altGr = keyTyping(keymap, group, XKB_KEY_ISO_Level3_Shift);
    State st = shiftState == 0   ? stateHolding(keymap, group, {})
               : shiftState == 1 ? stateHolding(keymap, group, {shift})
               : shiftState == 6 ? stateHolding(keymap, group, {altGr})
                                 : stateHolding(keymap, group, {shift, altGr});
    if (!st)
        return true;
    const auto kept = [&st] {
        return std::pair{
            xkb_state_serialize_mods(st.get(), static_cast<xkb_state_component>(
                                                   XKB_STATE_MODS_LATCHED | XKB_STATE_MODS_LOCKED)),
            xkb_state_serialize_layout(st.get(), XKB_STATE_LAYOUT_EFFECTIVE)};
    };
    const auto before = kept();
    xkb_state_update_key(st.get(), stroke.key, XKB_KEY_DOWN);
    xkb_state_update_key(st.get(), stroke.key, XKB_KEY_UP);
    return kept() != before;
}

SequenceKeys sequenceKeys(xkb_keymap* keymap, int group) {
    SequenceKeys keys;
    const ShiftStates states(keymap, group);
    // Dead keys and the Compose key may sit outside the typing area (the
    // Menu key, the right Alt key); what follows them is typed there.
    std::vector<xkb_keycode_t> allKeys;
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last; ++kc) allKeys.push_back(kc);
    keys.deadKeys = strokesOf(states, allKeys, isDeadKey);
    keys.composeKeys =
        strokesOf(states, allKeys, [](xkb_keysym_t sym) { return sym == XKB_KEY_Multi_key; });
    // Never a stroke that latches or locks a level or a group: pressed in a
    // sequence, it changes what the next key sends.
    if (!keys.deadKeys.empty() || !keys.composeKeys.empty()) {
        keys.followers = strokesOf(states, typingAreaKeys(keymap), notLatchOrLock);
        std::erase_if(keys.followers,
                      [&](const Stroke& s) { return changesState(keymap, group, s); });
    }
    return keys;
}

// The strokes whose keysyms the compose table takes: modifier keysyms
// neither start nor break a sequence, and a walk that pressed them would
// never end.
std::vector<Stroke> takenBy(xkb_compose_state* state, const std::vector<Stroke>& strokes) {
    std::vector<Stroke> taken;
    for (const Stroke& s : strokes) {
        xkb_compose_state_reset(state);
        if (xkb_compose_state_feed(state, s.sym) != XKB_COMPOSE_FEED_IGNORED)
            taken.push_back(s);
    }
    return taken;
}

// Finds, for each wanted code, its sequence of greatest preference: a dead
// key and one more key if any types it, else the Compose key and the
// fewest keys after it.
class SequenceSearch {
public:
    SequenceSearch(xkb_compose_state* state, std::function<bool(char32_t)> wanted)
        : state_(state), wanted_(std::move(wanted)) {}

    std::map<char32_t, KeySequence> found() && { return std::move(found_); }

    // Feeds the strokes from a fresh start; returns the state's status.
    xkb_compose_status press(const Strokes& strokes) {
        xkb_compose_state_reset(state_);
        for (const Stroke& s : strokes) xkb_compose_state_feed(state_, s.sym);
        return xkb_compose_state_get_status(state_);
    }

    // Keeps the strokes just pressed when they compose a wanted code still
    // open better than what it has.
    void offer(const Strokes& strokes, bool compose) {
        const std::optional<char32_t> code = composedCharacter(state_);
        if (!code || !wanted_(*code) || found_.count(*code) != 0)
            return;
        const auto [it, added] = best_.try_emplace(*code, Best{strokes, compose});
        if (!added && preference(strokes) < preference(it->second.strokes))
            it->second = {strokes, compose};
    }

    // Writes the best sequences found so far; their codes are no longer open.
    void settle() {
        for (const auto& [code, best] : best_) {
            KeySequence& sequence = found_[code];
            for (const Stroke& s : best.strokes) sequence.strokes.push_back(s.value());
            sequence.compose = best.compose;
            char name[64];
            if (xkb_keysym_get_name(best.strokes.at[0].sym, name, sizeof name) > 0)
                sequence.firstSymbol = QString::fromUtf8(name);
        }
        best_.clear();
    }

    // Every sequence that starts with the strokes given and goes on with
    // the followers, one more key at a time while the table is still
    // composing, up to `longest` strokes.
    void walk(Strokes& strokes, const std::vector<Stroke>& followers, std::size_t longest) {
        for (const Stroke& next : followers) {
            strokes.at[strokes.size++] = next;
            const xkb_compose_status status = press(strokes);
            if (status == XKB_COMPOSE_COMPOSED)
                offer(strokes, true);
            else if (status == XKB_COMPOSE_COMPOSING && strokes.size < longest)
                walk(strokes, followers, longest);
            --strokes.size;
        }
    }

private:
    struct Best {
        Strokes strokes;
        bool compose = false;
    };
    xkb_compose_state* state_;
    std::function<bool(char32_t)> wanted_;
    std::map<char32_t, Best> best_;
    std::map<char32_t, KeySequence> found_;
};

// Dead-key pairs first; the codes they leave open by the Compose key, in
// sequences of at most `longest` strokes. `tableMissing`, when given, tells
// whether the layout has such keys but no compose table could be read.
std::map<char32_t, KeySequence> findSequences(xkb_keymap* keymap, int group,
                                              std::function<bool(char32_t)> wanted,
                                              std::size_t longest, bool* tableMissing = nullptr) {
    const SequenceKeys keys = sequenceKeys(keymap, group);
    // With neither dead keys nor a Compose key nothing is composed: the
    // compose table, a megabyte and ten milliseconds, is not read.
    if (keys.deadKeys.empty() && keys.composeKeys.empty())
        return {};
    const ComposeState state = newComposeState(composeTable());
    if (tableMissing)
        *tableMissing = !state;
    if (!state)
        return {};
    const std::vector<Stroke> followers = takenBy(state.get(), keys.followers);

    SequenceSearch search(state.get(), std::move(wanted));
    for (const Stroke& dead : keys.deadKeys) {
        for (const Stroke& next : followers) {
            const Strokes pair{{dead, next}, 2};
            if (search.press(pair) == XKB_COMPOSE_COMPOSED)
                search.offer(pair, false);
        }
    }
    search.settle();
    // The Compose key of fewest modifiers is the one every sequence takes.
    if (!keys.composeKeys.empty()) {
        Strokes strokes{{keys.composeKeys.front()}, 1};
        search.walk(strokes, followers, std::min(longest, kLongestSequence));
        search.settle();
    }
    return std::move(search).found();
}

}  // namespace

std::array<KeySequence, 256> sequencesOfTableCodes(xkb_keymap* keymap, int group,
                                                   const std::array<std::uint16_t, 256>& keys,
                                                   bool* tableMissing, std::size_t longest) {
    std::array<KeySequence, 256> table;
    const auto open = [&keys](char32_t code) { return code <= 255 && keys[code] == kNoKey; };
    for (auto& [code, sequence] :
         findSequences(keymap, group, open, std::min(longest, kLongestSequence), tableMissing))
        table[code] = std::move(sequence);
    return table;
}

std::vector<std::pair<char32_t, KeySequence>> sequencesAboveTable(
    xkb_keymap* keymap, int group, const std::vector<std::pair<char32_t, std::uint16_t>>& keys) {
    const auto open = [&keys](char32_t code) {
        return code > 255 &&
               !std::binary_search(keys.begin(), keys.end(), std::pair{code, std::uint16_t{0}},
                                   [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    const std::map<char32_t, KeySequence> found =
        findSequences(keymap, group, open, kLongestSequence);
    return {found.begin(), found.end()};
}

}  // namespace glifora
