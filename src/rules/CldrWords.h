#pragma once

#include <span>

namespace glifora {

// What Unicode CLDR's annotations say of one character, in UTF-8: its
// Spanish name ("raya"; may be empty) and its Spanish and English search
// words, '|' between them ("guion largo|raya").
struct CldrWords {
    char32_t code;
    const char* spanishName;
    const char* spanishWords;
    const char* englishWords;
};

// Every annotated character, ascending by code point.
std::span<const CldrWords> allCldrWords();
// The annotations of a code point; null when CLDR has none.
const CldrWords* cldrWords(char32_t c);

}  // namespace glifora
