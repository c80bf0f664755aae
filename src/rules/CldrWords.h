#pragma once

#include <cstdint>
#include <span>

namespace glifora {

// What Unicode CLDR's annotations say of one character, in UTF-8: its
// Spanish name ("raya"; may be empty) and its Spanish and English search
// words, '|' between them ("guion largo|raya"). The texts stand in one
// block that the table shares; a row holds where each starts.
struct CldrWords {
    char32_t code;
    std::uint32_t spanishNameAt;
    std::uint32_t spanishWordsAt;
    std::uint32_t englishWordsAt;

    const char* spanishName() const;
    const char* spanishWords() const;
    const char* englishWords() const;
};

// Every annotated character, ascending by code point.
std::span<const CldrWords> allCldrWords();
// The annotations of a code point; null when CLDR has none.
const CldrWords* cldrWords(char32_t c);

}  // namespace glifora
