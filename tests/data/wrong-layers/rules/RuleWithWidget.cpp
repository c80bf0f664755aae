// A rule that reaches up into an area and down past the platform interface.
#include <xkbcommon/xkbcommon.h>

#include "platform/xkb/KeyboardLayoutImpl.h"
#include "table/CharacterTable.h"
