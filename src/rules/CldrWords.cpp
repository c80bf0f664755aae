#include "rules/CldrWords.h"

#include <algorithm>
#include <iterator>

namespace glifora {
namespace {

// Ascending by code point; made by scripts/cldr-names.
constexpr CldrWords Table[] = {
#include "rules/data/CldrNames.inc"
};

}  // namespace

std::span<const CldrWords> allCldrWords() {
    return Table;
}

const CldrWords* cldrWords(char32_t c) {
    const auto* found = std::lower_bound(std::begin(Table), std::end(Table), c,
                                         [](const CldrWords& e, char32_t v) { return e.code < v; });
    return found != std::end(Table) && found->code == c ? found : nullptr;
}

}  // namespace glifora
