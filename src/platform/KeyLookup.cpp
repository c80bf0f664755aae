// Key of a character and key names over the compiled keymap.
#include "platform/KeyboardLayoutImpl.h"

namespace glifora {

std::uint16_t KeyboardLayout::keyOfCharacter(char16_t) const { return 0xFFFF; }
QString KeyboardLayout::keyName(std::uint8_t) const { return {}; }

}  // namespace glifora
