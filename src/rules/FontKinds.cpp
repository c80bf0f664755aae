/*
 * Picks a font family's list tag. Raster is tested first, so it wins over TrueType.
 */
#include "rules/FontKinds.h"

namespace glifora {

int kindTag(const FontFamily& family) {
    if (family.raster)
        return kRasterTag;
    if (family.trueType)
        return kTrueTypeTag;
    return kOtherTag;
}

}  // namespace glifora
