#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

namespace glifora {

// A result of the Find window is a char32_t: a code point, or, from
// FirstSequence up, emoji sequence number (value - FirstSequence) of the
// table below, Unicode's emoji-test.txt named by CLDR.
inline constexpr char32_t FirstSequence = 0x110000;

// One emoji of more than one code point (a flag, a keycap, a skin tone, a
// ZWJ family), its code points as Unicode writes its fully-qualified form,
// variation selectors and all, and its names and words in UTF-8 ('|'
// between words): "bandera: España" / "flag: Spain".
struct EmojiSequence {
    std::u32string_view codes;
    int group = 0;     // in emojiGroups()
    int subgroup = 0;  // in its group's subgroups
    const char* spanishName = "";
    const char* spanishWords = "";
    const char* englishName = "";
    const char* englishWords = "";
};

// How many sequences there are.
std::size_t emojiSequenceCount();
// Whether a result stands for a sequence (the table's or beyond it).
constexpr bool isSequenceResult(char32_t result) {
    return result >= FirstSequence;
}
// The sequence a result stands for; null for a code point or a number
// beyond the table.
const EmojiSequence* emojiSequence(char32_t result);
// The result of the sequence that is these code points, variation
// selectors aside on both sides; 0 when none is.
char32_t sequenceResult(std::u32string_view codes);

// Unicode's emoji groups ("Flags", "Banderas") and subgroups
// ("country-flag", Unicode's own English identifiers), each with its emoji
// in emoji order as results: a code point for an emoji of one (variation
// selectors aside), a sequence's result for the others. Components (skin
// tones, hair styles) are in the group "Component".
struct EmojiSubgroup {
    const char* name;
    std::span<const char32_t> items;
};
struct EmojiGroup {
    const char* spanishName;
    const char* englishName;
    std::span<const EmojiSubgroup> subgroups;

    const char* name(bool spanish) const { return spanish ? spanishName : englishName; }
};
std::span<const EmojiGroup> emojiGroups();

// The sequences' search words, folded as searchWords() folds them, in
// ascending order of their UTF-8 bytes, each with its postings: a
// sequence's number in the low 16 bits, then the words of the shortest of
// its names and keywords the word is in (4 bits; a keyword counts one more
// than its own), whether the word is not that text's head (its first
// word), and whether only keywords hold it.
std::size_t sequenceWordCount();
std::string_view sequenceWord(std::size_t i);
std::span<const std::uint32_t> sequenceWordPostings(std::size_t i);

// The text a result stands for: the character, or the whole sequence.
QString resultText(char32_t result);
// "U+20AC"; a sequence's codes one after another, "U+1F1EA U+1F1F8".
QString resultCodeText(char32_t result);
// A sequence's UTF-8 bytes, UTF-16 units and HTML references, its code
// points' one after another ("F0 9F 87 AA F0 9F 87 B8"); its group and
// subgroup ("Banderas: country-flag"). Empty for any other result.
QString sequenceUtf8Hex(char32_t result);
QString sequenceUtf16Hex(char32_t result);
QString sequenceHtml(char32_t result);
QString sequenceGroupText(char32_t result, bool spanish);

}  // namespace glifora
