#include "find/CharacterCellDelegate.h"

#include <QApplication>
#include <QPainter>

#include "find/CodeBox.h"
#include "find/FindResultsModel.h"
#include "find/GlyphCoverage.h"
#include "find/SequenceCell.h"
#include "rules/EmojiSequences.h"

namespace glifora {

CharacterCellDelegate::CharacterCellDelegate(const GlyphCoverage& coverage, QObject* parent)
    : QStyledItemDelegate(parent), coverage_(coverage) {}

void CharacterCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // Background, selection and focus as for any cell, without its text.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const auto c = static_cast<char32_t>(index.data(FindResultsModel::CodePointRole).toUInt());
    const QPalette::ColorRole ink =
        (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    paintCharacter(painter, option.rect.adjusted(1, 1, -1, -1), c, coverage_,
                   opt.palette.color(ink));
}

void paintCharacter(QPainter* painter, const QRect& rect, char32_t c, const GlyphCoverage& coverage,
                    const QColor& ink) {
    if (isSequenceResult(c)) {
        paintSequence(painter, rect, c, ink);
        return;
    }
    const GlyphCoverage::Drawn drawn = coverage.drawn(c);
    // Glyphs take four fifths of the height, as a sized character cell does.
    const int pixels = qMax(6, rect.height() * 4 / 5);
    if (drawn == GlyphCoverage::Drawn::ByNone) {
        paintCodeBox(painter, rect, pixels, c, ink);
        return;
    }
    const bool own = drawn == GlyphCoverage::Drawn::ByFamily;
    painter->save();
    painter->setFont(coverage.font(c, pixels));
    QColor pen = ink;
    if (!own) {
        pen.setAlphaF(0.55f);
        QPen frame(pen, 1, Qt::DashLine);
        painter->setPen(frame);
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->setPen(pen);
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUcs4(&c, 1));
    painter->restore();
}

}  // namespace glifora
