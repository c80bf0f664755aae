#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <functional>
#include <optional>

#include "rules/BilingualText.h"

namespace glifora {

// Which characters the family chosen in the main window draws itself. The
// results draw each character in that family alone; one it has no glyph for
// is drawn by the system's fallback instead, and marked so, because the user
// must see that the chosen font lacks it; one that no installed font has is
// shown as its code in a box, since any font would draw only a blank box.
class GlyphCoverage {
public:
    enum class Drawn {
        ByFamily,   // the chosen family has the glyph (or there is no ink to draw)
        ByAnother,  // the family lacks it, some other installed font has it
        ByNone,     // no installed font has it
    };

    // installed: whether some installed font has a code point (the
    // platform's answer, which it keeps); without it every character the
    // family lacks is taken for one another font draws.
    explicit GlyphCoverage(std::function<bool(char32_t)> installed = {});

    void setFamily(const QString& family);
    const QString& family() const { return family_; }

    Drawn drawn(char32_t c) const;
    // Whether the chosen family has a glyph of its own for the code point.
    // Characters that show no ink (controls, formats, spaces) count as drawn.
    bool covers(char32_t c) const;
    // The font to draw the code point in at a pixel size: the chosen family
    // alone when it covers it, else the same family with the system's
    // fallback behind it.
    QFont font(char32_t c, int pixels) const;

private:
    std::function<bool(char32_t)> installed_;
    QString family_;
    QFont alone_;
    std::optional<QFontMetrics> metrics_;
};

// What a character's tooltip and screen-reader description say of the font
// that draws it, when another than the chosen one does or none does; null
// when the chosen family draws it.
const BilingualText* drawnText(GlyphCoverage::Drawn drawn);

}  // namespace glifora
