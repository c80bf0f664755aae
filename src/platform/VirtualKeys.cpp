// Virtual-key codes of pressed keys, and the keyboard's type.
#include "platform/KeyboardLayoutImpl.h"

namespace glifora {

int KeyboardLayout::keyboardType() const {
    return 4;
}
int KeyboardLayout::functionKeys() const {
    return 12;
}
std::uint8_t KeyboardLayout::virtualKey(std::uint32_t) const {
    return 0;
}

}  // namespace glifora
