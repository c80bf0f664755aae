/*
 * Gives the installed font families, which here is always an empty list.
 */
#include "platform/FontCatalog.h"

namespace glifora {

std::vector<FontFamily> installedFontFamilies() { return {}; }

}  // namespace glifora
