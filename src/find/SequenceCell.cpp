#include "find/SequenceCell.h"

#include <QPainter>
#include <QStringList>

#include "rules/EmojiSequences.h"

namespace glifora {

QFont sequenceFont(int pixels) {
    QFont font;
    // The emoji font first: were the sequence's first font one without
    // emoji, each code point would fall back alone and a family would be
    // drawn as its members side by side.
    font.setFamilies({QStringLiteral("Noto Color Emoji")});
    font.setPixelSize(pixels);
    return font;
}

void paintSequence(QPainter* painter, const QRect& rect, char32_t result, const QColor& ink) {
    const int pixels = qMax(6, rect.height() * 4 / 5);
    painter->save();
    painter->setFont(sequenceFont(pixels));
    painter->setPen(ink);
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, resultText(result));
    painter->restore();
}

}  // namespace glifora
