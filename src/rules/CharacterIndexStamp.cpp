/*
 * Computes two checksums: one over any bytes, and one over the compiled-in tables. The tables' sum
 * feeds each row's code point, and the checksum of each of its texts, into the same mixing step,
 * so a change to any text or to the rows' order changes it.
 */
#include "rules/CharacterIndexStamp.h"

#include <cstring>
#include <string_view>

#include "rules/CldrWords.h"
#include "rules/EmojiSequences.h"
#include "rules/NamesList.h"

namespace glifora {
namespace {

constexpr std::uint64_t Prime = 0x100000001B3ull;
constexpr std::uint64_t Offset = 0xCBF29CE484222325ull;

// One step of both sums: xor the value in, then multiply.
std::uint64_t mixed(std::uint64_t hash, std::uint64_t v) {
    return (hash ^ v) * Prime;
}

// A text enters as one value, its own checksum, however long it is; the text ends at its first
// NUL.
std::uint64_t withText(std::uint64_t hash, const char* text) {
    return mixed(hash, bytesChecksum(QByteArrayView(text, std::strlen(text))));
}

}  // namespace

std::uint64_t bytesChecksum(QByteArrayView bytes, std::uint64_t seed) {
    // The seed goes in first, so the same bytes under two seeds give two sums.
    std::uint64_t hash = mixed(Offset, seed);
    const char* p = bytes.data();
    const auto size = static_cast<std::size_t>(bytes.size());
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        hash = mixed(hash, v);
        hash ^= hash >> 29;
    }
    // The 1 to 7 bytes left over fill the start of a zeroed word, and the length goes in last. For
    // example, 11 bytes give one full word, then a word holding three bytes, then 11; so "a" and
    // "a" plus a zero byte still differ.
    std::uint64_t last = 0;
    if (size > i)
        std::memcpy(&last, p + i, size - i);
    return mixed(mixed(hash, last), size);
}

namespace {

std::uint64_t tablesStamp() {
    std::uint64_t hash = Offset;
    for (const CldrWords& row : allCldrWords()) {
        hash = mixed(hash, row.code);
        hash = withText(hash, row.spanishName());
        hash = withText(hash, row.spanishWords());
        hash = withText(hash, row.englishWords());
    }
    for (const NamesListRow& row : allNamesListRows()) {
        hash = mixed(hash, row.code);
        hash = withText(hash, row.aliases());
    }
    return mixed(hash, emojiSequenceCount());
}

}  // namespace

std::uint64_t characterIndexTablesStamp() {
    // The tables are the program's own: one sum for the run.
    static const std::uint64_t stamp = tablesStamp();
    return stamp;
}

}  // namespace glifora
