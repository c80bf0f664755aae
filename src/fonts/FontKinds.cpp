/*
 * Gives a family its kind tag: raster first, then TrueType, else other.
 */
#include "fonts/FontKinds.h"

namespace glifora {

int EtiquetaDeFamilia(const FontFamily& family) {
    if (family.raster)
        return kFuenteRaster;
    if (family.trueType)
        return kFuenteTrueType;
    return kFuenteOtra;
}

}  // namespace glifora
