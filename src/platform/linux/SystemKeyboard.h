#pragma once

#include "platform/KeyboardLayout.h"

namespace glifora {

// The system's keyboard configuration (/etc/default/keyboard), for when no
// X server tells the live one. Defaults to pc105 "us".
KeyboardLayout::Names systemKeyboardNames(
    const QString& file = QStringLiteral("/etc/default/keyboard"));

}  // namespace glifora
