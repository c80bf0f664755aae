// Dead-key and Compose sequences of the characters that no single key types.
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "platform/xkb/ComposeTable.h"
#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

namespace glifora {
namespace {

// Shift states a sequence may use, fewest modifiers first.
constexpr std::array kShiftStates{0, 1, 6, 7};

struct Stroke {
    xkb_keycode_t key = 0;
    int rank = 0;  // index of the shift state in kShiftStates
    xkb_keysym_t sym = XKB_KEY_NoSymbol;

    std::uint16_t value() const {
        return static_cast<std::uint16_t>(kShiftStates[static_cast<std::size_t>(rank)] << 8 |
                                          static_cast<int>(key));
    }
};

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

// Up to three strokes, kept without allocating: the search presses
// thousands of them.
struct Strokes {
    std::array<Stroke, 3> at{};
    std::size_t size = 0;
    const Stroke* begin() const { return at.data(); }
    const Stroke* end() const { return at.data() + size; }
};

// Order of preference of two sequences: fewer strokes, then the shift
// states stroke by stroke, then the lower keycodes, the last stroke's
// first: the keys the user reads after the dead or Compose key ("´, ´"
// before "´, Space"; "Compose, ', E" before "Compose, E, '").
std::array<int, 7> preference(const Strokes& strokes) {
    std::array<int, 7> order{static_cast<int>(strokes.size)};
    for (std::size_t i = 0; i < strokes.size; ++i) {
        order[1 + i] = strokes.at[i].rank;
        order[4 + i] = static_cast<int>(strokes.at[strokes.size - 1 - i].key);
    }
    return order;
}

// The code 0 to 255 that a composed sequence types; none for longer texts
// and other characters.
std::optional<int> composedCode(xkb_compose_state* state) {
    if (xkb_compose_state_get_status(state) != XKB_COMPOSE_COMPOSED)
        return std::nullopt;
    char utf8[16];
    const int n = xkb_compose_state_get_utf8(state, utf8, sizeof utf8);
    if (n <= 0 || n >= static_cast<int>(sizeof utf8))
        return std::nullopt;
    const QString text = QString::fromUtf8(utf8, n);
    if (text.size() != 1 || text.at(0).unicode() > 255)
        return std::nullopt;
    return text.at(0).unicode();
}

class SequenceSearch {
public:
    SequenceSearch(std::array<KeySequence, 256>& found, std::array<bool, 256> open,
                   xkb_compose_state* state)
        : found_(found), open_(open), state_(state) {}

    // Feeds the strokes from a fresh start; returns the state's status.
    xkb_compose_status press(const Strokes& strokes) {
        xkb_compose_state_reset(state_);
        for (const Stroke& s : strokes) xkb_compose_state_feed(state_, s.sym);
        return xkb_compose_state_get_status(state_);
    }

    // Keeps the strokes just pressed when they compose an open code better
    // than what it has.
    void offer(const Strokes& strokes, bool compose) {
        const std::optional<int> code = composedCode(state_);
        if (!code || !open_[static_cast<std::size_t>(*code)])
            return;
        Strokes& best = best_[static_cast<std::size_t>(*code)];
        if (best.size != 0 && preference(best) <= preference(strokes))
            return;
        best = strokes;
        compose_[static_cast<std::size_t>(*code)] = compose;
    }

    // Writes the best sequences found so far; their codes are no longer open.
    void settle() {
        for (std::size_t code = 0; code < best_.size(); ++code) {
            const Strokes& strokes = best_[code];
            if (strokes.size == 0)
                continue;
            KeySequence& sequence = found_[code];
            for (const Stroke& s : strokes) sequence.strokes.push_back(s.value());
            sequence.compose = compose_[code];
            char name[64];
            if (xkb_keysym_get_name(strokes.at[0].sym, name, sizeof name) > 0)
                sequence.firstSymbol = QString::fromUtf8(name);
            open_[code] = false;
        }
        best_ = {};
    }

private:
    std::array<KeySequence, 256>& found_;
    std::array<bool, 256> open_;
    xkb_compose_state* state_;
    std::array<Strokes, 256> best_{};
    std::array<bool, 256> compose_{};
};

std::array<KeySequence, 256> findSequences(const KeyboardLayout& layout, xkb_keymap* keymap,
                                           int group, bool* composeTableMissing) {
    std::array<KeySequence, 256> found;
    std::array<bool, 256> open{};
    for (int code = 0; code < 256; ++code)
        open[static_cast<std::size_t>(code)] =
            layout.keyOfCharacter(static_cast<char16_t>(code)) == 0xFFFF;

    const ShiftStates states(keymap, group);
    // Dead keys and the Compose key may sit outside the typing area (the
    // Menu key, the right Alt key); what follows them is typed there.
    std::vector<xkb_keycode_t> allKeys;
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last; ++kc) allKeys.push_back(kc);
    const std::vector<Stroke> deadKeys = strokesOf(states, allKeys, isDeadKey);
    const std::vector<Stroke> composeKeys =
        strokesOf(states, allKeys, [](xkb_keysym_t sym) { return sym == XKB_KEY_Multi_key; });
    // With neither, nothing is composed: the compose table, a megabyte and
    // ten milliseconds, is not read.
    if (deadKeys.empty() && composeKeys.empty())
        return found;
    const ComposeState state = newComposeState(composeTable());
    *composeTableMissing = !state;
    if (!state)
        return found;
    const std::vector<Stroke> followers =
        strokesOf(states, typingAreaKeys(keymap), [](xkb_keysym_t) { return true; });

    SequenceSearch search(found, open, state.get());
    for (const Stroke& dead : deadKeys) {
        for (const Stroke& next : followers) {
            const Strokes pair{{dead, next}, 2};
            if (search.press(pair) == XKB_COMPOSE_COMPOSED)
                search.offer(pair, false);
        }
    }
    search.settle();
    // The Compose key of fewest modifiers is the one every sequence takes.
    if (!composeKeys.empty()) {
        const Stroke& multi = composeKeys.front();
        for (const Stroke& second : followers) {
            const Strokes pair{{multi, second}, 2};
            const xkb_compose_status status = search.press(pair);
            if (status == XKB_COMPOSE_COMPOSED) {
                search.offer(pair, true);
                continue;
            }
            if (status != XKB_COMPOSE_COMPOSING)
                continue;
            for (const Stroke& third : followers) {
                const Strokes triple{{multi, second, third}, 3};
                if (search.press(triple) == XKB_COMPOSE_COMPOSED)
                    search.offer(triple, true);
            }
        }
        search.settle();
    }
    return found;
}

}  // namespace

KeySequence KeyboardLayout::keySequenceOfCharacter(char16_t c) const {
    if (c > 255 || !d->keymap)
        return {};
    findAllSequences();
    return d->sequences[c];
}

bool KeyboardLayout::composeTableMissing() const {
    if (!d->keymap)
        return false;
    findAllSequences();
    return d->composeTableMissing;
}

void KeyboardLayout::findAllSequences() const {
    std::call_once(d->sequencesFound, [this] {
        d->sequences = findSequences(*this, d->keymap, d->group, &d->composeTableMissing);
    });
}

}  // namespace glifora
