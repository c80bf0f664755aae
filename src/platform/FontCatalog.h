#pragma once

#include <vector>

#include "platform/Platform.h"

namespace glifora {

// Every family fontconfig knows in its current configuration, once each.
std::vector<FontFamily> installedFontFamilies();

}  // namespace glifora
