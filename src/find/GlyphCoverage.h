#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <optional>

namespace glifora {

// Which characters the family chosen in the main window draws itself. The
// results draw each character in that family alone; one it has no glyph for
// is drawn by the system's fallback instead, and marked so, because the user
// must see that the chosen font lacks it.
class GlyphCoverage {
public:
    void setFamily(const QString& family);
    const QString& family() const { return family_; }

    // Whether the chosen family has a glyph of its own for the code point.
    // Characters that show no ink (controls, formats, spaces) count as drawn.
    bool covers(char32_t c) const;
    // The font to draw the code point in at a pixel size: the chosen family
    // alone when it covers it, else the same family with the system's
    // fallback behind it.
    QFont font(char32_t c, int pixels) const;

private:
    QString family_;
    QFont alone_;
    std::optional<QFontMetrics> metrics_;
};

}  // namespace glifora
