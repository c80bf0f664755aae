#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <functional>
#include <optional>

#include "find/FamilyFonts.h"
#include "rules/BilingualText.h"

namespace glifora {

// Which characters the family chosen in the main window draws itself. The
// results draw each character in that family alone; one it has no glyph for
// is drawn by the system's fallback instead, and marked so, because the user
// must see that the chosen font lacks it; one that no installed font has is
// shown as its code in a box, since any font would draw only a blank box.
// The fallback is the installed family the platform names for that code
// point, drawn alone: the toolkit's own fallback sorts every installed font
// again for each script it meets, which with thousands of families takes
// longer than a keystroke may.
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
    // drawing: the family that draws a code point the chosen one lacks
    // (Platform::familyDrawing: empty for none, nullopt while not known
    // without waiting); without it the toolkit's fallback draws it.
    using FamilyDrawing = std::function<std::optional<QString>(char32_t, bool wait)>;
    explicit GlyphCoverage(std::function<bool(char32_t)> installed = {},
                           FamilyDrawing drawing = {});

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

    // Whether a platform names the family for what the chosen one lacks.
    bool namesOtherFamilies() const { return bool(drawing_); }
    // That family for a code point the chosen family lacks; see drawing.
    std::optional<QString> otherFamily(char32_t c, bool wait) const;
    // The font of such a family, kept among a bounded few (FamilyFonts).
    // With mayWait false it is nullopt when it is not kept yet and the
    // fonts loaded in the last frame's time took their share of it: the
    // caller draws that character in a later frame.
    std::optional<QRawFont> otherFont(const QString& family, int pixels, bool mayWait) const;

private:
    std::function<bool(char32_t)> installed_;
    QString family_;
    QFont alone_;
    std::optional<QFontMetrics> metrics_;
    FamilyDrawing drawing_;
    mutable FamilyFonts others_;
    // Fonts loaded in the frame now drawn: their time since the frame began.
    mutable QElapsedTimer frame_;
    mutable qint64 loadingMs_ = 0;
};

// What a character's tooltip and screen-reader description say of the font
// that draws it, when another than the chosen one does or none does; null
// when the chosen family draws it.
const BilingualText* drawnText(GlyphCoverage::Drawn drawn);

}  // namespace glifora
