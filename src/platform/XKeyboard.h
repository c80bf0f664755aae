#pragma once

#include <QString>
#include <memory>

#include "platform/KeyboardLayout.h"

namespace glifora {

// The X server's keymap with its active group and rules names, read now;
// null when no X server with the XKB extension answers.
std::unique_ptr<KeyboardLayout> liveXKeyboardLayout();

// Whether an X server answers on $DISPLAY; the reason in *why when not.
bool xDisplayReachable(QString* why);

}  // namespace glifora
