#pragma once

#include "platform/Platform.h"

namespace glifora {

// Kind tag of a font list entry: the code of the letter its picture shows.
enum FontKindTag : int {
    kRasterTag = 82,    // 'R': some face is a bitmap
    kTrueTypeTag = 84,  // 'T': TrueType or OpenType outlines
    kOtherTag = 86,     // 'V': other outlines (Type 1 and the rest)
};

// A family with a bitmap face is raster even when it also has TrueType faces.
int kindTag(const FontFamily& family);

}  // namespace glifora
