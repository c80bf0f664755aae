#pragma once

#include <QString>
#include <vector>

#include "platform/Platform.h"

namespace glifora {

// Every family fontconfig knows in its current configuration, once each,
// under its first family name, whole. Faces without a family name are left
// out.
std::vector<FontFamily> installedFontFamilies();

// The same over the fonts of one fontconfig configuration file (for tests:
// a known set of fonts whatever the machine has). Empty when the file does
// not load.
std::vector<FontFamily> fontFamiliesOfConfig(const QString& configFile);

}  // namespace glifora
