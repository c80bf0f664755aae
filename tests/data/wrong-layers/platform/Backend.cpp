// The platform may include its own headers and the system's.
#include <xkbcommon/xkbcommon.h>

#include "platform/xkb/KeyboardLayoutImpl.h"
