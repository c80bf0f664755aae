// What a layout types: the key or the sequence of any code, and every code
// it types at all.
#include <algorithm>

#include "platform/xkb/KeyboardLayoutImpl.h"
#include "platform/xkb/TypedKeys.h"

namespace glifora {
namespace {

// The entry of a code in a list ascending by code; null when it has none.
template <typename T>
const T* entryOf(const std::vector<std::pair<char32_t, T>>& list, char32_t code) {
    // Binary search, so the list must be ascending by code; the first entry not below code is
    // returned only when it is that very code.
    const auto it = std::lower_bound(list.begin(), list.end(), code,
                                     [](const auto& entry, char32_t c) { return entry.first < c; });
    return it != list.end() && it->first == code ? &it->second : nullptr;
}

}  // namespace

const std::array<std::uint16_t, 256>& KeyboardLayout::Impl::tableKeys() const {
    // call_once builds each table on first use, once, even when several threads ask at the same
    // time.
    std::call_once(keysBuilt, [this] { keys = keysOfTableCodes(keymap, group); });
    return keys;
}

const std::array<KeySequence, 256>& KeyboardLayout::Impl::tableSequences() const {
    std::call_once(sequencesFound, [this] {
        // tableKeys runs its own call_once here, so the keys are always built before the sequences
        // that are searched against them.
        sequences = sequencesOfTableCodes(keymap, group, tableKeys(), &composeTableMissing,
                                          tableSequenceLength);
    });
    return sequences;
}

const KeyboardLayout::Impl::Index& KeyboardLayout::Impl::indexAboveTable() const {
    std::call_once(indexBuilt, [this] {
        index.keys = keysAboveTable(keymap, group);
        // The keys go first because the sequence search is given them and covers only codes above
        // 255 without a single key.
        index.sequences = sequencesAboveTable(keymap, group, index.keys);
    });
    return index;
}

std::uint16_t KeyboardLayout::keyOfCharacter(char32_t c) const {
    if (!d->keymap || c > 0x10FFFF)
        return kNoKey;
    // Codes 0 to 255 index the arrays directly; larger codes up to 0x10FFFF go through the sorted
    // index, which is built on the first such call.
    if (c <= 255)
        return d->tableKeys()[c];
    const std::uint16_t* key = entryOf(d->indexAboveTable().keys, c);
    return key ? *key : kNoKey;
}

KeySequence KeyboardLayout::keySequenceOfCharacter(char32_t c) const {
    if (!d->keymap || c > 0x10FFFF)
        return {};
    if (c <= 255)
        return d->tableSequences()[c];
    const KeySequence* sequence = entryOf(d->indexAboveTable().sequences, c);
    return sequence ? *sequence : KeySequence{};
}

std::vector<char32_t> KeyboardLayout::typedCharacters() const {
    std::vector<char32_t> typed;
    if (!d->keymap)
        return typed;
    for (char32_t c = 0; c <= 255; ++c) {
        if (d->tableKeys()[c] != kNoKey || !d->tableSequences()[c].empty())
            typed.push_back(c);
    }
    const Impl::Index& index = d->indexAboveTable();
    // typed holds the table codes ascending; the keys and sequences above are two ascending runs
    // appended after them, and inplace_merge joins those runs so the whole vector ascends.
    const std::size_t table = typed.size();
    for (const auto& entry : index.keys) typed.push_back(entry.first);
    for (const auto& entry : index.sequences) typed.push_back(entry.first);
    std::inplace_merge(typed.begin() + static_cast<std::ptrdiff_t>(table),
                       typed.begin() + static_cast<std::ptrdiff_t>(table + index.keys.size()),
                       typed.end());
    return typed;
}

bool KeyboardLayout::composeTableMissing() const {
    if (!d->keymap)
        return false;
    // Called for its side effect: the sequence search is what sets composeTableMissing.
    d->tableSequences();
    return d->composeTableMissing;
}

}  // namespace glifora
