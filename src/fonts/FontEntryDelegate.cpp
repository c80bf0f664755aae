/*
 * Paints each font list entry itself. It fills the entry with the palette's highlight or base
 * colour for its state, then draws the kind picture chosen by the entry's tag role 2 pixels in
 * from the corner, then the name in the list font. The pictures and the font are built once in the
 * constructor and reused for every entry.
 */
#include "fonts/FontEntryDelegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "widgets/Design.h"

namespace glifora {

FontEntryDelegate::FontEntryDelegate(QObject* parent)
    : QStyledItemDelegate(parent), pictures_(drawFontPictures()), font_(listFont()) {}

QFont FontEntryDelegate::listFont() {
    return designFont(12, false, false, QStringLiteral("Arial"));
}

void FontEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // Brush and text colour as the list prepares them for a selected or an
    // unselected entry; the rest of the state is not looked at.
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor brush =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QColor pen =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, brush);
    // An entry without the tag role reads 0, which is neither tag forTag names, so it gets the
    // last picture.
    const QPixmap& picture = pictures_.forTag(index.data(kKindTagRole).toInt());
    painter->drawPixmap(r.left() + 2, r.top() + 2, picture);
    painter->setFont(font_);
    painter->setPen(pen);
    // The text's top-left corner at the given point.
    const QFontMetrics fm(font_);
    painter->drawText(QPoint(r.left() + picture.width() + 6, r.top() + fm.ascent()),
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize FontEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QFontMetrics fm(font_);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Left margin 2, picture 11, gap 4, the text, then a right margin of 4; paint starts the text
    // at the same 2 + picture + 4.
    const int width = 2 + 11 + 4 + fm.horizontalAdvance(text) + 4;
    Q_UNUSED(option);
    // Tall enough for a text line plus 2 and for the picture with its margins: a 14-pixel line
    // gives max(16, 15) = 16.
    return {width, std::max(fm.height() + 2, 11 + 4)};
}

}  // namespace glifora
