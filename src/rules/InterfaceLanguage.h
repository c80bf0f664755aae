#pragma once

#include <cstdint>

namespace glifora {

// The interface speaks Spanish when the primary language of the active
// keyboard layout is Spanish: the low 10 bits of its language id are 10.
// Every place that chooses between the two languages asks this rule.
constexpr bool isSpanishLanguage(std::uint32_t languageId) {
    return (languageId & 0x3FF) == 0x0A;
}

}  // namespace glifora
