#pragma once

// Inside of KeyboardLayout, shared by the platform code that reads keymaps.

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "platform/xkb/LayoutLanguage.h"

namespace glifora {

struct KeyboardLayout::Impl {
    // Whose the rules names are. Own: the keymap was compiled from them, or
    // its X server says it was. Claimed: an X server reports them beside a
    // keymap that may not be theirs (XWayland's say "us" whatever keymap the
    // compositor gave it), so the groups' own names decide.
    enum class NamesSource { Own, Claimed };

    xkb_keymap* keymap = nullptr;  // null for the layout of no keyboard
    Names names;
    NamesSource source = NamesSource::Own;
    int group = 0;

    // Layout and variant of each group, found on first use.
    mutable std::once_flag groupsNamed;
    mutable std::vector<LayoutName> groupLayouts;
    const std::vector<LayoutName>& layouts() const;
    const LayoutName& activeLayout() const;

    // Table of keyOfCharacter for codes 0 to 255, built on first use.
    mutable std::once_flag keysBuilt;
    mutable std::array<std::uint16_t, 256> keys{};
    const std::array<std::uint16_t, 256>& tableKeys() const;

    // Sequences of codes 0 to 255 that no single key types, found on first
    // use (after the key table).
    mutable std::once_flag sequencesFound;
    // The longest Compose sequence of those: the key column's three, or as
    // long as the table holds for a keymap that only routes ask (set once,
    // before the first question).
    mutable std::size_t tableSequenceLength = 3;
    mutable std::array<KeySequence, 256> sequences;
    const std::array<KeySequence, 256>& tableSequences() const;

    // Keys and sequences of the codes above 255, each list ascending by
    // code, found at the first question about such a code: the key column
    // never asks one, so a start never pays for them.
    struct Index {
        std::vector<std::pair<char32_t, std::uint16_t>> keys;
        std::vector<std::pair<char32_t, KeySequence>> sequences;
    };
    mutable std::once_flag indexBuilt;
    mutable Index index;
    const Index& indexAboveTable() const;

    // Dead keys or a Compose key, and no compose table to read them with.
    mutable bool composeTableMissing = false;

    // Language ids of the layout with and without its variant, found on
    // first use: the keyboard registry is slow to search.
    mutable std::once_flag languagesKnown;
    mutable std::uint16_t language = 0;
    mutable std::uint16_t baseLanguage = 0;
    void findLanguages() const;

    ~Impl() { xkb_keymap_unref(keymap); }

    // Takes ownership of one reference of a compiled keymap; null when
    // keymap is null.
    static std::shared_ptr<const KeyboardLayout> adopt(xkb_keymap* keymap, const Names& names,
                                                       int group,
                                                       NamesSource source = NamesSource::Own);
    static xkb_keymap* keymapOf(const KeyboardLayout& layout) { return layout.d->keymap; }
    static const Impl& of(const KeyboardLayout& layout) { return *layout.d; }
};

// Item i of a comma-separated rules list, empty when it has fewer items.
QString rulesItem(const QString& list, int i);

}  // namespace glifora
