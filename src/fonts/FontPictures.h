#pragma once

#include <QPixmap>

namespace glifora {

// The three 11 x 11 pictures that mark the kind of a font list entry, on a
// white background (not transparent).
struct FontPictures {
    QPixmap Image1;  // TrueType: grey T behind a blue T, offset down-right
    QPixmap Image2;  // raster: red serif R
    QPixmap Image3;  // any other kind: red V

    // The picture of a kind tag: 84 Image1, 82 Image2, anything else Image3.
    const QPixmap& forTag(int tag) const;
};

// Draws the pictures; needs a GUI application.
FontPictures drawFontPictures();

}  // namespace glifora
