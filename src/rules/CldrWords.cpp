#include "rules/CldrWords.h"

#include <algorithm>
#include <iterator>

namespace glifora {
namespace {

using CldrRow = CldrWords;

// CldrText and CldrRows, made by scripts/cldr-names. The texts are one
// literal of about 150 KB: more than the 65,536 characters the standard
// asks compilers to take, which GCC and Clang both take.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverlength-strings"
#include "rules/data/CldrNames.inc"
#pragma GCC diagnostic pop

}  // namespace

const char* CldrWords::spanishName() const {
    return CldrText + spanishNameAt;
}
const char* CldrWords::spanishWords() const {
    return CldrText + spanishWordsAt;
}
const char* CldrWords::englishWords() const {
    return CldrText + englishWordsAt;
}

std::span<const CldrWords> allCldrWords() {
    return CldrRows;
}

const CldrWords* cldrWords(char32_t c) {
    const auto* found = std::lower_bound(std::begin(CldrRows), std::end(CldrRows), c,
                                         [](const CldrWords& e, char32_t v) { return e.code < v; });
    return found != std::end(CldrRows) && found->code == c ? found : nullptr;
}

}  // namespace glifora
