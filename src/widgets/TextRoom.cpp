#include "widgets/TextRoom.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextDocument>
#include <algorithm>

#include "rules/InkPlacement.h"

namespace glifora {

int textHeight(const QLabel* label) {
    return label->heightForWidth(label->width());
}

namespace {

// Whether a label's plain text stands on one line inside its room. Laying a
// word-wrapped text out costs far more than measuring one line, and a label
// whose text fits that way has nothing to grow.
bool fitsOnOneLine(const QLabel* label) {
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich || text.contains(QLatin1Char('\n')))
        return false;
    const QFontMetrics fm(label->font());
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // The indent a framed label takes when none is set.
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2
                                                 : 0;
    // One pixel to spare each way for rounding.
    return fm.height() + 1 <= room.height() &&
           fm.horizontalAdvance(text) + indent + 1 <= room.width();
}

}  // namespace

void growToText(QLabel* label) {
    if (fitsOnOneLine(label))
        return;
    const int needed = textHeight(label);
    if (needed > label->height())
        label->resize(label->width(), needed);
}

void keepInkInside(QLabel* label) {
    // The first line's baseline stands the font's ascent below the top.
    const int ascent = QFontMetrics(label->font()).ascent();
    const int rise = -inkOf(label->font(), label->text()).top() - ascent;
    label->setContentsMargins(0, std::max(0, rise), 0, 0);
}

QRect inkOf(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QFont fittedToRoom(const QFont& font, const QString& text, QSize room) {
    QFont fitted = font;
    const QRectF tight = QFontMetricsF(fitted).tightBoundingRect(text);
    // A text that inks nothing (a tab, whose box is as wide as its advance
    // and has no height) has nothing to fit: it draws the same at any size,
    // and each smaller size tried would load a font of its own.
    if (tight.height() <= 0 || tight.width() <= 0)
        return fitted;
    QRect ink = tight.toAlignedRect().adjusted(-1, -1, 1, 1);
    const auto fits = [&room](const QRect& r) {
        return r.height() <= room.height() && r.width() <= room.width();
    };
    if (fits(ink))
        return fitted;
    // Hinting makes the ink grow a little unevenly with the size: measured
    // again at each size tried.
    int pixels = QFontInfo(fitted).pixelSize();
    while (!fits(ink)) {
        const int next = std::min(pixelsToFit(pixels, ink.height(), room.height()),
                                  pixelsToFit(pixels, ink.width(), room.width()));
        if (next >= pixels)
            break;
        pixels = next;
        fitted.setPixelSize(pixels);
        ink = inkOf(fitted, text);
    }
    return fitted;
}

}  // namespace glifora
