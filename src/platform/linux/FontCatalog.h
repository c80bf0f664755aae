#pragma once

#include <QString>
#include <vector>

#include "platform/Platform.h"

namespace glifora {

// Every family fontconfig knows in its current configuration, once each,
// under its first family name, whole. Faces without a family name are left
// out.
std::vector<FontFamily> installedFontFamilies();

// The family of the face fontconfig chooses for a family name (its
// substitutions, then its best match), empty when it has none. configFile:
// a configuration file of known fonts (for tests), empty for the current one.
QString fontconfigMatch(const QString& name, const QString& configFile = QString());

// The same over the fonts of one fontconfig configuration file (for tests:
// a known set of fonts whatever the machine has). Empty when the file does
// not load.
std::vector<FontFamily> fontFamiliesOfConfig(const QString& configFile);

}  // namespace glifora
