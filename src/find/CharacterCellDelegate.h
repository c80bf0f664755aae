#pragma once

#include <QRegion>
#include <QStyledItemDelegate>

namespace glifora {

class GlyphCoverage;

// Draws a result's character in the chosen family, centred in its cell. A
// character the family lacks is drawn by the system's fallback, greyed and
// framed with a dashed line, so it never passes for the chosen font's; one
// that no installed font has is drawn as its code in a box.
class CharacterCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CharacterCellDelegate(const GlyphCoverage& coverage, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // Draws a cell again a frame later, with the others whose characters
    // waited for their font.
    void drawLater(const QWidget* view, const QRect& cell) const;

    const GlyphCoverage& coverage_;
    mutable QRegion later_;
};

// Paints one character centred in a rectangle, in the chosen family or, when
// that lacks it, greyed and framed in the fallback's glyph, or, when no
// installed font has it, as its code in a box. The results and the details'
// large character draw alike.
// With mayWait false a character whose font is not at hand yet (the
// platform still reads which family draws it, or its font would be one too
// many to load in this frame) is left out, or only its frame drawn; the
// return is then false, and the caller draws it again later.
bool paintCharacter(QPainter* painter, const QRect& rect, char32_t c, const GlyphCoverage& coverage,
                    const QColor& ink, bool mayWait = true);

}  // namespace glifora
