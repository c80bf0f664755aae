#include "find/CodeBox.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace glifora {

QStringList codeBoxRows(char32_t c) {
    const int digits = c > 0xFFFF ? 6 : 4;
    const QString hex =
        QStringLiteral("%1").arg(static_cast<uint>(c), digits, 16, QLatin1Char('0')).toUpper();
    return {hex.left(digits / 2), hex.mid(digits / 2)};
}

void paintCodeBox(QPainter* painter, const QRect& room, int pixels, char32_t c, const QColor& ink) {
    const QStringList rows = codeBoxRows(c);
    const int columns = static_cast<int>(rows.first().size());
    const int height = qMin(pixels, room.height());
    // The frame's line, then a margin, on each side; the same between rows.
    const int gap = qMax(1, height / 10);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    int size = height;
    int advance = 0;
    int cap = 0;
    int width = 0;
    for (; size > 4; --size) {
        font.setPixelSize(size);
        const QFontMetrics fm(font);
        advance = 0;
        for (const QChar d : QStringLiteral("0123456789ABCDEF"))
            advance = qMax(advance, fm.horizontalAdvance(d));
        cap = fm.capHeight();
        width = 2 + 2 * gap + columns * advance + (columns - 1) * gap / 2;
        if (2 + 3 * gap + 2 * cap <= height && width <= room.width())
            break;
    }
    font.setPixelSize(size);
    width = qMin(width, room.width());
    const QRect box(room.left() + (room.width() - width) / 2,
                    room.top() + (room.height() - height) / 2, width, height);

    painter->save();
    painter->setPen(QPen(ink, 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its own.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setFont(font);
    const QFontMetrics fm(font);
    // The two rows of digits stand apart by a gap, together centred in the box.
    const int inkHeight = 2 * cap + gap;
    int baseline = box.top() + (box.height() - inkHeight) / 2 + cap;
    for (const QString& row : rows) {
        int left = box.left() + (box.width() - (columns * advance + (columns - 1) * gap / 2)) / 2;
        for (const QChar d : row) {
            painter->drawText(QPoint(left + (advance - fm.horizontalAdvance(d)) / 2, baseline),
                              QString(d));
            left += advance + gap / 2;
        }
        baseline += cap + gap;
    }
    painter->restore();
}

}  // namespace glifora
