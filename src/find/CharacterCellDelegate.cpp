/*
 * Paints Find results' characters into item-view cells, and offers paintCharacter for any
 * rectangle. paint draws the style's cell background without text, then the character through
 * paintCharacter with mayWait false. When that returns false, the cell is added to later_, and one
 * 16 ms timer repaints the whole gathered region of the view's viewport. paintCharacter picks one
 * of four drawings by GlyphCoverage: a sequence drawing, the chosen family's text, another
 * family's raw glyphs dimmed and framed, or the code in a box.
 */
#include "find/CharacterCellDelegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <utility>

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
    // The text is cleared so the style draws only background, selection and focus; the character
    // is painted over them with its own font and size.
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const auto c = static_cast<char32_t>(index.data(FindResultsModel::CodePointRole).toUInt());
    const QPalette::ColorRole ink =
        (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // Inset by one pixel on every side so the glyph keeps off the focus frame.
    if (!paintCharacter(painter, option.rect.adjusted(1, 1, -1, -1), c, coverage_,
                        opt.palette.color(ink), false))
        drawLater(widget, option.rect);
}

void CharacterCellDelegate::drawLater(const QWidget* view, const QRect& cell) const {
    // Only a scroll area has a viewport to repaint; a cell drawn in any other widget is not
    // queued.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(view);
    if (!area)
        return;
    // A non-empty region means a timer is already pending; the cell joins it, so one repaint
    // covers every cell that waited in this frame.
    const bool posted = !later_.isEmpty();
    later_ += cell;
    if (posted)
        return;
    // Held by QPointer because the viewport may be gone when the timer fires; the timer's context
    // is this, so it is dropped with the delegate.
    QPointer<QWidget> viewport = area->viewport();
    QTimer::singleShot(16, this, [this, viewport] {
        // later_ is emptied before the update, so cells that fail again during that repaint start
        // a new timer.
        const QRegion cells = std::exchange(later_, QRegion());
        if (viewport)
            viewport->update(cells);
    });
}

namespace {

// A character in a family's own font, centred as drawText centres a line.
void drawGlyph(QPainter* painter, const QRect& rect, char32_t c, const QRawFont& font) {
    const QString text = QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.isEmpty())
        return;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    // Each glyph sits at the sum of the advances before it: advances 10 and 4 give positions 0 and
    // 10, and a width of 14.
    qreal width = 0;
    QList<QPointF> positions;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(width, 0));
        width += advance.x();
    }
    const qreal height = font.ascent() + font.descent();
    // The run is centred horizontally, and the ascent-plus-descent box vertically; the baseline is
    // that box's top plus the ascent. With height 40, ascent 12 and descent 4: y + 12 + 12 = y +
    // 24.
    const QPointF origin(rect.x() + (rect.width() - width) / 2,
                         rect.y() + (rect.height() - height) / 2 + font.ascent());
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter->drawGlyphRun(origin, run);
}

}  // namespace

bool paintCharacter(QPainter* painter, const QRect& rect, char32_t c, const GlyphCoverage& coverage,
                    const QColor& ink, bool mayWait) {
    if (isSequenceResult(c)) {
        paintSequence(painter, rect, c, ink);
        return true;
    }
    // Glyphs take four fifths of the height, as a sized character cell does.
    const int pixels = qMax(6, rect.height() * 4 / 5);
    // The family that draws what the chosen one lacks, when the platform
    // names it; empty when none does, nullopt while not known yet.
    std::optional<QString> other;
    GlyphCoverage::Drawn drawn = GlyphCoverage::Drawn::ByFamily;
    // ByFamily stands when the chosen family covers c.
    if (!coverage.covers(c)) {
        if (coverage.namesOtherFamilies()) {
            other = coverage.otherFamily(c, mayWait);
            // nullopt means the other family is not known yet: nothing is drawn, and the caller
            // redraws.
            if (!other)
                return false;
            drawn =
                other->isEmpty() ? GlyphCoverage::Drawn::ByNone : GlyphCoverage::Drawn::ByAnother;
        } else {
            drawn = coverage.drawn(c);
        }
    }
    if (drawn == GlyphCoverage::Drawn::ByNone) {
        paintCodeBox(painter, rect, pixels, c, ink);
        return true;
    }
    const bool own = drawn == GlyphCoverage::Drawn::ByFamily;
    painter->save();
    QColor pen = ink;
    // A fallback glyph gets a pen at 55% alpha and a dashed inset frame.
    if (!own) {
        pen.setAlphaF(0.55f);
        QPen frame(pen, 1, Qt::DashLine);
        painter->setPen(frame);
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->setPen(pen);
    bool drawnWhole = true;
    // When a family was named, its raw font draws the glyph; if that font is not ready, only the
    // frame is drawn and false is returned.
    if (other) {
        const std::optional<QRawFont> font = coverage.otherFont(*other, pixels, mayWait);
        if (font)
            drawGlyph(painter, rect, c, *font);
        drawnWhole = font.has_value();
    } else {
        painter->setFont(coverage.font(c, pixels));
        painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUcs4(&c, 1));
    }
    // Restores the caller's pen and font.
    painter->restore();
    return drawnWhole;
}

}  // namespace glifora
