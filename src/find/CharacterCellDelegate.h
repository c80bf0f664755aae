#pragma once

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
    const GlyphCoverage& coverage_;
};

// Paints one character centred in a rectangle, in the chosen family or, when
// that lacks it, greyed and framed in the fallback's glyph, or, when no
// installed font has it, as its code in a box. The results and the details'
// large character draw alike.
void paintCharacter(QPainter* painter, const QRect& rect, char32_t c, const GlyphCoverage& coverage,
                    const QColor& ink);

}  // namespace glifora
