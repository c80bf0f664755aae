#pragma once

#include <cstdint>

namespace glifora {

// The interface speaks Spanish when the primary language of the active
// keyboard layout (the low 10 bits of its handle) is Spanish, 10.
constexpr bool esEspanol(std::uint32_t layoutHandle) {
    return (layoutHandle & 0x3FF) == 0x0A;
}

}  // namespace glifora
